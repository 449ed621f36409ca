#include "App.Lib.WaitInputPolicy.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace wait_input {
namespace {

bool lies(const QWidget *AWidget, const QWidget *AIn)
{
    return AWidget && AIn && (AIn == AWidget || AIn->isAncestorOf(AWidget));
}

// The control a press on AWidget acts on: a button, a check box, a radio, a group's tab, a shape
// with a click; null for none.
QWidget *clickableAt(QWidget *AWidget)
{
    for (QWidget *widget = AWidget; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QTabBar *>(widget))
            return widget;
        if (const auto *shape = qobject_cast<const TShape *>(widget); shape && shape->OnClick)
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

QWidget *screenOf(const QWindow *AWindow)
{
    if (!AWindow)
        return nullptr;
    for (QWidget *screen : QApplication::topLevelWidgets())
        if (screen->windowHandle() == AWindow)
            return screen;
    return nullptr;
}

// A control a click acts on once (a button, a shape with a click), which a double click would
// act on twice.
bool actsOnAClick(const QWidget *AControl)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(AControl))
        return !button->isCheckable();
    return qobject_cast<const TShape *>(AControl);
}

// A wait overlay (a layer showing no window) on top of AScreen; null for none.
TFormContainer *waitOverlayOver(const QWidget *AScreen)
{
    TFormContainer *top = AScreen ? TFormContainer::TopLayerOver(AScreen) : nullptr;
    return top && !top->FormView() ? top : nullptr;
}

enum class TFate { Pass, Hold, Refuse };

// How many events the application is delivering now on this thread, one inside another; and,
// on the main thread, for each modal loop of a window running, how many it was delivering as it
// began.
thread_local int deliveries = 0;
std::vector<int> &modalLoops()
{
    static std::vector<int> loops;
    return loops;
}
// The event being delivered now came straight from the event loop of the main window or of a
// window's modal loop: no handler runs beneath it.
bool atTheLoop()
{
    return deliveries == 1 + (modalLoops().empty() ? 0 : modalLoops().back());
}

// A key, a click or an input method's text as it was given.
struct TGiven
{
    enum class TKind { Key, Click, Text } Kind = TKind::Key;
    QPointer<QWindow> Window;
    QEvent::Type Type = QEvent::None;
    ulong Timestamp = 0;
    Qt::KeyboardModifiers Modifiers;
    int Key = 0;
    QString Text;
    bool Autorepeat = false;
    ushort Count = 1;
    QPointF Local;
    QPointF Global;
    Qt::MouseButtons Buttons;
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseEventSource Source = Qt::MouseEventNotSynthesized;
    // The input method's text: what it commits, what it composes, and what it replaces.
    QString Commit;
    QString Preedit;
    QList<QInputMethodEvent::Attribute> Attributes;
    int ReplacementStart = 0;
    int ReplacementLength = 0;
    // The control a press acts on.
    QPointer<QWidget> Control;
    // A click: the widget under it as it was given, and where in it. Handed in, it goes where
    // that widget shows then (what an item handed in before it did may have moved it, as the
    // clerk saw it move had every reply come at once); gone, where the click was given.
    QPointer<QWidget> Target;
    QPointF InTarget;
    // Qt made a double click of the press as it was given.
    bool DoubleClick = false;
    // The hold it waits for; 0 once its turn to be handed in has come.
    std::uint64_t Hold = 0;
    // The window it was given for: it goes with that window. Null for none.
    QPointer<QWidget> For;
    // The messages and the windows shown as it was given.
    std::uint64_t MessagesBefore = 0;
    std::uint64_t WindowsBefore = 0;
    // The order it was given in, among all that was held.
    std::uint64_t Serial = 0;

    // Whether AEvent is this input handed in again (or what Qt makes of it: its shortcut check,
    // its double click).
    bool Is(const QEvent &AEvent) const
    {
        if (Kind == TKind::Text)
            return false;
        const auto &input = static_cast<const QInputEvent &>(AEvent);
        if (input.timestamp() != Timestamp)
            return false;
        if (Kind == TKind::Key)
            return (AEvent.type() == QEvent::ShortcutOverride || AEvent.type() == Type)
                && static_cast<const QKeyEvent &>(AEvent).key() == Key;
        return (AEvent.type() == Type || AEvent.type() == QEvent::MouseButtonDblClick)
            && static_cast<const QMouseEvent &>(AEvent).button() == Button;
    }
};

// One hold of the clerk's input.
struct THold
{
    enum class TKind { Wait, Load, Step } Kind = TKind::Wait;
    std::uint64_t Id = 0;
    // Load and step: the screen held, the window held for (the hold ends with it), the layer on
    // top of the screen as the hold began, and the window's close.
    QPointer<QWidget> Screen;
    QPointer<QWidget> Window;
    bool HadWindow = false;
    QPointer<QWidget> Layer;
    QPointer<QWidget> Close;
    // Wait: its signs, or its overlay; neither for a plain wait. A sign goes with its window
    // (WindowGoes): a wait whose signs have all gone holds nothing any more, and what was given
    // before the first went (held for that window's step) is what it ends "closed".
    std::vector<TWaitInputPolicy::TSign> Signs;
    QPointer<TFormContainer> Overlay;
    bool SignsGone = false;
    std::uint64_t ClosedAt = 0;
    // Load: the controls disabled and the edit that had the focus.
    QPointer<QWidget> Controls;
    QPointer<QWidget> Edit;
    // Step: the step going on.
    const QObject *Step = nullptr;

