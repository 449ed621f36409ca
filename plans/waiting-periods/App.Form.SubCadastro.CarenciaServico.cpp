/*
 * Builds the service's waiting-period window: one required rule field, set as the control to
 * focus, upper-cased, at most 100 characters and chosen through TPesquisaCarencia. The presenter's
 * one-rule-per-type check and its row fill both read that choice.
 */
#include "App.Form.SubCadastro.CarenciaServico.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroCarenciaServico::TFormSubCadastroCarenciaServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroCarenciaServico"), AParent)
{
    setWindowTitle(QStringLiteral("Carências"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCarencia, EditCarencia, u"Carencia", 8, 8, 569);
    SetControlFocus(EditCarencia);
}

void TFormSubCadastroCarenciaServico::fillListControl()
{
    // The base's controls are bound before the rule field.
    TFormBaseSubCadastro::fillListControl();
    // The waiting-period lookup leaves the chosen rule's type as the binding's other
    // information, which the one-rule-per-type check reads.
    FPresenter->ManagerControls()
        .Bind(EditCarencia, QStringLiteral("Carência"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelCarencia)
        .Lookup(QStringLiteral("TPesquisaCarencia"));
}
