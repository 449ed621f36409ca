/*
 * Adds two yes-or-no lines at NextLineY, below the common additional-service fields, and fills
 * them for each row after the base fill.
 */
#include "App.Adapter.Frame.ServicoContrato.h"

#include "Label.h"
#include "MemTable.h"

namespace {

// Turns a flag into the "Sim" or "Não" shown in both labels.
QString simNao(bool AValue)
{
    return AValue ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

TServicoContratoFrameAdapter::TServicoContratoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterServicoAdicional(AOwner, name, u"Primeiro Vencimento:")
{
    AddField(LabelTitleIsServicoBonificado,
             LabelIsServicoBonificado,
             { u"IsServicoBonificado", u"Bonificado?", 184, 290, NextLineY });
    AddField(LabelTitleIsFinalizado,
             LabelIsFinalizado,
             { u"IsFinalizado", u"Finalizado?", 420, 560, NextLineY });
    // The frame ends 46 below NextLineY: 102 + 46 = 148.
    setSize(width(), NextLineY + 46);
    SetupLabels();
}

void TServicoContratoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    TFrameBaseAdapterServicoAdicional::fillRow(ADataSet);
    LabelIsServicoBonificado->setText(
        simNao(ADataSet.FieldByName(QStringLiteral("IS_SERVICO_BONIFICADO"))->AsBoolean()));
    // The reason's id decides: 0 shows "Não", and any other id, such as 7, shows "Sim".
    LabelIsFinalizado->setText(
        simNao(ADataSet.FieldByName(QStringLiteral("LISTA_BAIXA_ADICIONAL"))->AsLargeInt() != 0));
}
