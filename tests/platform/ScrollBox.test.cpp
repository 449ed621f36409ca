#include "Edit.h"
#include "ScrollBox.h"
#include "WaitFor.h"

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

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

// A box is scrolled by touch wherever the fingers land: on the box's bare content or on a
// control in it (an edit takes no touches; they go on to the box).
TEST(ScrollBoxTest, TwoFingersDraggedOverItsContentOrAControlInItScrollTheBox)
{
    for (const bool overAControl : { false, true }) {
        SCOPED_TRACE(overAControl ? "over an edit" : "over the content");
        TVertScrollBox box;
        box.resize(300, 300);
        auto *edit = new TEdit(box.content());
        edit->setGeometry(0, 200, 300, 30);
        auto *last = new TEdit(box.content());
        last->setGeometry(0, 2970, 300, 30);
        box.show();
        ASSERT_TRUE(waitFor([&box] { return box.windowHandle()->isExposed(); }));
        ASSERT_GT(box.verticalScrollBar()->maximum(), 0);
        const QPoint from = overAControl ? edit->mapTo(&box, QPoint(100, 15)) : QPoint(100, 100);
        ASSERT_EQ(box.childAt(from) == edit, overAControl);

        dragTwoFingersUp(&box, from);

        EXPECT_GT(box.verticalScrollBar()->value(), 0);
    }
}

} // namespace
