/*
 * Places the kinship pair in the scroll box and sets its binding rules. fillListControl binds the
 * base's controls first, then the kinship edit. That edit is required, upper case and at most 100
 * characters, looked up in the PARENTESCO list and captioned by its label.
 */
#include "App.Base.Form.SubCadastro.Parentesco.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormBaseSubCadastroParentesco::TFormBaseSubCadastroParentesco(const QString &AClassName,
                                                               QWidget *AParent)
    : TFormBaseSubCadastro(AClassName, AParent)
{
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaParentesco, EditListaParentesco, u"ListaParentesco", 8, 8, 569);
    SetControlFocus(EditListaParentesco);
}

void TFormBaseSubCadastroParentesco::fillListControl()
{
    // The base binds first, so the kinship binding is added after the base's controls.
    TFormBaseSubCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditListaParentesco, QStringLiteral("Parentesco"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("PARENTESCO"))
        .Caption(LabelListaParentesco);
}
