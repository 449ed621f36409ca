/*
 * Builds Qt keyboard, paste, mouse and hover events and delivers each one synchronously to the
 * given widget with QApplication::sendEvent. Because of this, no window system, focus or event
 * loop is involved, and each call has taken effect by the time it returns.
 */
#include "WidgetInput.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // Key code 0 with the character as the text means the widget receives only text. One press
        // is sent per character and no release.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void pasteText(QWidget *widget, const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString before = clipboard->text();
    clipboard->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(widget, &press);
    // The earlier clipboard text is put back only after sendEvent has returned, so the paste has
    // already read the new text.
    clipboard->setText(before);
}

void pressKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void clickAt(QWidget *widget, QPoint point)
{
    const QPoint global = widget->mapToGlobal(point);
    QMouseEvent press(
        QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void hoverPointer(QWidget *widget, bool enters)
{
    if (enters) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}
