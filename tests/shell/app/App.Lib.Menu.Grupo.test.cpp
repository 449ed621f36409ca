/*
 * Exercises TButtonGrupoMenu, the group entry of a registration window's edit page, with real
 * clicks and pointer hovers. The fixture builds the three layouts a group moves between: the group
 * list holding the button, the content area, and a home layout holding the group's scroll box.
 * Activating the button moves the scroll box into the content area, and deactivating sends it home
 * hidden. Colours are compared against the theme singleton, so the expectations follow whatever
 * theme is active. Separate tests cover the line geometry of stacked buttons and a button freed
 * after its window.
 */
#include "App.Lib.Menu.Grupo.h"

#include "App.Lib.Theme.h"
#include "Edit.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include "WidgetInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A registration window's edit page: the group list, the content area and a group's content.
class ButtonGrupoMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        groups = new TLayout(&window, QStringLiteral("LayoutMenuGrupo"));
        content = new TLayout(&window, QStringLiteral("LayoutContent"));
        home = new TLayout(&window, QStringLiteral("LayoutGroups"));
        scroll = new TVertScrollBox(home, QStringLiteral("VertScrollBoxInformacoes"));
        // The button is owned here while parented to the group list; because button is declared
        // after window, it is destroyed before the window that holds its layout.
        button = std::make_unique<TButtonGrupoMenu>();
        button->SetParent(groups);
        button->SetText(QStringLiteral("INFORMAÇÕES INICIAIS"));
        button->SetDestinyLayout(content);
        button->SetOriginVertScroll(scroll);
        // Records each sender, so a test can count how many clicks actually activated the group.
        button->SetClickButtonGrupoMenu(
            [this](TButtonGrupoMenu *sender) { clicked.push_back(sender); });
        // Counts how often the group's content was shown.
        button->SetProcShow([this] { ++shown; });
    }

    const TColorApp &colors() const { return TThemeApp::Instance().ColorApp(); }

    QWidget window;
    TLayout *groups = nullptr;
    TLayout *content = nullptr;
    TLayout *home = nullptr;
    TVertScrollBox *scroll = nullptr;
    std::unique_ptr<TButtonGrupoMenu> button;
    std::vector<TButtonGrupoMenu *> clicked;
    int shown = 0;
};

TEST_F(ButtonGrupoMenuTest, IsBuiltInactiveUnderItsParent)
{
    EXPECT_EQ(button->Parent(), groups);
    // A group row is 35 high; the line tests below rely on that height.
    EXPECT_EQ(button->Layout()->height(), 35);
    EXPECT_EQ(button->Text(), QStringLiteral("INFORMAÇÕES INICIAIS"));
    EXPECT_FALSE(button->IsActive());
    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().BackgroundColor2);
    EXPECT_EQ(button->CircleSelect()->strokeColor(), colors().TertiaryColor);
    EXPECT_EQ(button->Line()->strokeColor(), colors().TertiaryColor);
    EXPECT_EQ(button->Label()->fontColor(), colors().TextPrimaryColor);
}

TEST_F(ButtonGrupoMenuTest, ClickShowsTheContentOnceAndFocusesItsControl)
{
    // The edit lives inside the scroll box's content, so it moves with the scroll box into the
    // content area and can take the focus there.
    auto *edit = new TEdit(scroll->content(), QStringLiteral("EditNome"));
    button->SetControlFocus(edit);
    // The window is shown so the focus check below sees a real focus widget.
    window.show();

    clickAt(button->CircleSelect(), QPoint(10, 10));

    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(clicked, std::vector<TButtonGrupoMenu *>({ button.get() }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(scroll->parentWidget(), content);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().TertiaryColor);
    EXPECT_EQ(window.focusWidget(), edit);

    // Neither a programmatic Click nor a mouse click on the rectangle reaches the callback while
    // the group is already active.
    button->Click();
    clickAt(button->Rectangle(), QPoint(100, 10));
    EXPECT_EQ(clicked.size(), 1u) << "clicking the active group again does nothing";
    EXPECT_EQ(shown, 1);

    button->SetActive(false);
    EXPECT_FALSE(button->IsActive());
    // Deactivating sends the scroll box back to the home layout and hides it.
    EXPECT_EQ(scroll->parentWidget(), home) << "back where it came from";
    EXPECT_TRUE(scroll->isHidden());
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().BackgroundColor2);
}

