#pragma once

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// The window system's own entry for the clerk's input, as the platform hands a click or a key
// in: queued, and delivered by the event loop that serves input (a loop that excludes input
// holds it back until it ends).
class QWindowSystemInterface
{
public:
    struct AsynchronousDelivery;
    template<typename Delivery>
    static bool handleMouseEvent(QWindow *AWindow,
                                 const QPointF &ALocal,
                                 const QPointF &AGlobal,
                                 Qt::MouseButtons AState,
                                 Qt::MouseButton AButton,
                                 QEvent::Type AType,
                                 Qt::KeyboardModifiers AModifiers,
                                 Qt::MouseEventSource ASource);
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *AWindow,
                               QEvent::Type AType,
                               int AKey,
                               Qt::KeyboardModifiers AModifiers,
                               const QString &AText,
                               bool AAutorepeat,
                               ushort ACount);
};

// The clerk's click on the middle of AControl, where it shows on its screen: whatever lies over
// it there takes it.
inline void clickAsTheClerk(QWidget *AControl)
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWidget *screen = AControl->window();
    QWindow *window = screen->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint middle = AControl->rect().center();
    const QPointF local = AControl->mapTo(screen, middle);
    const QPointF global = AControl->mapToGlobal(middle);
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

// The clerk's key on AScreen, to whatever holds its focus.
inline void typeAsTheClerk(QWidget *AScreen, Qt::Key AKey, const QString &AText)
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = AScreen->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
        QWindowSystemInterface::handleKeyEvent<TQueued>(
            window, type, AKey, Qt::NoModifier, AText, false, 1);
}
