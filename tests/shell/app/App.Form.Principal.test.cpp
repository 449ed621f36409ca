/*
 * Drives the main window end to end against a DemoBackend built from a copy of the repository's
 * seed.json. Each test serves menu rows, queues steps for the modal login and password-change
 * windows, and queues answers for the message dialogs. It then creates or starts the window and
 * checks labels, menus, request counts and recorded exit codes. The fixture swaps program
 * termination for a recorder, installed in SetUp and removed last in TearDown, and resets the
 * application singleton between tests. Held replies and MainThreadRequests check that start-up
 * requests leave from worker threads, each once.
 */
#include "App.Form.Principal.h"

#include "App.Base.Form.View.h"
#include "App.Form.Login.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.Menu.Item.h"
#include "App.Lib.Menu.Top.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Form.TrocaSenha.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.Utils.h"
#include "AniIndicator.h"
#include "DateTime.h"
#include "Edit.h"
#include "FileDate.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "MultiView.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "FakeConnection.h"
#include "HeldReply.h"
#include "MainThreadRequests.h"
#include "LoginSteps.h"
#include "ModalScript.h"
#include "ScriptedDialogs.h"
#include "ShellWindows.h"
#include "WaitFor.h"
#include "WaitIdle.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// A window a menu item opens.
class TFormCadastroMenuTeste final : public TJanelaTeste
{
public:
    // The name passed here matches the default classeFormulario that menuRow writes and the name
    // the docking test looks up with FormOpened.
    explicit TFormCadastroMenuTeste(QWidget *AParent = nullptr)
        : TJanelaTeste(QStringLiteral("TFormCadastroMenuTeste"), AParent)
    { }
};

} // namespace

// Registered at file scope between the two anonymous namespaces; the docking test relies on a menu
// click creating this class from the name in its row.
ZUNTA_REGISTER_FORM(TFormCadastroMenuTeste)

namespace {

// Dialogs are recorded as kind, colon and text, with CR LF between lines, so this must match the
// shown text byte for byte.
const QString AccessError = QStringLiteral(
    "ERROR:Ocorreu um problema durante o acesso ao sistema.\r\nO sistema será encerrado.");

// One row of the menu-sistema seed. In the cases below, an empty itemMenu opens its top menu
// without adding an item; informacaoItemMenu is always empty here.
QJsonObject menuRow(int id,
                    const QString &top,
                    const QString &item,
                    const QString &form = QStringLiteral("TFormCadastroMenuTeste"))
{
    return QJsonObject { { QStringLiteral("id"), id },
                         { QStringLiteral("menuSuperior"), top },
                         { QStringLiteral("itemMenu"), item },
                         { QStringLiteral("classeFormulario"), form },
                         { QStringLiteral("informacaoItemMenu"), QString() } };
}

// The program started against the stand-in back end served from the repository's seed, with one
// more user ("ana", one company) and the menu rows a test gives. The login and the password
// change are played by the script; the end of the program is recorded instead of done.
class FormPrincipalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every terminate request lands in exits instead of ending the process. This lets tests
        // assert the code, for example {0} after a cancelled login or {1} after a failed update
        // check.
        TFormPrincipal::SetTerminateProc([this](int AExitCode) { exits.push_back(AExitCode); });
    }
    void TearDown() override
    {
        principal.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        // The hook is cleared only after the window, the singleton and pending deletions are gone,
        // so a terminate request made during that teardown still goes to the recorder.
        TFormPrincipal::SetTerminateProc(nullptr);
    }

    // Call before start(): the window logs in while it is created, so the back end must already be
    // up.
    void serve(const QJsonArray &menus)
    {
        QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json"));
        // A fatal assertion in a void helper only returns from serve. The test then goes on
        // without a back end, so a missing seed shows up as later failures.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray usuarios = seed.value(QStringLiteral("usuarios")).toArray();
        // User 3, "ana", has only company 2 and needs no password change, so her login skips the
        // company choice.
        usuarios.append(QJsonObject { { QStringLiteral("id"), 3 },
                                      { QStringLiteral("nome"), QStringLiteral("ANA PAULA SOUZA") },
                                      { QStringLiteral("login"), QStringLiteral("ana") },
                                      { QStringLiteral("senha"), QStringLiteral("ana12345") },
                                      { QStringLiteral("trocarSenha"), false },
                                      { QStringLiteral("empresas"), QJsonArray { 2 } } });
        // insert replaces the whole arrays, so whatever menus the repository seed holds are
        // dropped in favour of the given rows.
        seed.insert(QStringLiteral("usuarios"), usuarios);
        seed.insert(QStringLiteral("menus"), menus);
        const QString seedFile = seedFolder.filePath(QStringLiteral("seed.json"));
        QFile out(seedFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(seed).toJson());
        out.close();
        demo = std::make_unique<DemoBackend>(seedFile);
        // fake is made from demo's back end; it is declared after demo, so it is destroyed first.
        fake = std::make_unique<FakeConnection>(demo->backend());
    }
    FakeBackend &backend() { return demo->backend(); }
    // The stand-in's own answers to GET APath, held until the test lets them go; other requests
    // are answered meanwhile.
    std::unique_ptr<HeldReply> holdGet(const std::string &APath)
    {
        // Each held GET gets the answer the DemoBackend itself would give that recorded request.
        // The test changes only when the reply arrives, not what it says.
        return std::make_unique<HeldReply>(
            backend(),
            "GET",
            APath,
            [this](const RecordedRequest &ARequest) { return *demo->answer(ARequest); },
            HeldReply::TOthers::Answered);
    }

    // Creating the main window runs the update check and the login loop.
    TFormPrincipal &start()
    {
        // Queue the script's steps before this call: on return, the login loop has already
        // finished or been cancelled.
        principal.reset(TFormBase::Create<TFormPrincipal>());
        return *principal;
    }
    // Shown, once the menus it reads as it comes on the screen are in.
    TFormPrincipal &startShown()
    {
        start();
        showAgain();
        return *principal;
    }
    void showAgain()
    {
        principal->show();
        // Showing starts the menu read; waiting for idle lets its reply and the events it posts
        // finish before the test checks bars or counts.
        waitIdle();
    }
    // Logs "ana" (one company) in.
    void loginAna()
    {
        // Queues a single login step. Any window shown after the queue runs out falls to the
        // script's default handler.
        script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
            LoginSteps::logar(login, QStringLiteral("ana"), QStringLiteral("ana12345"));
        });
    }
    // The top menus on the bar, in order, each with its items.
    std::vector<std::pair<QString, QStringList>> topMenus() const
    {
        std::vector<std::pair<QString, QStringList>> result;
        // ListMenu also keeps buttons from earlier logins (the change-of-user test finds four).
        // Only those whose parent is the current LayoutTopMenu count as on the bar.
        for (const auto &top : TApplicationZunta::GetInstance().ListMenu) {
            if (top->Parent() != principal->LayoutTopMenu)
                continue;
            QStringList items;
            for (const auto &item : top->SubMenu())
                items << item->Text();
            result.emplace_back(top->Text(), items);
        }
        return result;
    }
    int barButtons() const
    {
        // Counts the direct children of LayoutTopMenu. This catches a second set of buttons
        // stacked by a re-show or re-login, even though ListMenu keeps older ones.
        return int(
            principal->LayoutTopMenu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                .size());
    }

    QTemporaryDir seedFolder;
    std::unique_ptr<DemoBackend> demo;
    std::unique_ptr<FakeConnection> fake;
    // Records each message box's kind and text, and answers questions from the queue set by
    // answerQuestion or answerQuestions.
    ScriptedDialogs dialogs;
    // A modal window with no queued step is dismissed: a login by cancelling, which the tests
    // below see end the program with exit 0, anything else by close.
    ModalScript script { [](QWidget *AForm) {
        if (auto *login = dynamic_cast<TFormLogin *>(AForm))
            LoginSteps::cancelar(*login);
        else
            AForm->close();
    } };
    // Exit codes passed to the terminate hook, in order; empty while the program never asked to
    // end.
    std::vector<int> exits;
    // Owned here so TearDown can destroy it before resetting the application singleton, whose
    // FormPrincipal still points to it.
    std::unique_ptr<TFormPrincipal> principal;
};

