/*
 * Sub-form for a commission type's instalment bands. Each band has a commission table from its
 * lookup, a receipt method from the FORMA_RECEBIMENTO list and a numeric instalment band. The
 * first two fields are required; the instalment band is not.
 */
#include "App.Form.SubCadastro.FaixaParcelaTipoComissao.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroFaixaParcelaTipoComissao::TFormSubCadastroFaixaParcelaTipoComissao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFaixaParcelaTipoComissao"), AParent)
{
    setWindowTitle(QStringLiteral("Faixa Parcela"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelComissao, EditComissao, u"Comissao", 8, 8, 569);
    place.Field(LabelListaFormaRecebimento,
                EditListaFormaRecebimento,
                u"ListaFormaRecebimento",
                8,
                66,
                380);
    place.Field(LabelFaixaParcela, EditFaixaParcela, u"FaixaParcela", 397, 66, 180);
    // Focus starts on the receipt method in the second row, not on the commission field placed
    // above it.
    SetControlFocus(EditListaFormaRecebimento);
}

void TFormSubCadastroFaixaParcelaTipoComissao::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditComissao,
               QStringLiteral("Comissão"),
               LabelComissao,
               QStringLiteral("TPesquisaComissao"))
        .Required();
    BindLookup(manager,
               EditListaFormaRecebimento,
               QStringLiteral("Forma de Recebimento"),
               LabelListaFormaRecebimento,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("FORMA_RECEBIMENTO"))
        .Required();
    // The instalment band uses the value format with 4 decimals and at most 15 characters, like
    // the numeric band fields.
    manager.Bind(EditFaixaParcela, QStringLiteral("Faixa de Parcela"))
        .Format(TFormatterEdit::Valor)
        .MaxLength(15)
        .Decimals(4)
        .Caption(LabelFaixaParcela);
}
