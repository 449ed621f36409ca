/*
 * Tests the application singleton's docking of windows, its logout and inactivity lock, and the Qt
 * application object it runs under. Windows are opened by class name, or by a sender's
 * FormClassName property, into the main window's LayoutPrincipal. Only one window is kept per
 * class, and only the one brought forward last is visible; closing it shows the previous one. The
 * logout tests replace the login and menu hooks with recorders and script the dialog answers
 * through the inherited dialogs member. The remaining tests check the version text, exceptions
 * that escape the event loop, the C library's decimal point, and Qt's own texts in Portuguese.
 */
#include "App.Lib.Application.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "ShellWindows.h"
#include "WaitFor.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

// Makes the three test window classes openable by their class-name strings, which is how every
// test below opens them.
ZUNTA_REGISTER_FORM(TFormJanelaA)
ZUNTA_REGISTER_FORM(TFormJanelaB)
ZUNTA_REGISTER_FORM(TFormJanelaC)

namespace {

// A window class that is not a view: it cannot be docked.
class TFormNaoDocavel final : public TFormBase
{
public:
    // Passes its own class name to TFormBase, so a lookup by name finds it, but it is not a
    // TFormBaseView; the NotAView case expects opening it to give the "not available" warning.
    explicit TFormNaoDocavel(QWidget *parent = nullptr)
        : TFormBase(QStringLiteral("TFormNaoDocavel"), parent)
    { }
};

} // namespace

ZUNTA_REGISTER_FORM(TFormNaoDocavel)

namespace {

const QString JanelaA = QStringLiteral("TFormJanelaA");
const QString JanelaB = QStringLiteral("TFormJanelaB");
const QString JanelaC = QStringLiteral("TFormJanelaC");
// These are the exact texts the scripted dialogs record, including the message-type prefix before
// the colon.
const QString ChangeUserQuestion = QStringLiteral("QUESTION:Deseja alterar o usuário logado?");
const QString CloseFormsWarning = QStringLiteral(
    "WARNING:É necessário fechar os formulários abertos antes de efetuar essa ação.");

// Before each test, logs in as user 1 and builds the main window. The later expiry test therefore
// expects the hook to be called with id 1.
class ApplicationTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        login(1);
        principal();
    }

    TApplicationZunta &application() { return TApplicationZunta::GetInstance(); }
    TFormBaseView *open(const QString &className)
    {
        // FormOpened returns null when OpenForm opened nothing, so tests can assert on the result.
        application().OpenForm(nullptr, className);
        return application().FormOpened(className);
    }
    // Docked windows that are not in front stay alive but have their main rectangle hidden, so
    // visibility is the test for which window is shown.
    bool shown(TFormBaseView *form) const { return form->RectanglePrincipal->Visible(); }
    // The list of opened windows in the order they were brought forward; its last entry is the
    // visible one.
    QList<TFormBaseView *> order() { return application().ListOrderOpenedForm(); }
};

TEST_F(ApplicationTest, ReopeningReusesTheWindowAndClosingShowsThePreviousOne)
{
    // Clears the creation counter, so a count of 1 after reopening proves the existing window was
    // reused rather than created again.
    TJanelaTeste::Created().clear();
    TFormBaseView *a = open(JanelaA);
    TFormBaseView *b = open(JanelaB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->RectanglePrincipal->parentWidget(), principal().LayoutPrincipal);
    EXPECT_TRUE(shown(b));
    EXPECT_FALSE(shown(a));

    EXPECT_EQ(open(JanelaA), a);
    EXPECT_EQ(TJanelaTeste::Created()[JanelaA], 1);
    EXPECT_TRUE(shown(a));
    EXPECT_FALSE(shown(b));
    // Reopening A moves it to the end of the order instead of adding a second entry.
    EXPECT_EQ(order(), (QList<TFormBaseView *> { b, a }));

    // The QPointer turns null once the window is deleted; FlushDeletes runs the pending deletions
    // so the check can be made.
    const QPointer<TFormBaseView> closed = a;
    a->SpeedButtonClose->click();
    FlushDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(order(), QList<TFormBaseView *> { b });
    EXPECT_EQ(application().ListFormOpened().size(), 1u);
    EXPECT_EQ(application().FormOpened(JanelaA), nullptr);
}

