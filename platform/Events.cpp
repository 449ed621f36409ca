/*
 * Runs control handlers from Qt frames so that no exception escapes into Qt's event loop, and
 * hands each caught failure to one process-wide handler that the shell can replace, or to the log
 * while none is set. A per-thread count of guarded frames marks the outermost net of each event.
 */
#include "Events.h"

#include "SysUtils.h"

#include <QtDebug>

#include <mutex>
#include <utility>

namespace {

std::mutex handlerMutex;
TApplicationExceptionHandler applicationHandler;

// The guarded frames of the event under way: a worker's steps count on their own.
thread_local int guardedFrames = 0;

} // namespace

int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Delete:
        return vkDelete;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    default:
        break;
    }
    // Function keys take consecutive numbers from 112, so F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

void RunEvent(const TNotifyEvent &event, QObject *sender)
{
    if (!event)
        return;
    RunGuarded([&] { event(sender); });
}

// Saves the outer event's count and starts this dispatch at zero; the destructor puts the saved
// count back.
TEventDispatch::TEventDispatch()
    : m_outer(std::exchange(guardedFrames, 0))
{ }

TEventDispatch::~TEventDispatch()
{
    guardedFrames = m_outer;
}

// True only for the frame that finds the count at zero, which after a TEventDispatch is the first
// frame of its event.
TGuardedFrame::TGuardedFrame()
    : m_outermost(guardedFrames++ == 0)
{ }

TGuardedFrame::~TGuardedFrame()
{
    --guardedFrames;
}

void RunGuarded(const std::function<void()> &action)
{
    // Called from a Qt frame (an event, a signal): the boundary of its own event, whatever runs
    // below it on the stack.
    const TEventDispatch event;
    // Declared after the dispatch, so it counts from zero and is outermost; destruction runs in
    // reverse, so the frame is dropped before the outer count returns.
    const TGuardedFrame frame;
    try {
        action();
    } catch (...) {
        HandleApplicationException(std::current_exception());
    }
}

TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler)
{
    std::lock_guard lock(handlerMutex);
    std::swap(applicationHandler, handler);
    return handler;
}

void HandleApplicationException(std::exception_ptr failure)
{
    if (!failure)
        return;
    TApplicationExceptionHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        // Copied under the lock and called outside it, so a handler that installs another one does
        // not deadlock on the mutex.
        handler = applicationHandler;
    }
    if (handler) {
        try {
            handler(failure);
            return;
        } catch (...) {
            // A handler that throws has its own failure logged in place of the first.
            failure = std::current_exception();
        }
    }
    qWarning().noquote() << "Unhandled failure:"
                         << ExceptionMessage(failure, QStringLiteral("Unknown failure"));
}
