/*
 * Sets up the sub-form of a plan's agreements. Its only control is a required agreement edit: the
 * constructor places it in the scroll box and gives it focus, and fillListControl binds it to the
 * record manager with the TPesquisaConvenio lookup.
 */
#include "App.Form.SubCadastro.ConvenioPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroConvenioPlano::TFormSubCadastroConvenioPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroConvenioPlano"), AParent)
{
    setWindowTitle(QStringLiteral("CONVÊNIOS"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelConvenio, EditConvenio, u"Convenio", 8, 8, 569);
    SetControlFocus(EditConvenio);
}

void TFormSubCadastroConvenioPlano::fillListControl()
{
    // The base bindings run first; this method only adds the agreement edit.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditConvenio, QStringLiteral("Convênio"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaConvenio"))
        .Caption(LabelConvenio);
}