TEST_F(FormPrincipalTest, OneCompanyLogsInWithoutChoiceAndShowsUserCompanyVersionAndMenus)
{
    serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")),
            menuRow(2, QStringLiteral("A"), QStringLiteral("Item 2")),
            menuRow(3, QStringLiteral("B"), QStringLiteral("Item 3")) });
    bool closedAtOnce = false;
    bool captionAbove = false;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [&](TFormLogin &login) {
        // The login edit has the focus from the start, and its caption sits above it.
        const auto *caption = login.findChild<TLabel *>(QStringLiteral("LabelEditLogin"));
        // waitFor keeps checking because positions may settle only after the window is laid out; a
        // missing caption fails at once.
        captionAbove = caption && waitFor([&] { return caption->y() < login.EditLogin->y(); });
        LoginSteps::logar(login, QStringLiteral("ana"), QStringLiteral("ana12345"));
        // Read right after logar returns. With a single company there is no choice step, so the
        // window is already hidden and logged in.
        closedAtOnce = !login.isVisible() && login.IsLogado();
    });

    TFormPrincipal &janela = startShown();

    EXPECT_TRUE(script.done());
    EXPECT_TRUE(closedAtOnce);
    EXPECT_TRUE(captionAbove);
    EXPECT_TRUE(janela.IsLogado());
    EXPECT_FALSE(janela.IsEncerrado());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(janela.LabelLogadoNome->text(), QStringLiteral("ANA PAULA SOUZA"));
    EXPECT_EQ(janela.LabelEmpresa->text(), QStringLiteral("PLANO FAMILIAR BOA ESPERANÇA"));
    EXPECT_EQ(janela.LabelVersionSystem->text(), TApplicationZunta::GetInstance().Version());
    EXPECT_TRUE(
        janela.LabelDravikCompany->text().startsWith(QStringLiteral("by DRAVIK Sistemas - ")));
    EXPECT_FALSE(janela.LayoutApoio->isVisible());
    // The start creates a temp subfolder in the connection's folder.
    EXPECT_TRUE(QDir(fake->folder() + QStringLiteral("/temp")).exists());
    // The token in use is the chosen company's.
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "2");
    // Each step read once: the login's token, the user, the companies, the company's token.
    EXPECT_EQ(backend().count("POST", "/auth"), 2u);
    EXPECT_EQ(backend().count("GET", "/acesso"), 1u);
    EXPECT_EQ(backend().count("GET", "/acesso/3/empresa"), 1u);
    auto &application = TApplicationZunta::GetInstance();
    EXPECT_EQ(application.EmpresaLogado().Id, 2);
    EXPECT_EQ(application.FormPrincipal, &janela);
    EXPECT_EQ(application.LayoutPrincipal, janela.LayoutPrincipal);
    EXPECT_EQ(application.PanelMenu, janela.PanelSuperior);
    // The login window's destruction armed the lock.
    EXPECT_TRUE(application.IsBloqueio);
    EXPECT_TRUE(application.TimerInatividade().isActive());

    const auto menu = backend().last("GET", "/menu-sistema");
    ASSERT_TRUE(menu);
    // The menu read asks for the first page of 100 rows for user 3, with X-Paginate set in the
    // header.
    EXPECT_EQ(menu->param("id-usuario"), "3");
    EXPECT_EQ(menu->param("page"), "1");
    EXPECT_EQ(menu->param("limit"), "100");
    EXPECT_EQ(menu->header("X-Paginate"), "true");
    using Menus = std::vector<std::pair<QString, QStringList>>;
    EXPECT_EQ(
        topMenus(),
        (Menus { { QStringLiteral("A"), { QStringLiteral("Item 1"), QStringLiteral("Item 2") } },
                 { QStringLiteral("B"), { QStringLiteral("Item 3") } } }));

    // Minimised and restored: Qt shows the window again, the menus stay as they are.
    janela.showMinimized();
    // Hiding and calling showAgain repeats the show a restore causes. One menu read and two bar
    // buttons prove the menus were neither read nor built again.
    janela.showNormal();
    janela.hide();
    showAgain();
    EXPECT_EQ(backend().count("GET", "/menu-sistema"), 1u);
    EXPECT_EQ(barButtons(), 2);
}

