/*
 * Tests the processing-log window: its pending list, cancelling a log and closing the window while
 * a cancellation ends. RegistrationWindowFixture opens the window for the list path. search()
 * reads the list. Each cancel click asks a question answered through dialogs, then posts to
 * "/log-processamento/cancelamento/<id>". listas() counts list GETs, so a test can tell whether
 * the list was read again after a cancellation.
 */
#include "App.Form.Cadastro.LogProcessamento.h"

#include "App.Adapter.Frame.LogProcessamento.h"
#include "App.Presenter.LogProcessamento.h"

#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

const QString kConfirmaCancelamento
    = QStringLiteral("QUESTION:Confirma gerar o cancelamento do processamento selecionado?");

// Runs the shared PresenterContract typed suite against TLogProcessamentoPresenter.
INSTANTIATE_TYPED_TEST_SUITE_P(LogProcessamento, PresenterContract, TLogProcessamentoPresenter);

class FormCadastroLogProcessamentoTest
    : public RegistrationWindowFixture<TFormCadastroLogProcessamento, TLogProcessamentoFrameAdapter>
{
protected:
    FormCadastroLogProcessamentoTest()
        : RegistrationWindowFixture("TFormCadastroLogProcessamento", "/log-processamento")
    { }

    // Matches TagString against the id as text, so ids above 32 bits such as "5000007353" match
    // too. Returns nullptr when no frame has that id.
    TLogProcessamentoFrameAdapter *linha(const char *AId) const
    {
        for (TLogProcessamentoFrameAdapter *frame : frames())
            if (frame->TagString == QLatin1String(AId))
                return frame;
        return nullptr;
    }
    std::size_t listas() { return demo.backend().count("GET", "/log-processamento"); }
};

TEST_F(FormCadastroLogProcessamentoTest, ListsThePendingLogsWithTheirRequestAndDevice)
{
    EXPECT_FALSE(form->SpeedButtonNovo->isVisible());
    // The status filter starts at PENDENTE. Its value goes into the list request body as
    // listaStatus.
    EXPECT_EQ(form->EditFilterListaStatus->text(), QStringLiteral("PENDENTE"));
    search();
    const auto pedido = demo.backend().last("GET", "/log-processamento");
    ASSERT_TRUE(pedido);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(pedido->body))
                  .object()
                  .value("listaStatus")
                  .toString(),
              QStringLiteral("7311#PENDENTE"));
    ASSERT_EQ(frames().size(), 2);
    TLogProcessamentoFrameAdapter *comDispositivo = linha("7350");
    ASSERT_NE(comDispositivo, nullptr);
    EXPECT_EQ(comDispositivo->LabelDescricao->text(),
              QStringLiteral("PENDENTE - 10/12/2026 14:32:05 - /baixa-financeira/complex"));
    EXPECT_EQ(comDispositivo->LabelDispositivo->text(),
              QStringLiteral("A1B2C3D4 - USUÁRIO DEMONSTRAÇÃO"));
    EXPECT_EQ(comDispositivo->LabelUsuarioAcionador->text(),
              QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    TLogProcessamentoFrameAdapter *semDispositivo = linha("7351");
    ASSERT_NE(semDispositivo, nullptr);
    // A log with no device shows an empty device label instead of a placeholder.
    EXPECT_EQ(semDispositivo->LabelDispositivo->text(), QString());
}

TEST_F(FormCadastroLogProcessamentoTest, CancellingAsksPostsWithoutBodyAndReadsTheListAgain)
{
    search();
    ASSERT_NE(linha("7351"), nullptr);
    // The first click is answered No, and the assertion below checks that No posts nothing.
    dialogs.answerQuestion(kNo);
    linha("7351")->SpeedButtonCancelamento->click();
    waitIdle();
    EXPECT_EQ(demo.backend().count("POST", "/log-processamento/cancelamento/7351"), 0u);

    // Messages from the refused attempt are cleared, so only the second click's messages are
    // compared.
    dialogs.clearMessages();
    const std::size_t antes = listas();
    dialogs.answerQuestion(kYes);
    linha("7351")->SpeedButtonCancelamento->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirmaCancelamento, kSuccess }));
    const auto post = demo.backend().last("POST", "/log-processamento/cancelamento/7351");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->body, std::string());
    // A successful cancellation reads the list again exactly once.
    EXPECT_EQ(listas(), antes + 1);
    // The cancelled log is no longer pending.
    EXPECT_EQ(linha("7351"), nullptr);
    EXPECT_NE(linha("7350"), nullptr);
}

TEST_F(FormCadastroLogProcessamentoTest, ARefusedCancellationShowsTheReplyAndKeepsTheList)
{
    // The back end refuses with status 400 and a text body; the window shows that text unchanged
    // as its message.
    demo.backend().on("POST",
                      "/log-processamento/cancelamento/7350",
                      FakeReply::text("WARNING:O processamento já foi concluído.", 400));
    search();
    const std::size_t antes = listas();
    dialogs.answerQuestion(kYes);
    linha("7350")->SpeedButtonCancelamento->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirmaCancelamento, "WARNING:O processamento já foi concluído." }));
    // After a refusal the list is not read again, and both rows stay.
    EXPECT_EQ(listas(), antes);
    EXPECT_EQ(frames().size(), 2);
}

// The window is closed while the cancellation's success shows: nothing is read for it any more.
TEST_F(FormCadastroLogProcessamentoTest, AWindowClosedAsTheCancellationEndsReadsNothingMore)
{
    // Adds a pending log whose id does not fit in 32 bits.
    demo.store().seed(
        QStringLiteral("/log-processamento"),
        QJsonArray { QJsonObject { { "id", 5000007353LL },
                                   { "listaStatusProcessamento", 7311 },
                                   { "statusProcessamento", "PENDENTE" },
                                   { "resource", "/gerador-cobranca/complex" },
                                   { "dataCadastro", "2026-12-11T10:00:00.000Z" } } });
    search();
    TLogProcessamentoFrameAdapter *row = linha("5000007353");
    ASSERT_NE(row, nullptr);
    // A QPointer becomes null when the window is deleted, so the test can check that it closed
    // without keeping a dangling pointer.
    const QPointer<TFormCadastroLogProcessamento> janela(form);
    dialogs.answerQuestion(kYes);
    // When the success message shows, the window is closed and deferred deletes are flushed, so
    // the window is gone before anything after the message runs.
    dialogs.onMessage([&janela](const TMessageRequest &AMessage) {
        if (AMessage.Message == kSuccess && janela) {
            janela->SpeedButtonClose->click();
            FlushDeletes();
        }
        return 0;
    });
    const std::size_t antes = listas();

    row->SpeedButtonCancelamento->click();
    waitIdle();
    // The fixture's pointer is cleared because the window it named has been deleted.
    form = nullptr;

    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(demo.backend().count("POST", "/log-processamento/cancelamento/5000007353"), 1u);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirmaCancelamento, kSuccess }));
    // No list read follows the success, because the window was already gone.
    EXPECT_EQ(listas(), antes);
}

} // namespace
