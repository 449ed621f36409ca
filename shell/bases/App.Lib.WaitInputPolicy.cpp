#include "App.Lib.WaitInputPolicy.h"

#include "App.Base.Form.View.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WindowSystemInput.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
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

enum class TFate { Pass, Hold, Refuse };

// A key or a click as the window system handed it in.
struct TGiven
{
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
    // The control a press acts on.
    QPointer<QWidget> Control;
    // The messages shown as it was given (TAppUtils::MessagesShown).
    std::uint64_t MessagesBefore = 0;

    bool IsKey() const { return Type == QEvent::KeyPress || Type == QEvent::KeyRelease; }
    // Whether AEvent is this input handed in again (or what Qt makes of it: its shortcut check,
    // its double click).
    bool Is(const QEvent &AEvent) const
    {
        const auto &input = static_cast<const QInputEvent &>(AEvent);
        if (input.timestamp() != Timestamp)
            return false;
        if (IsKey())
            return (AEvent.type() == QEvent::ShortcutOverride || AEvent.type() == Type)
                && static_cast<const QKeyEvent &>(AEvent).key() == Key;
        return (AEvent.type() == Type || AEvent.type() == QEvent::MouseButtonDblClick)
            && static_cast<const QMouseEvent &>(AEvent).button() == Button;
    }
};

// One wait under way.
struct TWait
{
    std::vector<TWaitInputPolicy::TSign> Signs;
    QPointer<TFormContainer> Overlay;
};

// A list load holding the input to its screen, or a step going on after its wait (Step; its
// Controls are the screen).
struct TLoad
{
    QPointer<QWidget> Controls;
    QPointer<QWidget> Edit;
    QPointer<QWidget> Close;
    const QObject *Step = nullptr;
};

class TInputGate final : public QObject
{
public:
    static TInputGate &Instance()
    {
        static QPointer<TInputGate> gate;
        if (!gate) {
            gate = new TInputGate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(gate);
        }
        return *gate;
    }

    std::vector<TWait> Waits;
    std::vector<TLoad> Loads;
    // The control the clerk's last press acted on (null when his last input was a key), and
    // that of the press that began the waits under way.
    QPointer<QWidget> LastPressed;
    QPointer<QWidget> StartedBy;
    // The close an overlay let a click through to during a wait under it.
    QPointer<QWidget> CloseAfterWait;
    std::deque<TGiven> Held;
    // The steps serving the loop without input now (TServedWithoutInput), and whether a hand-in
    // came meanwhile: it is made once they have ended.
    int ServedWithoutInput = 0;
    bool HandInPutOff = false;

    void dropGoneLoads()
    {
        std::erase_if(Loads, [](const TLoad &ALoad) { return !ALoad.Controls; });
    }
    // What was held goes on, once nothing holds it any more (after the step that waited has
    // gone on: on the event loop).
    void handInLater()
    {
        if (m_handInPosted || (Held.empty() && !CloseAfterWait))
            return;
        m_handInPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_handInPosted = false;
            handIn();
        });
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    using QObject::QObject;

    TFate decide(QWidget &AScreen, QWidget *ATarget, bool APress, const QPointF &AGlobal);
    void handIn();
    void deliver(const TGiven &AGiven);
    bool holdsFor(const QWindow *AWindow) const
    {
        return std::any_of(Held.begin(), Held.end(), [AWindow](const TGiven &AGiven) {
            return AGiven.Window == AWindow;
        });
    }

    // The busy signs of the waits over AScreen shown at once: input given to it was refused.
    void showSignsOver(const QWidget &AScreen)
    {
        for (const TWait &wait : Waits)
            for (const TWaitInputPolicy::TSign &sign : wait.Signs)
                if (sign.Screen == &AScreen && sign.ShowAtOnce)
                    sign.ShowAtOnce();
    }

    bool m_handInPosted = false;
    // The input being handed in, passed on as it goes through Qt again.
    std::vector<const TGiven *> m_handing;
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
    std::map<int, TFate> m_pressed;
    std::map<int, TFate> m_keys;
};

