/*
 * Tests how TDravikHandleException turns a failure into a shown message and how far a failure
 * travels through nested guards. A table of texts is passed to Handle, and each row checks the
 * message, title, kind and text that reach the dialogs. Guard, the application-wide handler and
 * HandleTerminateThread are checked to show a failure once and nothing when none occurred. A
 * second table nests Guard, GuardPart and RunGuarded around a step's end: a TStepOfClosedWindow
 * ends the whole step silently, while any other failure is shown at the innermost guard and the
 * code after it goes on.
 */
#include "App.Lib.Exception.h"

#include "App.Lib.Utils.h"
#include "Edit.h"
#include "Events.h"
#include "ScriptedDialogs.h"
#include "SysUtils.h"
#include "WaitFor.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// One case for Handle: the raw text given in and the four things the dialog is expected to receive
// for it.
struct HandleRow
{
    const char *Name;
    QString Message;
    QString Shown; // as given to MessageSystem
    QString Title;
    // Information for texts that end up prefixed "WARNING:", error otherwise, as the rows below
    // expect.
    TMessageType Kind;
    QString Text;
};

// GoogleTest prints a failing parameter through this overload, so a failure names its row instead
// of dumping the struct's bytes.
void PrintTo(const HandleRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Database texts are rewritten into fixed messages. For DuplicateKey, the "ERROR: duplicate key"
// text becomes "WARNING:A informação não pode ser duplicada.", and Text is that message without
// its prefix. A foreign key text is rewritten only for an update or delete and is kept as it is
// for an insert. A "<Form:X>" tag becomes the title and is dropped from the message; with two tags
// the last one wins, and a tag with no closing '>' stays as plain text.
const HandleRow handleRows[] = {
    { "DuplicateKey",
      QStringLiteral("ERROR: duplicate key value violates unique constraint \"uk_banco\""),
      QStringLiteral("WARNING:A informação não pode ser duplicada."),
      {},
      TMessageType::mtInformation,
      QStringLiteral("A informação não pode ser duplicada.") },
    { "ForeignKeyOnDelete",
      QStringLiteral("update or delete on table \"pessoa\" violates foreign key constraint "
                     "\"fk_contrato_pessoa\" on table \"contrato\""),
      QStringLiteral("WARNING:Não foi possível remover os itens.\r\nWARNING:Registro(s) já "
                     "utilizado(s) no sistema.."),
      {},
      TMessageType::mtInformation,
      QStringLiteral("Não foi possível remover os itens.\r\nRegistro(s) já utilizado(s) no "
                     "sistema..") },
    { "ForeignKeyWithoutDeleteUnchanged",
      QStringLiteral("insert on table \"x\" violates foreign key constraint \"fk\""),
      QStringLiteral("insert on table \"x\" violates foreign key constraint \"fk\""),
      {},
      TMessageType::mtError,
      QStringLiteral("insert on table \"x\" violates foreign key constraint \"fk\"") },
    { "NullColumn",
      QStringLiteral("ERROR: null value in column \"id_pessoa\" violates not-null constraint"),
      QStringLiteral("WARNING:O campo id pessoa não pode conter valor zerado ou vazio."),
      {},
      TMessageType::mtInformation,
      QStringLiteral("O campo id pessoa não pode conter valor zerado ou vazio.") },
    { "NullColumnKeepsCase",
      QStringLiteral("null value in column \"DATA_Cadastro\""),
      QStringLiteral("WARNING:O campo DATA Cadastro não pode conter valor zerado ou vazio."),
      {},
      TMessageType::mtInformation,
      QStringLiteral("O campo DATA Cadastro não pode conter valor zerado ou vazio.") },
    { "TitleTag",
      QStringLiteral("<Form:Dependentes>ERROR:Campo inválido."),
      QStringLiteral("ERROR:Campo inválido."),
      QStringLiteral("Dependentes"),
      TMessageType::mtError,
      QStringLiteral("Campo inválido.") },
    { "InnermostTagWins",
      QStringLiteral("<Form: Contrato > <Form:Dependentes>WARNING:x"),
      QStringLiteral("WARNING:x"),
      QStringLiteral("Dependentes"),
      TMessageType::mtInformation,
      QStringLiteral("x") },
    { "TagAndDatabaseText",
      QStringLiteral("<Form:Endereços> duplicate key value violates unique constraint"),
      QStringLiteral("WARNING:A informação não pode ser duplicada."),
      QStringLiteral("Endereços"),
      TMessageType::mtInformation,
      QStringLiteral("A informação não pode ser duplicada.") },
    { "UnclosedTagIsText",
      QStringLiteral("<Form:Dependentes ERROR:x"),
      QStringLiteral("<Form:Dependentes ERROR:x"),
      {},
      TMessageType::mtError,
      QStringLiteral("<Form:Dependentes x") },
    { "PlainWarning",
      QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."),
      QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."),
      {},
      TMessageType::mtInformation,
      QStringLiteral("Seu usuário não possui permissão neste recurso.") },
};

class HandleExceptionTableTest : public ::testing::TestWithParam<HandleRow>
{
};

// Handle must return mrOk and show exactly one message. The ASSERT stops the row before
// lastMessage is read from an empty list.
TEST_P(HandleExceptionTableTest, TranslatesAndTitlesTheMessage)
{
    // Records the requests the code under test makes for the dialogs so they can be compared. It
    // lives only for this test.
    ScriptedDialogs dialogs;
    const HandleRow &row = GetParam();
    EXPECT_EQ(TDravikHandleException::Handle(row.Message), mrOk);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const TMessageRequest &shown = dialogs.lastMessage();
    EXPECT_EQ(shown.Message, row.Shown);
    EXPECT_EQ(shown.TitleForm, row.Title);
    EXPECT_EQ(shown.Kind, row.Kind);
    EXPECT_EQ(shown.Text, row.Text);
}

// The fourth argument names each instance after its row, as in
// Texts/HandleExceptionTableTest.TranslatesAndTitlesTheMessage/DuplicateKey.
INSTANTIATE_TEST_SUITE_P(Texts,
                         HandleExceptionTableTest,
                         ::testing::ValuesIn(handleRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// Guard catches both the application's Exception and a standard exception and shows each message
// as it was thrown. The body that throws nothing adds no entry, so exactly two texts are expected.
TEST(HandleExceptionTest, ShowsTheMessageOfAnyFailure)
{
    ScriptedDialogs dialogs;
    TDravikHandleException::Guard([] { throw Exception(QStringLiteral("WARNING:a")); });
    TDravikHandleException::Guard([] { throw std::runtime_error("b"); });
    TDravikHandleException::Guard([] {});
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { QStringLiteral("WARNING:a"), QStringLiteral("b") }));
}

TEST(HandleExceptionTest, IsTheNetOfTheControlsEvents)
{
    ScriptedDialogs dialogs;
    // Routes failures that escape a control's event handler to the exception handler, so the throw
    // inside OnChange below is shown rather than propagated out of setText.
    TDravikHandleException::InstallApplicationHandler();
    TEdit edit;
    edit.OnChange = [](QObject *) { TAppUtils::UtilsException(QStringLiteral("WARNING:falhou")); };
    edit.setText(QStringLiteral("x"));
    // Clears the process-wide handler again so later tests do not run with it installed.
    SetApplicationExceptionHandler({});
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("WARNING:falhou") });
}

