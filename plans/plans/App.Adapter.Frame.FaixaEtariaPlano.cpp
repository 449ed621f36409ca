/*
 * Lays out and fills one age-band row. It shows a PARENTESCO headline and two unbound fields, the
 * start and end of the band. fillRow sets them from FAIXA_ETARIA_INICIAL and FAIXA_ETARIA_FINAL
 * with the years suffix, so 0 and 18 show "0 ano(s)" and "18 ano(s)".
 */
#include "App.Adapter.Frame.FaixaEtariaPlano.h"

#include "Label.h"
#include "MemTable.h"

namespace {

// Years as the row shows them ("21 ano(s)").
QString anosFaixaEtariaPlano(const TMemTable &ADataSet, const char *AColumn)
{
    return ADataSet.FieldByName(QLatin1String(AColumn))->DisplayText() + QStringLiteral(" ano(s)");
}

} // namespace

TFaixaEtariaPlanoFrameAdapter::TFaixaEtariaPlanoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelParentesco = AddHeadline(u"LabelParentesco", u"PARENTESCO");
    AddField(LabelTitleFaixaEtariaInicial,
             LabelFaixaEtariaInicial,
             { u"FaixaEtariaInicial", u"Faixa Inicial:", 184, 292, 26 });
    // It shares the start field's 26, further right at 402.
    AddField(LabelTitleFaixaEtariaFinal,
             LabelFaixaEtariaFinal,
             { u"FaixaEtariaFinal", u"Faixa Final:", 402, 496, 26 });
    SetupLabels();
}

void TFaixaEtariaPlanoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    LabelFaixaEtariaInicial->setText(anosFaixaEtariaPlano(ADataSet, "FAIXA_ETARIA_INICIAL"));
    LabelFaixaEtariaFinal->setText(anosFaixaEtariaPlano(ADataSet, "FAIXA_ETARIA_FINAL"));
}
