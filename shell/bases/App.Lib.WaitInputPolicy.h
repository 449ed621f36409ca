#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEvent;
class TFormContainer;

// What the clerk gives a window while one of its steps waits: the whole policy, in one place.
//
// The rule: what he gives during a wait ends exactly where it would have ended had every reply
// come at once. So his keys, his clicks and the text his input method commits (a dead key's
// accented letter) are not thrown away, nor taken by the wrong control: they are held, as they
// are handed in, and handed in again, in the order he gave them, once no wait holds them any
// more. Qt then does with each what it always does: a Tab moves the focus, a click gives the
// focus to the control under the pointer and acts there (a click goes where the control it was
// given on shows by then, as the clerk would have seen it move), a Ctrl+V pastes, a Left moves
// the caret, a shortcut fires, a second press in time is a double click (each keeps its own time
// stamp: two slow clicks stay two clicks). So the same fields hold the same text, the same
// record is chosen and the same requests go out. Where that cannot be, the input is refused at
// the moment it is given, and the clerk sees it: never dropped later without a sign, never acted
// on twice.
//
// What was held is handed in one item per turn of the event loop, behind the steps the window
// has queued for itself and behind the start of the work the item before began (a worker's
// first step, a wait overlay it shows, a list it loads): a focus the step moves on a later turn
// ("Novo" focusing the new record's first field) is where the next key lands, and a record whose
// read a click began takes what follows once it is in. Nothing is handed in while a wait of the
// main thread is under way, nor into a wait overlay: behind one, the rest waits until it goes.
// What the clerk gives meanwhile waits behind what is still to be handed in.
//
// Each kind of hold, and what ends it:
// - A step waiting on the main thread under a busy sign (a lookup's read, an action's read, a
//   question's answer): keys, clicks, Tab, shortcuts, pastes and input-method text given to the
//   sign's screen are held and handed in once the step has gone on. The newest sign over the
//   screen decides: a dialog the step hosts, waiting on its own read under its own sign, holds
//   what is given to it so. Refused at once, the busy
//   sign shown at once: a press on the control whose press began the step (a second click of the
//   action waiting, or the second press of a double click on it), on a control the wait holds
//   disabled, and a press on a control that has a press still held (it would act twice). Taken
//   at once: a press on the window's close. The hold ends with the wait; a window closed during
//   it takes nothing of what was held for it.
// - A list load (its controls disabled while the rows come, the edit the clerk typed in having
//   lost the focus to it): what he gives the load's screen is held until the rows are in and
//   the edit has its focus back, then handed in; the window's close is taken at once. The hold
//   ends with the load, or with its window (closed, freed) if the load never ends, and what was
//   held for it goes with it.
// - A step that goes on after its wait, on the event loop, to where the clerk's next input goes
//   (a lookup's search reading its rows unseen, its window shown and focused once they are in,
//   or the record picked, or nothing found): what he gives the screen he acts in is held until
//   the step has got there, then handed in; the window's close is taken at once, and a wait
//   overlay the step shows on its way takes what is given to it as any wait overlay does. The
//   hold ends with the step, or with the window he acted in or the step's own (closed, freed),
//   and what was held for it goes with it.
// - A step waiting under a wait overlay (a save, an action, a report, a record read on a
//   worker): the overlay shows that the window is not offered, and everything given to its
//   screen is refused (keys too, whatever control beneath it has the focus); only the close the
//   overlay lets a click through to is taken. Where the step's window stands busy under its
//   overlay (a save's post, an action of the window), the close is taken at once and ends the
//   step as its reply comes; else once the wait has ended. Nothing is held: nothing waits for it.
// - A wait inside a wait: the outermost end hands in what was held; a wait begun by input handed
//   in holds what follows it the same way. Nor is it handed in while the step still runs after its
//   wait, wherever it serves the loop without input (a read sent ahead awaited, a list's rows
//   built in slices): the clerk's "Retornar" given during a save's read is no second save inside
//   it.
// - Windows nested in one another: a close is the clerk's close whichever window's step waits.
//   A child window (a row's window docked in the record's, its own close hidden) and any window
//   docked as a part of another: its steps and loads hold for the window whose close is on
//   screen (TFormBase::WindowClosedOver), and that close is taken at once and ends them, as in
//   the record's own fields. A dialog a step hosts: the newest sign over its screen decides, and
//   its own close ends its step. A window that goes during a wait (closed, its step ending as
//   its reply comes) takes its signs out of every wait: one whose signs have all gone holds
//   nothing any more, so what the clerk gives after the close (a menu, another window) acts at
//   once, in the loop of the wait that is still under way; what he gave before it goes with the
//   window. A step of another window begun from that loop waits under its own sign and is not
//   ended by the first window's close (TFormBase::TNestedWait).
// - A wait with neither sign nor overlay: Qt itself holds the clerk's keys and clicks until it
//   ends; what an input method commits meanwhile is held with them.
// - A press whose own handling begins a wait (a field left, looked up as the press gives the
//   focus away): its release is held until the press has been delivered whole, so it never
//   reaches the control before its press.
// Whatever holds the input, a window, dialog, notice or question shown since the hold began
// (the close's own question, a notice the step opens, a window docked in front of the one the
// clerk acted in) takes the clerk's input at once: nothing holds it, and what was held before it
// showed goes, as with a message, as the hold ends. One the input handed in opens takes what
// follows it: a window shown while an item is handed in, or one the hand-in has begun to go into
// (input was handed in since it showed), takes what waits its turn behind, and a hold that
// begins then (a lookup the Enter handed in starts) holds the rest as given to it. A dialog the
// input handed in opens runs its modal loop inside that hand-in: what waits its turn is handed
// in there, into the dialog. A window that goes ends every hold for it, and what was held for it
// before it went goes with it; a hold found without its window is a fault (asserted in debug
// builds). Whether a step waits or not, a double click on a control a click acts on (a button, an
// action's shape) acts once: the second press of it goes, as the first one has acted.
// A message shown after input was given (a lookup that found nothing, a failure) was not known
// to the clerk as he gave it: what he gave before the message goes with it.
// While input is held for a screen, whatever has its focus takes an input method's text: a dead
// key's accented letter typed while the edit has lost the focus to a load is composed as it was
// typed, held in its place and handed in whole.
//
// Windows nest; the rule is the screen's, whatever window of it the clerk acts in:
// - A child window (a group's list and record, embedded in its parent) is part of its parent's
//   screen: a hold for either holds what is given to both, and what was held for the child goes
//   as it goes (with its parent, closed or freed).
// - A dialog, hosted in a layer over the main window (a child maximised, a step's dialog, a
//   notice) or a modal window of its own: shown since a hold began, it takes the input, and
//   the window beneath keeps nothing of it; a wait of its own step (a lookup's read in it, its
//   action's wait overlay) holds or refuses what is given to it as any wait does. Closed, it
//   gives the focus back where it found it, and what was held for it goes.
// - A window docked in front of another (a registration a lookup opens for its record, the
//   postal code's cascade of street, neighbourhood, city and state windows): a window shown, as
//   above; the one it covers takes nothing until it is in front again. A lookup's list in the
//   side area is none: it is where the lookup's step goes on to, and takes what was held for it.
// - A window closed (its close, its close timer, freed, its layer gone) ends every hold for it;
//   the window in front then takes input at once.
//
// Main thread.
class TWaitInputPolicy final
{
public:
    // A busy sign standing over a step's wait.
    struct TSign
    {
        // The screen (top-level window) it covers; the window's close; the layer on top of the
        // screen as the wait began.
        QPointer<QWidget> Screen;
        QPointer<QWidget> Close;
        QPointer<QWidget> Layer;
        // The controls the wait holds disabled.
        std::vector<QPointer<QWidget>> Held;
        // Shows the sign at once.
        std::function<void()> ShowAtOnce;
        // The window whose step waits: what is held for it goes with it.
        QPointer<QWidget> Window;
    };

