/*
 * Tests the manual-occurrence sub-view. A save either posts the reason to /ocorrencia after a yes
 * to the confirmation question, or hands it to a caller-set action instead. A read fills the memo
 * with a record's occurrences from a GET. Each case builds a fresh view in SetUp, drives it
 * through save() or pesquisarOcorrencias(), and checks three things: the dialog texts the fake
 * dialogs recorded, the requests the fake back end received, and how often the view's close
 * procedure ran. Posts and reads run on workers, so cases wait with waitFor for messages or for
 * the thread count to reach zero. host() runs a save inside a container's event loop when the view
 * must close itself.
 */
#include "App.View.Sub.OcorrenciaManual.h"

#include "App.Lib.FormContainer.h"
#include "App.Lib.Message.Form.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "Label.h"
#include "Memo.h"
#include "Shapes.h"
#include "SysUtils.h"

#include "ShellWindows.h"
#include "WaitFor.h"
#include "WaitIdle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// The exact dialog texts the fake dialogs record, each a message-kind prefix followed by its text;
// cases compare whole lists, so an extra or missing dialog fails.
const QString Refused
    = QStringLiteral("WARNING:É necessário preencher o campo ocorrência manual para prosseguir.");
const QString Question = QStringLiteral("QUESTION:Confirma gerar a ocorrência manual?");
const QString Success = QStringLiteral("SUCCESSOperação realizada com sucesso.");

// Parses a recorded request body; invalid JSON or a non-object body gives an empty QJsonObject, so
// the member checks fail instead of crashing.
QJsonObject jsonOf(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

class OcorrenciaManualTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        // The cases count this view's workers: those of an earlier test must be done.
        waitIdle();
        login(1);
        // The fixture owns the view, and each case starts from a fresh one with no caller action
        // and the default titles.
        view.reset(TFormBase::Create<TFormSubViewOcorrenciaManual>());
        // Unhosted, the view's closing is only counted.
        view->ProcCloseForm = [this] { ++closed; };
    }
    void TearDown() override
    {
        // No worker may outlive the view it reports to.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // The view goes before the base fixture's own teardown, and only once every worker has
        // finished.
        view.reset();
        ShellWindowsTest::TearDown();
    }

    // Hosts the view in a container as the callers do; `inside` runs once it shows. A container
    // left open fails the test and is closed.
    void host(const std::function<void()> &inside)
    {
        // Created per call and destroyed when host returns, after Execute has come back.
        auto container = TFormContainer::New();
        container->SetFormView(view.get(), false);
        // Queued with zero delay, so `inside` runs only once Execute has started the container's
        // loop; with the container as context it is dropped if the container is gone first.
        QTimer::singleShot(0, container.get(), inside);
        TFormContainer *raw = container.get();
        // A stack timer, so it cannot fire after host returns; its 5000 ms bound stops a save that
        // never closes the container from hanging the test.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, raw, [raw] {
            ADD_FAILURE() << "the container was left open";
            raw->CloseForm();
        });
        safety.start(5000);
        // Returns once the container is closed, either by the view's own closing or by the safety
        // timer.
        container->Execute();
    }

    void save(const QString &text)
    {
        // Sets the memo as typed text would leave it, then presses the save rectangle that starts
        // the save.
        view->MemoOcorrencia->setText(text);
        view->RectangleGravar->click();
    }

    std::unique_ptr<TFormSubViewOcorrenciaManual> view;
    // Counts calls of the ProcCloseForm set in SetUp; it stays 0 while a hosted view's closing
    // goes to its container.
    int closed = 0;
};

