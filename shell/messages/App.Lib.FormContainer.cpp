#include "App.Lib.FormContainer.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"

#include "Align.h"
#include "Control.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QWheelEvent>

#include <utility>

namespace {

// The layers lying over a window, the last shown on top.
QList<QPointer<TFormContainer>> &layers()
{
    static QList<QPointer<TFormContainer>> list;
    return list;
}

// While a layer lies over a window, input to the controls beneath it goes nowhere: the pointer
// cannot reach them anyway, but the keyboard focus may still be there.
class TLayerInputBlocker final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!IsUserInput(*event) || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const TFormContainer *top = nullptr;
        const auto &list = layers();
        for (auto layer = list.crbegin(); layer != list.crend(); ++layer) {
            if (*layer && (*layer)->window() == widget->window()) {
                top = *layer;
                break;
            }
        }
        if (!top || top == widget || top->isAncestorOf(widget))
            return false;
        // The click the layer passes on to the control beneath it that it lets through (the
        // close button of a window whose record is read, in the same main window).
        if (IsClick(*event) && top->LetsClickThroughTo(widget))
            return false;
        // Taken as handled, so that no shortcut of the window beneath fires either.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }
};

} // namespace

bool IsUserInput(const QEvent &AEvent)
{
    switch (AEvent.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool IsClick(const QEvent &AEvent)
{
    switch (AEvent.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

bool TakesTyping(const QWidget &AControl)
{
    const QWidget *parent = AControl.parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(&AControl))
        return !edit->isReadOnly();
    if (const auto *box = qobject_cast<const QAbstractSpinBox *>(&AControl))
        return !box->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(&AControl))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(&AControl))
        return !text->isReadOnly();
    return false;
}

namespace {

// The focus-backs still to run.
int focusBacksPending = 0;

// Gives the focus back to a control once the turn a layer went in has run its course (behind
// what the step posted for itself then: a focus it moves on a later turn), unless a step has
// moved it meanwhile (from where the layer's going left it) or a layer lies over it.
class TFocusBack final : public QObject
{
public:
    explicit TFocusBack(QWidget &AControl)
        : QObject(AControl.window())
        , m_control(&AControl)
        , m_left(AControl.window()->focusWidget())
    {
        ++focusBacksPending;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    ~TFocusBack() override { ran(); }
    TFocusBack(const TFocusBack &) = delete;
    TFocusBack &operator=(const TFocusBack &) = delete;

protected:
    bool event(QEvent *AEvent) override
    {
        if (AEvent->type() != QEvent::User)
            return QObject::event(AEvent);
        ran();
        deleteLater();
        QWidget *window = m_control ? m_control->window() : nullptr;
        // Beneath a layer that lies over it now, the control takes no focus; one the layer on top
        // holds (a dialog hosted there, a wait overlay over it gone) takes it back.
        const TFormContainer *top = window ? TFormContainer::TopLayerOver(window) : nullptr;
        if (window && window->focusWidget() == m_left
            && (!top || top == m_control || top->isAncestorOf(m_control)))
            if (QWidget *control = takesFocus(m_control))
                control->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    // The control, or, disabled or hidden since (a record shown only to be seen), the next one
    // that takes the focus, where the focus would have gone from it then.
    static QWidget *takesFocus(QWidget *AControl)
    {
        if (AControl->isEnabled() && AControl->isVisible())
            return AControl;
        for (QWidget *next = AControl->nextInFocusChain(); next && next != AControl;
             next = next->nextInFocusChain())
            if (next->window() == AControl->window() && next->isEnabled() && next->isVisible()
                && (next->focusPolicy() & Qt::TabFocus))
                return next;
        return nullptr;
    }

    void ran()
    {
        if (!std::exchange(m_ran, true))
            --focusBacksPending;
    }

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_left;
    bool m_ran = false;
};

std::unique_ptr<TLayerInputBlocker> &blocker()
{
    static std::unique_ptr<TLayerInputBlocker> instance;
    return instance;
}

void addLayer(TFormContainer *layer)
{
    layers().append(layer);
    if (!blocker() && QCoreApplication::instance()) {
        blocker() = std::make_unique<TLayerInputBlocker>();
        QCoreApplication::instance()->installEventFilter(blocker().get());
    }
}

void removeLayer(TFormContainer *layer)
{
    layers().removeAll(layer);
    layers().removeAll(nullptr);
    if (layers().isEmpty() && blocker()) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(blocker().get());
        blocker().reset();
    }
}

QRect workArea()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 640, 480);
}

} // namespace

