/*
 * Tests TButtonTopMenu and its submenu items inside a window shaped like the main window: a
 * 60-high top bar and a body holding a TMultiView side menu. addTop builds each top button the way
 * the application does: it numbers Order by position, points the button at the shared side menu
 * and fills its SubMenu with TButtonItemMenu entries whose OnClick records the sender. Clicking a
 * top button's rectangle shows the side menu, tags it with that button and moves the button's
 * submenu panel into it; hiding the side menu undoes the move and the highlight. Several top
 * buttons share one side menu, so tests also cover hand-over and freeing.
 */
#include "App.Lib.Menu.Top.h"

#include "App.Lib.Menu.Item.h"
#include "App.Lib.Theme.h"
#include "Label.h"
#include "Layouts.h"
#include "MultiView.h"
#include "Shapes.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>

#include "WidgetInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The main window's top bar and side menu, with top menus built as the main window builds them.
class ButtonTopMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        topBar = new TLayout(&window, QStringLiteral("LayoutTopMenu"));
        topBar->setAlign(TAlignLayout::Top);
        topBar->setHeight(60);
        body = new TLayout(&window, QStringLiteral("LayoutPrincipal"));
        body->setAlign(TAlignLayout::Client);
        sideMenu = new TMultiView(body, QStringLiteral("MultiViewMenu"));
        // Counts runs of the side menu's own hide handler; the counts checked later show it still
        // runs once per hide after top buttons have hooked in.
        sideMenu->OnHidden = [this](QObject *) { ++ownHidden; };
        window.show();
    }

    TButtonTopMenu *addTop(const QString &text,
                           const std::vector<std::pair<QString, QString>> &items = {})
    {
        auto top = std::make_unique<TButtonTopMenu>();
        top->SetText(text);
        top->SetMultiViewMenu(sideMenu);
        // Orders are 0-based positions, the first top button getting 0.
        top->Order = int(tops.size());
        top->SetParent(topBar);
        for (const auto &[caption, className] : items) {
            auto item = std::make_unique<TButtonItemMenu>();
            item->SetText(caption);
            item->SetFormClassName(className);
            // Items are numbered within their own top button, from 0.
            item->Order = int(top->SubMenu().size());
            // Every item records its sender, so a test can read the order of clicks and each
            // item's properties.
            item->OnClick = [this](QObject *sender) { clicked.push_back(sender); };
            top->SubMenu().push_back(std::move(item));
        }
        tops.push_back(std::move(top));
        // Returns a raw pointer for convenience; tops keeps the ownership.
        return tops.back().get();
    }

    const TColorApp &colors() const { return TThemeApp::Instance().ColorApp(); }

    void expectNormalLook(const TButtonTopMenu *top) const
    {
        EXPECT_EQ(top->Rectangle()->fillColor(), colors().PrimaryColor);
        EXPECT_EQ(top->Label()->fontColor(), colors().QuartenaryColor);
    }

    QWidget window;
    TLayout *topBar = nullptr;
    TLayout *body = nullptr;
    TMultiView *sideMenu = nullptr;
    int ownHidden = 0;
    std::vector<QObject *> clicked;
    // Freed before the window, as the application frees its top menus.
    std::vector<std::unique_ptr<TButtonTopMenu>> tops;
};

