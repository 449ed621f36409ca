/*
 * Builds one row of the collection schedule list on top of the base edit, remove and view buttons.
 * It adds the side button, the holder headline, three titled fields and a read-only note. fillRow
 * joins the visit's date and time, fills the note and keeps the holder's id for the side button's
 * handler.
 */
#include "App.Adapter.Frame.AgendaCobranca.h"

#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "SpeedButton.h"

TAgendaCobrancaFrameAdapter::TAgendaCobrancaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // Room for the three base buttons plus the side button.
    LayoutButtons->setWidth(145);
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setToolTip(QStringLiteral("Impressões"));

    LabelTitular = AddHeadline(u"LabelTitular", u"TITULAR");
    // Date and time joined (fillRow).
    AddField(
        LabelTitleAgendamento, LabelAgendamento, { u"Agendamento", u"Agendamento:", 16, 112, 42 });
    AddField(LabelTitleCodigoContrato,
             LabelCodigoContrato,
             { u"CodigoContrato", u"Contrato:", 280, 346, 42, u"CODIGO_CONTRATO" });
    AddField(LabelTitleNomeColaborador,
             LabelNomeColaborador,
             { u"NomeColaborador", u"Cobrador:", 460, 530, 42, u"COLABORADOR" });
    LabelTitleObservacao
        = AddLabel(QStringLiteral("LabelTitleObservacao"), QStringLiteral("Observação:"), 16, 66);
    // The note is a read-only memo with word wrap rather than a label, so several lines of text
    // fit its 40-pixel height.
    MemoObservacao = new TMemo(LayoutBackground, QStringLiteral("MemoObservacao"));
    MemoObservacao->setReadOnly(true);
    MemoObservacao->setWordWrap(true);
    MemoObservacao->setGeometry(112, 62, 620, 40);
    setSize(width(), 112);
    SetupLabels();
}

void TAgendaCobrancaFrameAdapter::SpeedButtonMenuLateralClick()
{
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

void TAgendaCobrancaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    LabelAgendamento->setText(ADataSet.FieldByName(QStringLiteral("DATA"))->DisplayText() + u' '
                              + ADataSet.FieldByName(QStringLiteral("HORA"))->DisplayText());
    MemoObservacao->setText(ADataSet.FieldByName(QStringLiteral("OBSERVACAO"))->AsString());
    // The id comes from ID_TITULAR here, not ID_PESSOA as in the follow-up row; the window's side
    // menu reads it from the frame.
    IdPessoa = ADataSet.FieldByName(QStringLiteral("ID_TITULAR"))->AsLargeInt();
}