namespace {

// The wait overlays on screen, in the order they were shown.
QList<QPointer<TFormContainer>> &formContainerWaitOverlays()
{
    static QList<QPointer<TFormContainer>> overlays;
    return overlays;
}

} // namespace

std::unique_ptr<TFormContainer> TFormContainer::New()
{
    std::unique_ptr<TFormContainer> container(new TFormContainer());
    container->FormCreate();
    return container;
}

TFormContainer::TFormContainer()
    : TFormBase(QStringLiteral("TFormContainer"))
{
    setWindowTitle(QString());
    setFocusPolicy(Qt::StrongFocus);
    InstallAlignLayout(this);

    RectanglePrincipal = new TRectangle(this, QStringLiteral("RectanglePrincipal"));
    RectanglePrincipal->setAlign(TAlignLayout::Contents);
    RectanglePrincipal->setFillColor(TAlphaColors::Black);
    RectanglePrincipal->setOpacity(0.7);
    RectanglePrincipal->setStrokeColor(TAlphaColors::Null);

    RectangleContainter = new TRectangle(this, QStringLiteral("RectangleContainter"));
    RectangleContainter->setAlign(TAlignLayout::Client);
    RectangleContainter->setMargins(20, 50, 20, 40);
    RectangleContainter->setRadius(5, 5);
    RectangleContainter->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);
    RectangleContainter->setStrokeColor(TAlphaColors::Null);
}

TFormContainer::~TFormContainer()
{
    if (m_hosting)
        giveViewBack();
    hideLayer();
}

void TFormContainer::FormCreate()
{
    // The work area is in device-independent units already: the screen scale only shifts the
    // window by one unit, as the main window is.
    const QRect area = workArea();
    const int left = TAppUtils::GetScreenScale() > 1.0 ? -1 : 0;
    setGeometry(area.x() + left, area.y(), area.width(), area.height());
    m_modifyBackgroundApoio = true;
}

TFormContainer &TFormContainer::SetFormView(TFormBaseView *Value, bool AIsMaximize)
{
    m_formView = Value;
    m_isMaximize = AIsMaximize;
    return *this;
}

TFormBaseView *TFormContainer::FormView() const
{
    return m_formView;
}

TFormContainer &TFormContainer::SetModifyBackgroundApoio(bool Value)
{
    m_modifyBackgroundApoio = Value;
    return *this;
}

TFormContainer &TFormContainer::Execute()
{
    TFormBaseView *view = m_formView;
    if (!view || !view->LayoutBackground) {
        RectangleContainter->setVisible(false);
        showLayer();
        formContainerWaitOverlays().append(this);
        return *this;
    }
    ProcCloseForm = [this] { CloseForm(); };
    m_oldExecuteClose = view->ProcCloseForm;
    m_visibleButtonClose = view->SpeedButtonClose->Visible();
    view->ProcCloseForm = ProcCloseForm;
    // Only the sub-registration windows have it.
    m_buttonMaximizar = view->findChild<QWidget *>(QStringLiteral("SpeedButtonMaximizar"));
    if (m_buttonMaximizar)
        m_buttonMaximizar->setVisible(false);
    view->SpeedButtonClose->setVisible(true);
    view->SpeedButtonClose->setEnabled(true);
    if (!m_isMaximize && view->RectanglePrincipal) {
        Realign(view);
        RectangleContainter->setAlign(TAlignLayout::Center);
        RectangleContainter->setSize(view->RectanglePrincipal->width(),
                                     view->RectanglePrincipal->height());
    }
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    if (application.LayoutApoio) {
        if (m_modifyBackgroundApoio) {
            takeLayoutApoio(application.LayoutApoio);
        } else {
            // The side area stays where it is until the hosted view shows something in it (a
            // lookup's list, a pop-up menu): under the layer that would take no click or key.
            m_watchedApoio = application.LayoutApoio;
            m_watchedApoio->installEventFilter(this);
        }
    }
    m_oldBackground = view->LayoutBackground->parentWidget();
    SetParentControl(view->LayoutBackground, RectangleContainter);
    m_hosting = true;

    showLayer();
    // The wait every modal window of the program has (tests play it through its runner); it
    // ends when CloseForm hides the layer. A view that closed itself while shown ended it
    // already.
    if (m_hosting)
        ExecuteModal(this);
    return *this;
}

