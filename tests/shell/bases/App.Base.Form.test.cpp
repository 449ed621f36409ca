/*
 * Tests the permission guard built into TFormBase. Forms are registered by class name so
 * CreateForm and OpenForm can build them from a string. On creation a form asks the fake backend
 * for its permissions at /form-permission, except for user 1, who gets all of them with no
 * request. Controls passed to AddPermissionMovimentar in ApplyThemeApp then drop their click, with
 * a warning in ScriptedDialogs, unless movimentar came back true. Replies that grant nothing, or
 * fail, warn and close the form. Last, key input arms the inactivity timer while paint and resize
 * do not.
 */
#include "App.Base.Form.h"
#include "App.Base.Form.View.h"

#include "App.Lib.Application.h"
#include "Common.Base.Serialize.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QApplication>

#include "FakeConnection.h"
#include "ScriptedDialogs.h"
#include "TestMainWindow.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

// Compared as a whole string, so both the WARNING: prefix and the text must match what a blocked
// guarded click reports.
const QString blockedText
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");

// A window with one guarded rectangle.
class TFormTeste final : public TFormBase
{
public:
    explicit TFormTeste(QWidget *parent = nullptr)
        : TFormBase(QStringLiteral("TFormTeste"), parent)
        , RectangleGravar(new TRectangle(this))
    {
        setWindowTitle(QStringLiteral("Cadastro Teste"));
        RectangleGravar->setObjectName(QStringLiteral("RectangleGravar"));
        // The handler only counts, so tests read Clicks to learn whether the guard let a click
        // through.
        RectangleGravar->OnClick = [this](QObject *) { ++Clicks; };
    }
    void ApplyThemeApp() override
    {
        TFormBase::ApplyThemeApp();
        // The guard is added in ApplyThemeApp rather than the constructor; the tests below find it
        // already in force right after open(), so the creation path runs this step.
        AddPermissionMovimentar(RectangleGravar);
    }
    // Counting instead of closing lets the refusal test see the close request while the object
    // stays alive for the later click.
    void CloseForm() override { ++Closed; }

    TRectangle *RectangleGravar;
    int Clicks = 0;
    int Closed = 0;
};

// A window with one guarded speed button that has a style of its own.
class TFormTesteBotao final : public TFormBase
{
public:
    explicit TFormTesteBotao(QWidget *parent = nullptr)
        : TFormBase(QStringLiteral("TFormTesteBotao"), parent)
        , SpeedButtonNovo(new TSpeedButton(this, QStringLiteral("SpeedButtonNovo")))
    {
        // Set before the guard is added, so the test at the end can prove guarding leaves the
        // button's style lookup untouched.
        SpeedButtonNovo->setStyleLookup(QStringLiteral("refreshtoolbutton"));
        SpeedButtonNovo->OnClick = [this](QObject *sender) {
            ++Clicks;
            // Recorded so a test can check that the sender reaching the handler is the button
            // itself and not some wrapper.
            Sender = sender;
        };
    }
    void ApplyThemeApp() override
    {
        TFormBase::ApplyThemeApp();
        AddPermissionMovimentar(SpeedButtonNovo);
    }

    TSpeedButton *SpeedButtonNovo;
    int Clicks = 0;
    QObject *Sender = nullptr;
};

// A view with one guarded rectangle, docked as its menu item docks it.
class TFormVisaoTeste final : public TFormBaseView
{
public:
    explicit TFormVisaoTeste(QWidget *parent = nullptr)
        : TFormBaseView(QStringLiteral("TFormVisaoTeste"), parent)
        , RectangleGravar(new TRectangle(LayoutControlsForm))
    {
        setWindowTitle(QStringLiteral("Visão Teste"));
        RectangleGravar->setObjectName(QStringLiteral("RectangleGravar"));
        RectangleGravar->OnClick = [this](QObject *) { ++Clicks; };
    }
    void ApplyThemeApp() override
    {
        TFormBaseView::ApplyThemeApp();
        AddPermissionMovimentar(RectangleGravar);
    }

    TRectangle *RectangleGravar;
    int Clicks = 0;
};

} // namespace

// Registering by class name is what makes CreateForm and OpenForm work with a string;
// TFormTesteBotao is left out and is built with Create<T> instead.
ZUNTA_REGISTER_FORM(TFormTeste)
ZUNTA_REGISTER_FORM(TFormVisaoTeste)

namespace {

class FormBaseTest : public ::testing::Test
{
protected:
    // Dropping the application singleton keeps the login, opened forms and inactivity timer from
    // leaking into the next test.
    void TearDown() override { TApplicationZunta::ResetInstance(); }