TFate TInputGate::decide(QWidget &AScreen, QWidget *ATarget, bool APress, const QPointF &AGlobal)
{
    TFormContainer *top = TFormContainer::TopLayerOver(&AScreen);
    for (const TWait &wait : Waits) {
        if (!wait.Overlay || wait.Overlay->window() != &AScreen)
            continue;
        // A layer shown since the wait began: a question the step asks.
        if (top && top != wait.Overlay && lies(ATarget, top))
            return TFate::Pass;
        if (APress && top == wait.Overlay && lies(ATarget, top))
            if (QWidget *close = top->ClickThroughAt(AGlobal))
                CloseAfterWait = close;
        return TFate::Refuse;
    }
    for (const TWait &wait : Waits)
        for (const TWaitInputPolicy::TSign &sign : wait.Signs) {
            if (sign.Screen != &AScreen)
                continue;
            // The close's own question.
            if (top && top != sign.Layer && lies(ATarget, top))
                return TFate::Pass;
            if (APress && top == sign.Layer
                && (lies(ATarget, sign.Close)
                    || (top && lies(ATarget, top) && top->LetsClickThroughTo(sign.Close))))
                return TFate::Pass;
            // A step that waits under its wait overlay (a save's post, an action's): the overlay
            // shows the window is not offered, and what is given to it goes nowhere; only the
            // close it lets a click through to is taken, at once.
            if (top && top == sign.Layer && !top->FormView())
                return TFate::Refuse;
            if (!APress)
                return TFate::Hold;
            QWidget *control = clickableAt(ATarget);
            const bool held = std::any_of(
                sign.Held.begin(), sign.Held.end(), [ATarget](const QPointer<QWidget> &AHeld) {
                    return lies(ATarget, AHeld);
                });
            const bool pressedAgain = control
                && (control == StartedBy
                    || std::any_of(Held.begin(), Held.end(), [control](const TGiven &AGiven) {
                           return AGiven.Control == control;
                       }));
            if (!held && !pressedAgain)
                return TFate::Hold;
            if (sign.ShowAtOnce)
                sign.ShowAtOnce();
            return TFate::Refuse;
        }
    dropGoneLoads();
    for (const TLoad &load : Loads) {
        if (load.Controls->window() != &AScreen)
            continue;
        if (APress && lies(ATarget, load.Close))
            return TFate::Pass;
        return TFate::Hold;
    }
    // What comes after input still held waits its turn.
    return holdsFor(AScreen.windowHandle()) ? TFate::Hold : TFate::Pass;
}

bool TInputGate::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    const QEvent::Type type = AEvent->type();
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
        if (given->Is(*AEvent))
            return false;
    auto *window = static_cast<QWindow *>(AWatched);
    QWidget *screen = screenOf(window);
    if (!screen)
        return false;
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
            m_pressed[int(press.button())] = TFate::Refuse;
            showSignsOver(*screen);
            return true;
        }
    }
    if (Waits.empty() && Loads.empty() && Held.empty())
        return false;
    TFate fate = TFate::Pass;
    QWidget *control = nullptr;
    if (mouse) {
        const auto &click = static_cast<const QMouseEvent &>(*AEvent);
        const int button = int(click.button());
        if (type == QEvent::MouseButtonRelease) {
            const auto pressed = m_pressed.find(button);
            if (pressed != m_pressed.end()) {
                fate = pressed->second;
                m_pressed.erase(pressed);
            }
        } else if (type == QEvent::MouseButtonDblClick) {
            // Its press decided; handed in again, the press makes the double click again.
            const auto pressed = m_pressed.find(button);
            if (pressed != m_pressed.end() && pressed->second != TFate::Pass)
                return true;
            return false;
        } else {
            QWidget *target = screen->childAt(click.position().toPoint());
            if (!target)
                target = screen;
            fate = decide(*screen, target, true, click.globalPosition());
            control = clickableAt(target);
            m_pressed[button] = fate;
        }
    } else {
        const auto &typed = static_cast<const QKeyEvent &>(*AEvent);
        QWidget *target = screen->focusWidget() ? screen->focusWidget() : screen;
        if (type == QEvent::KeyRelease) {
            const auto pressed = m_keys.find(typed.key());
            if (pressed != m_keys.end()) {
                fate = pressed->second;
                m_keys.erase(pressed);
            }
        } else {
            fate = decide(*screen, target, false, {});
        }
        if (type == QEvent::ShortcutOverride) {
            // Taken as handled, so that no shortcut fires now; handed in, the key checks again.
            if (fate != TFate::Pass)
                AEvent->accept();
            return fate != TFate::Pass;
        }
        if (type == QEvent::KeyPress)
            m_keys[typed.key()] = fate;
    }
    if (fate != TFate::Hold)
        return fate == TFate::Refuse;
    TGiven given;
    given.Window = window;
    given.Type = type;
    given.Timestamp = static_cast<const QInputEvent *>(AEvent)->timestamp();
    given.Modifiers = static_cast<const QInputEvent *>(AEvent)->modifiers();
    if (mouse) {
        const auto &click = static_cast<const QMouseEvent &>(*AEvent);
        given.Local = click.position();
        given.Global = click.globalPosition();
        given.Buttons = click.buttons();
        given.Button = click.button();
        given.Source = click.source();
        given.Control = control;
    } else {
        const auto &typed = static_cast<const QKeyEvent &>(*AEvent);
        given.Key = typed.key();
        given.Text = typed.text();
        given.Autorepeat = typed.isAutoRepeat();
        given.Count = typed.count();
    }
    given.MessagesBefore = TAppUtils::MessagesShown();
    Held.push_back(std::move(given));
    return true;
}