    bool Plain() const { return Kind == TKind::Wait && Signs.empty() && !Overlay && !SignsGone; }
    // Whether it holds the input given to AScreen.
    bool Covers(const QWidget &AScreen) const
    {
        switch (Kind) {
        case TKind::Wait:
            if (Overlay)
                return Overlay->window() == &AScreen;
            return Plain()
                || std::any_of(Signs.begin(), Signs.end(), [&AScreen](const auto &ASign) {
                       return ASign.Screen == &AScreen;
                   });
        case TKind::Load:
        case TKind::Step:
            return Screen == &AScreen;
        }
        return false;
    }
    // The window the input given to AScreen is held for.
    QWidget *For(const QWidget &AScreen) const
    {
        if (Kind != TKind::Wait)
            return Window;
        for (auto sign = Signs.rbegin(); sign != Signs.rend(); ++sign)
            if (sign->Screen == &AScreen)
                return sign->Window;
        return nullptr;
    }
    // A load or step whose window has gone (a wait ends as its step does).
    bool Gone() const
    {
        if (Kind == TKind::Wait)
            return false;
        if (!Screen || (HadWindow && !Window))
            return true;
        return Kind == TKind::Load && (!Controls || Controls->window() != Screen);
    }
};

struct TDecision
{
    TFate Fate = TFate::Pass;
    std::uint64_t Hold = 0;
    QPointer<QWidget> For;
};

// The press being delivered, and whether a wait began during its delivery.
struct TPressDelivered
{
    int Button = 0;
    bool Waited = false;
};

class TInputGate final : public QObject
{
public:
    static TInputGate &Instance()
    {
        if (!live) {
            live = new TInputGate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(live);
        }
        return *live;
    }
    // The gate once watching; null before.
    static TInputGate *Live() { return live; }

    std::vector<THold> Holds;
    // The control the clerk's last press acted on (null when his last input was a key), and
    // that of the press that began the waits under way.
    QPointer<QWidget> LastPressed;
    QPointer<QWidget> StartedBy;
    // The close an overlay let a click through to during a wait under it.
    QPointer<QWidget> CloseAfterWait;
    std::deque<TGiven> Held;
    std::vector<TPressDelivered> Delivering;
    TWaitInputPolicy::TRefusalObserver RefusalObserver;
    // The steps serving the loop without input now (TServedWithoutInput), and whether a hand-in
    // came meanwhile: it is made once they have ended.
    int ServedWithoutInput = 0;
    bool HandInPutOff = false;

    std::uint64_t Begin(THold AHold)
    {
        checkHolds();
        AHold.Id = ++m_lastHold;
        // What still waits its turn on the screens it holds waits for it now.
        for (TGiven &given : Held) {
            const QWidget *screen = screenOf(given.Window);
            if (given.Hold == 0 && screen && AHold.Covers(*screen))
                given.Hold = AHold.Id;
        }
        Holds.push_back(std::move(AHold));
        inputMethodFollows();
        return Holds.back().Id;
    }
    bool Waiting() const
    {
        return std::any_of(Holds.begin(), Holds.end(), [](const THold &AHold) {
            return AHold.Kind == THold::TKind::Wait;
        });
    }
    // The hold ends; AClosed: its window was closed, and takes nothing of what was held for it
    // (given before the close: what the clerk gave after it is his).
    void End(std::uint64_t AId, bool AClosed)
    {
        const auto hold = std::find_if(
            Holds.begin(), Holds.end(), [AId](const THold &AHold) { return AHold.Id == AId; });
        if (hold == Holds.end())
            return;
        const std::uint64_t closedAt = hold->ClosedAt;
        Holds.erase(hold);
        inputMethodFollows();
        // Ended by a step of a worker (a list's completion): what it still does (a failure it
        // tells) comes before what was held.
        if (const std::uint64_t worker = TUtils::ThreadOfStepRunning())
            EndedBy = worker;
        for (auto given = Held.begin(); given != Held.end();) {
            if (given->Hold != AId) {
                ++given;
                continue;
            }
            // A window, dialog or notice shown since it was given took the clerk's input.
            const bool closedFor = AClosed && (closedAt == 0 || given->Serial < closedAt);
            if (closedFor || given->WindowsBefore != m_windowsShown) {
                Dropped(*given);
                given = Held.erase(given);
                continue;
            }
            // An outer hold of its screen holds it on; else its turn has come.
            const QWidget *screen = screenOf(given->Window);
            given->Hold = screen ? newestOver(*screen) : 0;
            ++given;
        }
        handInLater();
    }
    void WindowGoes(const QWidget &AWindow)
    {
        // Its step's waits hold nothing for it any more: what the clerk gives from now on is for
        // the windows still there.
        for (THold &hold : Holds) {
            if (hold.Kind != THold::TKind::Wait)
                continue;
            const auto before = hold.Signs.size();
            std::erase_if(hold.Signs, [&AWindow](const TWaitInputPolicy::TSign &ASign) {
                return ASign.Window == &AWindow;
            });
            if (hold.Signs.size() == before)
                continue;
            if (hold.ClosedAt == 0)
                hold.ClosedAt = m_lastGiven + 1;
            hold.SignsGone = hold.Signs.empty();
        }
        std::vector<std::uint64_t> gone;
        for (const THold &hold : Holds)
            if (hold.Kind != THold::TKind::Wait && hold.Window == &AWindow)
                gone.push_back(hold.Id);
        for (const std::uint64_t id : gone)
            End(id, true);
        std::erase_if(Held, [this, &AWindow](const TGiven &AGiven) {
            if (AGiven.For != &AWindow)
                return false;
            Dropped(AGiven);
            return true;
        });
        Q_ASSERT(std::none_of(Holds.begin(), Holds.end(), [&AWindow](const THold &AHold) {
            return AHold.Kind != THold::TKind::Wait && AHold.Window == &AWindow;
        }));
    }
    // What was held goes on, once nothing holds it any more: one item per turn of the event
    // loop, each after what the window posted before it.
    void handInLater()
    {
        if (m_handInPosted || (Held.empty() && !CloseAfterWait))
            return;
        m_handInPosted = true;
        QCoreApplication::postEvent(this, new QEvent(handInEvent()), Qt::LowEventPriority);
    }
    void Refused(ulong ATimestamp) const
    {
        if (RefusalObserver)
            RefusalObserver(ATimestamp);
    }
    // What was held goes without being handed in: the observer is told of it as of a refusal.
    void Dropped(const TGiven &AGiven) const
    {
        if (AGiven.Type != QEvent::MouseButtonRelease && AGiven.Type != QEvent::KeyRelease)
            Refused(AGiven.Timestamp);
    }
    // The time stamp of the key being delivered now; 0 for none.
    ulong KeyTime = 0;
    // A hand-in found a handler still running beneath it.
    bool HandInBlocked = false;
    // The worker whose step ended the last hold, until it has ended.
    std::uint64_t EndedBy = 0;

protected:
    bool event(QEvent *AEvent) override
    {
        if (AEvent->type() != handInEvent())
            return QObject::event(AEvent);
        m_handInPosted = false;
        handIn();
        return true;
    }
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

public:
    // What would become of a key given to ATarget on AScreen now; asked, not given: nothing is
    // set going for it.
    TDecision Probe(QWidget &AScreen, QWidget *ATarget)
    {
        if (const TGiven *last = waitingTurn(AScreen.windowHandle()))
            return { TFate::Hold, 0, last->For };
        return decide(AScreen, ATarget, false, {});
    }

private:
    using QObject::QObject;

