#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AlignTest : public ::testing::Test
{
protected:
    TLayout container { nullptr, QStringLiteral("Container") };

    void SetUp() override { container.resize(300, 200); }

    TLayout *child(TAlignLayout align, QSize size, QMargins margins = {})
    {
        auto *layout = new TLayout(&container);
        layout->resize(size);
        layout->setMargins(margins);
        layout->setAlign(align);
        return layout;
    }
};

TEST_F(AlignTest, DocksTopBottomLeftRightThenFillsTheRestWithTheClient)
{
    SetPadding(&container, QMargins(1, 1, 1, 1));
    TLayout *top = child(TAlignLayout::Top, QSize(10, 30), QMargins(5, 5, 5, 0));
    TLayout *bottom = child(TAlignLayout::Bottom, QSize(10, 20));
    TLayout *left = child(TAlignLayout::Left, QSize(40, 10));
    TLayout *right = child(TAlignLayout::Right, QSize(50, 10), QMargins(0, 0, 5, 5));
    TLayout *client = child(TAlignLayout::Client, QSize(10, 10), QMargins(2, 2, 2, 2));
    TLayout *contents = child(TAlignLayout::Contents, QSize(10, 10));
    TLayout *center = child(TAlignLayout::Center, QSize(20, 10));
    TLayout *free = child(TAlignLayout::None, QSize(7, 7));
    free->move(3, 4);
    Realign(&container);

    EXPECT_EQ(top->geometry(), QRect(6, 6, 288, 30));
    EXPECT_EQ(bottom->geometry(), QRect(1, 179, 298, 20));
    EXPECT_EQ(left->geometry(), QRect(1, 36, 40, 143));
    EXPECT_EQ(right->geometry(), QRect(244, 36, 50, 138));
    EXPECT_EQ(client->geometry(), QRect(43, 38, 199, 139));
    EXPECT_EQ(contents->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(center->geometry(), QRect(41 + (203 - 20) / 2, 36 + (143 - 10) / 2, 20, 10));
    EXPECT_EQ(free->geometry(), QRect(3, 4, 7, 7));
}

TEST_F(AlignTest, OrdersDockedControlsByPositionAndAppendsNewOnes)
{
    TLayout *first = child(TAlignLayout::Top, QSize(10, 30));
    TLayout *second = child(TAlignLayout::Top, QSize(10, 40));
    Realign(&container);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(second->y(), 30);

    // Moving a bar far down puts it under the others, as the filter bar trick relies on.
    first->setPositionY(1000);
    second->setPositionY(0);
    Realign(&container);
    EXPECT_EQ(second->y(), 0);
    EXPECT_EQ(first->y(), 40);

    TLayout *third = child(TAlignLayout::Top, QSize(10, 10));
    Realign(&container);
    EXPECT_EQ(third->y(), 70);
}

TEST_F(AlignTest, HiddenControlsGiveUpTheirSlotAndResizesRealign)
{
    TLayout *first = child(TAlignLayout::Top, QSize(10, 30));
    TLayout *second = child(TAlignLayout::Top, QSize(10, 40));
    container.show();
    first->hide();
    Realign(&container);
    EXPECT_EQ(second->y(), 0);

    first->show();
    first->setHeight(50);
    Realign(&container);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(second->y(), 50);

    container.resize(500, 200);
    EXPECT_TRUE(waitFor([&] { return second->width() == 500; }));
}

// What changes a layout's arrangement outside the alignment setters still does at the next pass
// Qt makes, even when the container keeps its size: a docked control moved by code goes back to
// its slot, new padding moves every docked control.
TEST_F(AlignTest, ThePassAfterAChangeMadeAroundTheSettersPlacesAgain)
{
    struct Case
    {
        const char *Name;
        std::function<void(TLayout *)> Change;
        QRect Expected;
    };
    const Case cases[] = {
        { "a docked control moved", [](TLayout *bar) { bar->move(0, 50); }, QRect(0, 0, 300, 30) },
        { "the padding changed",
          [this](TLayout *) { container.layout()->setContentsMargins(5, 6, 7, 8); },
          QRect(5, 6, 288, 30) },
    };
    container.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        container.layout()->setContentsMargins(0, 0, 0, 0);
        TLayout *bar = child(TAlignLayout::Top, QSize(10, 30));
        Realign(&container);
        QCoreApplication::processEvents();
        Realign(&container);
        ASSERT_EQ(bar->geometry(), QRect(0, 0, 300, 30));
        c.Change(bar);
        // As a child's new size hint does: no word about what changed.
        container.layout()->invalidate();
        container.layout()->activate();
        EXPECT_EQ(bar->geometry(), c.Expected);
        delete bar;
    }
}