void TInputGate::handIn()
{
    // A wait begun since: its end hands it in.
    if (!Waits.empty())
        return;
    // A step that serves the loop without input, under way still: once it has.
    if (ServedWithoutInput > 0) {
        HandInPutOff = true;
        return;
    }
    // The close pressed during a wait under an overlay: its window goes, and what was given to
    // it with it.
    if (const QPointer<QWidget> close = std::exchange(CloseAfterWait, nullptr)) {
        Held.clear();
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
        return;
    }
    // Each in its turn, as long as nothing holds it again.
    while (Waits.empty()) {
        while (!Held.empty() && !Held.front().Window)
            Held.pop_front();
        if (Held.empty())
            return;
        // A list load holding its screen: its end hands it in.
        dropGoneLoads();
        const TGiven &next = Held.front();
        if (std::any_of(Loads.begin(), Loads.end(), [&next](const TLoad &ALoad) {
                return ALoad.Controls->window()->windowHandle() == next.Window;
            }))
            return;
        // A message shown since: the clerk gave what follows not knowing it.
        if (next.MessagesBefore != TAppUtils::MessagesShown()) {
            Held.clear();
            return;
        }
        // A window shown over it (a dialog the step opened): once it has gone.
        QWidget *screen = screenOf(next.Window);
        const QWidget *modal = QApplication::activeModalWidget();
        if (!screen || (modal && !lies(screen, modal))) {
            QTimer::singleShot(20, this, [this] { handInLater(); });
            return;
        }
        const TGiven given = std::move(Held.front());
        Held.pop_front();
        // Should this one open a loop of its own (a window hosted over the screen), the rest go
        // on in there.
        handInLater();
        deliver(given);
    }
}

void TInputGate::deliver(const TGiven &AGiven)
{
    using TAtOnce = QWindowSystemInterface::SynchronousDelivery;
    m_handing.push_back(&AGiven);
    const auto done = qScopeGuard([this] { m_handing.pop_back(); });
    if (AGiven.IsKey())
        QWindowSystemInterface::handleKeyEvent<TAtOnce>(AGiven.Window,
                                                        AGiven.Timestamp,
                                                        AGiven.Type,
                                                        AGiven.Key,
                                                        AGiven.Modifiers,
                                                        AGiven.Text,
                                                        AGiven.Autorepeat,
                                                        AGiven.Count);
    else
        QWindowSystemInterface::handleMouseEvent<TAtOnce>(AGiven.Window,
                                                          AGiven.Timestamp,
                                                          AGiven.Local,
                                                          AGiven.Global,
                                                          AGiven.Buttons,
                                                          AGiven.Button,
                                                          AGiven.Type,
                                                          AGiven.Modifiers,
                                                          AGiven.Source);
}

} // namespace
} // namespace wait_input

using wait_input::lies;
using wait_input::TInputGate;
using wait_input::TLoad;

