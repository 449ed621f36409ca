#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Carteira.h"
#include "App.Adapter.Frame.Carteira.h"

class TEdit;
class TFormSubCadastroBairroCarteira;
class TFormSubCadastroColaboradorCarteira;
class TLabel;

// "Cadastro de Carteiras": lists, creates, edits and removes the collection portfolios. A
// portfolio (its description and forecast) is saved as one aggregate with its collector history
// (group "Colaborador") and its neighbourhood history (group "Bairros"), each edited in its
// sub-form. Opened from a menu by class name or from the portfolio lookup.
class TFormCadastroCarteira final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TCarteiraPresenter, TCarteiraFrameAdapter>
{
public:
    explicit TFormCadastroCarteira(QWidget *AParent = nullptr);

    TLabel *LabelPrevisaoCalculoFinanceiro;
    TEdit *EditPrevisaoCalculoFinanceiro;

    // The sub-forms, children of the window, created in FormCreate.
    TFormSubCadastroBairroCarteira *FormBairroCarteira = nullptr;
    TFormSubCadastroColaboradorCarteira *FormColaboradorCarteira = nullptr;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
};
