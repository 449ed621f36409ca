/*
 * A spinning busy indicator: a 40 ms timer turns the arc's start 12 degrees per tick and repaints,
 * so one turn takes 30 ticks (1.2 s). Enable, show and hide events all call refreshAnimation,
 * which runs the timer only while the widget is both enabled and visible.
 */
#include "AniIndicator.h"

#include <QPainter>

TAniIndicator::TAniIndicator(QWidget *parent, const QString &name)
    : TControl<QWidget>(parent)
{
    setObjectName(name);
    resize(50, 50);
    setHitTest(false);
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 12) % 360;
        update();
    });
}

void TAniIndicator::refreshAnimation()
{
    const bool run = isEnabled() && isVisible();
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run)
        m_timer.stop();
}

void TAniIndicator::changeEvent(QEvent *event)
{
    TControl<QWidget>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshAnimation();
}

void TAniIndicator::showEvent(QShowEvent *event)
{
    TControl<QWidget>::showEvent(event);
    refreshAnimation();
}

void TAniIndicator::hideEvent(QHideEvent *event)
{
    TControl<QWidget>::hideEvent(event);
    refreshAnimation();
}

void TAniIndicator::paintEvent(QPaintEvent *)
{
    if (!isEnabled())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Eight pixels less than the shorter side leave room for the plate drawn 4 px outside the
    // ring: at 50x50 the side is 42, the box starts at 4,4 and the plate spans 0 to 50.
    const int side = std::min(width(), height()) - 8;
    if (side <= 0)
        return;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // A light plate under the ring: it stays readable over whatever the window shows beneath it
    // (a dark picture, a QR code, a table's selected row).
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(box.adjusted(-4, -4, 4, 4));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 4));
    painter.drawEllipse(box);
    painter.setPen(QPen(QColor(0x31, 0x38, 0x42), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt takes angles in sixteenths of a degree; the negative start makes the 100-degree arc move
    // clockwise as m_angle grows.
    painter.drawArc(box, -m_angle * 16, 100 * 16);
}