    static QEvent::Type handInEvent()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    TDecision decide(QWidget &AScreen, QWidget *ATarget, bool APress, const QPointF &AGlobal);
    // The input given to ATarget when a layer ATop lies on top of its screen that was not there
    // as the hold began (ALayerThen on top then); none when it is not given to such a layer.
    static std::optional<TDecision> givenToALayerShownSince(TFormContainer *ATop,
                                                            const QWidget *ALayerThen,
                                                            QWidget *ATarget,
                                                            bool APress,
                                                            const QPointF &AGlobal);
    bool filterText(QObject *AWatched, QInputMethodEvent &AEvent);
    // The platform asks whether what has the focus takes an input method's text before it
    // composes a dead key's accented letter. While the clerk's input is held for its screen (the
    // edit he typed in having lost the focus to a list's load), it does: the letter is composed
    // as he typed it, held in its place and handed in to the edit, never split into a bare dead
    // key and letter.
    static void inputMethodFollows()
    {
        if (QInputMethod *method = QGuiApplication::inputMethod())
            method->update(Qt::ImEnabled);
    }
    bool answerHeldQuery(QObject *AWatched, QInputMethodQueryEvent &AQuery)
    {
        if (AQuery.queries() != Qt::ImEnabled || !AWatched->isWidgetType()
            || (Holds.empty() && Held.empty()))
            return false;
        auto *widget = static_cast<QWidget *>(AWatched);
        if (Probe(*widget->window(), widget).Fate != TFate::Hold)
            return false;
        AQuery.setValue(Qt::ImEnabled, true);
        return true;
    }
    void hold(QEvent &AEvent, QWindow *AWindow, const TDecision &ADecision);
    void handIn();
    void deliver(const TGiven &AGiven);
    void retryShortly()
    {
        m_handInPosted = true;
        QTimer::singleShot(1, this, [this] {
            m_handInPosted = false;
            handInLater();
        });
    }
    // A press or key handed in, until its release is: the release goes with it.
    void notePressHandedIn(const TGiven &AGiven)
    {
        const std::pair<int, int> which { int(AGiven.Kind),
                                          AGiven.Kind == TGiven::TKind::Key ? AGiven.Key
                                                                            : int(AGiven.Button) };
        if (AGiven.Type == QEvent::KeyPress || AGiven.Type == QEvent::MouseButtonPress)
            m_pressesHandedIn.insert(which);
        else
            m_pressesHandedIn.erase(which);
    }
    bool handedInPress(const TGiven &AGiven) const
    {
        if (AGiven.Type != QEvent::KeyRelease && AGiven.Type != QEvent::MouseButtonRelease)
            return false;
        return m_pressesHandedIn.count(
            { int(AGiven.Kind),
              AGiven.Kind == TGiven::TKind::Key ? AGiven.Key : int(AGiven.Button) });
    }
    // The newest hold over AScreen; 0 for none.
    std::uint64_t newestOver(const QWidget &AScreen) const
    {
        for (auto hold = Holds.rbegin(); hold != Holds.rend(); ++hold)
            if (hold->Covers(AScreen))
                return hold->Id;
        return 0;
    }
    // Input given to AWindow still waits its turn to be handed in.
    const TGiven *waitingTurn(const QWindow *AWindow) const
    {
        for (auto given = Held.rbegin(); given != Held.rend(); ++given)
            if (given->Hold == 0 && given->Window == AWindow)
                return &*given;
        return nullptr;
    }
    // Every load and step ends with its window (WindowGoes): one found without it is a road that
    // does not tell the policy its window went. It is ended, with what was held for it.
    void checkHolds()
    {
        for (std::size_t index = 0; index < Holds.size();) {
            if (!Holds[index].Gone()) {
                ++index;
                continue;
            }
            qWarning("%s:%d: a hold of the clerk's input outlived its window", __FILE__, __LINE__);
            Q_ASSERT_X(
                false, "TWaitInputPolicy", "a hold of the clerk's input outlived its window");
            End(Holds[index].Id, true);
        }
    }
    // The windows and dialogs that take the clerk's input, shown: a modal window of its own, a
    // layer hosting a window, or a window docked in the main window (opened, or in front again
    // as the one before it goes). A lookup's list in the side area is where its step goes on to,
    // and takes what was held for it.
    void noteShown(QObject *AWatched)
    {
        if (!AWatched->isWidgetType())
            return;
        auto *widget = static_cast<QWidget *>(AWatched);
        const auto *layer = dynamic_cast<const TFormContainer *>(widget);
        const TApplicationZunta *application = TApplicationZunta::FindInstance();
        const bool docked = application && application->LayoutPrincipal
            && widget->parentWidget() == application->LayoutPrincipal;
        if (!(widget->isWindow() && widget->isModal()) && !(layer && layer->FormView()) && !docked)
            return;
        ++m_windowsShown;
    }