TEST_F(OcorrenciaManualTest, PostsTheReasonAboutTheRecordAndClosesTheHostedView)
{
    // The JSON reply's id is not checked; only the request body and the two dialogs are.
    backend.on("POST", "/ocorrencia", FakeReply::json(R"({"id":7})"));
    dialogs.answerQuestion(mrYes);
    view->SetIdObjeto(5000000001);
    view->SetNomeClasse(QStringLiteral("TContratoComplexPost"));
    view->SetSomenteLeitura(false);
    EXPECT_EQ(view->LabelTitleOcorrencia->text(), QStringLiteral("OCORRÊNCIA MANUAL"));

    bool overlayShown = false;
    // Sampled at every message, so the value left is the one seen when the last message, the
    // success, showed.
    dialogs.onMessage([&](const TMessageRequest &) {
        // The success message comes once the overlay and the busy indicator are gone.
        overlayShown = view->AniIndicatorLoading->isVisible();
        return 0;
    });
    // The reason holds a newline, which must reach the posted body unchanged.
    host([&] { save(QStringLiteral("Cliente desistiu.\nSegunda linha")); });

    // The question comes first and the success only after the post; host returned without the
    // safety failure, so the successful post closed the container.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { Question, Success }));
    EXPECT_FALSE(overlayShown);
    const auto posts = backend.requests("POST", "/ocorrencia");
    // ASSERT so that front() is never called on an empty list.
    ASSERT_EQ(posts.size(), 1U);
    const QJsonObject body = jsonOf(posts.front().body);
    EXPECT_EQ(body.value("idObjeto").toInteger(), 5000000001);
    EXPECT_EQ(body.value("nomeClasse").toString(), QStringLiteral("TContratoComplexPost"));
    EXPECT_EQ(body.value("operacao").toString(), QStringLiteral("POST"));
    // The client sends its own status and operation fields along with the reason and the record it
    // is about.
    EXPECT_EQ(body.value("statusCode").toInt(), 200);
    EXPECT_TRUE(body.value("isOcorrenciaManual").toBool());
    EXPECT_EQ(body.value("ocorrenciaManual").toString(),
              QStringLiteral("Cliente desistiu.\nSegunda linha"));
    // The view got its content and its own close procedure back.
    EXPECT_EQ(closed, 0);
    view->ExecuteProcCloseForm();
    EXPECT_EQ(closed, 1);
}

// The back end's record of the occurrence is of no use here: a plain "OK" is the occurrence
// recorded, and the view closes instead of inviting a second one.
TEST_F(OcorrenciaManualTest, APlainTextReplyIsTheOccurrenceRecorded)
{
    // A 200 whose body is not JSON still counts as recorded: the same two dialogs follow and
    // exactly one POST is sent.
    backend.on("POST", "/ocorrencia", FakeReply::text("OK"));
    dialogs.answerQuestion(mrYes);
    view->SetIdObjeto(9);
    view->SetNomeClasse(QStringLiteral("TPessoaEntity"));
    view->SetSomenteLeitura(false);
    host([&] { save(QStringLiteral("Mudou de endereço.")); });
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { Question, Success }));
    EXPECT_EQ(backend.count("POST", "/ocorrencia"), 1U);
}

struct OcorrenciaManualRefusalCase
{
    const char *name;
    const char *text;
    // When true a caller action is installed, to show the blank check runs before it.
    bool procSalvar;
};

// Lets gtest print a case by its name in failure output instead of its raw bytes.
void PrintTo(const OcorrenciaManualRefusalCase &row, std::ostream *os)
{
    *os << row.name;
}

class OcorrenciaManualRefusalTest
    : public OcorrenciaManualTest,
      public ::testing::WithParamInterface<OcorrenciaManualRefusalCase>
{
};

TEST_P(OcorrenciaManualRefusalTest, ReasonWithoutTextIsRefusedAndNothingHappens)
{
    const OcorrenciaManualRefusalCase &row = GetParam();
    int ran = 0;
    if (row.procSalvar)
        view->SetProcSalvar([&ran] { ++ran; });

    // Not hosted: a refused save never closes, so no container loop is needed.
    save(QString::fromUtf8(row.text));

    // Only the warning: no confirmation question is asked for a blank reason.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { Refused });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(closed, 0);
    // The blank text stays as typed; it is neither trimmed nor cleared.
    EXPECT_EQ(view->MemoOcorrencia->text(), QString::fromUtf8(row.text));
    EXPECT_TRUE(backend.requests("POST", "/ocorrencia").empty());
}

// Spaces, tabs and newlines alone all count as no reason, with or without a caller action.
const OcorrenciaManualRefusalCase refusalCases[] = {
    { "Empty", "", false },
    { "Blanks", "    ", false },
    { "BlankLinesAndTabs", " \n\t\n  ", false },
    { "EmptyBeforeTheCallersAction", "", true },
    { "BlanksBeforeTheCallersAction", "  \n ", true },
};

// The generator names each case after its row, so the names must stay unique and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Texts,
                         OcorrenciaManualRefusalTest,
                         ::testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OcorrenciaManualTest, AnsweringNoSendsNothingAndKeepsTheText)
{
    // A no to the question stops the save before any worker starts.
    dialogs.answerQuestion(mrNo);
    view->SetIdObjeto(3);
    view->SetNomeClasse(QStringLiteral("TPessoaEntity"));

    save(QStringLiteral("motivo"));

    EXPECT_EQ(dialogs.messageTexts(), QStringList { Question });
    // Checked at once, without waiting, since no worker was ever started.
    EXPECT_EQ(TUtils::RunningThreadCount(), 0);
    EXPECT_TRUE(backend.requests("POST", "/ocorrencia").empty());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(view->MemoOcorrencia->text(), QStringLiteral("motivo"));
}

