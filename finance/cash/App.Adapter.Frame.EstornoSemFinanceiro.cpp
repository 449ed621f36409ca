/*
 * Lays out one row of reversals without financial movement. It builds on the base movement frame,
 * adding a contract number and a flag whose title reads either "Cancelada?" or "Bonificada?".
 */
#include "App.Adapter.Frame.EstornoSemFinanceiro.h"

#include "Label.h"
#include "MemTable.h"

TEstornoSemFinanceiroFrameAdapter::TEstornoSemFinanceiroFrameAdapter(QWidget *AOwner,
                                                                     const QString &name)
    : TFrameBaseMovimentacaoAdapter(
        AOwner, name, u"VALOR_BAIXA", u"Valor Parcela:", u"Valor Título:", 1014)
{
    AddField(LabelTitleNumeroContrato,
             LabelNumeroContrato,
             { u"NumeroContrato", u"Contrato:", 700, 794, 74, u"NUMERO_CONTRATO" });
    AddField(
        LabelTitleIsCancelada, LabelIsCancelada, { u"IsCancelada", u"Cancelada?", 920, 1014, 74 });
    // Closes the row only after both extra fields are added, so they share its layout.
    finishRow(100);
}

void TEstornoSemFinanceiroFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The base movement fields are filled first; the flag below only adjusts its own two labels.
    fillMovimentacao(ADataSet);
    // A cancellation is named before a bonus.
    const bool cancelada = ADataSet.FieldByName(QStringLiteral("IS_CANCELADA"))->AsBoolean();
    const bool bonificada = ADataSet.FieldByName(QStringLiteral("IS_BONIFICADA"))->AsBoolean();
    // Cancelled true gives "Cancelada?" whatever the bonus. Cancelled false with bonus true gives
    // "Bonificada?". Both false also gives "Cancelada?", but the labels are then hidden.
    LabelTitleIsCancelada->setText(cancelada || !bonificada ? QStringLiteral("Cancelada?")
                                                            : QStringLiteral("Bonificada?"));
    // "Sim" is the only value written, because the flag is hidden whenever neither condition
    // holds.
    LabelIsCancelada->setText(QStringLiteral("Sim"));
    LabelTitleIsCancelada->setVisible(cancelada || bonificada);
    LabelIsCancelada->setVisible(cancelada || bonificada);
}