    // The busy signs of the waits over AScreen shown at once: input given to it was refused.
    void showSignsOver(const QWidget &AScreen)
    {
        for (const THold &hold : Holds)
            for (const TWaitInputPolicy::TSign &sign : hold.Signs)
                if (sign.Screen == &AScreen && sign.ShowAtOnce)
                    sign.ShowAtOnce();
    }

    static inline QPointer<TInputGate> live;
    bool m_handInPosted = false;
    std::uint64_t m_lastHold = 0;
    // The serial of the last input held.
    std::uint64_t m_lastGiven = 0;
    std::uint64_t m_windowsShown = 0;
    // The input being handed in, passed on as it goes through Qt again.
    std::vector<const TGiven *> m_handing;
    const QInputMethodEvent *m_handingText = nullptr;
    // The workers started before the last item handed in: those started since begin its work.
    std::uint64_t m_startsMark = 0;
    // The wait overlay what is still to be handed in waits behind.
    QPointer<QWidget> m_behind;
    // The presses and keys handed in whose release is still to be: (kind, button or key).
    std::set<std::pair<int, int>> m_pressesHandedIn;
    // The clerk's last press: a second one on the same control in the double-click interval is
    // a double click's.
    struct TPress
    {
        ulong Timestamp = 0;
        Qt::MouseButton Button = Qt::NoButton;
        QPointF Global;
        QPointer<QWidget> Control;
    } m_lastPress;
    // What became of the presses and keys whose release is still to come.
    std::map<int, TDecision> m_pressed;
    std::map<int, TDecision> m_keys;
};

std::optional<TDecision> TInputGate::givenToALayerShownSince(TFormContainer *ATop,
                                                             const QWidget *ALayerThen,
                                                             QWidget *ATarget,
                                                             bool APress,
                                                             const QPointF &AGlobal)
{
    if (!ATop || ATop == ALayerThen)
        return std::nullopt;
    // A window, dialog or notice shown since the hold began: it takes what is given to it.
    if (ATop->FormView())
        return lies(ATarget, ATop) ? std::optional<TDecision>(TDecision {}) : std::nullopt;
    // A wait overlay shown since (a step's own on its way, another action's): what is given to
    // its screen is refused, as to any wait overlay, but for the close it lets a click through
    // to; never held for the step beneath, nor taken by the overlay without a sign.
    if (APress && !lies(ATarget, ATop))
        return std::nullopt;
    if (APress && ATop->ClickThroughAt(AGlobal))
        return TDecision {};
    return TDecision { TFate::Refuse, 0, nullptr };
}

TDecision
TInputGate::decide(QWidget &AScreen, QWidget *ATarget, bool APress, const QPointF &AGlobal)
{
    checkHolds();
    TFormContainer *top = TFormContainer::TopLayerOver(&AScreen);
    for (auto hold = Holds.rbegin(); hold != Holds.rend(); ++hold) {
        if (!hold->Covers(AScreen))
            continue;
        const TDecision held { TFate::Hold, hold->Id, hold->For(AScreen) };
        if (hold->Kind != THold::TKind::Wait) {
            if (const auto shown
                = givenToALayerShownSince(top, hold->Layer, ATarget, APress, AGlobal))
                return *shown;
            if (APress && lies(ATarget, hold->Close))
                return {};
            return held;
        }
        if (hold->Overlay) {
            if (const auto shown
                = givenToALayerShownSince(top, hold->Overlay, ATarget, APress, AGlobal))
                return *shown;
            if (APress && top == hold->Overlay && lies(ATarget, top))
                if (QWidget *close = top->ClickThroughAt(AGlobal))
                    CloseAfterWait = close;
            return { TFate::Refuse, 0, nullptr };
        }
        if (hold->Plain())
            return held;
        // The newest sign over the screen decides: a dialog the standing step hosts, waiting on
        // its own read under its own sign, holds what the clerk gives it as any step does.
        for (auto signs = hold->Signs.rbegin(); signs != hold->Signs.rend(); ++signs) {
            const TWaitInputPolicy::TSign &sign = *signs;
            if (sign.Screen != &AScreen)
                continue;
            // The close's own question, a notice or a wait overlay the step opens.
            if (const auto shown
                = givenToALayerShownSince(top, sign.Layer, ATarget, APress, AGlobal))
                return *shown;
            // The window's close, or the close its overlay lets a click through to where the
            // click is.
            if (APress && top == sign.Layer
                && (lies(ATarget, sign.Close)
                    || (top && lies(ATarget, top) && sign.Close
                        && top->ClickThroughAt(AGlobal) == sign.Close)))
                return {};
            // A step that waits under its wait overlay (a save's post, an action's): the overlay
            // shows the window is not offered, and what is given to it goes nowhere; only the
            // close it lets a click through to is taken, at once.
            if (top && top == sign.Layer && !top->FormView())
                return { TFate::Refuse, 0, nullptr };
            if (!APress)
                return held;
            QWidget *control = clickableAt(ATarget);
            const bool disabled = std::any_of(
                sign.Held.begin(), sign.Held.end(), [ATarget](const QPointer<QWidget> &AHeld) {
                    return lies(ATarget, AHeld);
                });
            const bool pressedAgain = control
                && (control == StartedBy
                    || std::any_of(Held.begin(), Held.end(), [control](const TGiven &AGiven) {
                           return AGiven.Control == control;
                       }));
            if (!disabled && !pressedAgain)
                return held;
            if (sign.ShowAtOnce)
                sign.ShowAtOnce();
            return { TFate::Refuse, 0, nullptr };
        }
        return held;
    }
    // A wait overlay a step shows without a wait of the main thread (a record read on a worker):
    // what is given to its screen is refused, keys to a control beneath it too, but for the close
    // it lets a click through to.
    if (TFormContainer *overlay = waitOverlayOver(&AScreen);
        overlay && (!APress || lies(ATarget, overlay))) {
        if (APress && overlay->ClickThroughAt(AGlobal))
            return {};
        return { TFate::Refuse, 0, nullptr };
    }
    // What comes after input still waiting its turn waits too.
    if (const TGiven *last = waitingTurn(AScreen.windowHandle())) {
        handInLater();
        return { TFate::Hold, 0, last->For };
    }
    return {};
}