struct MenuCase
{
    const char *Name;
    // Each pair becomes one menu row; the test numbers the rows from 1 in vector order.
    std::vector<std::pair<QString, QString>> Rows; // top menu, item
    std::vector<std::pair<QString, QStringList>> Expected;
};

void PrintTo(const MenuCase &row, std::ostream *os)
{
    *os << row.Name;
}

class FormPrincipalMenuTest : public FormPrincipalTest,
                              public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(FormPrincipalMenuTest, BuildsTopMenusAndItemsInServerOrder)
{
    QJsonArray rows;
    int id = 0;
    // Ids follow row order, so the server order is the vector's order.
    for (const auto &[top, item] : GetParam().Rows)
        rows.append(menuRow(++id, top, item));
    serve(rows);
    loginAna();

    startShown();

    EXPECT_EQ(topMenus(), GetParam().Expected);
    EXPECT_EQ(barButtons(), int(GetParam().Expected.size()));
    const auto &list = TApplicationZunta::GetInstance().ListMenu;
    // Order is a zero-based position: each top menu's index in ListMenu, and each item's index in
    // its SubMenu. For "AAB" that gives A=0, B=1 and Item 1=0, Item 2=1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->Order, int(i));
        for (std::size_t j = 0; j < list[i]->SubMenu().size(); ++j)
            EXPECT_EQ(list[i]->SubMenu()[j]->Order, int(j));
    }
}

// "ABA" shows that a new top menu opens whenever the top name differs from the previous row's,
// rather than merging with an earlier one. An empty item opens the top without adding an item, and
// a leading row with no top menu is dropped.
INSTANTIATE_TEST_SUITE_P(
    Rows,
    FormPrincipalMenuTest,
    ::testing::Values(MenuCase { "AAB",
                                 { { "A", "Item 1" }, { "A", "Item 2" }, { "B", "Item 3" } },
                                 { { "A", { "Item 1", "Item 2" } }, { "B", { "Item 3" } } } },
                      MenuCase {
                          "ABA",
                          { { "A", "Item 1" }, { "B", "Item 2" }, { "A", "Item 3" } },
                          { { "A", { "Item 1" } }, { "B", { "Item 2" } }, { "A", { "Item 3" } } } },
                      MenuCase { "EmptyItemOpensTopMenuWithoutItem",
                                 { { "A", "" }, { "B", "Item 1" }, { "B", "" } },
                                 { { "A", {} }, { "B", { "Item 1" } } } },
                      MenuCase { "FirstRowWithoutTopMenuIsSkipped",
                                 { { "", "Solto" }, { "A", "Item 1" } },
                                 { { "A", { "Item 1" } } } },
                      MenuCase { "NoRows", {}, {} }),
    [](const ::testing::TestParamInfo<MenuCase> &info) { return std::string(info.param.Name); });