TEST_F(OcorrenciaManualTest, RefusedPostShowsTheReplyAndLeavesTheViewOpen)
{
    // A 400 whose text already carries a message-kind prefix is shown as the server gave it.
    backend.on("POST", "/ocorrencia", FakeReply::text("ERROR:Objeto inexistente.", 400));
    dialogs.answerQuestion(mrYes);
    view->SetIdObjeto(3);
    view->SetNomeClasse(QStringLiteral("TPessoaEntity"));

    save(QStringLiteral("motivo"));

    // The error dialog comes from the worker after save returns, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { Question, QStringLiteral("ERROR:Objeto inexistente.") }));
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    // Once the worker is done, the busy indicator is hidden and the reason is kept for another
    // try.
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(view->MemoOcorrencia->text(), QStringLiteral("motivo"));
}

struct ProcSalvarCase
{
    const char *name;
    // Suppresses the success dialog after a caller action; an error is still shown.
    bool naoMostrarMensagem;
    // Makes the action throw an Exception carrying an error text.
    bool fails;
    // The whole list of dialogs expected, in order.
    QStringList messages;
    // Expected calls of the close procedure.
    int closed;
};

void PrintTo(const ProcSalvarCase &row, std::ostream *os)
{
    *os << row.name;
}

class OcorrenciaManualProcSalvarTest : public OcorrenciaManualTest,
                                       public ::testing::WithParamInterface<ProcSalvarCase>
{
};

TEST_P(OcorrenciaManualProcSalvarTest, CallersActionRunsInsteadOfThePost)
{
    const ProcSalvarCase &row = GetParam();
    QString reasonSeen;
    view->SetNaoMostrarMensagem(row.naoMostrarMensagem);
    view->SetProcSalvar([&] {
        // Read when the action runs, to show the memo still holds the reason at that point.
        reasonSeen = view->MemoOcorrencia->text();
        // A thrown Exception's text becomes the one dialog, and the view stays open.
        if (row.fails)
            throw Exception(QStringLiteral("ERROR:Título já baixado."));
    });

    save(QStringLiteral("cancelado a pedido"));

    EXPECT_EQ(reasonSeen, QStringLiteral("cancelado a pedido"));
    // No confirmation question appears in any row: with a caller action the save goes straight to
    // it.
    EXPECT_EQ(dialogs.messageTexts(), row.messages);
    EXPECT_EQ(closed, row.closed);
    EXPECT_TRUE(backend.requests("POST", "/ocorrencia").empty());
}

// Rows: success shown, then closed; success muted but still closed; failure shown despite the
// muted flag, and the view left open.
const ProcSalvarCase procSalvarCases[] = {
    { "ShowsSuccessAndCloses", false, false, { Success }, 1 },
    { "ClosesWithoutMessage", true, false, {}, 1 },
    { "FailureKeepsTheViewOpen", true, true, { QStringLiteral("ERROR:Título já baixado.") }, 0 },
};

