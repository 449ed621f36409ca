/*
 * Drives the collection-order view through a clerk's reorder, an update the back end rejects, and
 * the same update sent again successfully. The fixture's fallback answers the update POST with a
 * 500 error text while m_falhar is set, and hands every other request to the demo's own answers.
 * TearDown restores a fallback without that failure. rows reads the order shown by the visible row
 * frames, atualizar clicks the button and waits for it to finish, and enviados decodes the last
 * update body. Together they let the test compare what was shown, what was sent and what was read
 * back.
 */
#include "App.Adapter.Frame.OrdemContratoCarteira.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"
#include "App.View.OrdemContratoCarteira.h"

#include "Edit.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {

const char *const kAtualizar = "/contrato/atualizar-ordem-cobranca";

class CollectionOrderFailedUpdateTest : public MainWindowDrive
{
protected:
    CollectionOrderFailedUpdateTest()
        : MainWindowDrive({ .ShowFailures = true, .Answer = kYes })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            // m_falhar is checked on each request, so clearing it between the two updates lets the
            // second POST reach the demo's normal answer.
            if (m_falhar && ARequest.method == "POST" && ARequest.path == kAtualizar)
                return std::optional<FakeReply>(FakeReply::text("ERROR:falha teste", 500));
            return demo.answer(ARequest);
        });
    }
    void TearDown() override
    {
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    // Contract and order of each listed row, top to bottom.
    static QStringList rows(TFormViewOrdemContratoCarteira &AView)
    {
        QStringList list;
        for (auto *row :
             AView.VertScrollBoxDados->findChildren<TOrdemContratoCarteiraFrameAdapter *>())
            if (!row->isHidden())
                list << row->TagString + u'=' + row->EditOrdem->text();
        return list;
    }
    // The update asked for and run to its end.
    void atualizar(TFormViewOrdemContratoCarteira &AView)
    {
        AView.SpeedButtonNovo->click();
        waitFor([] { return TUtils::RunningThreadCount() == 0; });
        // The idle wait comes after the thread count reaches zero, so results queued by finished
        // threads are handled before the rows are read.
        waitIdle();
    }
    // Contract id and order of each contract the last update sent, sorted.
    QStringList enviados()
    {
        const std::optional<RecordedRequest> post = demo.backend().last("POST", kAtualizar);
        QStringList list;
        // If no update POST was recorded, the list is empty, which the test's ASSERT_FALSE
        // catches.
        if (!post)
            return list;
        const QJsonDocument corpo = QJsonDocument::fromJson(QByteArray::fromStdString(post->body));
        // Each listHelper entry becomes "id=order", e.g. {"id":12,"ordemCobranca":1} gives "12=1".
        // Sorting makes the comparison independent of the order in the body.
        for (const QJsonValue &row : corpo.object().value(QStringLiteral("listHelper")).toArray())
            list << QString::number(row.toObject().value(QStringLiteral("id")).toInteger()) + u'='
                    + QString::number(
                        row.toObject().value(QStringLiteral("ordemCobranca")).toInt());
        list.sort();
        return list;
    }

    // Starts true so the first update fails; the test clears it before sending again.
    std::atomic<bool> m_falhar = true;
};

// The collector's contracts listed, the last one typed to the first place: the back end fails the
// update. The failure is shown and the list keeps the clerk's order, not read again; sent again it
// goes as before, and once stored the list is read back as the back end holds it.
TEST_F(CollectionOrderFailedUpdateTest, AFailedUpdateKeepsTheClerksOrderToSendAgain)
{
    QPointer<TFormBaseView> view = openView("TFormViewOrdemContratoCarteira");
    ASSERT_TRUE(view);
    auto &ordem = dynamic_cast<TFormViewOrdemContratoCarteira &>(*view);
    ordem.SpeedButtonFiltro->click();
    ordem.Presenter()
        ->ManagerFilterControls()
        .FindItemControl(QStringLiteral("EditFilterColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    ordem.SearchEditButtonPesquisar->click();
    waitFor([] { return TUtils::RunningThreadCount() == 0; });
    waitIdle();
    const QStringList listados = rows(ordem);
    // At least two rows are needed so that moving the last one to place 1 actually changes the
    // order.
    ASSERT_GE(listados.size(), 2) << listados.join(u' ').toStdString();

    auto *ultima
        = ordem.VertScrollBoxDados->findChildren<TOrdemContratoCarteiraFrameAdapter *>().last();
    ultima->EditOrdem->setFocus(Qt::MouseFocusReason);
    // Selecting all first makes the typed "1" replace the order instead of appending to it.
    ultima->EditOrdem->selectAll();
    typeText(ultima->EditOrdem, QStringLiteral("1"));
    pressKey(ultima->EditOrdem, Qt::Key_Return);
    waitIdle();
    const QStringList digitados = rows(ordem);
    ASSERT_NE(digitados, listados);

    dialogs.clearMessages();
    // The GET count is taken before the update: it stays unchanged after the failure (no re-read)
    // and grows after the success (list read back).
    const std::size_t leituras = demo.backend().count("GET", "/contrato");
    atualizar(ordem);
    EXPECT_TRUE(dialogs.messageTexts().contains(QStringLiteral("ERROR:falha teste")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/contrato"), leituras);
    EXPECT_EQ(rows(ordem), digitados);
    const QStringList primeiro = enviados();
    ASSERT_FALSE(primeiro.isEmpty());

    m_falhar = false;
    atualizar(ordem);
    // The resend carries the same contracts and orders as the failed attempt.
    EXPECT_EQ(enviados(), primeiro);
    EXPECT_GT(demo.backend().count("GET", "/contrato"), leituras);
    EXPECT_EQ(rows(ordem), digitados);
}

} // namespace
