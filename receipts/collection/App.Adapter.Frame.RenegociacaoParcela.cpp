/*
 * Builds one row of the renegotiation list, hiding the base edit, remove and view buttons and
 * adding a cancel button and a reason button. fillRow writes the headline as the contract number
 * and the holder. It keeps the title id and the stored reason for the handlers. It shows exactly
 * one of the two buttons, chosen by IS_CANCELADO: cancel for an active renegotiation, reason for a
 * cancelled one.
 */
#include "App.Adapter.Frame.RenegociacaoParcela.h"

#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TRenegociacaoParcelaFrameAdapter::TRenegociacaoParcelaFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // The row offers only its own two buttons; the base buttons stay hidden on every row.
    SpeedButtonEdit->setVisible(false);
    SpeedButtonRemove->setVisible(false);
    SpeedButtonView->setVisible(false);
    SpeedButtonCancelamento = AddButton(QStringLiteral("SpeedButtonCancelamento"),
                                        QStringLiteral("stoptoolbuttonbordered"),
                                        [this] { SpeedButtonCancelamentoClick(); });
    SpeedButtonCancelamento->setToolTip(QStringLiteral("Cancelar Renegociação"));
    SpeedButtonAbrirMotivo = AddButton(QStringLiteral("SpeedButtonAbrirMotivo"),
                                       QStringLiteral("passwordeditbutton"),
                                       [this] { SpeedButtonAbrirMotivoClick(); });
    SpeedButtonAbrirMotivo->setToolTip(QStringLiteral("Motivo do Cancelamento"));

    // The headline reads "number - holder" (fillRow).
    LabelTitular = AddHeadline(u"LabelTitular", u"TITULAR");
    AddField(LabelTitleData,
             LabelData,
             { u"Data", u"Competências Rengociadas:", 16, 196, 42, u"PARCELAS_RENEGOCIADAS" });
    AddField(
        LabelTitleTotalRenegociado,
        LabelTotalRenegociado,
        { u"TotalRenegociado", u"Total Renegociado:", 16, 140, 62, u"VALOR_TOTAL_RENEGOCIADO" });
    AddField(LabelTitleTotalRecebido,
             LabelTotalRecebido,
             { u"TotalRecebido",
               u"Total Recebido:",
               260,
               366,
               62,
               u"VALOR_TOTAL_RECEBIDO_RENEGOCIACAO" });
    AddField(LabelTitleUsuario,
             LabelUsuario,
             { u"Usuario", u"Usuário: ", 500, 562, 62, u"USUARIO_RENEGOCIACAO" });
    // No dataset field here: fillRow turns IS_CANCELADO into "Sim" or "Não".
    AddField(LabelTitleCancelado, LabelCancelado, { u"Cancelado", u"Cancelado?", 800, 880, 62 });
    setSize(width(), 90);
    SetupLabels();
}

void TRenegociacaoParcelaFrameAdapter::SpeedButtonAbrirMotivoClick()
{
    if (ProcAbrirMotivo)
        ProcAbrirMotivo(this);
}

void TRenegociacaoParcelaFrameAdapter::SpeedButtonCancelamentoClick()
{
    if (ProcCancelamento)
        ProcCancelamento(this);
}

void TRenegociacaoParcelaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // For example, contract number 1520 reads "1520 - " followed by the holder's name.
    LabelTitular->setText(ADataSet.FieldByName(QStringLiteral("NUMERO_CONTRATO"))->DisplayText()
                          + QStringLiteral(" - ")
                          + ADataSet.FieldByName(QStringLiteral("TITULAR"))->DisplayText());
    // Kept on the frame for the cancellation and reason handlers, which are given only the frame.
    IdTitulo = ADataSet.FieldByName(QStringLiteral("ID_TITULO"))->AsLargeInt();
    Motivo = ADataSet.FieldByName(QStringLiteral("MOTIVO"))->AsString();
    const bool cancelado = ADataSet.FieldByName(QStringLiteral("IS_CANCELADO"))->AsBoolean();
    LabelCancelado->setText(cancelado ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // Both visibilities are set on each fill: an active row (false) shows only the cancel button,
    // a cancelled one only the reason button.
    SpeedButtonCancelamento->setVisible(!cancelado);
    SpeedButtonAbrirMotivo->setVisible(cancelado);
}