TEST(HandleTerminateThreadTest, ShowsAWorkersFailureOnTheMainThread)
{
    ScriptedDialogs dialogs;
    // A null exception pointer means the thread ended without failing, so nothing may be shown.
    TAppUtils::HandleTerminateThread(nullptr);
    EXPECT_TRUE(dialogs.messages().empty());

    std::thread worker([] {
        try {
            throw Exception(QStringLiteral("<Form:Contrato>ERROR:Falha ao carregar."));
        } catch (...) {
            // Passes the worker's failure while still inside the catch block, where
            // current_exception refers to it.
            TAppUtils::HandleTerminateThread(std::current_exception());
        }
    });
    worker.join();
    // The message is shown on the main thread after the worker has ended, so the test spins the
    // loop until it arrives. Title and text are split from the tagged message just as Handle does.
    EXPECT_TRUE(waitFor([&] { return !dialogs.messages().empty(); }));
    EXPECT_EQ(dialogs.lastMessage().TitleForm, QStringLiteral("Contrato"));
    EXPECT_EQ(dialogs.lastMessage().Text, QStringLiteral("Falha ao carregar."));
}

// The frames a step runs through down to where it ends: a road gets the step's end (a closed
// window's, or a failure) and writes into the trail what ran after each inner frame gave back.
struct NestingRow
{
    const char *Name;
    // Receives the end of the step to run somewhere inside its frames, and appends to the trail
    // whatever runs after a frame returns.
    std::function<void(const std::function<void()> &AEnd, QStringList &ATrail)> Road;
    // Picks what the end throws: TStepOfClosedWindow when true, otherwise an Exception carrying
    // "WARNING:falhou".
    bool Closed;
    QStringList Trail;
    QStringList Shown;
};

void PrintTo(const NestingRow &row, std::ostream *out)
{
    *out << row.Name;
}

using Net = TDravikHandleException;