    // Watches the clerk's input from now on (the first window made calls it): the press that
    // begins a wait is known by it.
    static void Watch();

    // A step's wait on the main thread begins: under the signs standing, under a wait overlay,
    // or under neither (the wait excludes input: Qt holds it).
    static void WaitBegins(std::vector<TSign> ASigns);
    static void WaitBeginsUnder(TFormContainer &AOverlay);
    static void PlainWaitBegins();
    // The wait begun last ends; AClosed: a window of its step was closed meanwhile, and takes
    // nothing of what was held before the close (what the clerk gave after it is his).
    static void WaitEnds(bool AClosed);

    // A list load disables AControls: what the clerk gives their screen is held until LoadEnds,
    // which gives the focus back to the edit that had it in there, if any.
    static void LoadBegins(QWidget &AControls);
    static void LoadEnds(QWidget &AControls);

    // AStep goes on after its wait to where the clerk's next input goes; until StepEnds, the
    // input given to the screen with the focus now is held. AClosed: the window it went on in
    // was closed meanwhile, and takes nothing of what was held. Ending a step not under way does
    // nothing.
    static void StepGoesOn(const QObject &AStep);
    static void StepEnds(const QObject *AStep, bool AClosed);

    // AWindow goes: closed (off its screen) or freed. Every hold for it ends and what was held
    // for it goes with it.
    static void WindowGoes(const QWidget &AWindow);

