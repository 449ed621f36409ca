#include "AniIndicator.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The busy ring stands over whatever the window shows: drawn over a black picture (a QR code's
// modules) or over a white one, its moving arc is dark on a light ground.
class AniIndicatorTest : public ::testing::TestWithParam<Qt::GlobalColor>
{
};

TEST_P(AniIndicatorTest, TheRingShowsOnALightGroundOverAnyContent)
{
    QWidget beneath;
    beneath.resize(120, 120);
    beneath.setAutoFillBackground(true);
    QPalette palette = beneath.palette();
    palette.setColor(QPalette::Window, GetParam());
    beneath.setPalette(palette);
    auto *ring = new TAniIndicator(&beneath, QStringLiteral("AniIndicatorLoading"));
    ring->setGeometry(35, 35, 50, 50);
    ring->setEnabled(true);
    ring->setVisible(true);

    const QImage drawn = beneath.grab(ring->geometry()).toImage();
    int dark = 0;
    int light = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const int lightness = QColor(drawn.pixel(x, y)).lightness();
            dark += lightness < 80 ? 1 : 0;
            light += lightness > 200 ? 1 : 0;
        }
    EXPECT_GT(dark, 0) << "no arc drawn";
    // The ground inside the ring: about half of the box.
    EXPECT_GT(light, drawn.width() * drawn.height() / 3)
        << "the arc stands on the window's own ground";
}

INSTANTIATE_TEST_SUITE_P(Beneath, AniIndicatorTest, ::testing::Values(Qt::black, Qt::white));

} // namespace