void TInputGate::hold(QEvent &AEvent, QWindow *AWindow, const TDecision &ADecision)
{
    TGiven given;
    given.Serial = ++m_lastGiven;
    given.Window = AWindow;
    given.Type = AEvent.type();
    given.Hold = ADecision.Hold;
    given.For = ADecision.For;
    given.MessagesBefore = TAppUtils::MessagesShown();
    given.WindowsBefore = m_windowsShown;
    if (AEvent.type() == QEvent::InputMethod) {
        const auto &text = static_cast<const QInputMethodEvent &>(AEvent);
        given.Kind = TGiven::TKind::Text;
        given.Timestamp = KeyTime;
        given.Commit = text.commitString();
        given.Preedit = text.preeditString();
        given.Attributes = text.attributes();
        given.ReplacementStart = text.replacementStart();
        given.ReplacementLength = text.replacementLength();
        Held.push_back(std::move(given));
        return;
    }
    const auto &input = static_cast<const QInputEvent &>(AEvent);
    given.Timestamp = input.timestamp();
    given.Modifiers = input.modifiers();
    if (AEvent.type() == QEvent::KeyPress || AEvent.type() == QEvent::KeyRelease) {
        const auto &typed = static_cast<const QKeyEvent &>(AEvent);
        given.Kind = TGiven::TKind::Key;
        given.Key = typed.key();
        given.Text = typed.text();
        given.Autorepeat = typed.isAutoRepeat();
        given.Count = typed.count();
    } else {
        const auto &click = static_cast<const QMouseEvent &>(AEvent);
        given.Kind = TGiven::TKind::Click;
        given.Local = click.position();
        given.Global = click.globalPosition();
        given.Buttons = click.buttons();
        given.Button = click.button();
        given.Source = click.source();
        if (QWidget *screen = screenOf(AWindow))
            if (QWidget *target = screen->childAt(click.position().toPoint())) {
                given.Control = clickableAt(target);
                given.Target = target;
                given.InTarget = target->mapFrom(screen, click.position());
            }
    }
    Held.push_back(std::move(given));
}

bool TInputGate::filterText(QObject *AWatched, QInputMethodEvent &AEvent)
{
    if (&AEvent == m_handingText || !AWatched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(AWatched);
    LastPressed = nullptr;
    QWidget *screen = widget->window();
    if (Holds.empty() && Held.empty() && !waitOverlayOver(screen))
        return false;
    const TDecision decision = decide(*screen, widget, false, {});
    if (decision.Fate == TFate::Pass)
        return false;
    if (decision.Fate == TFate::Refuse) {
        Refused(KeyTime);
        return true;
    }
    hold(AEvent, screen->windowHandle(), decision);
    return true;
}

bool TInputGate::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    const QEvent::Type type = AEvent->type();
    if (type == QEvent::Show) {
        noteShown(AWatched);
        return false;
    }
    if (type == QEvent::Hide && m_behind == AWatched) {
        m_behind = nullptr;
        handInLater();
        return false;
    }
    if (type == QEvent::InputMethod)
        return filterText(AWatched, static_cast<QInputMethodEvent &>(*AEvent));
    if (type == QEvent::InputMethodQuery)
        return answerHeldQuery(AWatched, static_cast<QInputMethodQueryEvent &>(*AEvent));
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease
        || type == QEvent::ShortcutOverride;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
    if ((!key && !mouse) || !AEvent->spontaneous())
        return false;
    // The control the clerk acts on with his input, to tell the press that begins a wait.
    if (AWatched->isWidgetType()) {
        if (type == QEvent::KeyPress)
            LastPressed = nullptr;
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            LastPressed = clickableAt(static_cast<QWidget *>(AWatched));
        return false;
    }
    if (!AWatched->isWindowType())
        return false;
    for (const TGiven *given : m_handing)
        if (given->Is(*AEvent)) {
            // Handed in again, a press Qt takes for a double click with itself as it was given
            // is the single press it was.
            return type == QEvent::MouseButtonDblClick && !given->DoubleClick;
        }
    auto *window = static_cast<QWindow *>(AWatched);
    QWidget *screen = screenOf(window);
    if (!screen)
        return false;
    const auto *input = static_cast<const QInputEvent *>(AEvent);
    if (type == QEvent::MouseButtonPress) {
        // A double click on a control a click acts on acts once: its second press goes.
        const auto &press = static_cast<const QMouseEvent &>(*AEvent);
        QWidget *target = screen->childAt(press.position().toPoint());
        QWidget *control = clickableAt(target ? target : screen);
        const TPress last = std::exchange(
            m_lastPress, { press.timestamp(), press.button(), press.globalPosition(), control });
        const QStyleHints *hints = QGuiApplication::styleHints();
        if (control && control == last.Control && press.button() == last.Button
            && press.timestamp() - last.Timestamp < ulong(hints->mouseDoubleClickInterval())
            && (press.globalPosition() - last.Global).manhattanLength()
                <= hints->mouseDoubleClickDistance()
            && actsOnAClick(control)) {
            m_lastPress = {};
            m_pressed[int(press.button())] = { TFate::Refuse, 0, nullptr };
            showSignsOver(*screen);
            Refused(press.timestamp());
            return true;
        }
    }
    // A press taken now on a control not offered (disabled, plainly greyed): Qt takes it
    // nowhere, and the observer is told of it as of a refusal.
    const auto notOffered = [&] {
        if (type != QEvent::MouseButtonPress)
            return;
        const auto &press = static_cast<const QMouseEvent &>(*AEvent);
        if (const QWidget *target = screen->childAt(press.position().toPoint());
            target && !target->isEnabled())
            Refused(press.timestamp());
    };
    const bool waitedPress
        = std::any_of(Delivering.begin(), Delivering.end(), [](const TPressDelivered &APress) {
              return APress.Waited;
          });
    if (Holds.empty() && Held.empty() && !waitedPress && !waitOverlayOver(screen)) {
        notOffered();
        return false;
    }
    TDecision decision;
    if (mouse) {
        const auto &click = static_cast<const QMouseEvent &>(*AEvent);
        const int button = int(click.button());
        if (type == QEvent::MouseButtonRelease) {
            const auto pressed = m_pressed.find(button);
            if (pressed != m_pressed.end()) {
                decision = pressed->second;
                m_pressed.erase(pressed);
            }
            // A press whose delivery began a wait: its release waits until it has been
            // delivered whole.
            const auto delivering = std::find_if(
                Delivering.begin(), Delivering.end(), [button](const TPressDelivered &APress) {
                    return APress.Button == button;
                });
            if (decision.Fate == TFate::Pass && delivering != Delivering.end()
                && delivering->Waited) {
                const std::uint64_t holder = newestOver(*screen);
                decision = { TFate::Hold, holder, nullptr };
                for (const THold &hold : Holds)
                    if (hold.Id == holder)
                        decision.For = hold.For(*screen);
            }
        } else if (type == QEvent::MouseButtonDblClick) {
            // Its press decided: held, the double click is made again as the press is handed in.
            const auto pressed = m_pressed.find(button);
            if (pressed == m_pressed.end() || pressed->second.Fate == TFate::Pass)
                return false;
            if (pressed->second.Fate == TFate::Hold && !Held.empty()
                && Held.back().Kind == TGiven::TKind::Click
                && Held.back().Type == QEvent::MouseButtonPress
                && Held.back().Timestamp == click.timestamp())
                Held.back().DoubleClick = true;
            return true;
        } else {
            QWidget *target = screen->childAt(click.position().toPoint());
            decision = decide(*screen, target ? target : screen, true, click.globalPosition());
            m_pressed[button] = decision;
        }
    } else {
        const auto &typed = static_cast<const QKeyEvent &>(*AEvent);
        QWidget *target = screen->focusWidget() ? screen->focusWidget() : screen;
        if (type == QEvent::KeyRelease) {
            const auto pressed = m_keys.find(typed.key());
            if (pressed != m_keys.end()) {
                decision = pressed->second;
                m_keys.erase(pressed);
            }
        } else {
            decision = decide(*screen, target, false, {});
        }
        if (type == QEvent::ShortcutOverride) {
            // Taken as handled, so that no shortcut fires now; handed in, the key checks again.
            if (decision.Fate != TFate::Pass)
                AEvent->accept();
            return decision.Fate != TFate::Pass;
        }
        if (type == QEvent::KeyPress)
            m_keys[typed.key()] = decision;
    }
    if (decision.Fate == TFate::Pass) {
        notOffered();
        return false;
    }
    if (decision.Fate == TFate::Refuse) {
        if (type != QEvent::MouseButtonRelease && type != QEvent::KeyRelease)
            Refused(input->timestamp());
        return true;
    }
    hold(*AEvent, window, decision);
    return true;
}

