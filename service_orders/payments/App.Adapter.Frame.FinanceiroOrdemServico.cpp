/*
 * Lays out one payment-line row: a VALOR headline and four titled fields. Three of the fields are
 * bound to columns, and fillRow sets the fourth from LISTA_FORMA_PAGAMENTO. The row's height is
 * fixed at 90.
 */
#include "App.Adapter.Frame.FinanceiroOrdemServico.h"

#include "Label.h"
#include "MemTable.h"

TFinanceiroOrdemServicoFrameAdapter::TFinanceiroOrdemServicoFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelValor = AddHeadline(u"LabelValor", u"VALOR");
    AddField(LabelTitleVencimento,
             LabelVencimento,
             { u"Vencimento", u"Vencimento:", 16, 100, 42, u"VENCIMENTO" });
    AddField(LabelTitleConta, LabelConta, { u"Conta", u"Conta:", 200, 250, 42, u"CONTA" });
    AddField(LabelTitleFormaPagamento,
             LabelFormaPagamento,
             { u"FormaPagamento", u"Forma de Baixa:", 16, 130, 64, u"FORMA_PAGAMENTO" });
    // No column is given here, so this field's text comes only from fillRow.
    AddField(LabelTitleContemFormaBaixa,
             LabelContemFormaBaixa,
             { u"ContemFormaBaixa", u"Contém Forma de Baixa?", 330, 500, 64 });
    setSize(width(), 90);
    SetupLabels();
}

void TFinanceiroOrdemServicoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // Any positive code shows "Sim"; 0 or a negative code shows "Não".
    LabelContemFormaBaixa->setText(
        ADataSet.FieldByName(QStringLiteral("LISTA_FORMA_PAGAMENTO"))->AsLargeInt() > 0
            ? QStringLiteral("Sim")
            : QStringLiteral("Não"));
}
