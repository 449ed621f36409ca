/*
 * Builds the settlement-method sub-form shown inside the user window. The constructor lays out two
 * label-and-edit pairs, a payment method and an account, and puts the focus on the first.
 * fillListControl then binds both edits as lookups through the presenter's control manager. This
 * happens after the base sub-form's own list setup.
 */
#include "App.Form.SubCadastro.UsuarioFormaBaixaConta.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroUsuarioFormaBaixaConta::TFormSubCadastroUsuarioFormaBaixaConta(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroUsuarioFormaBaixaConta"), AParent)
{
    setWindowTitle(QStringLiteral("FORMAS DE BAIXA"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaFormaPagamento,
                EditListaFormaPagamento,
                u"ListaFormaPagamento",
                8,
                8,
                400,
                QStringLiteral("Forma de Pagamento"));
    place.Field(LabelConta, EditConta, u"Conta", 8, 66, 400, QStringLiteral("Conta"));
    SetControlFocus(EditListaFormaPagamento);
}

void TFormSubCadastroUsuarioFormaBaixaConta::fillListControl()
{
    // The base list setup runs first; the two lookup bindings below are added on top of it.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The payment-method lookup searches the list named FORMA_BAIXA_FINANCEIRA, and the account
    // lookup searches accounts; both are marked Required.
    BindLookup(manager,
               EditListaFormaPagamento,
               QStringLiteral("Forma de Pagamento"),
               LabelListaFormaPagamento,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("FORMA_BAIXA_FINANCEIRA"))
        .Required();
    BindLookup(
        manager, EditConta, QStringLiteral("Conta"), LabelConta, QStringLiteral("TPesquisaConta"))
        .Required();
}