TEST_F(ButtonTopMenuTest, ShowsItsTextInUpperCaseAndItsItemsUnderTheTitleAtTheFirstClick)
{
    TButtonTopMenu *top = addTop(QStringLiteral("Configurações do sistema"),
                                 { { QStringLiteral("Pessoas"), QStringLiteral("TFormPessoa") },
                                   { QStringLiteral("Bancos"), QStringLiteral("TFormBanco") } });
    EXPECT_EQ(top->Label()->text(), QStringLiteral("CONFIGURAÇÕES DO SISTEMA"));
    EXPECT_EQ(top->Parent(), topBar);
    // A cell 100 wide, wider for a word that does not fit it; a caption of several words is shown
    // whole, on more lines.
    EXPECT_EQ(top->Layout()->height(), 60);
    EXPECT_GT(top->Layout()->width(), 100) << "CONFIGURAÇÕES does not fit 100";
    EXPECT_EQ(addTop(QStringLiteral("Planos"), {})->Layout()->width(), 100);
    // Lays the bar out first, so the label's real size is what is measured.
    RealignAll(topBar);
    const QLabel *label = top->Label();
    // If the wrapped text's height fits the label height and its minimum width fits the label
    // width, the whole caption is visible.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
    expectNormalLook(top);
    // Before the first click, neither the submenu panel nor the items have a parent; they are
    // placed in the side menu only when first opened.
    EXPECT_EQ(top->LayoutButtonSubMenu()->parentWidget(), nullptr);
    EXPECT_EQ(top->SubMenu()[0]->Parent(), nullptr);

    top->Rectangle()->click();

    EXPECT_TRUE(sideMenu->isShowed());
    EXPECT_EQ(sideMenu->TagObject.data(), top);
    EXPECT_EQ(top->LayoutButtonSubMenu()->parentWidget(), sideMenu);
    EXPECT_EQ(top->LabelTopMenu()->text(), QStringLiteral("CONFIGURAÇÕES DO SISTEMA"));
    RealignAll(sideMenu);
    // Walks the submenu from the title down: each item must start below the bottom of the one
    // before it and be 30 high.
    int previousBottom = top->LabelTopMenu()->geometry().bottom();
    for (const auto &item : top->SubMenu()) {
        EXPECT_EQ(item->Parent()->parentWidget(), top->LayoutButtonSubMenu());
        EXPECT_GT(item->Layout()->y(), previousBottom - 1) << item->Text().toStdString();
        EXPECT_EQ(item->Layout()->height(), 30);
        previousBottom = item->Layout()->geometry().bottom();
    }
    EXPECT_EQ(top->SubMenu()[0]->Text(), QStringLiteral("Pessoas"));
    EXPECT_EQ(top->SubMenu()[1]->Text(), QStringLiteral("Bancos"));
}

TEST_F(ButtonTopMenuTest, ItemClickRunsOnClickWithTheItemCarryingItsWindowClass)
{
    TButtonTopMenu *top = addTop(QStringLiteral("Cadastros"),
                                 { { QStringLiteral("Pessoas"), QStringLiteral("TFormPessoa") },
                                   { QStringLiteral("Bancos"), QStringLiteral("TFormBanco") } });
    top->Rectangle()->click();
    // Hides the side menu between two openings, so the second click is a reopening.
    sideMenu->hideMaster();
    // Placed once: a second opening only moves the panel back.
    top->Rectangle()->click();
    EXPECT_TRUE(top->LayoutButtonSubMenu()->isVisible());
    EXPECT_TRUE(top->SubMenu()[1]->Layout()->isVisible());
    // Exactly two item layouts sit beside the title, one per item, so reopening added no
    // duplicates.
    EXPECT_EQ(top->LabelTopMenu()
                  ->parentWidget()
                  ->findChildren<TLayout *>(QStringLiteral("LayoutButtonItemMenu"),
                                            Qt::FindDirectChildrenOnly)
                  .size(),
              2);

    // The items are clicked in reverse order, so the recorded order follows the clicks, not the
    // menu order.
    top->SubMenu()[1]->Rectangle()->click();
    top->SubMenu()[0]->Rectangle()->click();

    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], top->SubMenu()[1].get());
    // The window class is read through the Qt property system, as a caller holding only a QObject
    // would read it.
    EXPECT_EQ(clicked[0]->property("FormClassName").toString(), QStringLiteral("TFormBanco"));
    EXPECT_EQ(clicked[1]->property("FormClassName").toString(), QStringLiteral("TFormPessoa"));
}

TEST_F(ButtonTopMenuTest, ItemHighlightsUnderThePointer)
{
    TButtonTopMenu *top = addTop(QStringLiteral("Cadastros"),
                                 { { QStringLiteral("Pessoas"), QStringLiteral("TFormPessoa") } });
    top->Rectangle()->click();
    TButtonItemMenu *item = top->SubMenu()[0].get();
    EXPECT_EQ(item->Rectangle()->fillColor(), colors().PrimaryColor);
    EXPECT_EQ(item->Label()->fontColor(), colors().TextSecondaryColor);
    hoverPointer(item->Rectangle(), true);
    EXPECT_EQ(item->Rectangle()->fillColor(), colors().SecondaryColor);
    EXPECT_EQ(item->Label()->fontColor(), colors().PrimaryColor);
    hoverPointer(item->Rectangle(), false);
    EXPECT_EQ(item->Rectangle()->fillColor(), colors().PrimaryColor);
    EXPECT_EQ(item->Label()->fontColor(), colors().TextSecondaryColor);
}

