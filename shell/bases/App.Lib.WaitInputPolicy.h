#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class TFormContainer;

// What the clerk gives a window while one of its steps waits: the whole policy, in one place.
//
// The rule: what he gives during a wait ends exactly where it would have ended had every reply
// come at once. So his keys and clicks are not thrown away, nor taken by the wrong control: they
// are held, as the window system hands them in, and handed in again, in the order he gave them,
// once no wait holds them any more. Qt then does with each what it always does: a Tab moves the
// focus, a click gives the focus to the control under the pointer and acts there, a Ctrl+V
// pastes, a Left moves the caret, a shortcut fires, a second press in time is a double click.
// So the same fields hold the same text, the same record is chosen and the same requests go out.
// Where that cannot be, the input is refused at the moment it is given, and the clerk sees it:
// never dropped later without a sign, never acted on twice.
//
// Each kind of wait:
// - A step waiting on the main thread under a busy sign (a lookup's read, an action's read, a
//   question's answer): keys, clicks, Tab, shortcuts and pastes given to the sign's screen are
//   held and handed in once the step has gone on. Refused at once, the busy sign shown at once:
//   a press on the control whose press began the step (a second click of the action waiting, or
//   the second press of a double click on it), on a control the wait holds disabled, and a press
//   on a control that has a press still held (it would act twice). Taken at once: a press on
//   the window's close, and what the clerk gives a layer shown since the wait began (the close's
//   own question). A window closed during the wait takes nothing of what was held for it.
// - A list load (its controls disabled while the rows come, the edit the clerk typed in having
//   lost the focus to it): what he gives the load's screen is held until the rows are in and
//   the edit has its focus back, then handed in; the window's close is taken at once.
// - A step that goes on after its wait, on the event loop, to where the clerk's next input goes
//   (a lookup's search reading its rows unseen, its window shown and focused once they are in,
//   or the record picked, or nothing found): what he gives the screen he acts in is held until
//   the step has got there, then handed in; the window's close is taken at once.
// - A step waiting under a wait overlay (a save, an action, a report): the overlay shows that
//   the window is not offered, and everything given to it goes nowhere, then as later; only the
//   close the overlay lets a click through to is taken. Where the step's window stands busy
//   under its overlay (a save's post, an action of the window), the close is taken at once and
//   ends the step as its reply comes; else once the wait has ended. A layer shown since the wait
//   began (a question the step asks) takes its input.
// - A wait inside a wait: the outermost end hands in what was held; a wait begun by input handed
//   in holds what follows it the same way. Nor is it handed in while the step still runs after its
//   wait, wherever it serves the loop without input (a read sent ahead awaited, a list's rows
//   built in slices): the clerk's "Retornar" given during a save's read is no second save inside
//   it.
// - A wait with neither sign nor overlay: Qt itself holds the clerk's input until it ends.
// Whether a step waits or not, a double click on a control a click acts on (a button, an
// action's shape) acts once: the second press of it goes, as the first one has acted.
// A message shown after input was given (a lookup that found nothing, a failure) was not known
// to the clerk as he gave it: what he gave before the message goes with it.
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
    };

    // Watches the clerk's input from now on (the first window made calls it): the press that
    // begins a wait is known by it.
    static void Watch();

    // A step's wait on the main thread begins: under the signs standing, under a wait overlay,
    // or under neither (the wait excludes input: Qt holds it).
    static void WaitBegins(std::vector<TSign> ASigns);
    static void WaitBeginsUnder(TFormContainer &AOverlay);
    static void PlainWaitBegins();
    // The wait begun last ends; AClosed: a window it waited in was closed meanwhile.
    static void WaitEnds(bool AClosed);

    // A list load disables AControls; the edit with the focus in there, if any, has its input
    // held until LoadEnds gives it the focus back.
    static void LoadBegins(QWidget &AControls);
    static void LoadEnds(QWidget &AControls);

    // AStep goes on after its wait to where the clerk's next input goes; until StepEnds, the
    // input given to the screen with the focus now is held. AClosed: the window it went on in
    // was closed meanwhile, and takes nothing of what was held. Ending a step not under way does
    // nothing.
    static void StepGoesOn(const QObject &AStep);
    static void StepEnds(const QObject *AStep, bool AClosed);

    // Input is held for a screen, or some is waiting to be handed in.
    static bool Holds();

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
