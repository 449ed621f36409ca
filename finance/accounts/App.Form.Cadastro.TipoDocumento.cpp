/*
 * Registers and lays out the document-type window, with the description beside the abbreviation
 * and focus on the description. It binds both as required upper-case fields after the base class's
 * bindings.
 */
#include "App.Form.Cadastro.TipoDocumento.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroTipoDocumento)

TFormCadastroTipoDocumento::TFormCadastroTipoDocumento(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroTipoDocumento"), AParent)
{
    setWindowTitle(QStringLiteral("Tipo de Documentos"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 279);
    place.Field(LabelSigla, EditSigla, u"Sigla", 298, 8, 279);
    SetControlFocus(EditDescricao);
}

void TFormCadastroTipoDocumento::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    // No length limit is set for the abbreviation; only required and upper case apply.
    manager.Bind(EditSigla, QStringLiteral("Sigla")).Required().Upper().Caption(LabelSigla);
}
