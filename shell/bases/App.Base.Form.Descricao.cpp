/*
 * Places and binds the description caption and edit that TFormDescricaoOf puts first on a
 * registration window's record tab, using the window's scroll box content and its presenter's
 * control manager.
 */
#include "App.Base.Form.Descricao.h"

#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

void FormDescricao::Place(TFormBaseMetodoCadastro &AForm, TLabel *&ALabel, TEdit *&AEdit)
{
    const TPlacement place(AForm.VertScrollBoxControls->content(), 18, 30);
    place.Field(ALabel, AEdit, u"Descricao", 8, 8, 569);
}

void FormDescricao::Bind(TFormBaseMetodoCadastro &AForm,
                         TEdit *AEdit,
                         TLabel *ALabel,
                         const QString &ATitle)
{
    // Reached from fillListControl, which the presenter runs, so the window's presenter is already
    // set here.
    AForm.Presenter()->ManagerControls().Bind(AEdit, ATitle).Required().Upper().Caption(ALabel);
}
