/*
 * Builds the state registration window, with a required name and a required abbreviation, both
 * upper-cased. This window ends the cascade: fillSigla only writes an abbreviation into its edit,
 * and no further window is opened from it.
 */
#include "App.Form.Cadastro.UnidadeFederativa.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroUnidadeFederativa)

TFormCadastroUnidadeFederativa::TFormCadastroUnidadeFederativa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroUnidadeFederativa"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Unidades Federativas"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelNome, EditNome, u"Nome", 8, 8, 569);
    place.Field(LabelSigla, EditSigla, u"Sigla", 8, 66, 60);
    SetControlFocus(EditNome);
}

void TFormCadastroUnidadeFederativa::fillSigla(const QString &ASigla)
{
    // FindItemControl may find no control; the abbreviation is then not set, and the call does
    // nothing.
    if (TItemControl *sigla = FPresenter->FindItemControl(EditSigla->objectName()))
        sigla->SetValueControl(ASigla);
}

void TFormCadastroUnidadeFederativa::fillListControl()
{
    // Its base is TFormBaseCadastro, not the cascade base the other geography windows use.
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditNome, QStringLiteral("Unidade Federativa"))
        .Required()
        .Upper()
        .Caption(LabelNome);
    manager.Bind(EditSigla, QStringLiteral("Sigla")).Required().Upper().Caption(LabelSigla);
}
