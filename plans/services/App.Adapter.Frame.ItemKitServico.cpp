/*
 * Builds a kit member's row: a headline, four titled fields bound to table columns, and the kit
 * value, which has no column and is worked out for each row.
 */
#include "App.Adapter.Frame.ItemKitServico.h"

#include "Common.Lib.Utils.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

TItemKitServicoFrameAdapter::TItemKitServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelServico = AddHeadline(u"LabelServico", u"SERVICO");
    AddField(LabelTitleValorServico,
             LabelValorServico,
             { u"ValorServico", u"Valor Serviço:", 184, 270, 28 });
    AddField(LabelTitleIndice, LabelIndice, { u"Indice", u"Índice:", 360, 402, 28, u"INDICE" });
    AddField(LabelTitleValorBaseServico,
             LabelValorBaseServico,
             { u"ValorBaseServico", u"Valor Base:", 470, 540, 28, u"VALOR_BASE_SERVICO" });
    AddField(LabelTitleReligiao,
             LabelReligiao,
             { u"Religiao", u"Religião:", 184, 240, 46, u"RELIGIAO" });
    AddField(LabelTitleStatus, LabelStatus, { u"Status", u"Status:", 470, 515, 46, u"STATUS" });
    SetupLabels();
}

void TItemKitServicoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The kit value is the base value times the index; for example, a base of 40.00 with an index
    // of 1.5 gives 60.00.
    const double valor = ADataSet.FieldByName(QStringLiteral("VALOR_BASE_SERVICO"))->AsFloat()
        * ADataSet.FieldByName(QStringLiteral("INDICE"))->AsFloat();
    // Rounded to two decimals, then shown grouped by thousands with two decimals.
    LabelValorServico->setText(
        FormatFloat(QStringLiteral(",0.00"), TUtils::FormatDouble(valor, 2)));
}