// An empty Trail on a closed row proves no code after any inner frame ran. The two callback rows
// keep "after the signal" and "after the wait" because the unwinding stops at the handler's own
// boundary.
const NestingRow nestingRows[] = {
    // A part of a step (a new record after the save) guarded on its own: the close ends the
    // whole step at the event's boundary, silently.
    { "GuardInsideAGuard",
      [](const auto &AEnd, QStringList &ATrail) {
          Net::Guard([&] {
              Net::Guard(AEnd);
              ATrail << "after the inner guard";
          });
      },
      true,
      {},
      {} },
    { "ThreeGuardsDeep",
      [](const auto &AEnd, QStringList &ATrail) {
          Net::Guard([&] {
              Net::Guard([&] {
                  Net::Guard(AEnd);
                  ATrail << "after the innermost guard";
              });
              ATrail << "after the middle guard";
          });
      },
      true,
      {},
      {} },
    // The handler of a control's event (its net the boundary) guards a part of its step.
    { "GuardInsideAControlsHandler",
      [](const auto &AEnd, QStringList &ATrail) {
          RunGuarded([&] {
              Net::Guard(AEnd);
              ATrail << "after the inner guard";
          });
      },
      true,
      {},
      {} },
    { "PartInsideAGuard",
      [](const auto &AEnd, QStringList &ATrail) {
          Net::Guard([&] {
              Net::GuardPart(AEnd);
              ATrail << "after the part";
          });
      },
      true,
      {},
      {} },
    // Any other failure of a nested guard is told there, and the step goes on.
    { "FailureInsideAGuard",
      [](const auto &AEnd, QStringList &ATrail) {
          Net::Guard([&] {
              Net::Guard(AEnd);
              ATrail << "after the inner guard";
          });
      },
      false,
      { "after the inner guard" },
      { "WARNING:falhou" } },
    { "FailureInsideAPart",
      [](const auto &AEnd, QStringList &ATrail) {
          RunGuarded([&] {
              Net::GuardPart(AEnd);
              ATrail << "after the part";
          });
      },
      false,
      { "after the part" },
      { "WARNING:falhou" } },
    // A control's handler called back by a Qt signal inside a step: Qt's frames lie between, so
    // the handler's net is its boundary and nothing is unwound through the signal.
    { "ControlsHandlerCalledBackInsideAStep",
      [](const auto &AEnd, QStringList &ATrail) {
          TEdit edit;
          edit.OnChange = [&](QObject *) { Net::Guard(AEnd); };
          Net::Guard([&] {
              edit.setText(QStringLiteral("x"));
              ATrail << "after the signal";
          });
      },
      true,
      { "after the signal" },
      {} },
    // An event served by a wait inside a step starts its own count: its guard is its boundary,
    // and the wait below is not unwound through the event loop.
    { "GuardOfAnEventServedInsideAWait",
      [](const auto &AEnd, QStringList &ATrail) {
          Net::Guard([&] {
              bool served = false;
              QTimer::singleShot(0, [&] {
                  served = true;
                  Net::Guard(AEnd);
                  ATrail << "after the event's guard";
              });
              if (waitFor([&] { return served; }))
                  ATrail << "after the wait";
          });
      },
      true,
      { "after the event's guard", "after the wait" },
      {} },
};

class GuardNestingTest : public ::testing::TestWithParam<NestingRow>
{
};

TEST_P(GuardNestingTest, AClosedWindowsStepEndsAtItsEventsBoundary)
{
    ScriptedDialogs dialogs;
    // Failures that reach the application-level handler go through Handle, like other failures;
    // the previous handler is kept so it can be restored before any expectation runs.
    const TApplicationExceptionHandler before = SetApplicationExceptionHandler(
        [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
    const NestingRow &row = GetParam();
    QStringList trail;
    // Captures the row by reference so the same lambda serves both the closed-window and the
    // plain-failure rows.
    const auto end = [&row] {
        if (row.Closed)
            throw TStepOfClosedWindow();
        throw Exception(QStringLiteral("WARNING:falhou"));
    };
    // Whatever the road does, nothing may leave it; a throw reaching this catch means a guard let
    // the step's end escape.
    bool escaped = false;
    try {
        row.Road(end, trail);
    } catch (...) {
        escaped = true;
    }
    SetApplicationExceptionHandler(before);
    EXPECT_FALSE(escaped);
    EXPECT_EQ(trail, row.Trail);
    EXPECT_EQ(dialogs.messageTexts(), row.Shown);
}

INSTANTIATE_TEST_SUITE_P(Roads,
                         GuardNestingTest,
                         ::testing::ValuesIn(nestingRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// A part guarded where no guard runs around it hands the end of the step to its caller.
TEST(GuardNestingTest, APartHandsTheEndOfTheStepToItsCaller)
{
    // With no enclosing guard, GuardPart rethrows the closed-window end to its caller and shows
    // nothing.
    ScriptedDialogs dialogs;
    EXPECT_THROW(TDravikHandleException::GuardPart([] { throw TStepOfClosedWindow(); }),
                 TStepOfClosedWindow);
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
