#pragma once

#include "App.Lib.WindowSystemInput.h"

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// The clerk's input as the platform hands a click or a key in, through the window system's own
// entry: queued, and delivered by the event loop that serves input (a loop that excludes input
// holds it back until it ends). Each is spontaneous, as a clerk's input is.

// The clerk's click on AControl (its middle, else AAt in it), where it shows on its screen:
// whatever lies over it there takes it. ATimes 2 is a double click.
inline void clickAsTheClerk(QWidget *AControl, int ATimes = 1, QPoint AAt = QPoint(-1, -1))
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWidget *screen = AControl->window();
    QWindow *window = screen->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = AAt.x() < 0 ? AControl->rect().center() : AAt;
    const QPointF local = AControl->mapTo(screen, at);
    const QPointF global = AControl->mapToGlobal(at);
    for (int time = 0; time < ATimes; ++time)
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
            QWindowSystemInterface::handleMouseEvent<TQueued>(
                window,
                local,
                global,
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                Qt::LeftButton,
                type,
                Qt::NoModifier,
                Qt::MouseEventNotSynthesized);
}

// The clerk's key on AScreen, to whatever holds its focus (AModifiers held down with it: a
// Ctrl+V pastes).
inline void typeAsTheClerk(QWidget *AScreen,
                           Qt::Key AKey,
                           const QString &AText,
                           Qt::KeyboardModifiers AModifiers = Qt::NoModifier)
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = AScreen->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
        QWindowSystemInterface::handleKeyEvent<TQueued>(
            window, type, AKey, AModifiers, AText, false, 1);
}

inline void pasteAsTheClerk(QWidget *AScreen);

// The clerk's keys for the text ATyped (letters, digits, a space, and "⏎" for Enter, "⇥" for
// Tab, "←" for Left, "\b" for Backspace, "⎘" for a Ctrl+V), on AScreen.
inline void typeTextAsTheClerk(QWidget *AScreen, const QString &ATyped)
{
    for (const QChar c : ATyped) {
        if (c == QChar(0x2398))
            pasteAsTheClerk(AScreen);
        else if (c == QChar(0x23CE))
            typeAsTheClerk(AScreen, Qt::Key_Return, QStringLiteral("\r"));
        else if (c == QChar(0x21E5))
            typeAsTheClerk(AScreen, Qt::Key_Tab, QStringLiteral("\t"));
        else if (c == QChar(u'\b'))
            typeAsTheClerk(AScreen, Qt::Key_Backspace, QStringLiteral("\b"));
        else if (c == QChar(0x2190))
            typeAsTheClerk(AScreen, Qt::Key_Left, QString());
        else if (c.isDigit())
            typeAsTheClerk(AScreen, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
        else if (c.isLetter() && c.toUpper().unicode() < 128)
            typeAsTheClerk(AScreen, Qt::Key(c.toUpper().unicode()), QString(c));
        else
            typeAsTheClerk(AScreen, Qt::Key(c.unicode()), QString(c));
    }
}

// The clerk's Ctrl+V on AScreen.
inline void pasteAsTheClerk(QWidget *AScreen)
{
    typeAsTheClerk(AScreen, Qt::Key_Control, QString(), Qt::ControlModifier);
    typeAsTheClerk(AScreen, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
}
