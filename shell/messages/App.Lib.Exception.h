#pragma once

#include <QString>

#include <exception>
#include <functional>

// The end of a step whose window was closed while the step waited: no failure, nothing to show
// (no std::exception, so no handler on the way takes it for one).
struct TStepOfClosedWindow
{
};

// Shows failures that reach a window: takes off the "<Form:" title tag, turns three database
// texts of the back end into user texts, and shows the result through TAppUtils.MessageSystem.
class TDravikHandleException
{
public:
    static int Handle(const QString &message);
    // The failure's message (the system's Exception, any standard exception); the end of a
    // closed window's step shows nothing.
    static int Handle(std::exception_ptr failure);
    static QString MessageOf(std::exception_ptr failure);

    // The first thing every handler of any failure does (a catch (...) that does not throw what it
    // caught on, a failure handed on to be told): the end of a closed window's step passes on
    // untouched to the step that waited, and anything else comes back to the handler. Called in a
    // handler, or with the failure handed on; nothing for none.
    static void PassStepOfClosedWindow(std::exception_ptr failure = std::current_exception());
    static bool IsStepOfClosedWindow(std::exception_ptr failure);

    // Runs a handler and shows its failure here: no failure crosses a Qt event handler. The
    // outermost guard of an event is its boundary, and the end of a closed window's step ends
    // there, silently. A guard inside another guarded frame (a part of a step: the blank record
    // after a save, the closing of a saved order) shows its other failures as well, but lets the
    // end of a closed window's step pass on, so that nothing of the step goes on after the close.
    // An event served during a wait counts its frames anew: a guard of it never hands anything
    // through the event loop to the step that waits.
    static void Guard(const std::function<void()> &action);
    // The same for a part of a step that goes on whatever the part gives (a print after a save),
    // nested whatever its caller: the end of a closed window's step passes on and ends the whole
    // step.
    static void GuardPart(const std::function<void()> &action);
    // Makes this the application's net for failures caught in the controls' events.
    static void InstallApplicationHandler();

    struct TTagged
    {
        QString Title;
        QString Message;
    };
    // "<Form:" title ">" message: the innermost tag's title; no tag leaves the text as it came.
    static TTagged SplitTitleTag(const QString &text);
    // The user text for the back end's duplicate-key, foreign-key-on-delete and null-column
    // texts; any other text unchanged.
    static QString TranslateDatabaseText(const QString &message);

private:
    static void guard(const std::function<void()> &action, bool withinStep);
};
