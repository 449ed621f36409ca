/*
 * Tests the sub-view that moves parcel titles to another portfolio by posting to
 * /carteira/alteracao-titulo after a confirmation. The fixture logs in the fake connection,
 * installs a test main window, creates the view and counts calls to ProcCloseForm. host embeds the
 * view in a TFormContainer and runs its modal loop, with a timer that closes it if the test leaves
 * it open. The cases cover a successful move with duplicate titles, a "no" answer, an empty
 * portfolio, a refusal from the back end, and a view freed while its post is still held.
 */
#include "App.View.Sub.AlteracaoTituloCarteira.h"

#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "Common.ComplexPost.AlteracaoTituloCarteira.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "Shapes.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kQuestion = QStringLiteral("QUESTION:Confirma gerar a atualização da carteira?");

class AlteracaoTituloCarteiraTest : public testing::Test
{
protected:
    void SetUp() override
    {
        waitIdle();
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        view.reset(TFormBase::Create<TFormSubViewAlteracaoTituloCarteira>());
        view->ProcCloseForm = [this] { ++closed; };
    }
    void TearDown() override
    {
        // Waits until no worker thread is left before the view is freed. The view goes first, then
        // the application instance is reset and deferred deletes are flushed, and the main window
        // goes last.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    // Hosts the view as the receipt window does; `inside` runs once it shows.
    void host(const std::function<void()> &inside)
    {
        auto container = TFormContainer::New();
        container->SetFormView(view.get(), false);
        // The zero-delay timer runs inside once the container's Execute loop is processing events.
        QTimer::singleShot(0, container.get(), inside);
        TFormContainer *raw = container.get();
        QTimer safety;
        safety.setSingleShot(true);
        // If inside does not close the container within 5000 ms, the test records a failure and
        // closes it, so Execute returns.
        QObject::connect(&safety, &QTimer::timeout, raw, [raw] {
            ADD_FAILURE() << "the container was left open";
            raw->CloseForm();
        });
        safety.start(5000);
        container->Execute();
    }
    void gravar()
    {
        view->RectangleGravar->click();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }
    std::vector<RecordedRequest> moves()
    {
        return demo.backend().requests("POST", "/carteira/alteracao-titulo");
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TFormSubViewAlteracaoTituloCarteira> view;
    int closed = 0;
};

TEST_F(AlteracaoTituloCarteiraTest, MovesEachTitleOnceToTheChosenPortfolioAndCloses)
{
    demo.backend().on("POST", "/carteira/alteracao-titulo", FakeReply::json("{}"));
    view->SetIdCarteira(650);
    waitIdle();
    EXPECT_EQ(view->EditCarteira->text(), QStringLiteral("CARTEIRA CENTRO"));
    view->addParcelaTitulo(9000000001);
    view->addParcelaTitulo(9000000002);
    // Title 9000000001 is added twice but must appear only once in the body.
    view->addParcelaTitulo(9000000001);

    dialogs.answerQuestion(kYes);
    QString escolhida;
    host([&] {
        // Another portfolio chosen in the lookup, as the clerk does.
        view->EditCarteira->clear();
        // Typing 651 and pressing Enter replaces portfolio 650 with CARTEIRA ZONA SUL, and the
        // post must carry 651.
        typeText(view->EditCarteira, QStringLiteral("651"));
        pressKey(view->EditCarteira, Qt::Key_Return);
        waitIdle();
        escolhida = view->EditCarteira->text();
        gravar();
    });
    EXPECT_EQ(escolhida, QStringLiteral("CARTEIRA ZONA SUL"));
    // After the confirmation the success message follows; no other message is expected.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kQuestion, kSuccess }));
    const auto posts = moves();
    ASSERT_EQ(posts.size(), 1U);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(posts[0].body)).object();
    EXPECT_EQ(body.value("idCarteira").toInteger(), 651);
    EXPECT_EQ(listOf(body, "parcelaTitulos"),
              (QJsonArray { qint64(9000000001), qint64(9000000002) }));
    view->ExecuteProcCloseForm();
    EXPECT_EQ(closed, 1) << "closed once by the success, then by hand";
}

TEST_F(AlteracaoTituloCarteiraTest, AnsweringNoSendsNothing)
{
    view->SetIdCarteira(650);
    waitIdle();
    view->addParcelaTitulo(9000000001);
    dialogs.answerQuestion(kNo);
    // With a "no" answer, only the question is shown, nothing is posted and the view is not
    // closed.
    gravar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kQuestion });
    EXPECT_TRUE(moves().empty());
    EXPECT_EQ(closed, 0);
}

TEST_F(AlteracaoTituloCarteiraTest, EmptyPortfolioIsRefusedWithoutAsking)
{
    // No portfolio was set, so saving warns about the empty field without asking the question.
    view->addParcelaTitulo(9000000001);
    gravar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList {
                  QStringLiteral("WARNING:O campo Nova Carteira não possui um valor válido.") });
    EXPECT_TRUE(moves().empty());
}

TEST_F(AlteracaoTituloCarteiraTest, RefusalShowsItsTextAndKeepsTheViewAndBody)
{
    demo.backend().on(
        "POST", "/carteira/alteracao-titulo", FakeReply::text("WARNING:Título já baixado.", 400));
    view->SetIdCarteira(651);
    waitIdle();
    view->addParcelaTitulo(9000000001);
    dialogs.answerQuestion(kYes);
    gravar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kQuestion, QStringLiteral("WARNING:Título já baixado.") }));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(view->ComplexPost().ParcelaTitulos->size(), 1U);
    EXPECT_EQ(moves().size(), 1U);
}

// The view freed while its move is still being sent: the move goes on with what it holds, nothing
// is said and nothing of the freed view is touched.
TEST_F(AlteracaoTituloCarteiraTest, AViewFreedWhileItsMoveIsSentTouchesNothingOfIt)
{
    view->SetIdCarteira(650);
    waitIdle();
    view->addParcelaTitulo(9000000001);
    // The move's reply is held back until release, so the view can be freed while the post is
    // still being sent.
    HeldReply lenta(demo.backend(), "POST", "/carteira/alteracao-titulo", FakeReply::json("{}"));
    dialogs.answerQuestion(kYes);
    view->RectangleGravar->click();
    ASSERT_TRUE(waitFor([&] { return moves().size() == 1; }));
    view.reset();
    FlushDeletes();

    lenta.release();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    // After release, only the question has been shown: no success message, and no close reported
    // to the freed view.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kQuestion });
    EXPECT_EQ(moves().size(), 1U);
    EXPECT_EQ(closed, 0);
}

} // namespace
