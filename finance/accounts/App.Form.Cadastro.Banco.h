#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Banco.h"
#include "App.Adapter.Frame.Banco.h"

class TEdit;
class TLabel;

// "Cadastro de Bancos": lists, creates, edits and removes the banks, each a three-digit code and
// a name. Opened from a menu by class name.
class TFormCadastroBanco final
    : public TFormOf<TFormBaseCadastro, TBancoPresenter, TBancoFrameAdapter>
{
public:
    explicit TFormCadastroBanco(QWidget *AParent = nullptr);

    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TLabel *LabelNome;
    TEdit *EditNome;

protected:
    void fillListControl() override;
};
