/*
 * A row of a stock entry's item list, with the description as its headline and captioned quantity,
 * value and total fields; fillRow fills the total from the row's own figures.
 */
#include "App.Adapter.Frame.ItensEntradaEstoque.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

TItensEntradaEstoqueFrameAdapter::TItensEntradaEstoqueFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleQuantidade,
             LabelQuantidade,
             { u"Quantidade", u"Quantidade:", 16, 100, 42, u"QUANTIDADE" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 200, 245, 42, u"VALOR" });
    // The total field names no column, so nothing fills it from the row; fillRow sets its text
    // instead.
    AddField(LabelTitleTotal, LabelTotal, { u"Total", u"Total:", 380, 425, 42 });
    SetupLabels();
}

void TItensEntradaEstoqueFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const double quantidade = ADataSet.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    const double valor = ADataSet.FieldByName(QStringLiteral("VALOR"))->AsFloat();
    // The row's TOTAL column is ignored here: for example, quantity 3 and value 2.5 show 7.50 with
    // grouping and two decimals.
    LabelTotal->setText(FormatFloat(QStringLiteral("#,##0.00"), valor * quantidade));
}
