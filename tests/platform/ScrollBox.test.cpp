#include "CheckBox.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "ScrollBox.h"
#include "WaitFor.h"

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two fingers dragged up over the box, from AFrom to 20 px from its top, as a touch screen hands
// them in: the window system gives the touches to the first widget under them that takes touches.
void dragTwoFingersUp(QWidget *ABox, QPoint AFrom)
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(ABox, screen).press(0, AFrom).press(1, AFrom + QPoint(50, 0));
    for (int y = AFrom.y() - 10; y >= 20; y -= 10)
        QTest::touchEvent(ABox, screen)
            .move(0, QPoint(AFrom.x(), y))
            .move(1, QPoint(AFrom.x() + 50, y));
    QTest::touchEvent(ABox, screen)
        .release(0, QPoint(AFrom.x(), 20))
        .release(1, QPoint(AFrom.x() + 50, 20));
}

// A clerk's two fingers scroll the form whatever they land on: the box's bare content, a row
// frame of a list and the controls a row or a form holds (none takes touches; they go on to the
// box).
TEST(ScrollBoxTest, TwoFingersDraggedOverTheContentOrAnyControlScrollTheBox)
{
    struct Case
    {
        const char *Name;
        // Nothing made: the fingers land on the bare content.
        std::function<QWidget *(QWidget *)> Make;
    };
    const Case cases[] = {
        { "the bare content", [](QWidget *) { return nullptr; } },
        { "an edit", [](QWidget *p) { return new TEdit(p); } },
        { "a label", [](QWidget *p) { return new TLabel(p); } },
        { "a button", [](QWidget *p) { return new TSpeedButton(p); } },
        { "a combo", [](QWidget *p) { return new TComboBox(p); } },
        { "a check box", [](QWidget *p) { return new TCheckBox(p); } },
        { "a row frame", [](QWidget *p) { return new TRectangle(p); } },
        { "a layout", [](QWidget *p) { return new TLayout(p); } },
        { "a label on a row frame",
          [](QWidget *p) {
              auto *row = new TRectangle(p);
              auto *label = new TLabel(row);
              label->setGeometry(0, 0, 300, 30);
              return row;
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TVertScrollBox box;
        box.resize(300, 300);
        QWidget *control = c.Make(box.content());
        if (control)
            control->setGeometry(0, 200, 300, 30);
        auto *last = new TEdit(box.content());
        last->setGeometry(0, 2970, 300, 30);
        box.show();
        ASSERT_TRUE(waitFor([&box] { return box.windowHandle()->isExposed(); }));
        ASSERT_GT(box.verticalScrollBar()->maximum(), 0);
        const QPoint from = control ? control->mapTo(&box, QPoint(100, 15)) : QPoint(100, 100);
        if (!control)
            ASSERT_EQ(box.childAt(from), box.content());

        dragTwoFingersUp(&box, from);

        EXPECT_GT(box.verticalScrollBar()->value(), 0);
    }
}

// A child list (a scroll box inside the form's) scrolls under fingers dragged over its rows.
TEST(ScrollBoxTest, TwoFingersDraggedOverAChildListsRowScrollTheList)
{
    TVertScrollBox form;
    form.resize(300, 300);
    auto *list = new TVertScrollBox(form.content());
    list->setGeometry(0, 0, 300, 200);
    for (int i = 0; i < 30; ++i) {
        auto *row = new TRectangle(list->content());
        row->setGeometry(0, i * 40, 300, 40);
        auto *label = new TLabel(row);
        label->setGeometry(0, 0, 300, 40);
    }
    form.show();
    ASSERT_TRUE(waitFor([&form] { return form.windowHandle()->isExposed(); }));
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);

    dragTwoFingersUp(&form, QPoint(100, 150));

    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

} // namespace
