#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.PlanoContas.h"
#include "App.Adapter.Frame.PlanoContas.h"

class TEdit;
class TLabel;

// "Plano de Contas": lists, creates, edits and removes the chart-of-accounts entries, each typed
// from the system list "TIPO_PLANO_CONTAS". Opened from a menu by class name.
class TFormCadastroPlanoContas final
    : public TFormOf<TFormBaseCadastro, TPlanoContasPresenter, TPlanoContasFrameAdapter>
{
public:
    explicit TFormCadastroPlanoContas(QWidget *AParent = nullptr);

    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelListaTipoPlanoContas;
    TEdit *EditListaTipoPlanoContas;

protected:
    void fillListControl() override;
};
