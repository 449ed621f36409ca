#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.UsuarioFormaBaixaConta.h"
#include "App.Adapter.Frame.UsuarioFormaBaixaConta.h"

class TEdit;
class TLabel;

// "FORMAS DE BAIXA": the settlement methods a user may use, each with the account it settles
// into, inside the user window. Its rows stay in its table until the user is saved.
class TFormSubCadastroUsuarioFormaBaixaConta final
    : public TFormOf<TFormBaseSubCadastro,
                     TUsuarioFormaBaixaContaPresenter,
                     TUsuarioFormaBaixaContaFrameAdapter>
{
public:
    explicit TFormSubCadastroUsuarioFormaBaixaConta(QWidget *AParent = nullptr);

    TLabel *LabelListaFormaPagamento;
    TEdit *EditListaFormaPagamento;
    TLabel *LabelConta;
    TEdit *EditConta;

protected:
    void fillListControl() override;
};