// A menu read that failed is told as itself, not taken for a user without menus, and is read again
// the next time the window shows.
TEST_F(FormPrincipalTest, AMenuReadThatFailedIsToldAndReadAgainWhenTheWindowShows)
{
    serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")) });
    // The handler holds its own shared_ptr to the flag and reads it on each call. Setting it false
    // later changes the answer to the next read only.
    auto falhar = std::make_shared<std::atomic<bool>>(true);
    backend().on("GET", "/menu-sistema", [this, falhar](const RecordedRequest &ARequest) {
        return *falhar ? FakeReply::text("ERROR:Falha ao consultar o banco.", 500)
                       : *demo->answer(ARequest);
    });
    loginAna();

    TFormPrincipal &janela = startShown();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") });
    EXPECT_TRUE(topMenus().empty());
    EXPECT_TRUE(janela.IsLogado());

    *falhar = false;
    dialogs.clearMessages();
    // Hiding and showing again starts the second read, which now gets the seed's single row and no
    // message.
    janela.hide();
    showAgain();
    EXPECT_EQ(backend().count("GET", "/menu-sistema"), 2u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    using Menus = std::vector<std::pair<QString, QStringList>>;
    EXPECT_EQ(topMenus(), (Menus { { QStringLiteral("A"), { QStringLiteral("Item 1") } } }));
}

TEST_F(FormPrincipalTest, MenuItemOpensItsWindowInTheDockingArea)
{
    serve({ menuRow(1, QStringLiteral("CADASTROS"), QStringLiteral("Teste")) });
    loginAna();
    TFormPrincipal &janela = startShown();
    auto &application = TApplicationZunta::GetInstance();
    ASSERT_EQ(application.ListMenu.size(), 1u);
    TButtonTopMenu &top = *application.ListMenu[0];

    RealignAll(&janela);
    // Clicking the top menu opens MultiViewMenu with its items; the item is then clicked inside
    // that view.
    clickAt(top.Rectangle(), top.Rectangle()->rect().center());
    ASSERT_TRUE(janela.MultiViewMenu->isShowed());
    TButtonItemMenu &item = *top.SubMenu()[0];
    RealignAll(janela.MultiViewMenu);
    clickAt(item.Rectangle(), item.Rectangle()->rect().center());

    // Looked up by the class name the menu row gave.
    TFormBaseView *form = application.FormOpened(QStringLiteral("TFormCadastroMenuTeste"));
    ASSERT_TRUE(form);
    // Docked at once; the clerk's permissions in it are read as it shows.
    ASSERT_TRUE(waitFor([form] { return !form->IsOpening(); }));
    EXPECT_EQ(form->RectanglePrincipal->parentWidget(), janela.LayoutPrincipal);
    EXPECT_FALSE(janela.MultiViewMenu->isShowed());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // The open-windows popup lists it and brings it back.
    RealignAll(&janela);
    // The side button opens the open-windows popup in LayoutApoio and disables PanelSuperior while
    // it is up. Choosing a window hides the popup and enables the panel again.
    clickAt(janela.SpeedButtonMenuLateral, janela.SpeedButtonMenuLateral->rect().center());
    auto *popup = janela.LayoutApoio->findChild<TRectangle *>(QStringLiteral("RectanglePrincipal"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(janela.LayoutApoio->isVisible());
    EXPECT_FALSE(janela.PanelSuperior->isEnabled());
    const auto titles = popup->findChildren<TLabel *>(QStringLiteral("LabelTitleForm"));
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("JANELAS ABERTAS"));
    const auto buttons = popup->findChildren<TSimpleButton *>();
    ASSERT_EQ(buttons.size(), 1);
    // The button shows the window's class name in upper case.
    EXPECT_EQ(buttons[0]->Text(), QStringLiteral("TFORMCADASTROMENUTESTE"));
    LoginSteps::press(buttons[0]->Rectangle());
    EXPECT_TRUE(waitFor([&] { return !janela.LayoutApoio->isVisible(); }));
    EXPECT_TRUE(janela.PanelSuperior->isEnabled());
    EXPECT_EQ(application.FormOpened(QStringLiteral("TFormCadastroMenuTeste")), form);
    EXPECT_TRUE(form->RectanglePrincipal->isVisible());
}

TEST_F(FormPrincipalTest, TwoCompaniesShowTheChoiceAndWarnWhenNoneIsChosen)
{
    serve({});
    QStringList itens;
    bool credenciaisFechadas = false;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [&](TFormLogin &login) {
        // The company area stays disabled until the credentials are accepted; afterwards the
        // credentials area is disabled and the company area enabled.
        EXPECT_FALSE(login.RectangleEmpresa->isEnabled());
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
        ASSERT_TRUE(login.isVisible());
        for (int i = 0; i < login.ComboBoxEmpresa->count(); ++i)
            itens << login.ComboBoxEmpresa->itemText(i);
        EXPECT_EQ(login.ComboBoxEmpresa->itemIndex(), 0);
        credenciaisFechadas
            = !login.LayoutLogin->isEnabled() && login.RectangleEmpresa->isEnabled();

        // Index 0 is the "SELECIONE UMA EMPRESA" placeholder, so acessar(0) warns and keeps the
        // window. Index 2 picks PLANO FAMILIAR BOA ESPERANÇA, whose id 2 goes out in id-empresa.
        LoginSteps::acessar(login, 0);
        EXPECT_TRUE(login.isVisible());
        LoginSteps::acessar(login, 2);
    });

    TFormPrincipal &janela = start();

    EXPECT_EQ(itens,
              (QStringList { QStringLiteral("SELECIONE UMA EMPRESA"),
                             QStringLiteral("FUNERÁRIA SÃO JOSÉ"),
                             QStringLiteral("PLANO FAMILIAR BOA ESPERANÇA") }));
    EXPECT_TRUE(credenciaisFechadas);
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("WARNING:Selecione uma empresa para acessar o sistema.") });
    EXPECT_TRUE(janela.IsLogado());
    EXPECT_EQ(janela.LabelEmpresa->text(), QStringLiteral("PLANO FAMILIAR BOA ESPERANÇA"));
    EXPECT_EQ(janela.LabelLogadoNome->text(), QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "2");
}

