#pragma once

#include <QChar>
#include <QObject>

#include <exception>
#include <functional>

// The event properties of the controls, as the forms assign them: one handler per event, which
// code may read, keep and replace (a binding keeps the control's own handler and calls it after
// its own). The sender is the control that raised the event.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// Key is the virtual-key number for keys without a character (vkReturn, vkEscape ...) and 0 for
// a typed character, which comes in KeyChar. A handler that sets both to 0 swallows the key.
using TKeyEvent
    = std::function<void(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)>;

// The virtual-key numbers the system tests for.
constexpr int vkBack = 8;
constexpr int vkTab = 9;
constexpr int vkReturn = 13;
constexpr int vkEscape = 27;
constexpr int vkLeft = 37;
constexpr int vkUp = 38;
constexpr int vkRight = 39;
constexpr int vkDown = 40;
constexpr int vkDelete = 46;

// The virtual-key number of a Qt key, 0 when the key is a plain character.
int VirtualKeyOf(int qtKey);

// Runs an event handler from inside a Qt event. Qt does not unwind through its event loop, so a
// failure is caught here and handed to the application's exception handler. The handler is an
// event of its own (the guarded frames count again from here, this net the first of them), so a
// guard inside it is nested and hands what it lets pass on to this net, never to a Qt frame.
void RunEvent(const TNotifyEvent &event, QObject *sender);
void RunGuarded(const std::function<void()> &action);

// The guarded frames of the event under way on this thread: the nets (RunGuarded, a guard of the
// shell) that catch a handler's failures. The outermost of an event is its boundary, which
// nothing above may be unwound through; one inside it may hand a failure on to it.
//
// An event dispatch starts the count again for what runs under it (a nested event loop, a modal
// window, a control's handler called back by a Qt signal): the frames of the step that waits
// below belong to another event, with Qt's own frames in between.
class TEventDispatch
{
public:
    TEventDispatch();
    ~TEventDispatch();
    TEventDispatch(const TEventDispatch &) = delete;
    TEventDispatch &operator=(const TEventDispatch &) = delete;

private:
    int m_outer;
};

// One guarded frame for as long as it lives; Outermost tells whether it is its event's boundary.
class TGuardedFrame
{
public:
    TGuardedFrame();
    ~TGuardedFrame();
    TGuardedFrame(const TGuardedFrame &) = delete;
    TGuardedFrame &operator=(const TGuardedFrame &) = delete;
    bool Outermost() const { return m_outermost; }

private:
    bool m_outermost;
};

// The application's last net for failures caught by RunEvent/RunGuarded. The shell installs the
// one that shows the message window; until then failures are written to the log. Returns the
// handler it replaces.
using TApplicationExceptionHandler = std::function<void(std::exception_ptr failure)>;
TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler);
void HandleApplicationException(std::exception_ptr failure);