TEST_F(AlignTest, ControlCreatedInAVisibleContainerIsShown)
{
    container.show();
    auto *label = new TLabel(&container, QStringLiteral("LabelLate"));
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(waitFor([&] { return label->isVisible(); }));

    auto *hidden = new TLabel(&container);
    hidden->hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->Visible());
}

TEST_F(AlignTest, ReparentingKeepsTheControlsOwnVisibility)
{
    TLayout other;
    other.show();
    auto *moving = new TLayout(&container);
    SetParentControl(moving, &other);
    EXPECT_TRUE(moving->isVisible());
    auto *hidden = new TLayout(&container);
    hidden->hide();
    SetParentControl(hidden, &other);
    EXPECT_FALSE(hidden->isVisible());
}

// A control takes its alignment and margins along to another container, the last ones it was
// given, whether given before it had a container or while in the first (laid out there or not).
TEST_F(AlignTest, MovedControlKeepsTheAlignmentItWasLastGiven)
{
    struct Case
    {
        const char *Name;
        bool AlignedBeforeAContainer;
        TAlignLayout Given;
        TAlignLayout ThenInTheFirst;
        QMargins Margins;
        bool LaidOutInTheFirst;
    };
    const QMargins margins(2, 3, 4, 1);
    const Case cases[] = {
        { "docked in the first", false, TAlignLayout::Top, TAlignLayout::Top, margins, true },
        { "docked before any container",
          true,
          TAlignLayout::Top,
          TAlignLayout::Top,
          margins,
          true },
        { "docked, then freed in the first",
          true,
          TAlignLayout::Top,
          TAlignLayout::None,
          margins,
          true },
        { "docked, then freed before a layout",
          true,
          TAlignLayout::Top,
          TAlignLayout::None,
          {},
          false },
        { "free, then docked in the first",
          false,
          TAlignLayout::None,
          TAlignLayout::Bottom,
          margins,
          true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TLayout other;
        other.resize(300, 100);
        auto *moving = new TLayout(c.AlignedBeforeAContainer ? nullptr : &container);
        moving->setGeometry(5, 7, 40, 20);
        moving->setMargins(c.Margins);
        moving->setAlign(c.Given);
        if (c.AlignedBeforeAContainer)
            moving->setParent(&container);
        if (c.LaidOutInTheFirst)
            Realign(&container);
        moving->setAlign(c.ThenInTheFirst);
        if (c.LaidOutInTheFirst)
            Realign(&container);
        const QRect before = moving->geometry();
        moving->setParent(&other);
        Realign(&other);
        EXPECT_EQ(moving->align(), c.ThenInTheFirst);
        EXPECT_EQ(GetMargins(moving), c.Margins);
        const QRect expected = c.ThenInTheFirst == TAlignLayout::Top ? QRect(2, 3, 294, 20)
            : c.ThenInTheFirst == TAlignLayout::Bottom               ? QRect(2, 79, 294, 20)
                                                                     : before;
        EXPECT_EQ(moving->geometry(), expected);
    }
}

TEST(ScrollContentTest, GrowsWithTopAlignedRows)
{
    TVertScrollBox box(nullptr, QStringLiteral("VertScrollBoxDados"));
    box.resize(300, 200);
    box.show();
    for (int i = 0; i < 3; ++i) {
        auto *row = new TLayout(box.content());
        row->resize(10, 65);
        row->setMargins(0, 2, 0, 0);
        row->setAlign(TAlignLayout::Top);
    }
    EXPECT_EQ(box.controls().size(), 3);
    Realign(box.content());
    const QList<QWidget *> rows = box.controls();
    EXPECT_EQ(rows.at(0)->y(), 2);
    EXPECT_EQ(rows.at(1)->y(), 69);
    EXPECT_EQ(rows.at(2)->y(), 136);
    EXPECT_EQ(box.content()->layout()->minimumSize().height(), 201);
    EXPECT_TRUE(waitFor([&] { return box.content()->height() == 201; }));
}

TEST(GridLayoutTest, PlacesItemsInRowsOfEqualCells)
{
    TGridLayout grid(nullptr, QStringLiteral("LayoutTopMenu"));
    grid.resize(250, 120);
    grid.setItemWidth(100);
    grid.setItemHeight(60);
    QList<TLayout *> items;
    for (int i = 0; i < 3; ++i)
        items.append(new TLayout(&grid));
    Realign(&grid);
    EXPECT_EQ(items.at(0)->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(items.at(1)->geometry(), QRect(100, 0, 100, 60));
    EXPECT_EQ(items.at(2)->geometry(), QRect(0, 60, 100, 60));
}

} // namespace