TEST_F(ApplicationTest, ClosingTheLastBroughtForwardShowsTheOneBeforeIt)
{
    TFormBaseView *a = open(JanelaA);
    TFormBaseView *b = open(JanelaB);
    TFormBaseView *c = open(JanelaC);
    // Reopening A makes the order b, c, a. Closing c removes it from the middle, A stays in front,
    // and B stays hidden.
    open(JanelaA);
    // C was opened after A, but A was brought forward last.
    c->ExecuteProcCloseForm();
    EXPECT_FALSE(shown(c));
    EXPECT_TRUE(shown(a));
    EXPECT_FALSE(shown(b));
    EXPECT_EQ(order(), (QList<TFormBaseView *> { b, a }));
}

TEST_F(ApplicationTest, AssignedWindowReplacesTheOpenOneOfItsClass)
{
    const QPointer<TFormBaseView> old = open(JanelaA);
    TFormBaseView *b = open(JanelaB);
    // The window is created outside the application and handed over. The application then deletes
    // the old A, registers the new one under the same class, and puts it last.
    std::unique_ptr<TFormBaseView> created(TFormBase::Create<TFormJanelaA>());
    TFormBaseView *fresh = created.get();
    application().OpenFormAssigned(std::move(created));
    FlushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(application().FormOpened(JanelaA), fresh);
    EXPECT_EQ(order(), (QList<TFormBaseView *> { b, fresh }));
    EXPECT_TRUE(shown(fresh));
    EXPECT_FALSE(shown(b));

    fresh->ExecuteProcCloseForm();
    FlushDeletes();
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(order(), QList<TFormBaseView *> { b });

    // A null window is ignored: the order is unchanged.
    application().OpenFormAssigned(nullptr);
    EXPECT_EQ(order(), QList<TFormBaseView *> { b });
}

TEST_F(ApplicationTest, ClosingAnotherWindowOfAnOpenClassLeavesTheDockedOneAlone)
{
    TFormBaseView *a = open(JanelaA);
    // This second TFormJanelaA is never docked. Closing it must leave the docked A registered
    // under its class and still shown.
    std::unique_ptr<TFormBaseView> other(TFormBase::Create<TFormJanelaA>());
    other->ExecuteProcCloseForm();
    FlushDeletes();
    EXPECT_EQ(application().FormOpened(JanelaA), a);
    EXPECT_TRUE(shown(a));
}

TEST_F(ApplicationTest, SenderCarriesTheClassNameAndHidesTheSideMenu)
{
    QObject button;
    button.setProperty("FormClassName", JanelaB);
    // The side menu is shown first, so that the check below proves that opening from a sender
    // hides it.
    principal().MultiViewMenu->showMaster();
    application().OpenForm(&button);
    auto *b = static_cast<TJanelaTeste *>(application().FormOpened(JanelaB));
    ASSERT_TRUE(b);
    EXPECT_TRUE(shown(b));
    EXPECT_FALSE(principal().MultiViewMenu->isShowed());
    // Opened from a menu: a registration window gets no control.
    EXPECT_EQ(b->Handed, 1);
    EXPECT_EQ(b->ItemControl, nullptr);
}

TEST_F(ApplicationTest, RegistrationButtonOfABoundControlOpensItsWindowWithTheControl)
{
    TItemControl item;
    item.SetFormClassCadastro(JanelaC);
    QWidget *opened = nullptr;
    // The callback receives the window that opened; the test checks that it is the registered C
    // and that it carries this item as its control.
    item.ClickButtonCadastro([&](QWidget *form) { opened = form; });
    auto *c = static_cast<TJanelaTeste *>(application().FormOpened(JanelaC));
    ASSERT_TRUE(c);
    EXPECT_EQ(opened, c);
    EXPECT_EQ(c->ItemControl, &item);
    EXPECT_TRUE(shown(c));
}

// One row of the unknown-name cases: whether to open through a sender, the name to use, and the
// warning expected.
struct UnknownCase
{
    const char *name;
    bool bySender;
    const char *className; // null: a sender without the property
    const char *warning; // null: nothing shown
};
// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const UnknownCase &row, std::ostream *os)
{
    *os << row.name;
}

class ApplicationUnknownTest : public ApplicationTest,
                               public ::testing::WithParamInterface<UnknownCase>
{
};