TEST_F(FormPrincipalTest, RefusedLoginShowsTheReplyAndCancelEndsWithStatusZeroWithoutQuestion)
{
    serve({});
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        // Enter in the password with an empty login does nothing.
        typeText(login.EditSenha, QStringLiteral("x"));
        pressKey(login.EditSenha, Qt::Key_Return);
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("errada"));
        EXPECT_TRUE(login.LayoutLogin->isEnabled());
    });
    // Covers the login window shown again after the refusal.
    script.then<TFormLogin>(QStringLiteral("TFormLogin"),
                            [](TFormLogin &login) { LoginSteps::cancelar(login); });
    bool eventLoop = false;

    // The callback runs only once a start has logged in. Here it stays unrun, and the status is
    // the terminate code 0.
    const int status = ExecuteZunta([&] {
        eventLoop = true;
        return 0;
    });

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(eventLoop);
    EXPECT_EQ(exits, std::vector<int> { 0 });
    EXPECT_EQ(backend().count("POST", "/auth"), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Usuário ou senha inválidos.") });
    EXPECT_EQ(script.shown(),
              (QStringList { QStringLiteral("TFormLogin"), QStringLiteral("TFormLogin") }));
}

// The login reads on a worker: while the companies' reply is held the busy sign shows, "Logar"
// is not offered (neither its click nor Enter sends a second login), and cancel closes the window
// at once; the reply that comes afterwards chooses no company. The attempt follows a refused one.
TEST_F(FormPrincipalTest, ALoginWaitingForItsCompaniesShowsTheBusySignAndACancelClosesTheWindow)
{
    serve({});
    // Holds the companies reply for user 3, so the second attempt waits with the user's data
    // already read.
    HeldReply empresas(backend(),
                       "GET",
                       "/acesso/3/empresa",
                       FakeReply::json(R"([{"id":2,"empresa":"PLANO FAMILIAR BOA ESPERANÇA"}])"),
                       HeldReply::TOthers::Answered);
    bool sinal = false;
    bool logarOferecido = true;
    bool fechada = false;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [&](TFormLogin &login) {
        // A refused first attempt leaves the credentials enabled, ready for the second attempt.
        LoginSteps::logar(login, QStringLiteral("ana"), QStringLiteral("errada"));
        ASSERT_TRUE(login.LayoutLogin->isEnabled());
        login.EditSenha->clear();
        typeText(login.EditSenha, QStringLiteral("ana12345"));
        RealignAll(&login);
        clickAt(login.RectangleLogar, login.RectangleLogar->rect().center());
        // Waits until the companies request has left, so the window is in its waiting state before
        // the checks.
        ASSERT_TRUE(waitFor([&] { return backend().count("GET", "/acesso/3/empresa") == 1; }));
        sinal = waitFor([&] { return login.AniIndicatorLoading->isVisible(); });
        logarOferecido = login.RectangleLogar->isEnabled();
        // A click and an Enter while waiting; the final total of two POST /auth shows that neither
        // sent a login.
        clickAt(login.RectangleLogar, login.RectangleLogar->rect().center());
        pressKey(login.EditSenha, Qt::Key_Return);
        LoginSteps::cancelar(login);
        fechada = !login.isVisible();
    });

    start();
    // Released only after start has returned. The late reply must choose no company, as id-empresa
    // "0" and EmpresaLogado Id 0 show.
    empresas.release();
    // Waits for the worker threads to end, then flushes pending deletions, so the late reply is
    // fully handled before the checks.
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    FlushDeletes();

    EXPECT_TRUE(sinal);
    EXPECT_FALSE(logarOferecido);
    EXPECT_TRUE(fechada);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Usuário ou senha inválidos.") });
    EXPECT_EQ(exits, std::vector<int> { 0 });
    EXPECT_FALSE(principal->IsLogado());
    // One login each attempt, and no company's token after the cancel.
    EXPECT_EQ(backend().count("POST", "/auth"), 2u);
    EXPECT_EQ(backend().count("GET", "/acesso/3/empresa"), 1u);
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "0");
    EXPECT_EQ(TApplicationZunta::GetInstance().EmpresaLogado().Id, 0);
}

// A gateway in front of the back end refuses the login with its page: the clerk reads the short
// message a service gives, not the page's markup.
TEST_F(FormPrincipalTest, LoginRefusedWithAGatewayPageShowsTheShortMessage)
{
    serve({});
    // Every POST /auth gets a 502 HTML page. The message shown is fixed text carrying the status
    // code, with none of the markup.
    backend().on(
        "POST",
        "/auth",
        FakeReply::html(
            "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1><p>nginx</p></body></html>", 502));
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
        EXPECT_TRUE(login.LayoutLogin->isEnabled());
    });
    script.then<TFormLogin>(QStringLiteral("TFormLogin"),
                            [](TFormLogin &login) { LoginSteps::cancelar(login); });

    EXPECT_EQ(ExecuteZunta([] { return 0; }), 0);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Resposta inválida do servidor (status 502).") });
}

TEST_F(FormPrincipalTest, LoggedInStartEntersTheEventLoopWithTheWindowShown)
{
    serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")) });
    loginAna();
    bool shown = false;
    int menus = 0;

    // The callback's return value, 7, becomes ExecuteZunta's status, and no terminate request is
    // made.
    const int status = ExecuteZunta([&] {
        auto *janela
            = dynamic_cast<TFormPrincipal *>(TApplicationZunta::GetInstance().FormPrincipal.data());
        shown = janela && janela->isVisible() && janela->IsLogado();
        // The menus are read once the loop runs.
        waitIdle();
        menus = int(TApplicationZunta::GetInstance().ListMenu.size());
        return 7;
    });

    EXPECT_EQ(status, 7);
    EXPECT_TRUE(shown);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(exits.empty());
}

