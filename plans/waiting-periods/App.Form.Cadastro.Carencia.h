#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Carencia.h"
#include "App.Adapter.Frame.Carencia.h"

class TEdit;
class TFormSubCadastroItemCarencia;
class TLabel;

// "Cadastro de Carências": lists, creates, edits and removes the waiting-period rules. A rule
// (description and type) is saved as one aggregate with its items, edited in the embedded item
// window (group "Parentescos"). Opened from a menu by class name or from the rule lookup.
class TFormCadastroCarencia final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TCarenciaPresenter, TCarenciaFrameAdapter>
{
public:
    explicit TFormCadastroCarencia(QWidget *AParent = nullptr);

    TLabel *LabelListaCarencia;
    TEdit *EditListaCarencia;

    TFormSubCadastroItemCarencia *FormSubCadastroItemCarencia() const { return m_itemCarencia; }

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;

private:
    // A child of this window, created in FormCreate.
    TFormSubCadastroItemCarencia *m_itemCarencia = nullptr;
};
