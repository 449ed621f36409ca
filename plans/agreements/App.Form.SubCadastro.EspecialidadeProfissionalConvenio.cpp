/*
 * Sets up the sub-form of a professional's specialties. Its only control is a required specialty
 * edit: the constructor places it and gives it focus, and fillListControl binds it, upper case and
 * at most 100 characters long, to the TPesquisaEspecialidade lookup.
 */
#include "App.Form.SubCadastro.EspecialidadeProfissionalConvenio.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroEspecialidadeProfissionalConvenio::
    TFormSubCadastroEspecialidadeProfissionalConvenio(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroEspecialidadeProfissionalConvenio"), AParent)
{
    setWindowTitle(QStringLiteral("Especialidades do Profissional"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelEspecialidade, EditEspecialidade, u"Especialidade", 8, 8, 569);
    SetControlFocus(EditEspecialidade);
}

void TFormSubCadastroEspecialidadeProfissionalConvenio::fillListControl()
{
    // The base bindings come first, then the specialty edit is added to the same manager.
    TFormBaseSubCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditEspecialidade, QStringLiteral("Especialidade"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEspecialidade)
        .Lookup(QStringLiteral("TPesquisaEspecialidade"));
}