TEST_F(FormPrincipalTest, PasswordExpiredOpensThePasswordChangeForTheIdOnTheThirdLine)
{
    serve({});
    std::int64_t idTroca = -1;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("troca"), QStringLiteral("troca1234"));
    });
    // The change window opens for user id 2, read from the refusal's third line. Answering yes to
    // the cancel question returns to a login, which the last step cancels.
    script.then<TFormTrocaSenha>(QStringLiteral("TFormTrocaSenha"), [&](TFormTrocaSenha &troca) {
        idTroca = troca.IdUsuario();
        dialogs.answerQuestion(mrYes);
        clickAt(troca.SpeedButtonCancelar, troca.SpeedButtonCancelar->rect().center());
    });
    script.then<TFormLogin>(QStringLiteral("TFormLogin"),
                            [](TFormLogin &login) { LoginSteps::cancelar(login); });

    TFormPrincipal &janela = start();

    EXPECT_TRUE(script.done());
    EXPECT_EQ(idTroca, 2);
    // The cancel question is recorded before the expiry warning.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { QStringLiteral("QUESTION:Ao cancelar a troca de senha, você não "
                                            "poderá\r\nacessar o sistema. Confirma a operação?"),
                             QStringLiteral("WARNING:Sua senha expirou.\r\nCadastre uma nova senha "
                                            "para acessar o sistema.") }));
    EXPECT_FALSE(janela.IsLogado());
    EXPECT_EQ(exits, std::vector<int> { 0 });
}

TEST_F(FormPrincipalTest, FailedUpdateCheckEndsTheStartWithoutLogin)
{
    serve({});
    // A published build the program cannot copy: a folder where the file should be.
    QTemporaryDir shared;
    ASSERT_TRUE(QDir(shared.path()).mkpath(QStringLiteral("ZuntaApp")));
    const QString local = fake->folder() + QStringLiteral("/ZuntaApp");
    QFile build(local);
    ASSERT_TRUE(build.open(QIODevice::WriteOnly));
    build.write("local build");
    build.close();
    ASSERT_TRUE(FileSetDate(local, EncodeDateTime(2020, 1, 10, 10, 0, 0, 0)));
    QFile config(fake->folder() + QStringLiteral("/zunta_conf.ini"));
    ASSERT_TRUE(config.open(QIODevice::Append));
    // The appended [API-UPDATE] section's Path points the update check at the shared folder.
    config.write(QStringLiteral("\n[API-UPDATE]\nPath=%1\n").arg(shared.path()).toUtf8());
    config.close();

    const int status = ExecuteZunta([] { return 0; });

    // The failure ends with status 1 before any login window, showing only the access error.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(exits, std::vector<int> { 1 });
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { AccessError });
}

// On a slow link a request made on the main thread freezes the screen, with no sign of work: from
// the update check to the menus, and the lock's re-login afterwards, every request of the start
// leaves from a worker, each once and in its order.
TEST_F(FormPrincipalTest, EveryRequestOfTheStartLeavesFromAWorker)
{
    serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")) });
    // An update server that has nothing newer.
    QFile build(fake->folder() + QStringLiteral("/ZuntaApp"));
    ASSERT_TRUE(build.open(QIODevice::WriteOnly));
    build.write("local build");
    build.close();
    QFile config(fake->folder() + QStringLiteral("/zunta_conf.ini"));
    ASSERT_TRUE(config.open(QIODevice::Append));
    // Host, Port and Base_URI point the update check at the DemoBackend's port, where GET
    // /api/update-app is answered.
    config.write(QStringLiteral("\n[API-UPDATE]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/api\n")
                     .arg(backend().port())
                     .toUtf8());
    config.close();
    backend().on("GET", "/api/update-app", FakeReply::empty(304));
    // First, demo logs in and picks company 2. The second step answers the lock's re-login, where
    // the same user gets no company choice.
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
        LoginSteps::acessar(login, 2);
    });
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
    });
    // Records requests made from the main thread from here on. Built before ExecuteZunta, it
    // covers the whole start.
    const MainThreadRequests requests;

    const int status = ExecuteZunta([] {
        EXPECT_TRUE(waitFor([] { return !TApplicationZunta::GetInstance().ListMenu.empty(); }));
        // The lock: the same user logs in again.
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        // With IsBloqueio set and the timer started, Logout runs the lock's re-login rather than a
        // change of user.
        application.IsBloqueio = true;
        application.TimerEnable(true, false);
        application.Logout();
        return 0;
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(requests.Made(), QStringList());
    EXPECT_EQ(backend().count("GET", "/api/update-app"), 1u);
    // Each log-in's token and user, the companies once, each company's token.
    EXPECT_EQ(backend().count("POST", "/auth"), 4u);
    EXPECT_EQ(backend().count("GET", "/acesso"), 2u);
    EXPECT_EQ(backend().count("GET", "/acesso/1/empresa"), 2u);
    EXPECT_EQ(backend().count("GET", "/menu-sistema"), 1u);
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "2");
}