TEST_P(ApplicationUnknownTest, OpensNothingAndLeavesTheShownWindow)
{
    TFormBaseView *a = open(JanelaA);
    const UnknownCase &row = GetParam();
    QObject sender;
    // With a null className the sender gets no FormClassName property; that is the
    // SenderWithoutClassName case.
    if (row.className)
        sender.setProperty("FormClassName", QString::fromUtf8(row.className));
    if (row.bySender)
        application().OpenForm(&sender);
    else
        application().OpenForm(nullptr, QString::fromUtf8(row.className));
    FlushDeletes();
    QStringList expected;
    if (row.warning)
        expected << QString::fromUtf8(row.warning);
    // For rows with no warning, the recorded texts must be empty: nothing is shown at all.
    EXPECT_EQ(dialogs.messageTexts(), expected);
    EXPECT_EQ(application().ListFormOpened().size(), 1u);
    EXPECT_EQ(order(), QList<TFormBaseView *> { a });
    EXPECT_TRUE(shown(a));
}

// The three names that are unknown or not views warn with the name inside the text. An empty name,
// or a sender without the property, opens nothing and shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Names,
    ApplicationUnknownTest,
    ::testing::Values(UnknownCase { "UnknownName",
                                    false,
                                    "TFormInexistente",
                                    "WARNING:O formulário TFormInexistente não está disponível." },
                      UnknownCase { "UnknownNameOfSender",
                                    true,
                                    "TFormInexistente",
                                    "WARNING:O formulário TFormInexistente não está disponível." },
                      UnknownCase { "NotAView",
                                    false,
                                    "TFormNaoDocavel",
                                    "WARNING:O formulário TFormNaoDocavel não está disponível." },
                      UnknownCase { "EmptyName", false, "", nullptr },
                      UnknownCase { "SenderWithoutClassName", true, nullptr, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// Replaces the login and menu hooks with recorders into steps, so each test sees which hooks ran
// and in what order without really logging in.
class ApplicationLogoutTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        application().ProcLogar
            = [this](std::int64_t id) { steps.push_back("logar " + std::to_string(id)); };
        application().ProcLoadMenu = [this] { steps.push_back("loadMenu"); };
        // The logout image: the count runs, the lock is disarmed.
        application().TimerEnable(true, false);
        application().IsBloqueio = false;
    }

    // Hook calls in the order they ran, such as "logar 0" followed by "loadMenu".
    std::vector<std::string> steps;
};

// Even after a yes, an open window makes logout show the close-forms warning after the question.
// No hook runs, the count stays stopped, the lock stays disarmed, and the window stays open.
TEST_F(ApplicationLogoutTest, RefusedWhileAWindowIsOpen)
{
    open(JanelaA);
    dialogs.answerQuestion(mrYes);
    application().Logout();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { ChangeUserQuestion, CloseFormsWarning }));
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(application().TimerInatividade().isActive());
    EXPECT_FALSE(application().IsBloqueio);
    EXPECT_NE(application().FormOpened(JanelaA), nullptr);
}

// Answering no arms the lock and restarts the count at 300000 ms, which is five minutes.
TEST_F(ApplicationLogoutTest, AnsweredNoArmsTheLockAndRestartsTheCount)
{
    dialogs.answerQuestion(mrNo);
    application().Logout();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ChangeUserQuestion });
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(application().IsBloqueio);
    EXPECT_TRUE(application().TimerInatividade().isActive());
    EXPECT_EQ(application().TimerInatividade().interval(), 300000);
}

TEST_F(ApplicationLogoutTest, AnsweredYesExpiresTheTokenLogsInAgainAndRebuildsTheMenu)
{
    // A child left in the top menu must be taken out of it when the menu is rebuilt.
    auto *oldButton = new QWidget(principal().LayoutTopMenu);
    dialogs.answerQuestion(mrYes);
    application().Logout();
    // Logging out logs in with id 0 before the menu is reloaded.
    EXPECT_EQ(steps, (std::vector<std::string> { "logar 0", "loadMenu" }));
    // The token's valid time must end up more than 9 below Now() when both are read as doubles, so
    // the token counts as expired.
    EXPECT_LT(double(fake.connection().TokenValidTime()), double(Now()) - 9);
    EXPECT_TRUE(principal().LayoutTopMenu->findChildren<QWidget *>().isEmpty());
    EXPECT_NE(oldButton->parentWidget(), principal().LayoutTopMenu);
}

TEST_F(ApplicationLogoutTest, DoesNothingWhileTheTimerIsStopped)
{
    // With the count stopped, logout does nothing at all: it shows no question and calls no hook.
    application().TimerEnable(false, true);
    application().Logout();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(application().TimerInatividade().isActive());
}