void TFormContainer::CloseForm()
{
    if (m_hosting)
        giveViewBack();
    hideLayer();
}

void TFormContainer::takeLayoutApoio(QWidget *ALayoutApoio)
{
    m_layoutApoio = ALayoutApoio;
    m_parentApoio = ALayoutApoio->parentWidget();
    SetParentControl(ALayoutApoio, this);
}

bool TFormContainer::isTopLayer() const
{
    const auto &list = layers();
    for (auto layer = list.crbegin(); layer != list.crend(); ++layer)
        if (*layer && (*layer)->window() == window())
            return *layer == this;
    return false;
}

void TFormContainer::giveViewBack()
{
    m_hosting = false;
    // Off the screen: what the clerk's input was held for goes with the view.
    if (m_formView)
        TWaitInputPolicy::WindowGoes(*m_formView);
    if (m_watchedApoio)
        m_watchedApoio->removeEventFilter(this);
    m_watchedApoio = nullptr;
    if (m_layoutApoio && m_parentApoio)
        SetParentControl(m_layoutApoio, m_parentApoio);
    m_layoutApoio = nullptr;
    if (TFormBaseView *view = m_formView) {
        view->ProcCloseForm = m_oldExecuteClose;
        if (view->LayoutBackground && m_oldBackground)
            SetParentControl(view->LayoutBackground, m_oldBackground);
        view->SpeedButtonClose->setVisible(m_visibleButtonClose);
        view->SpeedButtonClose->setEnabled(m_visibleButtonClose);
    }
    if (m_buttonMaximizar)
        m_buttonMaximizar->setVisible(true);
}

TFormContainer *TFormContainer::ShowingWaitOverlay()
{
    QList<QPointer<TFormContainer>> &overlays = formContainerWaitOverlays();
    overlays.removeAll(nullptr);
    for (qsizetype i = overlays.size() - 1; i >= 0; --i)
        if (overlays.at(i)->IsShowing())
            return overlays.at(i);
    return nullptr;
}

TFormContainer *TFormContainer::TopLayerOver(const QWidget *AWindow)
{
    const auto &list = layers();
    for (auto layer = list.crbegin(); layer != list.crend(); ++layer)
        if (*layer && (*layer)->window() == AWindow)
            return *layer;
    return nullptr;
}

void TFormContainer::SetWaitText(const QString &AText)
{
    if (!m_labelWait) {
        m_labelWait = new TLabel(this, QStringLiteral("LabelWait"));
        m_labelWait->setAlign(TAlignLayout::Bottom);
        m_labelWait->setHeight(40);
        m_labelWait->setMargins(0, 0, 0, 80);
        m_labelWait->setHorzAlign(TTextAlign::Center);
        m_labelWait->setFontColor(TAlphaColors::White);
        m_labelWait->setFontSize(16);
        m_labelWait->setHitTest(false);
    }
    m_labelWait->setText(AText);
    m_labelWait->setVisible(!AText.isEmpty());
    m_labelWait->raise();
}

QString TFormContainer::WaitText() const
{
    return m_labelWait && !m_labelWait->isHidden() ? m_labelWait->text() : QString();
}

void TFormContainer::showLayer()
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    QWidget *host = application.FormPrincipal;
    if (host && host->isVisible()) {
        // A layer over the main window: dimmed by painting, no translucent window needed. The
        // focus it takes goes back where it was as it goes.
        m_focusBefore = host->focusWidget();
        m_host = host;
        setParent(host);
        setGeometry(host->rect());
        host->installEventFilter(this);
        addLayer(this);
    } else {
        // No main window on screen: a window of its own over the work area, which keeps the
        // user off the other windows whether or not Execute waits.
        m_host = nullptr;
        setWindowModality(Qt::ApplicationModal);
    }
    RealignAll(this);
    m_showing = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TFormContainer::hideLayer()
{
    if (!m_showing)
        return;
    m_showing = false;
    // The focus is the layer's (or nobody's): it goes back to where the layer found it, once the
    // steps the layer's end queued have run. One the step moved beneath meanwhile, or moves then,
    // stays there.
    const QWidget *focus = m_host ? m_host->focusWidget() : nullptr;
    const bool layers = m_host && (!focus || focus == this || isAncestorOf(focus));
    hide();
    removeLayer(this);
    if (m_host) {
        m_host->removeEventFilter(this);
        // Off the main window again: the caller frees the container.
        setParent(nullptr);
        m_host = nullptr;
    }
    QWidget *before = std::exchange(m_focusBefore, nullptr);
    if (layers && before && before->window()->isVisible())
        new TFocusBack(*before);
}

