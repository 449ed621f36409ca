/*
 * Lays out and fills one add-on row. The constructor adds a SERVICO headline and three title/value
 * pairs, the first two bound to VALOR_SERVICO and PARCELAS. The third has no column, so fillRow
 * writes it for each row from DATA_FINAL and the current time.
 */
#include "App.Adapter.Frame.AdicionalContratoPlano.h"

#include "App.Lib.Plano.Calculo.h"

#include "Label.h"
#include "MemTable.h"
#include "DateTime.h"

TAdicionalContratoPlanoFrameAdapter::TAdicionalContratoPlanoFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelServico = AddHeadline(u"LabelServico", u"SERVICO");
    AddField(LabelTitleValorServico,
             LabelValorServico,
             { u"ValorServico", u"Valor:", 184, 236, 26, u"VALOR_SERVICO" });
    AddField(LabelTitleParcelas,
             LabelParcelas,
             { u"Parcelas", u"Parcelas:", 346, 419, 26, u"PARCELAS" });
    AddField(
        LabelTitleDesativado, LabelDesativado, { u"Desativado", u"Desativado?", 529, 616, 26 });
    // Runs after every AddHeadline and AddField, so all the labels they created exist when it
    // runs.
    SetupLabels();
}

void TAdicionalContratoPlanoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // Now() is read on every fill, so the same row can turn from "Não" to "Sim" on a later fill.
    LabelDesativado->setText(
        PlanoCalculo::AdicionalDesativado(
            ADataSet.FieldByName(QStringLiteral("DATA_FINAL"))->AsDateTime(), Now())
            ? QStringLiteral("Sim")
            : QStringLiteral("Não"));
}