TEST_F(ApplicationLogoutTest, ExpiryWithTheLockArmedLogsTheSameUserInAgain)
{
    TFormBaseView *a = open(JanelaA);
    // The replaced hook restores the normal interval; the test then expects the timer to be
    // running again at 300000 ms after the expiry.
    application().ProcLogar = [this](std::int64_t id) {
        steps.push_back("logar " + std::to_string(id));
        application().SetInactivityInterval(TApplicationZunta::InactivityInterval);
    };
    // A 1 ms interval makes the count expire almost at once after UserActivity starts it.
    application().SetInactivityInterval(1);
    application().UserActivity();
    ASSERT_TRUE(waitFor([&] { return !steps.empty(); }));
    // With the lock armed, expiry logs the current user 1 in again without any question and keeps
    // the open window.
    EXPECT_EQ(steps, std::vector<std::string> { "logar 1" });
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(application().FormOpened(JanelaA), a);
    EXPECT_TRUE(application().TimerInatividade().isActive());
    EXPECT_EQ(application().TimerInatividade().interval(), 300000);
}

TEST_F(ApplicationTest, InputInsideADockedWindowRestartsTheCountButPaintingDoesNot)
{
    TFormBaseView *a = open(JanelaA);
    auto *edit = new TEdit(a->LayoutControlsForm);
    auto *topButton = new TLabel(principal().LayoutTopMenu);
    application().IsBloqueio = false;
    // Starts from a disarmed lock and a stopped count, so any event that counts as activity would
    // be seen.
    application().TimerEnable(false, true);

    QPaintEvent paint(QRect(0, 0, 10, 10));
    // Paint and resize events on a control inside the docked window must not count as activity.
    QCoreApplication::sendEvent(edit, &paint);
    QResizeEvent resize(QSize(20, 20), QSize(10, 10));
    QCoreApplication::sendEvent(edit, &resize);
    // The main window's own controls do not count: it is initialising.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(topButton, &key);
    EXPECT_FALSE(application().IsBloqueio);
    EXPECT_FALSE(application().TimerInatividade().isActive());

    // A key press on a control inside the docked window arms the lock and starts the count at
    // 300000 ms.
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_TRUE(application().IsBloqueio);
    EXPECT_TRUE(application().TimerInatividade().isActive());
    EXPECT_EQ(application().TimerInatividade().interval(), 300000);
}

TEST_F(ApplicationTest, BoundControlsReportActivity)
{
    application().IsBloqueio = false;
    TEdit edit;
    TItemControl item;
    item.SetControl(&edit);
    // After ConnectHandlers, a mouse entering the bound edit reports activity and arms the lock.
    item.ConnectHandlers();
    RunEvent(edit.OnMouseEnter, &edit);
    EXPECT_TRUE(application().IsBloqueio);
    EXPECT_TRUE(application().TimerInatividade().isActive());
}

TEST(ApplicationVersionTest, IsTheFileDateWithoutTheYear)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("zunta"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 14), QTime(9, 30)),
                                 QFileDevice::FileModificationTime));
    file.close();
    // The version is "v" followed by the file's modification month and day, then "-" with the hour
    // and minutes; the year is left out.
    EXPECT_EQ(TApplicationZunta::VersionOf(name), QStringLiteral("v03.14-0930"));
    // A path with no file gives an empty string.
    EXPECT_EQ(TApplicationZunta::VersionOf(folder.filePath(QStringLiteral("nada"))), QString());
}

TEST(QtApplicationTest, FailureEscapingAQueuedCallOrATimerIsShownInsteadOfEndingTheProcess)
{
    // The handling under test belongs to TQtApplication, so the running application must be one.
    ASSERT_NE(dynamic_cast<TQtApplication *>(QCoreApplication::instance()), nullptr);
    ScriptedDialogs dialogs;
    // Keeps the handler in place before the test, so it can be put back.
    const TApplicationExceptionHandler previous = SetApplicationExceptionHandler({});
    TDravikHandleException::InstallApplicationHandler();
    QObject context;
    QMetaObject::invokeMethod(
        &context,
        [] { TAppUtils::UtilsException(QStringLiteral("WARNING:Falhou na fila.")); },
        Qt::QueuedConnection);
    // A std::runtime_error thrown from a timer callback must also reach a dialog, shown with its
    // text alone and no prefix.
    QTimer::singleShot(1, &context, [] { throw std::runtime_error("Falhou no relógio."); });
    const bool shown = waitFor([&dialogs] { return dialogs.messageTexts().size() == 2; });
    // The handler is restored before the ASSERT, because a failing ASSERT returns at once and
    // would leave the test's handler installed.
    SetApplicationExceptionHandler(previous);
    ASSERT_TRUE(shown);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({ QStringLiteral("WARNING:Falhou na fila."),
                            QStringLiteral("Falhou no relógio.") }));
}