    void login(std::int64_t id)
    {
        // The id in the /acesso reply becomes the logged-in user; these tests use 1 for the
        // administrator who needs no permission request and 7 for an ordinary clerk.
        backend.on("GET", "/acesso", FakeReply::json("{\"id\":" + std::to_string(id) + "}"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
    }
    std::unique_ptr<TFormTeste> open()
    {
        // A null result from CreateForm passes through as an empty pointer, which callers check
        // with ASSERT_TRUE.
        return std::unique_ptr<TFormTeste>(
            static_cast<TFormTeste *>(TFormBase::CreateForm(QStringLiteral("TFormTeste"))));
    }

    FakeBackend backend;
    // Members are built in declaration order, so backend already exists when fake is built from
    // it.
    FakeConnection fake { backend, "/", "/", "/" };
    ScriptedDialogs dialogs;
};

TEST_F(FormBaseTest, AdministratorGetsEveryPermissionWithoutRequest)
{
    login(1);
    auto form = open();
    ASSERT_TRUE(form);
    // A zero count proves the administrator path never queries permissions.
    EXPECT_EQ(backend.count("GET", "/form-permission"), 0u);
    EXPECT_TRUE(form->FPermissionInserir && form->FPermissionEditar && form->FPermissionRemover
                && form->FPermissionMovimentar && form->FPermissionVisualizar
                && form->FPermissionPermissaoExtra1 && form->FPermissionPermissaoExtra2
                && form->FPermissionPermissaoExtra3);
    form->RectangleGravar->click();
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(FormBaseTest, RequestCarriesUserClassAndPagingAndBlocksGuardedClick)
{
    login(7);
    backend.on("GET",
               "/form-permission",
               FakeReply::json(R"({"inserir":true,"editar":true,"movimentar":false})"));
    auto form = open();
    const auto request = backend.last("GET", "/form-permission");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("id-usuario"), "7");
    EXPECT_EQ(request->param("form-class"), "TFormTeste");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_TRUE(form->FPermissionInserir);
    EXPECT_TRUE(form->FPermissionEditar);
    // Keys missing from the reply, such as remover, are not asserted; only movimentar decides the
    // guarded click.
    EXPECT_FALSE(form->FPermissionMovimentar);

    form->RectangleGravar->click();
    EXPECT_EQ(form->Clicks, 0);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { blockedText });
    // A blocked click only warns; closing is kept for a refused window.
    EXPECT_EQ(form->Closed, 0);
}

TEST_F(FormBaseTest, AllowedGuardedClickRunsItsHandler)
{
    login(7);
    backend.on("GET", "/form-permission", FakeReply::json(R"({"movimentar":true})"));
    auto form = open();
    form->RectangleGravar->click();
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// Opened from its menu, a view reads the clerk's permissions once it shows: its guarded click
// does nothing and says nothing before they are in, and then follows them.
TEST_F(FormBaseTest, AViewOpenedFromItsMenuTakesItsPermissionsOnceTheyAreIn)
{
    login(7);
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const bool movimentar : { true, false }) {
        SCOPED_TRACE(movimentar);
        // Shared with the reply's waitWhile, which holds the fake reply back while this is false;
        // the five-second deadline keeps a broken run from hanging.
        auto solta = std::make_shared<std::atomic<bool>>(false);
        FakeReply reply
            = FakeReply::json(movimentar ? R"({"movimentar":true})" : R"({"inserir":true})");
        const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        reply.waitWhile
            = [solta, ate] { return !*solta && std::chrono::steady_clock::now() < ate; };
        backend.on("GET", "/form-permission", reply);
        // Taken before opening, so the later check proves exactly one permission read per opening.
        const std::size_t lidas = backend.count("GET", "/form-permission");

        ASSERT_TRUE(application.OpenForm(nullptr, QStringLiteral("TFormVisaoTeste")));
        QPointer<TFormVisaoTeste> form = dynamic_cast<TFormVisaoTeste *>(
            application.FormOpened(QStringLiteral("TFormVisaoTeste")));
        ASSERT_TRUE(form);
        // With the reply held back, the view is still opening and has no permissions, so its
        // guarded click must be swallowed without a warning.
        EXPECT_TRUE(form->IsOpening());
        EXPECT_FALSE(form->IsFormPermission());
        form->RectangleGravar->click();
        EXPECT_EQ(form->Clicks, 0);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());

        *solta = true;
        // The QPointer turns to null if the view is deleted meanwhile, so the wait fails instead
        // of touching freed memory.
        ASSERT_TRUE(waitFor([&form] { return form && !form->IsOpening(); }));
        EXPECT_EQ(backend.count("GET", "/form-permission"), lidas + 1);
        form->RectangleGravar->click();
        EXPECT_EQ(form->Clicks, movimentar ? 1 : 0);
        EXPECT_EQ(dialogs.messageTexts(), movimentar ? QStringList() : QStringList { blockedText });
        // Closing and flushing deferred deletes ensures the next round opens a fresh view instead
        // of finding this one through FormOpened.
        form->ExecuteProcCloseForm();
        FlushDeletes();
        dialogs.clearMessages();
    }
}

struct RefusalCase
{
    const char *name;
    FakeReply reply;
    // When this is null, the expected message is the refusal that names the window's caption.
    const char *told; // null: the window's refusal
};
// Lets gtest print each row by its name alone.
void PrintTo(const RefusalCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormBaseRefusalTest : public FormBaseTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// No permission is refused with the window's caption; a read that failed is told as itself, never
// as a window refused. Either way the window closes.
TEST_P(FormBaseRefusalTest, ShowsWarningWithCaptionAndClosesItself)
{
    login(7);
    backend.on("GET", "/form-permission", GetParam().reply);
    auto form = open();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { GetParam().told
                                ? QString::fromUtf8(GetParam().told)
                                : QStringLiteral("WARNING:Seu usuário não possui permissão de "
                                                 "acesso\r\nneste formulário (Cadastro Teste).") });
    EXPECT_FALSE(form->IsFormPermission());
    // Closing is checked with waitFor, so the close request may come after creation returns.
    EXPECT_TRUE(waitFor([&] { return form->Closed == 1; }));
    // Clicks in a refused window do nothing at all.
    dialogs.clearMessages();
    form->RectangleGravar->click();
    EXPECT_EQ(form->Clicks, 0);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A 304, an empty body and a 404 with warning text all count as no permission. A 500 reports its
// own ERROR: text when it sends one; otherwise it reports a generic message with the status, even
// when the body is valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies,
    FormBaseRefusalTest,
    ::testing::Values(RefusalCase { "NotModified", FakeReply::empty(304), nullptr },
                      RefusalCase { "EmptyBody", FakeReply::text(""), nullptr },
                      RefusalCase { "NoRecord",
                                    FakeReply::text("WARNING:Informações não localizadas.", 404),
                                    nullptr },
                      RefusalCase { "ServerError",
                                    FakeReply::json(R"({"inserir":true})", 500),
                                    "ERROR:Resposta inválida do servidor (status 500)." },
                      RefusalCase { "ServerErrorWithItsText",
                                    FakeReply::text("ERROR:Falha ao consultar o banco.", 500),
                                    "ERROR:Falha ao consultar o banco." }),
    [](const auto &info) { return std::string(info.param.name); });

struct SpeedButtonCase
{
    const char *name;
    const char *permission;
    int clicks;
    bool blocked;
};
void PrintTo(const SpeedButtonCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormBaseSpeedButtonTest : public FormBaseTest,
                                public ::testing::WithParamInterface<SpeedButtonCase>
{
};

TEST_P(FormBaseSpeedButtonTest, GuardsTheClickAndKeepsTheButtonStyle)
{
    const SpeedButtonCase &row = GetParam();
    login(7);
    backend.on("GET", "/form-permission", FakeReply::json(row.permission));
    // Create<T> is used because this class is not registered by name.
    std::unique_ptr<TFormTesteBotao> form(TFormBase::Create<TFormTesteBotao>());
    form->SpeedButtonNovo->click();
    EXPECT_EQ(form->Clicks, row.clicks);
    if (row.clicks) {
        EXPECT_EQ(form->Sender, form->SpeedButtonNovo);
    }
    EXPECT_EQ(dialogs.messageTexts(), row.blocked ? QStringList { blockedText } : QStringList {});
    EXPECT_EQ(form->SpeedButtonNovo->styleLookup(), QStringLiteral("refreshtoolbutton"));
}

INSTANTIATE_TEST_SUITE_P(
    Permissions,
    FormBaseSpeedButtonTest,
    ::testing::Values(SpeedButtonCase { "Allowed", R"({"movimentar":true})", 1, false },
                      SpeedButtonCase { "Blocked", R"({"inserir":true,"editar":true})", 0, true },
                      SpeedButtonCase { "AllFalse", "{}", 0, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormBaseTest, UnknownClassNameCreatesNothing)
{
    // An unregistered name yields null rather than a default form.
    EXPECT_EQ(TFormBase::CreateForm(QStringLiteral("TFormInexistente")), nullptr);
}

TEST_F(FormBaseTest, InputRestartsInactivityTimerButPaintDoesNot)
{
    login(1);
    auto form = open();
    auto &application = TApplicationZunta::GetInstance();
    // Opening a form leaves the inactivity timer stopped.
    EXPECT_FALSE(application.TimerInatividade().isActive());

    QPaintEvent paint(QRect(0, 0, 10, 10));
    QApplication::sendEvent(form.get(), &paint);
    QResizeEvent resize(QSize(20, 20), QSize(10, 10));
    QApplication::sendEvent(form.get(), &resize);
    // Neither paint nor resize sets IsBloqueio or starts the timer.
    EXPECT_FALSE(application.IsBloqueio);
    EXPECT_FALSE(application.TimerInatividade().isActive());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &key);
    EXPECT_TRUE(application.IsBloqueio);
    EXPECT_TRUE(application.TimerInatividade().isActive());
    // The key press starts the timer with exactly InactivityInterval.
    EXPECT_EQ(application.TimerInatividade().interval(), TApplicationZunta::InactivityInterval);
}

TEST_F(FormBaseTest, InitialisingWindowDoesNotTouchTimer)
{
    login(1);
    auto form = open();
    // After this call, the same key press that armed the lock in the previous test leaves
    // IsBloqueio false.
    form->IsInitializateApp();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &key);
    EXPECT_FALSE(TApplicationZunta::GetInstance().IsBloqueio);
}

} // namespace
