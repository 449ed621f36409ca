/*
 * Builds the sellers sub-form: one staff-member field, focused on open, bound to a staff lookup.
 */
#include "App.Form.SubCadastro.VendedorPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroVendedorPlano::TFormSubCadastroVendedorPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroVendedorPlano"), AParent)
{
    setWindowTitle(QStringLiteral("VENDEDORES NO PLANO"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 8, 569);
    SetControlFocus(EditColaborador);
}

void TFormSubCadastroVendedorPlano::fillListControl()
{
    // The base here is the plain sub-form base, with no service or kinship bindings.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Required, upper-cased and capped at 100 characters. The value is picked through the
    // staff-member lookup.
    manager.Bind(EditColaborador, QStringLiteral("Vendedor"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaColaborador"))
        .Caption(LabelColaborador);
}
