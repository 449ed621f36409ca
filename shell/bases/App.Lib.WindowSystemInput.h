#pragma once

#include <QEvent>
#include <QPointF>
#include <QString>

class QWindow;

// The window system's own entry for a click or a key, as the platform hands input in: the
// input goes through all Qt does with it (shortcuts, double clicks, the focus a press gives,
// the control under the pointer). Qt exports it as its platform interface; only the entries
// the program uses are declared here.
class QWindowSystemInterface
{
public:
    struct SynchronousDelivery;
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
    static bool handleMouseEvent(QWindow *AWindow,
                                 ulong ATimestamp,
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
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *AWindow,
                               ulong ATimestamp,
                               QEvent::Type AType,
                               int AKey,
                               Qt::KeyboardModifiers AModifiers,
                               const QString &AText,
                               bool AAutorepeat,
                               ushort ACount);
};