// On a slow link the menu rows are read on a worker under the window's busy sign, the window's
// events going on meanwhile; a second show while they come reads nothing more, and the menus are
// built once.
TEST_F(FormPrincipalTest, AHeldMenuReadShowsTheBusySignAndBuildsTheMenusOnce)
{
    serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")),
            menuRow(2, QStringLiteral("B"), QStringLiteral("Item 2")) });
    // Held before start, so the first show's menu read waits on it.
    const std::unique_ptr<HeldReply> menus = holdGet("/menu-sistema");
    loginAna();
    TFormPrincipal &janela = start();
    // Built after start, so only requests from the show onward are checked.
    const MainThreadRequests requests;
    bool sinal = false;
    bool mostradaDeNovo = false;
    // The window's own buttons, whose clicks the wait would not take, are not offered meanwhile.
    const QList<QWidget *> botoes { janela.ImageLogout,
                                    janela.SpeedButtonMenuLateral,
                                    janela.SpeedButtonFechar,
                                    janela.SpeedButtonMinimizar };
    const auto oferecidos = [&botoes] {
        return std::count_if(
            botoes.cbegin(), botoes.cend(), [](const QWidget *AB) { return AB->isEnabled(); });
    };
    // Stays -1 until the busy sign is seen, so a run that never saw it fails the check for 0.
    qsizetype oferecidosNaEspera = -1;
    // Runs only while the window's events go on.
    QTimer vigia;
    vigia.setInterval(5);
    // Steps over ticks. First it waits until IsLendoMenu and the busy sign are both up and counts
    // the enabled buttons. Then it hides and shows once during the read, and finally releases the
    // held reply and stops.
    vigia.callOnTimeout([&] {
        if (!sinal) {
            sinal = janela.IsLendoMenu() && janela.AniIndicatorLoading->isVisible();
            if (sinal)
                oferecidosNaEspera = oferecidos();
            return;
        }
        if (!mostradaDeNovo) {
            mostradaDeNovo = true;
            janela.hide();
            janela.show();
            return;
        }
        menus->release();
        vigia.stop();
    });
    vigia.start();

    showAgain();

    EXPECT_TRUE(sinal);
    EXPECT_TRUE(mostradaDeNovo);
    EXPECT_EQ(oferecidosNaEspera, 0);
    EXPECT_EQ(oferecidos(), botoes.size());
    EXPECT_FALSE(janela.AniIndicatorLoading->isVisible());
    // The second show during the read sent no further request.
    EXPECT_EQ(backend().count("GET", "/menu-sistema"), 1u);
    using Menus = std::vector<std::pair<QString, QStringList>>;
    EXPECT_EQ(topMenus(),
              (Menus { { QStringLiteral("A"), { QStringLiteral("Item 1") } },
                       { QStringLiteral("B"), { QStringLiteral("Item 2") } } }));
    EXPECT_EQ(barButtons(), 2);
    EXPECT_EQ(requests.Made(), QStringList());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The log-in reads on a worker: while the user's data is held, "Logar" pressed again (click or
// Enter) sends nothing more; "Acessar" pressed twice sends one company's token. Every request of
// the log-in and the company choice leaves from a worker.
TEST_F(FormPrincipalTest, LoginAndCompanyChoicePressedTwiceSendOnceFromAWorker)
{
    serve({});
    // Holds the user's data, so the login is still waiting when Logar is pressed again.
    const std::unique_ptr<HeldReply> acesso = holdGet("/acesso");
    const MainThreadRequests requests;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [&](TFormLogin &login) {
        typeText(login.EditLogin, QStringLiteral("demo"));
        typeText(login.EditSenha, QStringLiteral("demo1234"));
        RealignAll(&login);
        clickAt(login.RectangleLogar, login.RectangleLogar->rect().center());
        // Once /acesso has left, a click and an Enter follow. The totals show one /acesso and only
        // the login's POST /auth from this step.
        ASSERT_TRUE(waitFor([&] { return backend().count("GET", "/acesso") == 1; }));
        clickAt(login.RectangleLogar, login.RectangleLogar->rect().center());
        pressKey(login.EditSenha, Qt::Key_Return);
        acesso->release();
        ASSERT_TRUE(waitFor([&] { return !login.IsAguardando(); }));
        ASSERT_EQ(login.ComboBoxEmpresa->count(), 3);

        // Index 2 picks company 2, as id-empresa "2" below shows.
        login.ComboBoxEmpresa->setItemIndex(2);
        RealignAll(&login);
        // Acessar is clicked twice but sends one company token, so POST /auth totals two.
        clickAt(login.RectangleAcessar, login.RectangleAcessar->rect().center());
        clickAt(login.RectangleAcessar, login.RectangleAcessar->rect().center());
        EXPECT_TRUE(waitFor([&] { return !login.IsAguardando(); }));
    });

    TFormPrincipal &janela = start();

    EXPECT_TRUE(janela.IsLogado());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    // The log-in's token and the company's, the user and the companies: each once.
    EXPECT_EQ(backend().count("POST", "/auth"), 2u);
    EXPECT_EQ(backend().count("GET", "/acesso"), 1u);
    EXPECT_EQ(backend().count("GET", "/acesso/1/empresa"), 1u);
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "2");
    EXPECT_EQ(requests.Made(), QStringList());
}

// Logged in as "ana"; the inactivity lock and the logout image then run the login again.
class FormPrincipalLoggedTest : public FormPrincipalTest
{
protected:
    void SetUp() override
    {
        FormPrincipalTest::SetUp();
        serve({ menuRow(1, QStringLiteral("A"), QStringLiteral("Item 1")),
                menuRow(2, QStringLiteral("B"), QStringLiteral("Item 2")) });
        loginAna();
        startShown();
        ASSERT_TRUE(principal->IsLogado());
        // Counts in each test start after the logged-in start, so, for example, zero menu reads
        // proves nothing was rebuilt.
        backend().clearRequests();
    }
};

