#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Motivo.h"
#include "App.Adapter.Frame.Motivo.h"

class TEdit;
class TLabel;

// "Cadastro de Motivos no Sistema": lists, creates, edits and removes the reasons, each a
// description and a reason type chosen from the system list "TIPO_MOTIVO". Opened from a menu by
// class name.
class TFormCadastroMotivo final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TMotivoPresenter, TMotivoFrameAdapter>
{
public:
    explicit TFormCadastroMotivo(QWidget *AParent = nullptr);

    TLabel *LabelListaTipoMotivo;
    TEdit *EditListaTipoMotivo;

protected:
    void fillListControl() override;
};
