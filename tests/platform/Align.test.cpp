#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QLabel>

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

namespace {

// The passes a docked layout makes, in the container and with the children of AlignTest.
class AlignPassTest : public AlignTest
{
};

// A control that takes the height its width calls for, by itself, as a wrapping text does.
class HeightForWidth : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int wanted = width() < 200 ? 60 : 30;
        if (height() != wanted)
            resize(width(), wanted);
    }
};

// What a docked control does to its own size while the pass places it (a text that wraps at its
// new width) is read by a later pass, even though no setter told the layout.
TEST_F(AlignPassTest, ADockedControlThatTakesANewHeightWhenPlacedPushesTheOneBelow)
{
    auto *text = new HeightForWidth(&container);
    text->resize(10, 30);
    SetAlign(text, TAlignLayout::Top);
    TLayout *below = child(TAlignLayout::Top, QSize(10, 20));
    auto *label = new QLabel(&container);
    label->setGeometry(0, 150, 50, 20);
    container.show();
    Realign(&container);
    QCoreApplication::processEvents();
    ASSERT_EQ(text->height(), 30);
    ASSERT_EQ(below->y(), 30);
    container.resize(150, 200);
    EXPECT_TRUE(waitFor([&] { return text->height() == 60; }));
    // The control took its new height inside the pass that placed it; the next pass Qt makes
    // (any label in the container given a text) places the one below after it again, as it did
    // before the layout skipped passes.
    label->setText(QStringLiteral("x"));
    EXPECT_TRUE(waitFor([&] { return below->y() == 60; })) << below->y();
}

// Sizes given while the container was hidden are read when it shows again.
TEST_F(AlignPassTest, ADockedControlResizedWhileItsContainerIsHiddenIsPlacedWhenShown)
{
    container.resize(300, 300);
    TLayout *page = child(TAlignLayout::Client, QSize(300, 300));
    auto *first = new QWidget(page);
    first->resize(10, 30);
    SetAlign(first, TAlignLayout::Top);
    auto *second = new QWidget(page);
    second->resize(10, 30);
    SetAlign(second, TAlignLayout::Top);
    container.show();
    ASSERT_TRUE(waitFor([&] { return second->y() == 30 && second->isVisible(); }));
    page->hide();
    QCoreApplication::processEvents();
    first->resize(10, 70);
    page->show();
    EXPECT_TRUE(waitFor([&] { return second->y() == 70; })) << second->y();
    // and the window hidden as a whole
    container.hide();
    QCoreApplication::processEvents();
    first->resize(10, 90);
    container.show();
    EXPECT_TRUE(waitFor([&] { return second->y() == 90; })) << second->y();
}

// A docked control moved by code while hidden takes the place its new position gives it.
TEST_F(AlignPassTest, ADockedControlMovedByCodeWhileHiddenTakesItsOrderWhenShown)
{
    TLayout *first = child(TAlignLayout::Top, QSize(10, 30));
    TLayout *second = child(TAlignLayout::Top, QSize(10, 20));
    container.show();
    ASSERT_TRUE(waitFor([&] { return second->y() == 30; }));
    container.hide();
    QCoreApplication::processEvents();
    second->move(0, -5);
    container.show();
    EXPECT_TRUE(waitFor([&] { return second->y() == 0 && first->y() == 20; }))
        << second->y() << " " << first->y();
}

// A long text wraps when its docked holder narrows: the holder grows and pushes the next one.
TEST_F(AlignPassTest, AWrapHolderNarrowedGrowsAndPushesTheNextDockedControl)
{
    container.resize(600, 400);
    TLayout *holder = child(TAlignLayout::Top, QSize(10, 30));
    auto *label = new TLabel(holder);
    label->setAlign(TAlignLayout::Client);
    label->setText(QStringLiteral("um texto bem comprido que vai quebrar em varias linhas quando "
                                  "o menu ficar estreito demais para ele"));
    label->setWrapHolder(holder, 30, 0);
    TLayout *below = child(TAlignLayout::Top, QSize(10, 20));
    auto *other = new QLabel(&container);
    other->setGeometry(0, 350, 50, 20);
    container.show();
    ASSERT_TRUE(waitFor([&] { return below->y() == holder->height() && label->isVisible(); }));
    const int wide = holder->height();
    container.resize(120, 400);
    ASSERT_TRUE(waitFor([&] { return holder->height() > wide; })) << holder->height();
    other->setText(QStringLiteral("x"));
    EXPECT_TRUE(waitFor([&] { return below->y() == holder->height(); }))
        << below->y() << " " << holder->height();
}

} // namespace