TEST_F(FormPrincipalLoggedTest, LockAcceptsOnlyTheSameUserAndKeepsCompanyAndMenus)
{
    auto &application = TApplicationZunta::GetInstance();
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("ana"), QStringLiteral("ana12345"));
    });
    // IsBloqueio set and the timer running make Logout run the lock's re-login.
    application.IsBloqueio = true;
    application.TimerEnable(true, false);

    application.Logout();

    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(principal->LabelEmpresa->text(), QStringLiteral("PLANO FAMILIAR BOA ESPERANÇA"));
    EXPECT_EQ(backend().last("POST", "/auth")->header("id-empresa"), "2");
    // A restore from minimised afterwards builds nothing again.
    principal->hide();
    showAgain();
    // Zero reads, since SetUp cleared the requests.
    EXPECT_EQ(backend().count("GET", "/menu-sistema"), 0u);
    EXPECT_EQ(barButtons(), 2);
    EXPECT_TRUE(exits.empty());
}

TEST_F(FormPrincipalLoggedTest, LockRefusesAnotherUserAndItsCancelEndsTheProgram)
{
    auto &application = TApplicationZunta::GetInstance();
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
        // Another user's credentials get the warning and no companies. Pressing Acessar repeats
        // the warning, hence two copies below.
        EXPECT_EQ(login.ComboBoxEmpresa->count(), 0);
        LoginSteps::press(login.RectangleAcessar);
        LoginSteps::cancelar(login);
    });
    application.IsBloqueio = true;
    application.TimerEnable(true, false);

    application.Logout();

    const QString outro = QStringLiteral("WARNING:Logue com o usuário utilizado anteriormente e "
                                         "efetue o logout\r\npara logar com um novo usuário.");
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { outro, outro }));
    // Cancelling the lock's login ends the program with 0.
    EXPECT_EQ(exits, std::vector<int> { 0 });
}

TEST_F(FormPrincipalLoggedTest, LogoutImageOffersTheChangeOfUserEvenWithTheTimerStopped)
{
    auto &application = TApplicationZunta::GetInstance();
    // Timer stopped. The logout image still asks; answering no arms the lock and restarts the
    // timer.
    application.TimerEnable(false, true);
    dialogs.answerQuestion(mrNo);

    RealignAll(principal.get());
    clickAt(principal->ImageLogout, principal->ImageLogout->rect().center());

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Deseja alterar o usuário logado?") });
    EXPECT_TRUE(application.IsBloqueio);
    EXPECT_TRUE(application.TimerInatividade().isActive());
    // Only the start's login.
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(FormPrincipalLoggedTest, ChangeOfUserLogsTheNewUserInAndRebuildsTheMenus)
{
    auto &application = TApplicationZunta::GetInstance();
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &login) {
        LoginSteps::logar(login, QStringLiteral("demo"), QStringLiteral("demo1234"));
        // Company index 1 is FUNERÁRIA SÃO JOSÉ.
        LoginSteps::acessar(login, 1);
    });
    dialogs.answerQuestion(mrYes);

    RealignAll(principal.get());
    clickAt(principal->ImageLogout, principal->ImageLogout->rect().center());

    EXPECT_TRUE(script.done());
    EXPECT_EQ(principal->LabelLogadoNome->text(), QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    EXPECT_EQ(principal->LabelEmpresa->text(), QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    EXPECT_EQ(backend().last("GET", "/menu-sistema")->param("id-usuario"), "1");
    EXPECT_EQ(barButtons(), 2);
    // The old buttons stay listed until the end; the new ones come after them.
    ASSERT_EQ(application.ListMenu.size(), 4u);
    // Index 2 is the first new top menu on the bar; index 0 is one of the old ones, no longer on
    // it.
    EXPECT_EQ(application.ListMenu[2]->Parent(), principal->LayoutTopMenu);
    EXPECT_NE(application.ListMenu[0]->Parent(), principal->LayoutTopMenu);
    EXPECT_TRUE(exits.empty());
}

TEST_F(FormPrincipalLoggedTest, CloseButtonAsksBeforeClosing)
{
    // Answers are used in order: the first click gets no and the window stays, the second gets yes
    // and it closes without a terminate request.
    dialogs.answerQuestions({ mrNo, mrYes });
    RealignAll(principal.get());

    clickAt(principal->SpeedButtonFechar, principal->SpeedButtonFechar->rect().center());
    EXPECT_TRUE(principal->isVisible());
    clickAt(principal->SpeedButtonFechar, principal->SpeedButtonFechar->rect().center());
    EXPECT_FALSE(principal->isVisible());

    const QString question = QStringLiteral("QUESTION:Deseja encerrar o sistema?");
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { question, question }));
    EXPECT_TRUE(exits.empty());
}

struct ScaleCase
{
    const char *Name;
    double Scale;
    QRect Expected;
};

void PrintTo(const ScaleCase &row, std::ostream *os)
{
    *os << row.Name;
}

class WorkAreaBoundsTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(WorkAreaBoundsTest, CoversTheWorkAreaAtTheScreenScale)
{
    // A 1920 by 1050 area becomes 1280 by 700 at scale 1.5 and 1536 by 840 at 1.25, each with x
    // one pixel to the left; at scale 1 it is unchanged.
    EXPECT_EQ(WorkAreaBounds(QRect(0, 0, 1920, 1050), GetParam().Scale), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scales,
    WorkAreaBoundsTest,
    ::testing::Values(ScaleCase { "One", 1.0, QRect(0, 0, 1920, 1050) },
                      ScaleCase { "OneAndAHalf", 1.5, QRect(-1, 0, 1280, 700) },
                      ScaleCase { "OneAndAQuarter", 1.25, QRect(-1, 0, 1536, 840) }),
    [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.Name); });

} // namespace
