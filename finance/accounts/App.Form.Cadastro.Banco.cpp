/*
 * Registers and lays out the bank window, with code beside name and focus on the code, and binds
 * both as required fields after the base class's bindings.
 */
#include "App.Form.Cadastro.Banco.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroBanco)

TFormCadastroBanco::TFormCadastroBanco(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroBanco"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCodigo, EditCodigo, u"Codigo", 8, 8, 279);
    place.Field(LabelNome, EditNome, u"Nome", 298, 8, 279);
    SetControlFocus(EditCodigo);
}

void TFormCadastroBanco::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The code is limited to three characters and typed through the mask "###", matching the
    // three-digit code the bank list shows.
    manager.Bind(EditCodigo, QStringLiteral("Código Banco"))
        .Required()
        .MaxLength(3)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .Caption(LabelCodigo);
    manager.Bind(EditNome, QStringLiteral("Banco")).Required().Upper().Caption(LabelNome);
}
