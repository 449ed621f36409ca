/*
 * Tests the reversal-without-financial window through RegistrationWindowFixture, whose demo back
 * end, search, frames, lastPost, frameOf and scripted dialogs these tests use. Rows are found by
 * the text of their document label. reverse drives a whole reversal as a person does: a 10 ms
 * timer watches for the reversal dialog to become visible, fills in a reason and an observation,
 * then clicks Estornar. The tests check the current-month filter sent by a search, the mark shown
 * on each row, and that a reversed movement leaves the list when it reloads.
 */
#include "App.View.EstornoSemFinanceiro.h"

#include "App.Adapter.Frame.EstornoSemFinanceiro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.EstornoMovimentacaoFinanceira.h"
#include "App.View.Sub.EstornoMovimentacaoFinanceira.h"
#include "Common.Lib.Utils.h"

#include "Label.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FormViewEstornoSemFinanceiroTest
    : public RegistrationWindowFixture<TFormViewEstornoSemFinanceiro,
                                       TEstornoSemFinanceiroFrameAdapter>
{
protected:
    // Passes the window's class name and the route the fixture reads posts from.
    FormViewEstornoSemFinanceiroTest()
        : RegistrationWindowFixture("TFormViewEstornoSemFinanceiro",
                                    "/estorno-movimentacao-financeira/complex")
    { }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // The watch timer is stopped before the fixture tears down the window, so it cannot poll
        // widgets that are being destroyed.
        m_watch.stop();
        RegistrationWindowFixture::TearDown();
    }
    TEstornoSemFinanceiroFrameAdapter *rowOf(const QString &ADocumento) const
    {
        // Gives the frame whose LabelDocumento text matches, or null when no row shows that
        // document.
        return frameOf(&TEstornoSemFinanceiroFrameAdapter::LabelDocumento, ADocumento);
    }
    // Reverses the row's movement as the person does: Sim to the question, a reason and an
    // observation in the dialog, then Estornar; waits for what follows.
    void reverse(const QString &ADocumento)
    {
        dialogs.answerQuestion(kYes);
        // Each tick scans every application widget for a visible reversal dialog; the timer is
        // stopped before the dialog is filled in, so that is done only once.
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *dialog
                    = dynamic_cast<TFormSubViewEstornoMovimentacaoFinanceira *>(widget);
                    dialog && dialog->LayoutBackground && dialog->LayoutBackground->isVisible()) {
                    m_watch.stop();
                    dialog->Presenter()
                        ->FindItemControl(QStringLiteral("EditMotivo"))
                        ->SetValueControl(QStringLiteral("2"));
                    typeText(dialog->MemoObservacao, QStringLiteral("bonus indevido"));
                    // Calls the click handler directly, with the rectangle as sender.
                    dialog->RectangleEstornar->OnClick(dialog->RectangleEstornar);
                    return;
                }
        });
        // Started before the click, so it is already polling when the dialog appears.
        m_watch.start(10);
        rowOf(ADocumento)->SpeedButtonEstornar->click();
        // Waits for the post and the reload to finish before the caller inspects the results.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }
    QTimer m_watch;
};

// The seed: 2001 bonified, 2002 cancelled, 2003 a payable both cancelled and bonified; the
// default period is the current month.
TEST_F(FormViewEstornoSemFinanceiroTest, ListsTheMonthAndNamesCancellationBeforeBonus)
{
    search();

    const auto request = demo.backend().last("GET", "/estorno-sem-financeiro");
    ASSERT_TRUE(request);
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    const QDate hoje = QDate::currentDate();
    // The period starts on the first of the current month, with dates sent as MM-dd-yyyy; in March
    // 2025 it is "03-01-2025", and the final date is "03-31-2025". startsWith lets a time part
    // follow the date.
    EXPECT_TRUE(
        filtro.value("dataInicial")
            .toString()
            .startsWith(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("MM-dd-yyyy"))))
        << filtro.value("dataInicial").toString().toStdString();
    EXPECT_TRUE(filtro.value("dataFinal")
                    .toString()
                    .startsWith(QDate(hoje.year(), hoje.month(), hoje.daysInMonth())
                                    .toString(QStringLiteral("MM-dd-yyyy"))))
        << filtro.value("dataFinal").toString().toStdString();
    // No account filter is sent by default.
    EXPECT_EQ(filtro.value("idConta").toString(), QString());

    ASSERT_EQ(frames().size(), 3);
    // Shows "(hidden)" when the mark is hidden, otherwise the title and the value joined by a
    // space.
    const auto marca = [this](const char *ADocumento) {
        const TEstornoSemFinanceiroFrameAdapter *row = rowOf(QString::fromLatin1(ADocumento));
        if (!row)
            return QStringLiteral("(no row)");
        return row->LabelIsCancelada->isHidden()
            ? QStringLiteral("(hidden)")
            : row->LabelTitleIsCancelada->text() + u' ' + row->LabelIsCancelada->text();
    };
    EXPECT_EQ(marca("BOL 2001"), QStringLiteral("Bonificada? Sim"));
    EXPECT_EQ(marca("BOL 2002"), QStringLiteral("Cancelada? Sim"));
    // Row 2003 is both cancelled and bonified, and it shows the cancellation.
    EXPECT_EQ(marca("BOL 2003"), QStringLiteral("Cancelada? Sim"));

    const TEstornoSemFinanceiroFrameAdapter *despesa = rowOf(QStringLiteral("BOL 2003"));
    // An expense shows its amount with a decimal comma and in the expense colour.
    EXPECT_EQ(despesa->LabelValorBaixado->text(), QStringLiteral("120,00"));
    EXPECT_EQ(despesa->LabelValorBaixado->fontColor(),
              TThemeApp::Instance().ColorFinanceiro().TipoDespesa);
    EXPECT_EQ(despesa->LabelNumeroContrato->text(), QStringLiteral("0"));
    // The instalment is shown as a zero-padded number over its count.
    EXPECT_EQ(rowOf(QStringLiteral("BOL 2001"))->LabelParcela->text(),
              QStringLiteral("0000000004/012"));
}

