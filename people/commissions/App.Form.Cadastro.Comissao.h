#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Comissao.h"
#include "App.Adapter.Frame.Comissao.h"

class TFormSubCadastroFaixaHorarioComissao;

// "Cadastro de Comissões e Faixas de Comissões": lists, creates, edits and removes commission
// tables. The record tab holds the table's description and its time bands, each with its
// commission bands; opening a table loads the time bands and then all their bands, and saving
// posts the table with both levels as one aggregate.
class TFormCadastroComissao final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TComissaoPresenter, TComissaoFrameAdapter>
{
public:
    explicit TFormCadastroComissao(QWidget *AParent = nullptr);

    // The time bands, a child of the window; their bands are its own child.
    TFormSubCadastroFaixaHorarioComissao *FormFaixaHorarioComissao = nullptr;

protected:
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillTopText() override;
};
