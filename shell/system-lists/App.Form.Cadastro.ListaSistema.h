#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ListaSistema.h"
#include "App.Adapter.Frame.ListaSistema.h"

class TCheckBox;
class TEdit;
class TLabel;

// "Cadastro de Listas do Sistema": lists, creates, edits and removes the items of the back end's
// code tables (code, description and the list type they belong to). Everything but its presenter,
// its controls and its row is the main registration window's; the rule that only one item of a
// list may be general is the back end's, the window only states it in the check box's text.
// Opened from a menu by class name.
class TFormCadastroListaSistema final
    : public TFormOf<TFormBaseCadastro, TListaSistemaPresenter, TListaSistemaFrameAdapter>
{
public:
    explicit TFormCadastroListaSistema(QWidget *AParent = nullptr);

    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelTipo;
    TEdit *EditTipo;
    TCheckBox *CheckBoxIsGeral;

protected:
    void fillListControl() override;
};
