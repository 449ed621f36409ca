/*
 * Painted shape widgets. TShape holds the fill and stroke colours, stroke thickness and opacity,
 * repaints on each change, and turns a left press and release inside it into a click; each
 * subclass paints in paintEvent. preparePainter sets the brush and pen the same way for all of
 * them, and strokeRect insets the outline by half the stroke, so a stroke drawn on it stays inside
 * the widget. TRectangle rounds chosen corners, TCircle draws the largest centred circle, and
 * TLine draws along an edge or the diagonal.
 */
#include "Shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TShape::TShape(QWidget *parent, const QString &name)
    : TControl<QWidget>(parent)
{
    setObjectName(name);
    resize(50, 50);
}

void TShape::setFillColor(TAlphaColor color)
{
    // An unchanged colour schedules no repaint.
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    update();
}

void TShape::setStrokeColor(TAlphaColor color)
{
    if (m_strokeColor == color)
        return;
    m_strokeColor = color;
    update();
}

void TShape::setStrokeThickness(double thickness)
{
    // Negative thickness is taken as zero; unlike the colour setters, this and setOpacity repaint
    // even when the value is unchanged.
    m_strokeThickness = std::max(0.0, thickness);
    update();
}

void TShape::setOpacity(double opacity)
{
    // Opacity is held between 0 (invisible) and 1 (opaque).
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void TShape::click()
{
    RunEvent(OnClick, this);
}

void TShape::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a left press is remembered; the click is decided on release.
        m_pressed = true;
        event->accept();
        return;
    }
    TControl<QWidget>::mousePressEvent(event);
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only after a left press on this widget, and clicks only when the pointer is
    // still inside, so dragging out before letting go cancels the click.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            click();
        return;
    }
    TControl<QWidget>::mouseReleaseEvent(event);
}

void TShape::resizeEvent(QResizeEvent *event)
{
    TControl<QWidget>::resizeEvent(event);
    // OnResize runs after the base handling, so handlers see the new size.
    RunEvent(OnResize, this);
}

QRectF TShape::strokeRect() const
{
    // With a stroke of 4 on a 50×50 shape the box is 46×46 from (2,2); with no stroke colour there
    // is no inset.
    const double inset = (m_strokeColor != TAlphaColors::Null ? m_strokeThickness : 0.0) / 2.0;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

namespace {

void preparePainter(
    QPainter &painter, TAlphaColor fill, TAlphaColor stroke, double thickness, double opacity)
{
    // A Null fill gives no brush; a Null stroke or zero thickness gives no pen.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    painter.setBrush(fill != TAlphaColors::Null ? QBrush(ToQColor(fill)) : Qt::NoBrush);
    if (stroke != TAlphaColors::Null && thickness > 0)
        painter.setPen(QPen(ToQColor(stroke), thickness));
    else
        painter.setPen(Qt::NoPen);
}

} // namespace

TRectangle::TRectangle(QWidget *parent, const QString &name)
    : TShape(parent, name)
{
    InstallAlignLayout(this);
}

void TRectangle::setRadius(double xRadius, double yRadius)
{
    m_xRadius = std::max(0.0, xRadius);
    m_yRadius = std::max(0.0, yRadius);
    update();
}

void TRectangle::setCorners(TCorners corners)
{
    m_corners = corners;
    update();
}

void TRectangle::paintEvent(QPaintEvent *)
{
    // With neither fill nor stroke there is nothing to paint.
    if (fillColor() == TAlphaColors::Null && strokeColor() == TAlphaColors::Null)
        return;
    QPainter painter(this);
    preparePainter(painter, fillColor(), strokeColor(), strokeThickness(), opacity());
    const QRectF box = strokeRect();
    // Radii are capped at half the box: on a 46-wide box a radius of 30 becomes 23. If either
    // radius is zero, a plain rectangle is drawn.
    const double rx = std::min(m_xRadius, box.width() / 2);
    const double ry = std::min(m_yRadius, box.height() / 2);
    if (rx <= 0 || ry <= 0) {
        painter.drawRect(box);
        return;
    }
    // Each corner is either an arc or a square corner.
    QPainterPath path;
    const auto rounded = [this](TCorner corner) { return m_corners.testFlag(corner); };
    // The path runs clockwise from the top edge. Qt measures angles anticlockwise from three
    // o'clock, so each negative sweep turns clockwise: the top-right arc goes from 90 (top) to 0
    // (right).
    path.moveTo(box.left() + (rounded(TCorner::TopLeft) ? rx : 0), box.top());
    if (rounded(TCorner::TopRight)) {
        path.lineTo(box.right() - rx, box.top());
        path.arcTo(QRectF(box.right() - 2 * rx, box.top(), 2 * rx, 2 * ry), 90, -90);
    } else {
        path.lineTo(box.topRight());
    }
    if (rounded(TCorner::BottomRight)) {
        path.lineTo(box.right(), box.bottom() - ry);
        path.arcTo(QRectF(box.right() - 2 * rx, box.bottom() - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    } else {
        path.lineTo(box.bottomRight());
    }
    if (rounded(TCorner::BottomLeft)) {
        path.lineTo(box.left() + rx, box.bottom());
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    } else {
        path.lineTo(box.bottomLeft());
    }
    if (rounded(TCorner::TopLeft)) {
        path.lineTo(box.left(), box.top() + ry);
        path.arcTo(QRectF(box.left(), box.top(), 2 * rx, 2 * ry), 180, -90);
    } else {
        path.lineTo(box.topLeft());
    }
    path.closeSubpath();
    painter.drawPath(path);
}

TCircle::TCircle(QWidget *parent, const QString &name)
    : TShape(parent, name)
{ }

void TCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    preparePainter(painter, fillColor(), strokeColor(), strokeThickness(), opacity());
    const QRectF box = strokeRect();
    // The diameter is the shorter side, centred: a 46×30 box gives a circle 30 across.
    const double side = std::min(box.width(), box.height());
    painter.drawEllipse(
        QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
}

TLine::TLine(QWidget *parent, const QString &name)
    : TShape(parent, name)
{
    // A line has no inside to fill; paintEvent passes Null fill in any case.
    setFillColor(TAlphaColors::Null);
}

void TLine::setLineType(TLineType type)
{
    m_lineType = type;
    update();
}

void TLine::paintEvent(QPaintEvent *)
{
    if (strokeColor() == TAlphaColors::Null || strokeThickness() <= 0)
        return;
    QPainter painter(this);
    preparePainter(painter, TAlphaColors::Null, strokeColor(), strokeThickness(), opacity());
    // Edge lines are moved in by half the stroke so the whole width shows: at thickness 4 the top
    // line sits at y=2 and covers 0 to 4. The diagonal is not moved.
    const double half = strokeThickness() / 2;
    switch (m_lineType) {
    case TLineType::Top:
        painter.drawLine(QPointF(0, half), QPointF(width(), half));
        break;
    case TLineType::Left:
        painter.drawLine(QPointF(half, 0), QPointF(half, height()));
        break;
    case TLineType::Diagonal:
        painter.drawLine(QPointF(0, 0), QPointF(width(), height()));
        break;
    }
}