TEST_F(ButtonGrupoMenuTest, GroupWithoutContentCannotBecomeActive)
{
    // This button has no parent, destination layout or scroll box, so neither Click nor
    // SetActive(true) activates it or runs its callback.
    TButtonGrupoMenu empty;
    int runs = 0;
    empty.SetClickButtonGrupoMenu([&](TButtonGrupoMenu *) { ++runs; });
    empty.Click();
    empty.SetActive(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(runs, 0);
}

TEST_F(ButtonGrupoMenuTest, DisabledGroupIsGreyAndIgnoresClicksAndThePointer)
{
    // Disabling greys both the circle and the label with ZebraSecondaryColor.
    button->SetEnabled(false);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().ZebraSecondaryColor);
    EXPECT_EQ(button->Label()->fontColor(), colors().ZebraSecondaryColor);
    button->Click();
    clickAt(button->CircleSelect(), QPoint(10, 10));
    // A hover while disabled must not light the circle.
    hoverPointer(button->CircleSelect(), true);
    EXPECT_FALSE(button->IsActive());
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().ZebraSecondaryColor);

    button->SetEnabled(true);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().BackgroundColor2);
    EXPECT_EQ(button->Label()->fontColor(), colors().TextPrimaryColor);
}

TEST_F(ButtonGrupoMenuTest, PointerLightsTheCircleAndLeavingRestoresItsState)
{
    hoverPointer(button->Rectangle(), true);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().SecondaryColor);
    hoverPointer(button->Rectangle(), false);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().BackgroundColor2);

    // Once the group is active, leaving the pointer restores the active TertiaryColor rather than
    // the inactive BackgroundColor2.
    button->Click();
    hoverPointer(button->CircleSelect(), true);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().SecondaryColor);
    hoverPointer(button->CircleSelect(), false);
    EXPECT_EQ(button->CircleSelect()->fillColor(), colors().TertiaryColor);
}

TEST(ButtonGrupoMenuLineTest, LinesOfStackedButtonsJoinThroughTheCircles)
{
    TButtonGrupoMenu first, middle, last;
    first.LineFirst();
    middle.LineMiddle();
    last.LineLast();
    // First line: starts at 17 and ends at 36. Middle line: spans 0 to 36. Last line: spans 0 to
    // 18. Against a 35-high row, the first and middle lines run one pixel past the row's bottom,
    // so consecutive lines meet.
    EXPECT_EQ(first.Line()->y(), 17);
    EXPECT_EQ(first.Line()->y() + first.Line()->height(), 36);
    EXPECT_EQ(middle.Line()->y(), 0);
    EXPECT_EQ(middle.Line()->height(), 36);
    EXPECT_EQ(last.Line()->y(), 0);
    EXPECT_EQ(last.Line()->height(), 18);
    EXPECT_EQ(first.Line()->x(), 15);
    EXPECT_EQ(first.Line()->width(), 2);
}

TEST(ButtonGrupoMenuLifeTest, ButtonOutlivingItsWindowFreesNothingTwice)
{
    auto button = std::make_unique<TButtonGrupoMenu>();
    {
        QWidget window;
        // The window goes out of scope while the button lives on; its layout pointer must then
        // read null, and the later calls and the reset must run without freeing anything again.
        button->SetParent(&window);
    }
    EXPECT_EQ(button->Layout(), nullptr);
    button->LineFirst();
    button->SetEnabled(false);
    button.reset();
}

} // namespace
