#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ModeloComissao.h"
#include "App.Adapter.Frame.ModeloComissao.h"

class TFormSubCadastroComissaoFuncao;

// "Modelo Comissão": lists, creates, edits and removes commission models. The record tab holds
// the model's description and its functions; each function holds its commission types and each
// type its instalment bands, in nested sub-forms. Opening a model loads the three levels in that
// order; saving posts the model with all of them as one aggregate.
class TFormCadastroModeloComissao final : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>,
                                                         TModeloComissaoPresenter,
                                                         TModeloComissaoFrameAdapter>
{
public:
    explicit TFormCadastroModeloComissao(QWidget *AParent = nullptr);

    // The functions, a child of the window; the types and instalment bands are their children.
    TFormSubCadastroComissaoFuncao *FormComissaoFuncao = nullptr;

protected:
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillTopText() override;
};