bool TFormContainer::GivesFocusBack()
{
    return focusBacksPending > 0;
}

void TFormContainer::LetClickThrough(QWidget *AControl)
{
    m_clickThrough = AControl;
    RectanglePrincipal->installEventFilter(this);
}

QWidget *TFormContainer::ClickThroughAt(const QPointF &AGlobal) const
{
    QWidget *control = m_clickThrough.data();
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window()))
        return nullptr;
    return control->rect().contains(control->mapFromGlobal(AGlobal).toPoint()) ? control : nullptr;
}

bool TFormContainer::passClickThrough(QWidget *AFrom, QEvent *AEvent)
{
    if (!IsClick(*AEvent))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(AEvent);
    const QPointF global = AFrom->mapToGlobal(mouse->position());
    QWidget *control = ClickThroughAt(global);
    if (!control)
        return false;
    const QPointF local = control->mapFromGlobal(global);
    QMouseEvent through(
        mouse->type(), local, global, mouse->button(), mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(control, &through);
    return true;
}

void TFormContainer::mousePressEvent(QMouseEvent *AEvent)
{
    if (!passClickThrough(this, AEvent))
        TFormBase::mousePressEvent(AEvent);
}

void TFormContainer::mouseReleaseEvent(QMouseEvent *AEvent)
{
    if (!passClickThrough(this, AEvent))
        TFormBase::mouseReleaseEvent(AEvent);
}

bool TFormContainer::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == RectanglePrincipal && passClickThrough(RectanglePrincipal, AEvent))
        return true;
    if (AWatched == m_host && AEvent->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    // Something goes into the side area while this container lies on top: the area comes up
    // into the container, where it can be used, until the hosting ends.
    if (AWatched == m_watchedApoio && AEvent->type() == QEvent::ChildAdded && m_hosting
        && !m_layoutApoio && static_cast<QChildEvent *>(AEvent)->child()->isWidgetType()
        && isTopLayer())
        takeLayoutApoio(m_watchedApoio);
    return TFormBase::eventFilter(AWatched, AEvent);
}

void TFormContainer::forwardToView(QEvent *AEvent)
{
    // The hosted view's own key, wheel and show handlers run as if the view were on screen.
    if (m_hosting && m_formView)
        QCoreApplication::sendEvent(m_formView.data(), AEvent);
}

void TFormContainer::keyPressEvent(QKeyEvent *AEvent)
{
    TFormBase::keyPressEvent(AEvent);
    forwardToView(AEvent);
}

void TFormContainer::keyReleaseEvent(QKeyEvent *AEvent)
{
    TFormBase::keyReleaseEvent(AEvent);
    forwardToView(AEvent);
}

void TFormContainer::wheelEvent(QWheelEvent *AEvent)
{
    TFormBase::wheelEvent(AEvent);
    forwardToView(AEvent);
}

bool TFormContainer::focusNextPrevChild(bool ANext)
{
    if (!m_showing || !m_host)
        return TFormBase::focusNextPrevChild(ANext);
    QWidget *focus = QApplication::focusWidget();
    QWidget *start = focus && isAncestorOf(focus) ? focus : this;
    QWidget *widget = start;
    do {
        widget = ANext ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget && widget != this && isAncestorOf(widget) && widget->isVisible()
            && widget->isEnabled() && !widget->focusProxy()
            && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            widget->setFocus(ANext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (widget && widget != start);
    // Nothing in the layer takes the focus: it stays.
    return true;
}

void TFormContainer::showEvent(QShowEvent *AEvent)
{
    TFormBase::showEvent(AEvent);
    forwardToView(AEvent);
}