void TInputGate::handIn()
{
    checkHolds();
    // A wait under way: its end hands in.
    if (Waiting())
        return;
    // A step that serves the loop without input, under way still: once it has.
    if (ServedWithoutInput > 0) {
        HandInPutOff = true;
        return;
    }
    // A handler still runs beneath (a step that turns the event loop as it goes, building a
    // list or awaiting a read): once it has returned (TDelivery).
    if (!atTheLoop()) {
        HandInBlocked = true;
        return;
    }
    // The close pressed during a wait under an overlay: its window goes, and what was given to
    // it with it.
    if (const QPointer<QWidget> close = std::exchange(CloseAfterWait, nullptr)) {
        if (close->isEnabled() && close->isVisible()) {
            const QPointF at = close->rect().center();
            const QPointF global = close->mapToGlobal(at);
            QMouseEvent press(QEvent::MouseButtonPress,
                              at,
                              global,
                              Qt::LeftButton,
                              Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(close, &press);
            QMouseEvent release(QEvent::MouseButtonRelease,
                                at,
                                global,
                                Qt::LeftButton,
                                Qt::NoButton,
                                Qt::NoModifier);
            if (close)
                QCoreApplication::sendEvent(close, &release);
        }
        handInLater();
        return;
    }
    // The worker whose step ended the hold has yet to end (it may yet tell a failure): after it.
    if (TUtils::ThreadRuns(EndedBy)) {
        retryShortly();
        return;
    }
    EndedBy = 0;
    // A message shown since it was given: the clerk gave it not knowing the message. The
    // release of a press handed in before it goes on, as the press has.
    std::erase_if(Held, [this](const TGiven &AGiven) {
        if (AGiven.Window && AGiven.MessagesBefore == TAppUtils::MessagesShown())
            return false;
        if (AGiven.Window && handedInPress(AGiven))
            return false;
        Dropped(AGiven);
        return true;
    });
    const auto next = std::find_if(
        Held.begin(), Held.end(), [](const TGiven &AGiven) { return AGiven.Hold == 0; });
    if (next == Held.end())
        return;
    // A release whose press is still being delivered: once the press has been (TDelivery).
    if (next->Kind == TGiven::TKind::Click && next->Type == QEvent::MouseButtonRelease
        && std::any_of(
            Delivering.begin(), Delivering.end(), [&next](const TPressDelivered &APress) {
                return APress.Button == int(next->Button);
            }))
        return;
    // The work the item before began has yet to take its first step (a worker's, on the main
    // thread): after it.
    if (TUtils::ThreadsStartingSince(m_startsMark)) {
        retryShortly();
        return;
    }
    // Behind a wait overlay (a record read, an action): once it has gone.
    if (QWidget *overlay = waitOverlayOver(screenOf(next->Window))) {
        if (m_behind != overlay) {
            m_behind = overlay;
            connect(overlay, &QObject::destroyed, this, [this] { handInLater(); });
        }
        return;
    }
    // A layer gone is yet to give the focus back where it found it: after it, so that a key goes
    // where the clerk's focus is.
    if (TFormContainer::GivesFocusBack()) {
        handInLater();
        return;
    }
    const TGiven given = std::move(*next);
    Held.erase(next);
    // What waits its turn behind it goes where this goes: into the screen as it is now, the
    // windows shown since it was given included. A hold that begins as it is handed in holds
    // the rest as given there.
    for (TGiven &waiting : Held)
        if (waiting.Hold == 0)
            waiting.WindowsBefore = m_windowsShown;
    m_startsMark = TUtils::ThreadsStarted();
    notePressHandedIn(given);
    deliver(given);
    handInLater();
}

void TInputGate::deliver(const TGiven &AGiven)
{
    using TAtOnce = QWindowSystemInterface::SynchronousDelivery;
    // Keys and text go where the clerk's keyboard goes now: to a window that has come up over
    // his screen and blocks it, rather than to the screen beneath.
    QWindow *window = AGiven.Window;
    if (AGiven.Kind != TGiven::TKind::Click) {
        QWindow *blocking = nullptr;
        if (QGuiApplicationPrivate::instance()->isWindowBlocked(window, &blocking) && blocking)
            window = blocking;
    }
    if (AGiven.Kind == TGiven::TKind::Text) {
        QWidget *screen = screenOf(window);
        QWidget *focus = screen ? screen->focusWidget() : nullptr;
        if (!focus)
            return;
        QInputMethodEvent text(AGiven.Preedit, AGiven.Attributes);
        text.setCommitString(AGiven.Commit, AGiven.ReplacementStart, AGiven.ReplacementLength);
        m_handingText = &text;
        const auto done = qScopeGuard([this] { m_handingText = nullptr; });
        QCoreApplication::sendEvent(focus, &text);
        return;
    }
    m_handing.push_back(&AGiven);
    const auto done = qScopeGuard([this] { m_handing.pop_back(); });
    if (AGiven.Kind == TGiven::TKind::Key) {
        QWindowSystemInterface::handleKeyEvent<TAtOnce>(window,
                                                        AGiven.Timestamp,
                                                        AGiven.Type,
                                                        AGiven.Key,
                                                        AGiven.Modifiers,
                                                        AGiven.Text,
                                                        AGiven.Autorepeat,
                                                        AGiven.Count);
        return;
    }
    // Qt saw the press as it was given: handed in with its own time, it would take it for the
    // second press of a double click. It is one only if it was one.
    if (AGiven.Type == QEvent::MouseButtonPress && !AGiven.DoubleClick)
        QGuiApplicationPrivate::mousePressButton = Qt::NoButton;
    QPointF local = AGiven.Local;
    QPointF global = AGiven.Global;
    if (QWidget *screen = screenOf(window); screen && AGiven.Target && AGiven.Target->isVisible()
        && AGiven.Target->window() == screen) {
        local = AGiven.Target->mapTo(screen, AGiven.InTarget);
        global = AGiven.Target->mapToGlobal(AGiven.InTarget);
    }
    QWindowSystemInterface::handleMouseEvent<TAtOnce>(window,
                                                      AGiven.Timestamp,
                                                      local,
                                                      global,
                                                      AGiven.Buttons,
                                                      AGiven.Button,
                                                      AGiven.Type,
                                                      AGiven.Modifiers,
                                                      AGiven.Source);
}

} // namespace
} // namespace wait_input

