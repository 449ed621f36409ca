/*
 * Runs OnClick when the button is clicked, can then close its dialog with a modal result, and
 * shows a picture taken from an image list or from a style name. Each setter stores its value and
 * calls refreshLook, which picks the icon and whether text, icon or both are shown. resizeEvent
 * keeps the icon at about three fifths of the shorter side.
 */
#include "SpeedButton.h"

#include "ImageList.h"
#include "StyleIcons.h"

#include <QDialog>
#include <QPointer>

#include <algorithm>

TSpeedButton::TSpeedButton(QWidget *parent, const QString &name)
    : TControl<QToolButton>(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    resize(40, 40);
    connect(this, &QToolButton::clicked, this, [this] {
        // A click may free its own button (a row's remove button rebuilds the list): the
        // handler runs from a copy, and nothing of the button is touched after it then.
        const QPointer<TSpeedButton> self(this);
        // The handler may destroy this button, and OnClick with it, so it runs from a copy.
        const TNotifyEvent click = OnClick;
        RunEvent(click, this);
        // m_modalResult and window() are read only while the button still exists after the
        // handler; a nonzero result ends the enclosing QDialog with that code.
        if (self && m_modalResult != 0) {
            if (auto *dialog = qobject_cast<QDialog *>(window()))
                dialog->done(m_modalResult);
        }
    });
    refreshLook();
}

void TSpeedButton::setStyleLookup(const QString &styleName)
{
    m_styleLookup = styleName;
    refreshLook();
}

void TSpeedButton::setImages(TImageList *images)
{
    m_images = images;
    refreshLook();
}

void TSpeedButton::setImageIndex(int index)
{
    m_imageIndex = index;
    refreshLook();
}

void TSpeedButton::setText(const QString &text)
{
    QToolButton::setText(text);
    refreshLook();
}

void TSpeedButton::setFontColor(TAlphaColor color)
{
    SetFontColor(this, color);
    refreshLook();
}

void TSpeedButton::setFontSize(double size)
{
    QFont value = font();
    SetFontSize(value, size);
    setFont(value);
}

void TSpeedButton::resizeEvent(QResizeEvent *event)
{
    TControl<QToolButton>::resizeEvent(event);
    // A 40×40 button gets 40*3/5 = 24 pixel icons; a 10×10 one would get 6 and is raised to the
    // floor of 8.
    const int side = std::max(8, std::min(width(), height()) * 3 / 5);
    setIconSize(QSize(side, side));
}

void TSpeedButton::refreshLook()
{
    QIcon picture;
    if (m_images && m_imageIndex >= 0)
        picture = m_images->Icon(m_imageIndex);
    // The style glyph is used only when the image list gives no icon, and it is drawn in the
    // current font colour, which is why setFontColor refreshes the look.
    if (picture.isNull() && !m_styleLookup.isEmpty())
        picture = StyleIcon(m_styleLookup, FontColor(this));
    setIcon(picture);
    setAutoRaise(!IsBorderedStyle(m_styleLookup));
    // With no picture the text alone shows; with a picture and no text the icon alone shows;
    // otherwise both show, side by side.
    if (picture.isNull())
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (text().isEmpty())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
