/*
 * Builds the plan's waiting-period window: one required rule field, upper-cased, at most 100
 * characters, chosen through the TPesquisaCarencia lookup and set as the control to focus.
 */
#include "App.Form.SubCadastro.CarenciaPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroCarenciaPlano::TFormSubCadastroCarenciaPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroCarenciaPlano"), AParent)
{
    setWindowTitle(QStringLiteral("Carências do Plano"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCarencia, EditCarencia, u"Carencia", 8, 8, 569);
    SetControlFocus(EditCarencia);
}

void TFormSubCadastroCarenciaPlano::fillListControl()
{
    // The base binds its controls first, and the rule field is added after them.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditCarencia, QStringLiteral("Carência"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaCarencia"))
        .Caption(LabelCarencia);
}
