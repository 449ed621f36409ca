/*
 * Builds the shared staff-period sub-form. The constructor titles the window from the kind's texts
 * and places the staff field above the base's period fields. fillListControl binds a required
 * staff lookup, then hands the kind's reason caption and reason type to the period binding.
 * afterFormCreate finishes by focusing the staff field.
 */
#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormBaseSubCadastroColaboradorPeriodo::TFormBaseSubCadastroColaboradorPeriodo(
    const QString &AClassName, TTextos ATextos, QWidget *AParent)
    : TFormBaseSubCadastroPeriodo(AClassName, AParent)
    , FTextos(std::move(ATextos))
{
    setWindowTitle(FTextos.Titulo);
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 8, 569);
    // The period fields start at 66, below the staff field at 8, and keep the same width of 569.
    placePeriodo(place, 66, 569);
}

void TFormBaseSubCadastroColaboradorPeriodo::fillListControl()
{
    TFormBaseSubCadastroPeriodo::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditColaborador,
               QStringLiteral("Colaborador"),
               LabelColaborador,
               QStringLiteral("TPesquisaColaborador"))
        .Required();
    bindPeriodo(FTextos.TituloMotivo, FTextos.TipoMotivo);
}

void TFormBaseSubCadastroColaboradorPeriodo::afterFormCreate()
{
    TFormBaseSubCadastroPeriodo::afterFormCreate();
    SetControlFocus(EditColaborador);
}