using wait_input::lies;
using wait_input::THold;
using wait_input::TInputGate;

void TWaitInputPolicy::Watch()
{
    if (QCoreApplication::instance())
        TInputGate::Instance();
}

void TWaitInputPolicy::WaitBegins(std::vector<TSign> ASigns)
{
    TInputGate &gate = TInputGate::Instance();
    if (!gate.Waiting())
        gate.StartedBy = gate.LastPressed;
    for (wait_input::TPressDelivered &press : gate.Delivering)
        press.Waited = true;
    THold wait;
    wait.Signs = std::move(ASigns);
    gate.Begin(std::move(wait));
}

void TWaitInputPolicy::WaitBeginsUnder(TFormContainer &AOverlay)
{
    TInputGate &gate = TInputGate::Instance();
    if (!gate.Waiting())
        gate.StartedBy = gate.LastPressed;
    for (wait_input::TPressDelivered &press : gate.Delivering)
        press.Waited = true;
    THold wait;
    wait.Overlay = &AOverlay;
    gate.Begin(std::move(wait));
}

void TWaitInputPolicy::PlainWaitBegins()
{
    TWaitInputPolicy::WaitBegins({});
}

void TWaitInputPolicy::WaitEnds(bool AClosed)
{
    TInputGate &gate = TInputGate::Instance();
    const auto wait = std::find_if(gate.Holds.rbegin(), gate.Holds.rend(), [](const THold &AHold) {
        return AHold.Kind == THold::TKind::Wait;
    });
    if (wait != gate.Holds.rend())
        gate.End(wait->Id, AClosed);
    if (!gate.Waiting()) {
        gate.StartedBy = nullptr;
        gate.handInLater();
    }
}

void TWaitInputPolicy::LoadBegins(QWidget &AControls)
{
    TInputGate &gate = TInputGate::Instance();
    QWidget *focused = AControls.window()->focusWidget();
    THold load;
    load.Kind = THold::TKind::Load;
    load.Screen = AControls.window();
    // A child window's load: the close on screen is that of the window it is docked in.
    load.Window = TFormBase::WindowClosedOver(&AControls);
    load.HadWindow = load.Window;
    load.Layer = TFormContainer::TopLayerOver(load.Screen);
    load.Controls = &AControls;
    if (focused && TakesTyping(*focused) && lies(focused, &AControls))
        load.Edit = focused;
    if (auto *view = dynamic_cast<TFormBaseView *>(load.Window.data()))
        load.Close = view->SpeedButtonClose;
    gate.Begin(std::move(load));
}