INSTANTIATE_TEST_SUITE_P(Actions,
                         OcorrenciaManualProcSalvarTest,
                         ::testing::ValuesIn(procSalvarCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OcorrenciaManualTest, ReadOnlyHidesTheSaveButtonAndEditableShowsItAgain)
{
    // Before any SetSomenteLeitura call both titles read the singular; read-only switches to the
    // plural, and editable to the manual title.
    EXPECT_EQ(view->LabelTitleOcorrencia->text(), QStringLiteral("OCORRÊNCIA"));
    EXPECT_EQ(view->LabelTitleForm->text(), QStringLiteral("OCORRÊNCIA"));

    view->SetSomenteLeitura(true);
    EXPECT_TRUE(view->MemoOcorrencia->isReadOnly());
    EXPECT_FALSE(view->RectangleGravar->Visible());
    EXPECT_EQ(view->LabelTitleOcorrencia->text(), QStringLiteral("OCORRÊNCIAS"));

    view->SetSomenteLeitura(false);
    EXPECT_FALSE(view->MemoOcorrencia->isReadOnly());
    EXPECT_TRUE(view->RectangleGravar->Visible());
    EXPECT_EQ(view->LabelTitleOcorrencia->text(), QStringLiteral("OCORRÊNCIA MANUAL"));
}

TEST_F(OcorrenciaManualTest, ShowsTheOccurrencesOfARecordRenderedAsOneText)
{
    backend.on(
        "GET",
        "/ocorrencia",
        FakeReply::json(R"({"total":2,"pages":1,"listHelper":[)"
                        R"({"id":1,"dataCadastro":"2024-03-15T09:05:07.000Z","usuario":"ANA",)"
                        R"("ocorrencia":"Registro criado"},)"
                        R"({"id":2,"dataCadastro":"2024-03-16T18:30:00.000Z","usuario":"BIA",)"
                        R"("ocorrencia":"Motivo: pedido","isOcorrenciaManual":true}]})"));
    // Read-only, as the view is when it lists occurrences.
    view->SetSomenteLeitura(true);
    view->SetIdObjeto(5000000042);
    view->SetNomeClasse(QStringLiteral("TPessoaEntity"));

    // The read runs on a worker, so the memo is polled until it is filled.
    view->pesquisarOcorrencias();
    ASSERT_TRUE(waitFor([&] { return !view->MemoOcorrencia->text().isEmpty(); }));

    // Each occurrence renders as its timestamp (day/month/year with seconds, zone and milliseconds
    // dropped), user, manual flag, a header line and its text. A missing isOcorrenciaManual reads
    // as Não. Records are split by a line of 52 dashes, with no newline after the last text.
    EXPECT_EQ(view->MemoOcorrencia->text(),
              QStringLiteral("Data e horário da ocorrência: 15/03/2024 09:05:07\n"
                             "Usuário: ANA\n"
                             "Manual? Não\n"
                             "********OCORRÊNCIA********\n"
                             "Registro criado\n")
                  + QString(52, u'-')
                  + QStringLiteral("\n"
                                   "Data e horário da ocorrência: 16/03/2024 18:30:00\n"
                                   "Usuário: BIA\n"
                                   "Manual? Sim\n"
                                   "********OCORRÊNCIA********\n"
                                   "Motivo: pedido"));
    // The GET carries its filter as a JSON body; each filter value is the id or the class name
    // twice, joined by '#'.
    const QJsonObject filter = jsonOf(backend.last("GET", "/ocorrencia")->body);
    EXPECT_EQ(filter.value("idObjeto").toString(), QStringLiteral("5000000042#5000000042"));
    EXPECT_EQ(filter.value("idNomeClasse").toString(),
              QStringLiteral("TPessoaEntity#TPessoaEntity"));
    // A successful read shows no dialog.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
}

struct ReadFailureCase
{
    const char *name;
    std::int64_t idObjeto;
    const char *nomeClasse;
    int status; // 0: the back end is never asked
    const char *message; // what the clerk is told
};

void PrintTo(const ReadFailureCase &row, std::ostream *os)
{
    *os << row.name;
}

class OcorrenciaManualReadFailureTest : public OcorrenciaManualTest,
                                        public ::testing::WithParamInterface<ReadFailureCase>
{
};

TEST_P(OcorrenciaManualReadFailureTest, WarnsAndKeepsTheMemo)
{
    const ReadFailureCase &row = GetParam();
    // A 304 gets an empty reply and other nonzero statuses get an error text; status 0 registers
    // no route, since no request should be made.
    if (row.status == 304)
        backend.on("GET", "/ocorrencia", FakeReply::empty(304));
    else if (row.status != 0)
        backend.on("GET", "/ocorrencia", FakeReply::text("ERROR:Falha interna.", row.status));
    // Text set before the read, to check that a failed read leaves it alone.
    view->MemoOcorrencia->setText(QStringLiteral("antes"));
    view->SetIdObjeto(row.idObjeto);
    view->SetNomeClasse(QString::fromUtf8(row.nomeClasse));

    view->pesquisarOcorrencias();
    // The dialog may come from a worker, so it is waited for before the thread count is.
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages().empty(); }));
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(row.message) });
    EXPECT_EQ(view->MemoOcorrencia->text(), QStringLiteral("antes"));
    // A zero id or an empty class name is refused before any request is sent.
    EXPECT_EQ(backend.requests("GET", "/ocorrencia").size(), row.status != 0 ? 1U : 0U);
}

// A 304 is reported as no information found, like a missing record, whereas a failing back end's
// own text is shown.
const ReadFailureCase readFailureCases[] = {
    { "NoRecord", 0, "TPessoaEntity", 0, "WARNING:Informações não localizadas." },
    { "NoClassName", 5, "", 0, "WARNING:Informações não localizadas." },
    // The occurrences could not be read: that is said, not that there are none.
    { "BackEndFails", 5, "TPessoaEntity", 500, "ERROR:Falha interna." },
    { "NothingNew", 5, "TPessoaEntity", 304, "WARNING:Informações não localizadas." },
};

INSTANTIATE_TEST_SUITE_P(Reads,
                         OcorrenciaManualReadFailureTest,
                         ::testing::ValuesIn(readFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