// The C library writes and reads numbers with a decimal point whatever the machine's language (the
// tests run in Brazilian Portuguese, as the offices' machines do): the libraries that write files
// through it (the insurer's workbook) write valid numbers.
TEST(QtApplicationTest, TheCLibraryKeepsTheDecimalPointWhateverTheMachinesLanguage)
{
    ASSERT_NE(dynamic_cast<TQtApplication *>(QCoreApplication::instance()), nullptr);
    char text[32];
    // "%.1f" of 12345.5 must give "12345.5"; a comma would fail the check.
    std::snprintf(text, sizeof text, "%.1f", 12345.5);
    EXPECT_STREQ(text, "12345.5");
    EXPECT_DOUBLE_EQ(std::strtod("9.9", nullptr), 9.9);
}

// The texts Qt itself gives the clerk, under the application the client runs: every word of them
// that is one of Qt's English ones, with the shortcut marks taken out.
QStringList englishWordsOf(const QStringList &ATexts)
{
    // \b keeps each word whole, so only separate words match. For example, "&Copy" becomes "Copy"
    // once the & is removed, and is reported as Copy (in "Copy").
    static const QRegularExpression english(QStringLiteral(
        "\\b(Undo|Redo|Cut|Copy|Paste|Delete|Select All|Look in|File name|Files of type|Cancel|"
        "Open|Choose|Back|Forward|Parent Directory|Create New Folder|List View|Detail View|Name|"
        "Size|Type|Date Modified|January|February|December|Monday|Sunday)\\b"));
    QStringList found;
    // The text is taken by value, so removing the & marks does not change the caller's list.
    for (QString text : ATexts) {
        text.remove(u'&');
        for (auto match = english.globalMatch(text); match.hasNext();)
            found << match.next().captured() + QStringLiteral(" (in \"") + text + u'"' + u')';
    }
    return found;
}

QStringList textsOf(const QMenu &AMenu)
{
    QStringList texts;
    // Separators are skipped because they have no text to check.
    for (const QAction *action : AMenu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Whatever the machine's language: the edit's and the memo's context menus, Qt's own file chooser
// (its labels, buttons, tips and the columns of its list) and the date field's calendar.
TEST(QtApplicationTest, QtsOwnTextsAreInPortuguese)
{
    ASSERT_NE(dynamic_cast<TQtApplication *>(QCoreApplication::instance()), nullptr);
    TEdit edit;
    edit.setText(QStringLiteral("MARIA"));
    TMemo memo;
    memo.setPlainText(QStringLiteral("OBSERVAÇÃO"));
    // createStandardContextMenu gives the caller ownership of the menu, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    const std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    EXPECT_EQ(englishWordsOf(textsOf(*editMenu)), QStringList())
        << textsOf(*editMenu).join(u'|').toStdString();
    EXPECT_EQ(englishWordsOf(textsOf(*memoMenu)), QStringList())
        << textsOf(*memoMenu).join(u'|').toStdString();
    // Also requires one Portuguese word, so a menu that came back empty or untranslated cannot
    // pass just by having no English words.
    EXPECT_TRUE(textsOf(*editMenu).join(u'|').remove(u'&').contains(QStringLiteral("Colar")))
        << textsOf(*editMenu).join(u'|').toStdString();

    QFileDialog chooser(nullptr, QStringLiteral("Arquivo para importar"));
    // Forces Qt's widget dialog, whose labels, buttons, combos, actions and model can be found as
    // children.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    QStringList texts;
    for (const QLabel *label : chooser.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : chooser.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QComboBox *combo : chooser.findChildren<QComboBox *>())
        texts << combo->toolTip();
    for (const QAction *action : chooser.findChildren<QAction *>())
        texts << action->text();
    if (const auto *model = chooser.findChild<QFileSystemModel *>())
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
    // Empty texts are dropped, and more than five must remain, so the English check is not run on
    // an almost empty list.
    texts.removeAll(QString());
    ASSERT_GT(texts.size(), 5) << texts.join(u'|').toStdString();
    EXPECT_EQ(englishWordsOf(texts), QStringList()) << texts.join(u'|').toStdString();

    QCalendarWidget calendar;
    // Page month 1 must read "janeiro" on the month button; day 1 in short form must read "seg.".
    calendar.setCurrentPage(2026, 1);
    const auto *month
        = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("janeiro"));
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("seg."));
}

} // namespace