TEST_F(FormViewEstornoSemFinanceiroTest, RowWithoutCancellationOrBonusHidesTheMark)
{
    // The row has no cancellation or bonus field at all.
    demo.backend().on("GET",
                      "/estorno-sem-financeiro",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":5,)"
                                      R"("siglaTipoDocumento":"BOL","numeroDocumento":"7",)"
                                      R"("codigoTipoTitulo":"R"}]})"));
    search();
    ASSERT_EQ(frames().size(), 1);
    EXPECT_TRUE(frames().first()->LabelIsCancelada->isHidden());
    EXPECT_TRUE(frames().first()->LabelTitleIsCancelada->isHidden());
}

// No payment-line question: the dialog opens at once; the reversed movement leaves the list.
TEST_F(FormViewEstornoSemFinanceiroTest, ReversalGoesStraightToTheDialogAndReloads)
{
    search();
    reverse(QStringLiteral("BOL 2001"));

    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList {
            QStringLiteral("QUESTION:Confirma gerar o(s) estorno(s) da(s) movimentação(ões)?"),
            kSuccess }));
    // No payment-line check was made for movement 1260.
    EXPECT_FALSE(
        demo.backend().last("GET", "/movimentacao-financeira/movimentacao-forma-baixa/1260"));
    EXPECT_EQ(lastPost().value("idMovimentacaoFinanceira").toInteger(), 1260);
    // The reload drops the reversed movement, leaving two of three rows.
    EXPECT_EQ(frames().size(), 2);
    EXPECT_EQ(rowOf(QStringLiteral("BOL 2001")), nullptr);
}

// The reversal's reply is not used: a back end that answers a plain "OK" has reversed the
// movement, and the list is searched again, so it cannot be reversed twice.
TEST_F(FormViewEstornoSemFinanceiroTest, AReversalAnsweredWithAPlainTextIsDoneAndTheListReloads)
{
    demo.backend().on("POST",
                      "/estorno-movimentacao-financeira/complex",
                      [this](const RecordedRequest &ARequest) {
                          const qint64 id
                              = QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body))
                                    .object()
                                    .value("idMovimentacaoFinanceira")
                                    .toInteger();
                          RecordedRequest remover;
                          remover.method = "DELETE";
                          remover.path = "/estorno-sem-financeiro";
                          remover.body = R"({"listHelper":[)" + std::to_string(id) + "]}";
                          demo.store().answer(remover);
                          return FakeReply::text("OK");
                      });
    search();
    // Counted after the first search, so the check below sees exactly one reload.
    const std::size_t listagens = demo.backend().count("GET", "/estorno-sem-financeiro");
    dialogs.clearMessages();
    reverse(QStringLiteral("BOL 2001"));

    // The success message is the second one, after the confirmation question.
    EXPECT_EQ(dialogs.messageTexts().value(1), kSuccess)
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/estorno-sem-financeiro"), listagens + 1);
    EXPECT_EQ(rowOf(QStringLiteral("BOL 2001")), nullptr);
    // Exactly one reversal was posted.
    EXPECT_EQ(demo.backend().count("POST", "/estorno-movimentacao-financeira/complex"), 1u);
}

} // namespace
