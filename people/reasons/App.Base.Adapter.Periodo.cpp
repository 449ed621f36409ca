/*
 * Puts the start date, the end date and the reason on one line at AY, each bound to its column.
 * Only the reason's title text and value position come from the caller.
 */
#include "App.Base.Adapter.Periodo.h"

void TFrameBaseAdapterPeriodo::addPeriodo(int AY, QStringView ATituloMotivo, int AMotivoX)
{
    AddField(LabelTitleDataInicial,
             LabelDataInicial,
             { u"DataInicial", u"Data Inicial:", 184, 279, AY, u"DATA_INICIAL" });
    AddField(LabelTitleDataFinal,
             LabelDataFinal,
             { u"DataFinal", u"Data Final:", 400, 481, AY, u"DATA_FINAL" });
    AddField(
        LabelTitleMotivo, LabelMotivo, { u"Motivo", ATituloMotivo, 600, AMotivoX, AY, u"MOTIVO" });
}
