#include "WindowPainting.h"

#include "WaitFor.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class CountedPaints final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

void handlePosted()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// The tests keep windows from painting on their updates; a test about what shows paints them, a
// window shown before it included, and leaves them unpainted again.
TEST(WindowPaintingTest, WindowsPaintOnTheirUpdatesOnlyWhilePaintedWindowsHolds)
{
    CountedPaints window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(
        waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    handlePosted();
    const int shown = window.paints;
    window.update();
    handlePosted();
    EXPECT_EQ(window.paints, shown) << "an update painted outside PaintedWindows";

    {
        PaintedWindows painted;
        EXPECT_GT(window.paints, shown) << "the update held back was not painted";
        const int held = window.paints;
        window.update();
        handlePosted();
        EXPECT_GT(window.paints, held) << "an update did not paint inside PaintedWindows";
    }

    const int after = window.paints;
    window.update();
    handlePosted();
    EXPECT_EQ(window.paints, after) << "windows kept painting after PaintedWindows";
}

} // namespace