void TWaitInputPolicy::Watch()
{
    if (QCoreApplication::instance())
        TInputGate::Instance();
}

void TWaitInputPolicy::WaitBegins(std::vector<TSign> ASigns)
{
    TInputGate &gate = TInputGate::Instance();
    if (gate.Waits.empty())
        gate.StartedBy = gate.LastPressed;
    gate.Waits.push_back({ std::move(ASigns), nullptr });
}

void TWaitInputPolicy::WaitBeginsUnder(TFormContainer &AOverlay)
{
    TInputGate &gate = TInputGate::Instance();
    if (gate.Waits.empty())
        gate.StartedBy = gate.LastPressed;
    gate.Waits.push_back({ {}, &AOverlay });
}

void TWaitInputPolicy::PlainWaitBegins()
{
    TWaitInputPolicy::WaitBegins({});
}

void TWaitInputPolicy::WaitEnds(bool AClosed)
{
    TInputGate &gate = TInputGate::Instance();
    if (!gate.Waits.empty())
        gate.Waits.pop_back();
    // A window closed during the wait takes nothing that was given to it.
    if (AClosed)
        gate.Held.clear();
    if (gate.Waits.empty()) {
        gate.StartedBy = nullptr;
        gate.handInLater();
    }
}

void TWaitInputPolicy::LoadBegins(QWidget &AControls)
{
    TInputGate &gate = TInputGate::Instance();
    gate.dropGoneLoads();
    QWidget *focused = AControls.window()->focusWidget();
    if (!focused || !TakesTyping(*focused) || !lies(focused, &AControls))
        return;
    TLoad load { &AControls, focused, nullptr };
    if (auto *view = dynamic_cast<TFormBaseView *>(TFormBase::OwnerOf(&AControls)))
        load.Close = view->SpeedButtonClose;
    gate.Loads.push_back(std::move(load));
}

void TWaitInputPolicy::LoadEnds(QWidget &AControls)
{
    TInputGate &gate = TInputGate::Instance();
    const auto load = std::find_if(gate.Loads.begin(), gate.Loads.end(), [&](const TLoad &ALoad) {
        return !ALoad.Step && ALoad.Controls == &AControls;
    });
    if (load == gate.Loads.end())
        return;
    const QPointer<QWidget> edit = load->Edit;
    gate.Loads.erase(load);
    // The focus the load took goes back to the edit, unless something else has it now.
    if (edit && edit->isEnabled() && edit->isVisible() && !edit->window()->focusWidget()) {
        const TFormContainer *top = TFormContainer::TopLayerOver(edit->window());
        if (!top || lies(edit, top))
            edit->setFocus(Qt::OtherFocusReason);
    }
    gate.handInLater();
}

void TWaitInputPolicy::StepGoesOn(const QObject &AStep)
{
    TInputGate &gate = TInputGate::Instance();
    gate.dropGoneLoads();
    QWidget *focused = QApplication::focusWidget();
    QWidget *screen = focused ? focused->window() : QApplication::activeWindow();
    if (!screen)
        return;
    TLoad step { screen, nullptr, nullptr, &AStep };
    if (auto *view = dynamic_cast<TFormBaseView *>(TFormBase::OwnerOf(focused ? focused : screen)))
        step.Close = view->SpeedButtonClose;
    gate.Loads.push_back(std::move(step));
}

void TWaitInputPolicy::StepEnds(const QObject *AStep, bool AClosed)
{
    TInputGate &gate = TInputGate::Instance();
    const auto step
        = std::find_if(gate.Loads.begin(), gate.Loads.end(), [AStep](const TLoad &ALoad) {
              return AStep && ALoad.Step == AStep;
          });
    if (step == gate.Loads.end())
        return;
    const QWidget *screen = step->Controls;
    gate.Loads.erase(step);
    if (AClosed && screen)
        std::erase_if(gate.Held,
                      [window = screen->windowHandle()](const wait_input::TGiven &AGiven) {
                          return AGiven.Window == window;
                      });
    gate.handInLater();
}

bool TWaitInputPolicy::Holds()
{
    const TInputGate &gate = TInputGate::Instance();
    return !gate.Waits.empty() || !gate.Loads.empty() || !gate.Held.empty();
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
