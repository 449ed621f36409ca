#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Equipe.h"
#include "App.Adapter.Frame.Equipe.h"

class TFormSubCadastroColaboradorEquipe;

// "Cadastro de Equipes de Colaboradores": lists, creates, edits and removes the teams. A team
// (its description) is saved as one aggregate with its member history, edited in the member
// sub-form (group "Colaboradores"). Opened from a menu by class name or from the team lookup.
class TFormCadastroEquipe final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TEquipePresenter, TEquipeFrameAdapter>
{
public:
    explicit TFormCadastroEquipe(QWidget *AParent = nullptr);

    // The member sub-form, a child of the window, created in FormCreate.
    TFormSubCadastroColaboradorEquipe *FormColaboradorEquipe = nullptr;

protected:
    void FormCreate() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
};