void TWaitInputPolicy::LoadEnds(QWidget &AControls)
{
    TInputGate &gate = TInputGate::Instance();
    const auto load = std::find_if(gate.Holds.begin(), gate.Holds.end(), [&](const THold &AHold) {
        return AHold.Kind == THold::TKind::Load && AHold.Controls == &AControls;
    });
    if (load == gate.Holds.end())
        return;
    const QPointer<QWidget> edit = load->Edit;
    const std::uint64_t id = load->Id;
    // The focus the load took goes back to the edit, unless something else has it now.
    if (edit && edit->isEnabled() && edit->isVisible() && !edit->window()->focusWidget()) {
        const TFormContainer *top = TFormContainer::TopLayerOver(edit->window());
        if (!top || lies(edit, top))
            edit->setFocus(Qt::OtherFocusReason);
    }
    gate.End(id, false);
}

void TWaitInputPolicy::StepGoesOn(const QObject &AStep)
{
    TInputGate &gate = TInputGate::Instance();
    QWidget *focused = QApplication::focusWidget();
    QWidget *screen = focused ? focused->window() : QApplication::activeWindow();
    if (!screen)
        return;
    THold step;
    step.Kind = THold::TKind::Step;
    step.Screen = screen;
    // A step in a child window (its lookup searched by text): the close on screen is that of the
    // window it is docked in.
    step.Window = TFormBase::WindowClosedOver(focused ? focused : screen);
    step.HadWindow = step.Window;
    step.Layer = TFormContainer::TopLayerOver(screen);
    step.Step = &AStep;
    if (auto *view = dynamic_cast<TFormBaseView *>(step.Window.data()))
        step.Close = view->SpeedButtonClose;
    gate.Begin(std::move(step));
}

void TWaitInputPolicy::StepEnds(const QObject *AStep, bool AClosed)
{
    TInputGate *gate = TInputGate::Live();
    if (!gate || !AStep)
        return;
    const auto step
        = std::find_if(gate->Holds.begin(), gate->Holds.end(), [AStep](const THold &AHold) {
              return AHold.Kind == THold::TKind::Step && AHold.Step == AStep;
          });
    if (step != gate->Holds.end())
        gate->End(step->Id, AClosed);
}

void TWaitInputPolicy::WindowGoes(const QWidget &AWindow)
{
    if (TInputGate *gate = TInputGate::Live())
        gate->WindowGoes(AWindow);
}

TWaitInputPolicy::TDelivery::TDelivery(const QObject &AReceiver, const QEvent &AEvent)
{
    ++wait_input::deliveries;
    TInputGate *gate = TInputGate::Live();
    m_main = gate && QThread::currentThread() == gate->thread();
    if (!m_main || !AEvent.spontaneous() || !AReceiver.isWindowType())
        return;
    if (AEvent.type() == QEvent::KeyPress) {
        // What an input method commits as it takes this key comes at its time.
        m_key = true;
        m_keyTime
            = std::exchange(gate->KeyTime, static_cast<const QKeyEvent &>(AEvent).timestamp());
        return;
    }
    if (AEvent.type() != QEvent::MouseButtonPress)
        return;
    m_button = int(static_cast<const QMouseEvent &>(AEvent).button());
    gate->Delivering.push_back({ m_button, false });
}

TWaitInputPolicy::TDelivery::~TDelivery()
{
    --wait_input::deliveries;
    TInputGate *gate = m_main ? TInputGate::Live() : nullptr;
    if (!gate)
        return;
    if (m_key)
        gate->KeyTime = m_keyTime;
    // Back at the loop: what a handler running beneath held back goes on.
    const std::vector<int> &loops = wait_input::modalLoops();
    if (gate->HandInBlocked && wait_input::deliveries <= (loops.empty() ? 0 : loops.back())) {
        gate->HandInBlocked = false;
        gate->handInLater();
    }
    if (m_button == 0)
        return;
    const auto press
        = std::find_if(gate->Delivering.rbegin(),
                       gate->Delivering.rend(),
                       [this](const auto &ADelivered) { return ADelivered.Button == m_button; });
    if (press != gate->Delivering.rend())
        gate->Delivering.erase(std::next(press).base());
    gate->handInLater();
}

TWaitInputPolicy::TModalLoop::TModalLoop()
{
    wait_input::modalLoops().push_back(wait_input::deliveries);
    // A dialog the input handed in opens runs its loop inside that hand-in, before the hand-in
    // posts its next turn: what waits its turn behind it is handed in here, into the dialog.
    if (TInputGate *gate = TInputGate::Live())
        gate->handInLater();
}

TWaitInputPolicy::TModalLoop::~TModalLoop()
{
    wait_input::modalLoops().pop_back();
    // What waited for the loop beneath it goes on there.
    if (TInputGate *gate = TInputGate::Live(); gate && gate->HandInBlocked) {
        gate->HandInBlocked = false;
        gate->handInLater();
    }
}

bool TWaitInputPolicy::Holds()
{
    const TInputGate *gate = TInputGate::Live();
    return gate && (!gate->Holds.empty() || !gate->Held.empty());
}

bool TWaitInputPolicy::TakesKeysNow(QWidget &AScreen)
{
    TInputGate *gate = TInputGate::Live();
    if (!gate)
        return true;
    QWidget *focus = AScreen.focusWidget();
    return gate->Probe(AScreen, focus ? focus : &AScreen).Fate == wait_input::TFate::Pass;
}

bool TWaitInputPolicy::HandsIn()
{
    const TInputGate *gate = TInputGate::Live();
    return gate
        && (gate->CloseAfterWait
            || std::any_of(gate->Held.begin(), gate->Held.end(), [](const auto &AGiven) {
                   return AGiven.Hold == 0;
               }));
}

void TWaitInputPolicy::SetRefusalObserver(TRefusalObserver AObserver)
{
    TInputGate::Instance().RefusalObserver = std::move(AObserver);
}

TWaitInputPolicy::TServedWithoutInput::TServedWithoutInput()
{
    ++TInputGate::Instance().ServedWithoutInput;
}

TWaitInputPolicy::TServedWithoutInput::~TServedWithoutInput()
{
    TInputGate &gate = TInputGate::Instance();
    if (--gate.ServedWithoutInput == 0 && std::exchange(gate.HandInPutOff, false))
        gate.handInLater();
}
