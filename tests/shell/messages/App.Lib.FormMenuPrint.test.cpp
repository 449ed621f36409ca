/*
 * Tests TFormMenuPrint, a popup built by chaining TitleMenu, AddButton and SetCloseAfterClick and
 * shown by Execute in the application's side area. While the popup is shown, the side area is
 * visible and the main area and top panel are disabled; closing frees it later and makes them
 * usable again. The fixture builds a 1000 by 700 window with those three areas and registers them
 * with the TApplicationZunta singleton, which is reset after each test. The tests cover uppercase
 * titles, heading buttons that ignore clicks, actions that run with the popup off the side area,
 * wrapping of long entries, window buttons, and that no permission is requested.
 */
#include "App.Lib.FormMenuPrint.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.Theme.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>

#include "FakeConnection.h"
#include "ScriptedDialogs.h"
#include "WaitFor.h"
#include "WidgetInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that another window's popup can bring forward.
class TFormMenuPrintBancoTeste final : public TFormBaseView
{
public:
    // Passes the class name "TFormCadastroBancoTeste", which the window button is expected to
    // carry.
    explicit TFormMenuPrintBancoTeste(QWidget *parent = nullptr)
        : TFormBaseView(QStringLiteral("TFormCadastroBancoTeste"), parent)
    {
        setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    }
    // Skips the permission check, so the window can be created without a server.
    bool IgnorePermission() override { return true; }
};

// The main window's areas: the top panel, the docking area and the side area, as the main window
// hands them to the application object.
class FormMenuPrintTest : public ::testing::Test
{
protected:
    // The top panel is 60 high, the side area 314 wide on the right and hidden until a popup takes
    // it, and the main area fills the rest. The application object reads these three areas from
    // its fields.
    void SetUp() override
    {
        window.resize(1000, 700);
        panelMenu = new TLayout(&window, QStringLiteral("PanelMenu"));
        panelMenu->setAlign(TAlignLayout::Top);
        panelMenu->setHeight(60);
        layoutApoio = new TLayout(&window, QStringLiteral("LayoutApoio"));
        layoutApoio->setAlign(TAlignLayout::Right);
        layoutApoio->setWidth(314);
        layoutApoio->hide();
        layoutPrincipal = new TLayout(&window, QStringLiteral("LayoutPrincipal"));
        layoutPrincipal->setAlign(TAlignLayout::Client);
        auto &application = TApplicationZunta::GetInstance();
        application.PanelMenu = panelMenu;
        application.LayoutApoio = layoutApoio;
        application.LayoutPrincipal = layoutPrincipal;
        window.show();
    }
    void TearDown() override
    {
        // A popup a test left open is deleted here, before the singleton that holds the areas is
        // reset for the next test.
        if (popup)
            delete popup.data();
        TApplicationZunta::ResetInstance();
    }

