#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Agencia.h"
#include "App.Adapter.Frame.Agencia.h"

class TEdit;
class TLabel;

// "Cadastro de Agências": lists, creates, edits and removes the branches of the registered banks.
// Opened from a menu by class name.
class TFormCadastroAgencia final
    : public TFormOf<TFormBaseCadastro, TAgenciaPresenter, TAgenciaFrameAdapter>
{
public:
    explicit TFormCadastroAgencia(QWidget *AParent = nullptr);

    TLabel *LabelBanco;
    TEdit *EditBanco;
    TLabel *LabelNome;
    TEdit *EditNome;
    TLabel *LabelNumero;
    TEdit *EditNumero;
    TLabel *LabelDigito;
    TEdit *EditDigito;

protected:
    void fillListControl() override;
};