    // While one lives, the application delivers AEvent to AReceiver (its notify): a clerk's
    // press being delivered keeps its release from overtaking it, and nothing is handed in from
    // inside a handler still running (a step that turns the event loop as it goes).
    class TDelivery final
    {
    public:
        TDelivery(const QObject &AReceiver, const QEvent &AEvent);
        ~TDelivery();
        TDelivery(const TDelivery &) = delete;
        TDelivery &operator=(const TDelivery &) = delete;

    private:
        bool m_main = false;
        int m_button = 0;
        bool m_key = false;
        ulong m_keyTime = 0;
    };

    // While one lives, a window's own modal loop runs (a dialog, a window hosted modally): what
    // is handed in may go on in there, where a step that waits is on its way below.
    class TModalLoop final
    {
    public:
        TModalLoop();
        ~TModalLoop();
        TModalLoop(const TModalLoop &) = delete;
        TModalLoop &operator=(const TModalLoop &) = delete;
    };

    // Input is held for a screen, or some is waiting to be handed in.
    static bool Holds();
    // What the clerk types into AScreen now is taken at once: no wait, load or step holds or
    // refuses it, and nothing given before waits its turn. A dialog shown since a wait began
    // takes it; one whose own step waits does not.
    static bool TakesKeysNow(QWidget &AScreen);
    // Some input is waiting its turn to be handed in: nothing holds it any more.
    static bool HandsIn();

    // What a test watches: told of each key, press or input-method text the client does not
    // take, refused as it is given or dropped later with a sign (a message or a window shown
    // since, its window closed), with its time stamp (an input method's text: that of the key
    // being delivered as it came, 0 for none). A test that sets it removes it.
    using TRefusalObserver = std::function<void(ulong ATimestamp)>;
    static void SetRefusalObserver(TRefusalObserver AObserver);

    // While one lives, a step serves the event loop without the clerk's input (it paints, builds
    // a list's rows in slices, or waits for what ends on the loop): what is held for him is not
    // handed in meanwhile, into the middle of the step, but once the last has gone.
    class TServedWithoutInput final
    {
    public:
        TServedWithoutInput();
        ~TServedWithoutInput();
        TServedWithoutInput(const TServedWithoutInput &) = delete;
        TServedWithoutInput &operator=(const TServedWithoutInput &) = delete;
    };
};
