/*
 * Keeps a QLabel sized to its text and draws the text cut when trimming is on. Changes of text,
 * font and autoSize all go through applyAutoSize, which resizes the label itself and then calls
 * fitWrapHolder; fitWrapHolder sets the holder's height from the wrapped text. Width changes and
 * showing also call fitWrapHolder. Painting is left to QLabel unless shownText differs from text.
 * A left click runs OnClick only when the release also falls on the label.
 */
#include "Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

TLabel::TLabel(QWidget *parent, const QString &name)
    : TControl<QLabel>(parent)
{
    setObjectName(name);
    resize(120, 17);
    setHitTest(false);
    setAlignment(ToQtAlignment(m_horzAlign, m_vertAlign));
}

void TLabel::setText(const QString &text)
{
    QLabel::setText(text);
    applyAutoSize();
}

void TLabel::setTextFont(const QFont &value)
{
    // Measuring a text shapes it anew: a label sized to its text measures it once per font. A
    // font that changed has measured it already (changeEvent); the same font is measured here.
    m_fontChanged = false;
    setFont(value);
    if (!m_fontChanged)
        applyAutoSize();
}

void TLabel::setFontSize(double size)
{
    QFont value = font();
    SetFontSize(value, size);
    setTextFont(value);
}

void TLabel::setFontBold(bool bold)
{
    QFont value = font();
    value.setBold(bold);
    setTextFont(value);
}

void TLabel::setHorzAlign(TTextAlign align)
{
    m_horzAlign = align;
    setAlignment(ToQtAlignment(m_horzAlign, m_vertAlign));
}

void TLabel::setVertAlign(TTextAlign align)
{
    m_vertAlign = align;
    setAlignment(ToQtAlignment(m_horzAlign, m_vertAlign));
}

void TLabel::setAutoSize(bool value)
{
    m_autoSize = value;
    applyAutoSize();
}

int TLabel::textHeight() const
{
    // heightForWidth gives the wrapped height at the current width; without wrapping, sizeHint is
    // the text's own size.
    if (wordWrap())
        return heightForWidth(width());
    return sizeHint().height();
}

void TLabel::applyAutoSize()
{
    if (m_autoSize) {
        // A wrapping label keeps the width it was given and changes only its height; otherwise it
        // takes the text's width too.
        if (wordWrap())
            setHeight(heightForWidth(width()));
        else
            setSize(sizeHint().width(), sizeHint().height());
    }
    // This runs whether or not autoSize is on, so a wrap holder follows every change of text or
    // font.
    fitWrapHolder();
}

void TLabel::setTrimming(bool value)
{
    m_trimming = value;
    update();
}

QRect TLabel::textRect() const
{
    const int margin = this->margin();
    return contentsRect().adjusted(margin, margin, -margin, -margin);
}

QString TLabel::shownText() const
{
    // Multi-line and wrapped texts are drawn whole, because elidedText cuts a single line only.
    if (!m_trimming || wordWrap() || text().contains(u'\n'))
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

void TLabel::setWrapHolder(QWidget *AHolder, int AMinHeight, int AExtra)
{
    m_wrapHolder = AHolder;
    m_wrapMinHeight = AMinHeight;
    m_wrapExtra = AExtra;
    setWordWrap(true);
    applyAutoSize();
}

void TLabel::fitWrapHolder()
{
    // A label not shown yet has not its width yet: it is fitted when it shows.
    if (!m_wrapHolder || !wordWrap() || width() <= 0 || !isVisible())
        return;
    // For AMinHeight 40 and AExtra 6, a text wrapped to 30 pixels gives 40 and one wrapped to 52
    // gives 58.
    const int height = std::max(m_wrapMinHeight, heightForWidth(width()) + m_wrapExtra);
    if (m_wrapHolder->height() != height)
        SetSize(m_wrapHolder, QSize(m_wrapHolder->width(), height));
}

void TLabel::resizeEvent(QResizeEvent *event)
{
    TControl<QLabel>::resizeEvent(event);
    // Height changes are ignored. When the label is its own holder, fitWrapHolder's resize keeps
    // the width and so does not start another fit.
    if (event->size().width() != event->oldSize().width())
        fitWrapHolder();
}

void TLabel::showEvent(QShowEvent *event)
{
    TControl<QLabel>::showEvent(event);
    fitWrapHolder();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        TControl<QLabel>::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // visualAlignment resolves the alignment for the layout direction.
    style()->drawItemText(&painter,
                          textRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(),
                          isEnabled(),
                          shown,
                          foregroundRole());
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the release come to this label, so the click can finish; without
    // OnClick the press goes on to the base handling.
    if (event->button() == Qt::LeftButton && OnClick) {
        event->accept();
        return;
    }
    TControl<QLabel>::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    TControl<QLabel>::mouseReleaseEvent(event);
    // A release outside the label drops the click.
    if (event->button() == Qt::LeftButton && OnClick
        && rect().contains(event->position().toPoint())) {
        event->accept();
        RunEvent(OnClick, this);
    }
}

void TLabel::changeEvent(QEvent *event)
{
    TControl<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_fontChanged = true;
        applyAutoSize();
    }
}
