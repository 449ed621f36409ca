/*
 * Registers and lays out the branch window: bank, name, number and digit in two columns, with
 * focus on the bank. fillListControl adds its bindings after the base class's own, tying each edit
 * to its caption and rules, with the bank as a lookup of banks that can also open the bank window.
 */
#include "App.Form.Cadastro.Agencia.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroAgencia)

TFormCadastroAgencia::TFormCadastroAgencia(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroAgencia"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Agências"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // The bank keeps room for its registration button beside it.
    place.Field(LabelBanco, EditBanco, u"Banco", 8, 8, 241);
    place.Field(LabelNome, EditNome, u"Nome", 298, 8, 279);
    place.Field(LabelNumero, EditNumero, u"Numero", 8, 66, 279);
    place.Field(LabelDigito, EditDigito, u"Digito", 298, 66, 279);
    SetControlFocus(EditBanco);
}

void TFormCadastroAgencia::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Required, upper case and at most 100 characters; the lookup TPesquisaBanco picks an existing
    // bank, and TFormCadastroBanco can be opened from here to add one.
    manager.Bind(EditBanco, QStringLiteral("Banco"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelBanco)
        .Lookup(QStringLiteral("TPesquisaBanco"))
        .Cadastro(QStringLiteral("TFormCadastroBanco"));
    manager.Bind(EditNome, QStringLiteral("Agência")).Required().Upper().Caption(LabelNome);
    manager.Bind(EditNumero, QStringLiteral("Número")).Required().Caption(LabelNumero);
    manager.Bind(EditDigito, QStringLiteral("Dígito")).Required().Upper().Caption(LabelDigito);
}