TEST_F(ButtonTopMenuTest, KeepsItsHighlightWhileTheSideMenuShowsAndLosesItWhenItHides)
{
    // A second top button is installed first, so the hide below passes through two buttons'
    // handlers.
    addTop(QStringLiteral("Financeiro"));
    TButtonTopMenu *top = addTop(QStringLiteral("Cadastros"));
    hoverPointer(top->Rectangle(), true);
    EXPECT_EQ(top->Rectangle()->fillColor(), colors().SecondaryColor);
    EXPECT_EQ(top->Label()->fontColor(), colors().PrimaryColor);
    top->Rectangle()->click();
    // The highlight stays after the pointer leaves, because the side menu is showing for this
    // button.
    hoverPointer(top->Rectangle(), false);
    EXPECT_EQ(top->Rectangle()->fillColor(), colors().SecondaryColor);

    // Hiding restores the normal colours, unparents the panel and clears the side menu's tag.
    sideMenu->hideMaster();

    expectNormalLook(top);
    EXPECT_EQ(top->LayoutButtonSubMenu()->parentWidget(), nullptr);
    EXPECT_TRUE(sideMenu->TagObject.isNull());
    // Both top buttons' handlers ran, ending with the side menu's own, once.
    EXPECT_EQ(ownHidden, 1);
}

TEST_F(ButtonTopMenuTest, SecondTopButtonTakesTheSideMenuOverFromTheFirst)
{
    TButtonTopMenu *first = addTop(QStringLiteral("Cadastros"));
    TButtonTopMenu *second = addTop(QStringLiteral("Financeiro"));
    hoverPointer(first->Rectangle(), true);
    first->Rectangle()->click();
    hoverPointer(second->Rectangle(), true);
    // Clicking the second button while the first one's menu shows moves the tag and the panel to
    // the second button and restores the first button's normal look.
    second->Rectangle()->click();

    EXPECT_EQ(sideMenu->TagObject.data(), second);
    EXPECT_EQ(second->LayoutButtonSubMenu()->parentWidget(), sideMenu);
    EXPECT_EQ(first->LayoutButtonSubMenu()->parentWidget(), nullptr);
    expectNormalLook(first);

    sideMenu->hideMaster();
    expectNormalLook(second);
    EXPECT_EQ(second->LayoutButtonSubMenu()->parentWidget(), nullptr);
    // The hand-over did not count as a hide; only the final hide reached the side menu's own
    // handler.
    EXPECT_EQ(ownHidden, 1);
}

TEST_F(ButtonTopMenuTest, FreeingTopButtonsInAnyOrderLeavesAWorkingSideMenu)
{
    TButtonTopMenu *second = nullptr;
    addTop(QStringLiteral("Cadastros"), { { QStringLiteral("Pessoas"), QString() } });
    second = addTop(QStringLiteral("Financeiro"));
    // A guarded pointer, so the click below would meet a null rather than a dangling control if
    // the rectangle were freed with its button.
    QPointer<TRectangle> firstRectangle = tops[0]->Rectangle();

    // The first one installed goes first: the later one's handler keeps passing on.
    tops.erase(tops.begin());
    firstRectangle->click(); // its top-bar controls stay, and no longer reach the freed button
    // A click on a freed button's rectangle no longer opens the side menu.
    EXPECT_FALSE(sideMenu->isShowed());
    second->Rectangle()->click();
    sideMenu->hideMaster();
    expectNormalLook(second);
    EXPECT_EQ(ownHidden, 1);

    second->Rectangle()->click();
    // Freeing the button whose menu is showing clears the tag and leaves no submenu panel in the
    // side menu.
    tops.clear();
    EXPECT_TRUE(sideMenu->TagObject.isNull());
    EXPECT_TRUE(sideMenu->findChildren<TLayout *>(QStringLiteral("LayoutButtonSubMenu")).isEmpty());
    sideMenu->hideMaster();
    // With every top button freed, a hide still reaches the side menu's own handler, taking the
    // count to 2.
    EXPECT_EQ(ownHidden, 2);
}

} // namespace
