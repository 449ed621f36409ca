/*
 * Lays out the employment's team sub-form and binds its fields: a required team lookup, then the
 * period fields that the period base places and binds.
 */
#include "App.Form.SubCadastro.EquipeColaboradorEmpresa.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroEquipeColaboradorEmpresa)

TFormSubCadastroEquipeColaboradorEmpresa::TFormSubCadastroEquipeColaboradorEmpresa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroEquipeColaboradorEmpresa"), AParent)
{
    setWindowTitle(QStringLiteral("Equipes"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelEquipe, EditEquipe, u"Equipe", 8, 8, 569);
    // The period fields go below the team field, starting at y 66, with the same 569 width as the
    // team field.
    placePeriodo(place, 66, 569);
    SetControlFocus(EditEquipe);
}

void TFormSubCadastroEquipeColaboradorEmpresa::fillListControl()
{
    TFormBaseSubCadastroPeriodo::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditEquipe,
               QStringLiteral("Equipe"),
               LabelEquipe,
               QStringLiteral("TPesquisaEquipe"))
        .Required();
    // The period fields get the end-reason caption and code "06"; the team window's member
    // sub-form passes "04" instead.
    bindPeriodo(QStringLiteral("Motivo da Finalização"), QStringLiteral("06"));
}