    // The first click on the button's rectangle, as the pointer gives it.
    static void clickButton(TSimpleButton *button)
    {
        // Realigns first so the rectangle's geometry is current before it is clicked at its
        // centre.
        RealignAll(button->Layout()->window());
        clickAt(button->Rectangle(), button->Rectangle()->rect().center());
    }
    // Whether the popup is gone once pending deletions have run.
    bool popupFreed()
    {
        // Runs pending deleteLater requests now, so a popup that has already scheduled its
        // deletion reads as gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    }
    bool sideAreaInUse() const
    {
        // In use means the side area shows while the main area and top panel are disabled;
        // sideAreaFree is the exact opposite on all three.
        return layoutApoio->isVisible() && !layoutPrincipal->isEnabled() && !panelMenu->isEnabled();
    }
    bool sideAreaFree() const
    {
        return !layoutApoio->isVisible() && layoutPrincipal->isEnabled() && panelMenu->isEnabled();
    }

    ScriptedDialogs dialogs;
    QWidget window;
    TLayout *panelMenu = nullptr;
    TLayout *layoutApoio = nullptr;
    TLayout *layoutPrincipal = nullptr;
    QPointer<TFormMenuPrint> popup;
};

TEST_F(FormMenuPrintTest, ShowsOnlyItsTitleInUpperCaseInTheSideAreaUntilClosed)
{
    // Execute returns a reference to the popup, whose address the QPointer keeps.
    popup = &TFormMenuPrint::New().TitleMenu(QStringLiteral("Janelas Abertas")).Execute();

    EXPECT_EQ(popup->LabelTitleForm->text(), QStringLiteral("JANELAS ABERTAS"));
    EXPECT_TRUE(popup->Buttons().isEmpty());
    EXPECT_EQ(popup->RectanglePrincipal->parentWidget(), layoutApoio);
    EXPECT_TRUE(popup->RectanglePrincipal->isVisible());
    EXPECT_TRUE(sideAreaInUse());

    RealignAll(&window);
    clickAt(popup->SpeedButtonClose, popup->SpeedButtonClose->rect().center());

    // The popup is freed after the click returns, so the test spins the loop until the pointer
    // turns null.
    EXPECT_TRUE(waitFor([this] { return popup.isNull(); }));
    EXPECT_TRUE(sideAreaFree());
    EXPECT_TRUE(layoutApoio->findChildren<TRectangle *>().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The action runs with the popup gone from the side area and the windows under it usable: what
// it opens, asks or waits on lies over them, and their close is taken meanwhile.
TEST_F(FormMenuPrintTest, HeadingIgnoresClicksAndActionRunsItsProcedureOnceThePopupHasGone)
{
    QStringList chosen;
    bool freeWhileRunning = false;
    // The handler records the clicked text and checks, while it runs, that the side area is
    // already free and the popup's rectangle is hidden.
    auto onChoice = [&](QObject *sender) {
        chosen << static_cast<TSimpleButton *>(sender)->Text();
        freeWhileRunning = sideAreaFree() && !popup->RectanglePrincipal->isVisibleTo(&window);
    };
    popup = &TFormMenuPrint::New()
                 .TitleMenu(QStringLiteral("Ações"))
                 .AddButton(QStringLiteral("Parcelas Selecionadas"), true)
                 .AddButton(QStringLiteral("Bonificação"), onChoice)
                 .AddButton(QStringLiteral("Cancelamento"), onChoice)
                 .SetCloseAfterClick(true)
                 .Execute();
    const QList<TSimpleButton *> buttons = popup->Buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(popup->LabelTitleForm->text(), QStringLiteral("AÇÕES"));
    EXPECT_TRUE(buttons[0]->IsTitleButton());
    RealignAll(&window);
    // Buttons stack top to bottom in the order they were added.
    EXPECT_LT(buttons[0]->Layout()->y(), buttons[1]->Layout()->y());
    EXPECT_LT(buttons[1]->Layout()->y(), buttons[2]->Layout()->y());
    EXPECT_EQ(buttons[2]->Text(), QStringLiteral("Cancelamento"));

    // Clicking the heading runs nothing and keeps the popup and the side area as they were.
    clickButton(buttons[0]);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_FALSE(popupFreed());
    EXPECT_TRUE(sideAreaInUse());

    clickButton(buttons[2]);
    EXPECT_EQ(chosen, QStringList { QStringLiteral("Cancelamento") });
    EXPECT_TRUE(freeWhileRunning);
    EXPECT_TRUE(waitFor([this] { return popup.isNull(); }));
    EXPECT_TRUE(sideAreaFree());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(FormMenuPrintTest, SideAreaTakesTheNextPopupAfterOneClosed)
{
    // The second pass checks that the area freed by the first popup is taken again and filled
    // exactly.
    for (const QString &title : { QStringLiteral("Ações"), QStringLiteral("Impressões") }) {
        int clicks = 0;
        popup = &TFormMenuPrint::New()
                     .TitleMenu(title)
                     .AddButton(QStringLiteral("Recibo"), [&clicks](QObject *) { ++clicks; })
                     .SetCloseAfterClick(true)
                     .Execute();
        RealignAll(&window);
        EXPECT_EQ(popup->RectanglePrincipal->geometry(), layoutApoio->rect());
        clickButton(popup->Buttons().at(0));
        EXPECT_EQ(clicks, 1);
        ASSERT_TRUE(waitFor([this] { return popup.isNull(); }));
        RealignAll(&window);
        EXPECT_TRUE(sideAreaFree());
    }
}

// The service order row's menu in the main window's side area (400 wide): the long print entry
// wraps within the area and its button grows; the entries that fit keep the design height.
TEST_F(FormMenuPrintTest, ALongEntryWrapsInsideTheSideAreaWhileShortOnesKeepTheirHeight)
{
    // Widens the side area to 400 before the popup is built, so the entries are laid out for that
    // width.
    layoutApoio->setWidth(400);
    const QString longa = QStringLiteral("Contrato de Prestação de Serviço (Ocultar Serviços)");
    const TNotifyEvent nada = [](QObject *) {};
    popup = &TFormMenuPrint::New()
                 .TitleMenu(QStringLiteral("Maria da Silva"))
                 .AddButton(QStringLiteral("Ações"), true)
                 .AddButton(QStringLiteral("Fechar O.S"), nada)
                 .AddButton(QStringLiteral("Impressões"), true)
                 .AddButton(QStringLiteral("Contrato de Prestação de Serviço"), nada)
                 .AddButton(longa, nada)
                 .AddButton(QStringLiteral("Autorização de Serviço Clínico"), nada)
                 .SetCloseAfterClick(true)
                 .Execute();
    // Aligns, lets pending events run, and aligns again before any size is measured.
    RealignAll(&window);
    QCoreApplication::processEvents();
    RealignAll(&window);

    const QList<TSimpleButton *> buttons = popup->Buttons();
    ASSERT_EQ(buttons.size(), 6);
    for (TSimpleButton *button : buttons) {
        TLabel *label = button->Label();
        // Measures the text with the label's own alignment and wrap flag inside a very tall
        // rectangle of the label's width, which gives the height the text needs.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect texto
            = QFontMetrics(label->font())
                  .boundingRect(QRect(0, 0, label->width(), 100000), flags, label->text());
        EXPECT_LE(texto.width(), label->width()) << button->Text().toStdString();
        EXPECT_LE(texto.height(), label->height()) << button->Text().toStdString();
        // The label's rectangle in side-area coordinates must lie within the area horizontally.
        const QRect naArea(label->mapTo(layoutApoio, QPoint(0, 0)), label->size());
        EXPECT_GE(naArea.left(), 0) << button->Text().toStdString();
        EXPECT_LE(naArea.right(), layoutApoio->rect().right()) << button->Text().toStdString();
        // Only the wrapped entry grows past the design height of 50; each other button stays at
        // exactly 50.
        if (button->Text() == longa)
            EXPECT_GT(button->Layout()->height(), 50);
        else
            EXPECT_EQ(button->Layout()->height(), 50) << button->Text().toStdString();
    }
    // Each button starts at or below the bottom of the one above, so the grown button pushes the
    // rest down instead of overlapping them.
    for (int i = 1; i < buttons.size(); ++i)
        EXPECT_GE(buttons[i]->Layout()->y(),
                  buttons[i - 1]->Layout()->y() + buttons[i - 1]->Layout()->height());
}

// Its choice runs with the popup off the side area, as any popup's; the popup comes back after.
TEST_F(FormMenuPrintTest, StaysOpenAfterAClickUnlessAskedToClose)
{
    int clicks = 0;
    int freeWhileRunning = 0;
    // Without SetCloseAfterClick the popup stays open. freeWhileRunning counts the clicks during
    // which the side area was free.
    popup = &TFormMenuPrint::New()
                 .TitleMenu(QStringLiteral("Impressões"))
                 .AddButton(QStringLiteral("Carnê"),
                            [&](QObject *) {
                                ++clicks;
                                freeWhileRunning += sideAreaFree();
                            })
                 .Execute();
    clickButton(popup->Buttons().at(0));
    // The popup has come back after the first choice, so the layout is aligned again before the
    // second click.
    RealignAll(&window);
    clickButton(popup->Buttons().at(0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(freeWhileRunning, 2);
    EXPECT_FALSE(popupFreed());
    EXPECT_TRUE(sideAreaInUse());
    EXPECT_EQ(popup->RectanglePrincipal->parentWidget(), layoutApoio);
}

TEST_F(FormMenuPrintTest, WindowButtonCarriesTheWindowClassAndTitle)
{
    std::unique_ptr<TFormMenuPrintBancoTeste> banco(TFormBase::Create<TFormMenuPrintBancoTeste>());
    popup = &TFormMenuPrint::New()
                 .TitleMenu(QStringLiteral("Janelas Abertas"))
                 .AddButton(banco.get())
                 .SetCloseAfterClick(true)
                 .Execute();
    ASSERT_EQ(popup->Buttons().size(), 1);
    TSimpleButton *button = popup->Buttons().at(0);
    // The button shows the window's title in upper case.
    EXPECT_EQ(button->Text(), QStringLiteral("CADASTRO DE BANCOS"));
    // The application object opens the window whose class the sender carries.
    EXPECT_EQ(button->property("FormClassName").toString(),
              QStringLiteral("TFormCadastroBancoTeste"));
    // ASSERT, so the click below is only made if a handler is set.
    ASSERT_TRUE(button->OnClick());

    clickButton(button);
    EXPECT_TRUE(waitFor([this] { return popup.isNull(); }));
    EXPECT_TRUE(sideAreaFree());
}

TEST_F(FormMenuPrintTest, AsksForNoPermission)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    // Logs in as user 7 against the fake backend so that any permission query would be counted.
    backend.on("GET", "/acesso", FakeReply::json(R"({"id":7})"));
    fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));

    // Only creates the popup; no query may be made, and both permission flags read true.
    popup = &TFormMenuPrint::New();

    EXPECT_EQ(backend.count("GET", "/form-permission"), 0u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(popup->FPermissionInserir && popup->FPermissionPermissaoExtra3);
}

} // namespace
