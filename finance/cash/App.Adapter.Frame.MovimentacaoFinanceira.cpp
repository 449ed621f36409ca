/*
 * Builds and fills one row of the cash movement list on top of the shared movement row. The
 * constructor adds the payment form, the user, the contract and an untitled account line under the
 * base fields, then closes the row at 120 high. fillRow runs the base fill first and uses the
 * revenue flag it returns to sign the settled value, then writes the account line and shows or
 * hides the contract.
 */
#include "App.Adapter.Frame.MovimentacaoFinanceira.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

// The settled-value column is left empty so the base binds nothing to it; fillRow writes that
// label itself because a payable needs its sign changed.
TMovimentacaoFinanceiraFrameAdapter::TMovimentacaoFinanceiraFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseMovimentacaoAdapter(AOwner, name, {}, u"R$ Parcela:", u"R$ Título:", 1000)
{
    AddField(LabelTitleFormaPagamento,
             LabelFormaPagamento,
             { u"FormaPagamento", u"Forma:", 700, 794, 74, u"FORMA_PAGAMENTO" });
    AddField(LabelTitleUsuario, LabelUsuario, { u"Usuario", u"Usuário:", 16, 90, 94, u"USUARIO" });
    AddField(LabelTitleNumeroContrato,
             LabelNumeroContrato,
             { u"NumeroContrato", u"Contrato:", 470, 550, 94, u"NUMERO_CONTRATO" });
    // No title label goes with this line; fillRow sets its text and visibility on each row.
    LabelInformacaoConta = AddLabel(QStringLiteral("LabelInformacaoConta"), QString(), 700, 94);
    // Comes after every AddField and AddLabel, so the labels added here are styled with the base
    // ones.
    finishRow(120);
}

void TMovimentacaoFinanceiraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // Must run first: it also sets the colours, and its result decides the sign below.
    const bool receita = fillMovimentacao(ADataSet);
    // A payable shows its value negated.
    LabelValorBaixado->setText(
        receita ? ADataSet.FieldByName(QStringLiteral("VALOR_BAIXA"))->DisplayText()
                : FormatFloat(QStringLiteral(",0.00"),
                              -ADataSet.FieldByName(QStringLiteral("VALOR_BAIXA"))->AsFloat()));

    const auto texto = [&ADataSet](const char *AColumn) {
        return ADataSet.FieldByName(QLatin1String(AColumn))->DisplayText();
    };
    const QString saida = texto("CONTA_SAIDA");
    const QString entrada = texto("CONTA_ENTRADA");
    // When both accounts are empty the line is hidden, though the entry text is still set. With
    // saida "CAIXA" and entrada "BANCO" the line reads "CAIXA -> BANCO".
    LabelInformacaoConta->setVisible(!saida.isEmpty() || !entrada.isEmpty());
    if (saida.isEmpty())
        LabelInformacaoConta->setText(QStringLiteral("ENTRADA NA CONTA: ") + entrada);
    else if (entrada.isEmpty())
        LabelInformacaoConta->setText(QStringLiteral("SAÍDA DA CONTA: ") + saida);
    else
        LabelInformacaoConta->setText(saida + QStringLiteral(" -> ") + entrada);

    // A contract number of 0 hides both the title and the value.
    const bool temContrato
        = ADataSet.FieldByName(QStringLiteral("NUMERO_CONTRATO"))->AsInteger() != 0;
    LabelTitleNumeroContrato->setVisible(temContrato);
    LabelNumeroContrato->setVisible(temContrato);
}
