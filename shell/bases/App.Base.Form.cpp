#include "App.Base.Form.h"

#include "App.Base.Form.TypingHold.h"
#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Presenter.FormPermission.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Dto.FormPermission.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr const char *PartOfProperty = "zuntaPartOf";

// The busy signs standing, the last made last. Main thread.
std::vector<TFormBase::TBusySign *> &standingBusySigns()
{
    static std::vector<TFormBase::TBusySign *> signs;
    return signs;
}

// The nested waits under way, each with the layer on top of the screen as it began (the last
// begun last). Main thread.
std::vector<QPointer<QWidget>> &nestedWaitLayers()
{
    static std::vector<QPointer<QWidget>> layers;
    return layers;
}

// The nested waits under way, with a busy sign or without. Main thread.
int nestedWaitsUnderWay = 0;

// The creation whose windows read their permissions as they open; null for none. Main thread.
TFormBase::TPermissionsOnOpening *permissionsOnOpening = nullptr;

// The nested waits under way under a wait overlay and no busy sign, each with that overlay (the
// last begun last). Main thread.
struct TOverlayWait
{
    // How many nested waits were under way as it began, itself included.
    int Depth;
    QPointer<TFormContainer> Overlay;
};

std::vector<TOverlayWait> &overlayWaits()
{
    static std::vector<TOverlayWait> overlays;
    return overlays;
}

// The screen (top-level window) the clerk acts in; null for none.
QWidget *screenActedIn()
{
    // Asked on every wait: it never makes the application's instance where none is yet.
    const TApplicationZunta *application = TApplicationZunta::FindInstance();
    QWidget *screen = QApplication::activeWindow();
    if (!screen && application && application->FormPrincipal)
        screen = application->FormPrincipal->window();
    return screen;
}

// The wait overlay on top of the screen the clerk acts in; null when none lies there.
TFormContainer *waitOverlayActedIn()
{
    QWidget *screen = screenActedIn();
    TFormContainer *layer = screen ? TFormContainer::TopLayerOver(screen) : nullptr;
    return layer && !layer->FormView() ? layer : nullptr;
}

// The window the clerk acts in: the view hosted on top of his screen, else the one docked there
// in front; null while a wait lies on top (its own window's step) or none shows.
TFormBase *windowActedIn()
{
    const TApplicationZunta *application = TApplicationZunta::FindInstance();
    QWidget *screen = screenActedIn();
    if (!screen)
        return nullptr;
    if (TFormContainer *layer = TFormContainer::TopLayerOver(screen))
        return layer->FormView();
    if (!application)
        return nullptr;
    const QList<TFormBaseView *> &docked = application->ListOrderOpenedForm();
    for (auto view = docked.crbegin(); view != docked.crend(); ++view)
        if ((*view)->RectanglePrincipal && (*view)->RectanglePrincipal->isVisible()
            && (*view)->RectanglePrincipal->window() == screen)
            return *view;
    return nullptr;
}

bool lies(const QWidget *AWidget, const QWidget *AIn)
{
    return AIn && (AIn == AWidget || AIn->isAncestorOf(AWidget));
}

} // namespace

// Whether the clerk's last input before a wait was a key typed into an edit (a lookup's Enter):
// such a wait only reads, and a click he makes meanwhile is his next step, taken once the wait
// ends. A wait a click began (a save, an action, a question's answer) takes no click meanwhile:
// handed back afterwards, a second click on that very control would act twice.
class TLastInput final : public QObject
{
public:
    static void Watch()
    {
        static QPointer<TLastInput> watching;
        if (!watching && QCoreApplication::instance()) {
            watching = new TLastInput(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watching);
        }
    }
    static bool TypedIntoAnEdit() { return m_typedIntoAnEdit; }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    using QObject::QObject;
    static inline bool m_typedIntoAnEdit = false;
};

// While a nested wait serves the clerk's input under a busy sign, only the close of the window
// waiting reaches its screen, and what a layer shown since the wait began (the close's question)
// shows; keys, the side menu and the window's own controls get nothing meanwhile. What the clerk
// types into an edit is not lost, though: it is kept and handed to that edit once no wait is under
// way any more (see HandBackTyped), and so is his first click on a control that takes clicks, in
// its place among the keys. A list load's disabled controls hold what he types into the edit
// they took the focus from the same way (HoldTyping).
class TBusyInputGate final : public QObject
{
public:
    static void Raise()
    {
        if (m_users++ == 0 && QCoreApplication::instance()) {
            m_instance = new TBusyInputGate();
            QCoreApplication::instance()->installEventFilter(m_instance);
        }
    }
    static void Lower()
    {
        if (--m_users == 0 && m_instance) {
            if (QCoreApplication::instance())
                QCoreApplication::instance()->removeEventFilter(m_instance);
            delete m_instance;
            m_instance = nullptr;
        }
    }
    // The screen (top-level window) a sign's window lies in.
    static QWidget *screenOf(const TFormBase::TBusySign &ASign)
    {
        if (ASign.m_close)
            return ASign.m_close->window();
        return ASign.m_form ? ASign.m_form->window() : nullptr;
    }

    // What the clerk typed during the wait is dropped: the window it went to was closed.
    static void DropTyped()
    {
        m_typed.clear();
        m_click.reset();
        m_typedRestDropped = true;
    }
    // What the clerk typed during the waits that ended goes to where he typed it, once no wait
    // is under way any more (the step that waited has gone on).
    static void HandBackTyped();

    // A list load's hold on the edit that had the focus in AControls (see
    // HoldTypingWhileLoading).
    static void HoldTyping(QWidget &AControls);
    // The first wait of a step begins: whether it takes a click to hand back.
    static void OutermostWaitBegins() { m_clicksKept = TLastInput::TypedIntoAnEdit(); }
    static void EndHold(QWidget &AControls);

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    // A key typed into an edit while the gate stood, kept for its edit.
    struct TTypedKey
    {
        QPointer<QWidget> Receiver;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
    };
    // Keeps a key the clerk typed into an edit; one that does more than type goes, and every later
    // one with it, until the keys are handed back.
    static void keep(QWidget *AReceiver, const QKeyEvent &AKey);
    static void handBack();

    // A click the clerk made while the gate stood, kept for the control that takes it; it is
    // handed back after the keys typed before it.
    struct TKeptClick
    {
        QPointer<QWidget> Receiver;
        QPointF Position;
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Modifiers;
        // The keys typed before it.
        std::size_t After;
        // The messages shown before it (TAppUtils::MessagesShown).
        std::uint64_t MessagesBefore = 0;
    };
    // Keeps the first click on a control that takes clicks; a click that would move the focus
    // elsewhere, a second one or a double click goes, and all that follows with it.
    static void keepClick(QWidget *AReceiver, const QEvent &AEvent);
    static bool handClickBack(const TKeptClick &AClick);

    // The edit a list load took the focus from, kept while its controls are disabled.
    struct THeldEdit
    {
        QPointer<QWidget> Controls;
        QPointer<QWidget> Edit;
    };
    // The clerk's input to the screen of a wait under a wait overlay: true when it is eaten.
    static bool eatenUnderAnOverlay(QWidget *AWidget, QEvent *AEvent);

    // A key for an edit whose list load holds it: true when the key is kept (or taken) for it.
    static bool heldForALoad(QWidget *AWidget, QEvent *AEvent);
    // The holds whose window is gone end.
    static void dropGoneHolds();

    static inline int m_users = 0;
    static inline TBusyInputGate *m_instance = nullptr;
    static inline std::vector<TTypedKey> m_typed;
    static inline bool m_typedRestDropped = false;
    static inline bool m_handingBack = false;
    static inline std::optional<TKeptClick> m_click;
    // The waits under way take a click to hand back (TLastInput), as the outermost began.
    static inline bool m_clicksKept = false;
    static inline std::vector<THeldEdit> m_heldEdits;
    // The close an overlay let a click through to during a wait under it, clicked once no wait is
    // under way any more.
    static inline QPointer<QWidget> m_closeAfterWait;
};

// The click a guarded component runs in place of its own; a type of its own, so that the guard
// can tell its click from one given to the component later.
struct TComponentePermissaoDto::TGuardedClick
{
    TComponentePermissaoDto *Record;
    void operator()(QObject *ASender) const { Record->blockedClick(ASender); }
};

void TComponentePermissaoDto::SetComponente(QWidget *AComponente)
{
    m_componente = AComponente;
    const TThemeApp &theme = TThemeApp::Instance();
    if (auto *rectangle = qobject_cast<TRectangle *>(AComponente)) {
        rectangle->setFillColor(theme.ColorApp().SecondaryColor);
        for (auto *label : rectangle->findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
            label->setFontColor(theme.ColorApp().TextSecondaryColor);
            label->setFont(theme.FontApp().SecondaryFont());
        }
        m_onClick = rectangle->OnClick;
        rectangle->OnClick = TGuardedClick { this };
    } else if (auto *button = qobject_cast<TSpeedButton *>(AComponente)) {
        if (!m_iconeLabel.isEmpty())
            button->setStyleLookup(m_iconeLabel);
        m_onClick = button->OnClick;
        button->OnClick = TGuardedClick { this };
    }
}

void TComponentePermissaoDto::KeepGuard()
{
    TNotifyEvent *click = nullptr;
    if (auto *rectangle = qobject_cast<TRectangle *>(m_componente.data()))
        click = &rectangle->OnClick;
    else if (auto *button = qobject_cast<TSpeedButton *>(m_componente.data()))
        click = &button->OnClick;
    if (!click || click->target<TGuardedClick>())
        return;
    m_onClick = *click;
    *click = TGuardedClick { this };
}

void TComponentePermissaoDto::blockedClick(QObject *ASender)
{
    if (!m_permissaoFormulario || !*m_permissaoFormulario)
        return;
    if (m_permissaoComponente && *m_permissaoComponente) {
        RunEvent(m_onClick, ASender);
        return;
    }
    TAppUtils::MessageSystem(
        QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."));
}

TFormBase::TFormBase(const QString &AClassName, QWidget *AParent)
    : QWidget(AParent)
    , m_className(AClassName)
    , m_timerCloseForm(new QTimer(this))
{
    // The application object watches the windows' input for its inactivity lock.
    TApplicationZunta::GetInstance();
    TLastInput::Watch();
    setObjectName(AClassName);
    setWindowFlag(Qt::FramelessWindowHint);
    resize(640, 480);
    setWindowTitle(QStringLiteral("Form1"));
    m_timerCloseForm->setObjectName(QStringLiteral("TimerCloseForm"));
    m_timerCloseForm->setSingleShot(true);
    m_timerCloseForm->setInterval(1);
    connect(m_timerCloseForm, &QTimer::timeout, this, [this] {
        TDravikHandleException::Guard([this] { timerCloseFormTimer(); });
    });
}

TFormBase::~TFormBase() = default;

TFormBase *TFormBase::CreateForm(const QString &AClassName, QWidget *AParent)
{
    const auto factory = TClassRegistry::FindFactory<TFormFactory>(AClassName);
    return factory ? factory(AParent) : nullptr;
}

void TFormBase::FormCreate()
{
    ProcCloseForm = [this] { CloseForm(); };
    m_mapObjectsAction.clear();
    m_isFormPermission = true;
    if (IgnorePermission())
        setAllPermissions(true);
    else
        checkPermission();
    ApplyThemeApp();
}

void TFormBase::setAllPermissions(bool AValue)
{
    FPermissionInserir = FPermissionEditar = FPermissionRemover = FPermissionMovimentar
        = FPermissionVisualizar = FPermissionPermissaoExtra1 = FPermissionPermissaoExtra2
        = FPermissionPermissaoExtra3 = AValue;
}

TFormBase::TPermissionsOnOpening::TPermissionsOnOpening()
    : m_outer(permissionsOnOpening)
{
    permissionsOnOpening = this;
}

TFormBase::TPermissionsOnOpening::~TPermissionsOnOpening()
{
    permissionsOnOpening = m_outer;
}

TFormBase::TPermissionRead TFormBase::PermissionRead(const QString &AClassName)
{
    std::shared_ptr<TFormPermissionPresenter> presenter
        = TBasePresenter::Create<TFormPermissionPresenter>();
    return [presenter, AClassName] { return presenter->getFormPermssion(AClassName); };
}

void TFormBase::checkPermission()
{
    const bool administrador = TApplicationZunta::GetInstance().IsUserAdminstrator();
    setAllPermissions(administrador);
    if (administrador)
        return;
    if (permissionsOnOpening) {
        // Nothing of the window is usable before its flags are in.
        m_isFormPermission = false;
        m_permissionsOnOpening = true;
        permissionsOnOpening->m_windows.emplace_back(this);
        return;
    }
    // A window its host creates and acts in at once: the host's step waits for the read on a
    // worker, under the busy sign of the step (the one standing, else the host's), the screen
    // painting meanwhile. A close of the host taken meanwhile ends the step here: the window is
    // not made.
    std::unique_ptr<TFormPermissionDto> permission;
    std::exception_ptr failure;
    try {
        const TPermissionRead read = PermissionRead(m_className);
        TBasePresenter::runOffMainThread([&read, &permission] { permission = read(); });
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        failure = std::current_exception();
    }
    TakePermission(permission.get(), failure);
}

void TFormBase::WaitUnderBusySign(const std::function<void()> &AWait)
{
    // A wait inside a step's sign is that step's.
    TFormBase *window
        = TUtils::OnMainThread() && standingBusySigns().empty() ? windowActedIn() : nullptr;
    if (!window) {
        AWait();
        return;
    }
    const TBusySign busy(*window);
    AWait();
}

namespace {

TFormBase::TWaitObserver &waitObserver()
{
    static TFormBase::TWaitObserver observer;
    return observer;
}

} // namespace

void TFormBase::SetWaitObserver(TWaitObserver AObserver)
{
    waitObserver() = std::move(AObserver);
}

void TFormBase::NoteMainThreadWait(const char *AWait)
{
    const TWaitObserver &observer = waitObserver();
    if (!observer)
        return;
    TFormBase *actedIn = windowActedIn();
    observer(AWait, actedIn, !standingBusySigns().empty() || (actedIn && actedIn->m_keptSigns > 0));
}

void TFormBase::TakePermission(const TFormPermissionDto *APermission, std::exception_ptr AFailure)
{
    const bool afterCreation = std::exchange(m_permissionsOnOpening, false);
    if (!AFailure && !APermission)
        AFailure = std::make_exception_ptr(
            Exception(Format(QStringLiteral("WARNING:Seu usuário não possui permissão de "
                                            "acesso\r\nneste formulário (%s)."),
                             { windowTitle() })));
    if (AFailure) {
        refusePermission(AFailure);
        return;
    }
    FPermissionInserir = APermission->Inserir;
    FPermissionEditar = APermission->Editar;
    FPermissionRemover = APermission->Remover;
    FPermissionMovimentar = APermission->Movimentar;
    FPermissionVisualizar = APermission->Visualizar;
    FPermissionPermissaoExtra1 = APermission->PermissaoExtra1;
    FPermissionPermissaoExtra2 = APermission->PermissaoExtra2;
    FPermissionPermissaoExtra3 = APermission->PermissaoExtra3;
    m_isFormPermission = true;
    if (afterCreation)
        permissionsTaken();
}

void TFormBase::refusePermission(std::exception_ptr AFailure)
{
    m_isFormPermission = false;
    TDravikHandleException::Handle(AFailure);
    m_timerCloseForm->start();
}

void TFormBase::ApplyThemeApp()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     QColor::fromRgba(TThemeApp::Instance().ColorApp().BackgroundColor));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TFormBase::ExecuteProcCloseForm()
{
    // A copy: the procedure may put another one in place (the modal container gives the view
    // its own back while closing).
    const std::function<void()> procedure = ProcCloseForm;
    // A close taken while a step of the window waits: the step stops as its wait ends.
    if (IsBusy())
        m_closedWhileBusy = true;
    if (procedure)
        procedure();
}

void TFormBase::timerCloseFormTimer()
{
    m_timerCloseForm->stop();
    if (!m_isFormPermission)
        ExecuteProcCloseForm();
}

void TFormBase::addPermission(QWidget *AControl,
                              const bool &APermission,
                              const QString &AIconeLabel)
{
    const QString name = AControl->objectName();
    if (m_mapObjectsAction.count(name))
        throw Exception(QStringLiteral("ERROR:Duplicates not allowed (%1).").arg(name));
    auto record = std::make_unique<TComponentePermissaoDto>();
    record->SetPermissaoFormulario(&m_isFormPermission);
    record->SetPermissaoComponente(&APermission);
    record->SetComponente(AControl);
    record->SetIconeLabel(AIconeLabel);
    m_mapObjectsAction.emplace(name, std::move(record));
}

void TFormBase::keepGuards()
{
    for (const auto &[name, record] : m_mapObjectsAction)
        record->KeepGuard();
}

void TFormBase::AddPermissionInserir(QWidget *AControl)
{
    addPermission(AControl, FPermissionInserir, QStringLiteral("additembutton"));
}

void TFormBase::AddPermissionMovimentar(QWidget *AControl)
{
    addPermission(AControl, FPermissionMovimentar, QStringLiteral("addtoolbutton"));
}

void TFormBase::AddPermissionExtra1(TRectangle *ARectangle)
{
    addPermission(ARectangle, FPermissionPermissaoExtra1, QString());
}

void TFormBase::AddPermissionRemover(TRectangle *ARectangle)
{
    addPermission(ARectangle, FPermissionRemover, QStringLiteral("trashtoolbutton"));
}

void TFormBase::AddPermissionVisualizar(TRectangle *ARectangle)
{
    addPermission(ARectangle, FPermissionVisualizar, QStringLiteral("searchtoolbutton"));
}

void TFormBase::MarkPartOf(QWidget *APart)
{
    APart->setProperty(PartOfProperty, QVariant::fromValue(QPointer<QWidget>(this)));
}

TFormBase *TFormBase::OwnerOf(QWidget *AControl)
{
    for (QWidget *widget = AControl; widget; widget = widget->parentWidget()) {
        if (auto *form = dynamic_cast<TFormBase *>(widget))
            return form;
        const QVariant owner = widget->property(PartOfProperty);
        if (owner.isValid()) {
            if (QWidget *form = owner.value<QPointer<QWidget>>())
                return dynamic_cast<TFormBase *>(form);
        }
    }
    return nullptr;
}

void TFormBase::RunOnWorker(QObject *AGuard,
                            std::function<void()> AWork,
                            std::function<void(std::exception_ptr AFailure)> ADone)
{
    const QPointer<QObject> guard(AGuard);
    auto work = std::make_shared<std::function<void()>>(std::move(AWork));
    auto done = std::make_shared<std::function<void(std::exception_ptr)>>(std::move(ADone));
    auto failure = std::make_shared<std::exception_ptr>();
    TUtils::CustomThread(
        {},
        [work, failure] {
            try {
                if (*work)
                    (*work)();
            } catch (...) {
                *failure = std::current_exception();
            }
        },
        [guard, work, done, failure](bool) {
            const auto release = qScopeGuard([&work, &done] {
                *work = nullptr;
                *done = nullptr;
            });
            if (guard && *done)
                (*done)(*failure);
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        {});
}

TFormBase::TBusySign::TBusySign(TFormBase &AForm, std::initializer_list<QWidget *> AHeld)
    : m_form(&AForm)
    , m_timer(new QTimer(&AForm))
{
    m_failuresOnTheWay = std::uncaught_exceptions();
    ++AForm.m_busySigns;
    standingBusySigns().push_back(this);
    if (auto *view = dynamic_cast<TFormBaseView *>(&AForm))
        m_close = view->SpeedButtonClose;
    if (QWidget *screen = m_close ? m_close->window() : AForm.window())
        m_layer = TFormContainer::TopLayerOver(screen);
    showAfterItsDelay(AHeld);
}

TFormBase::TBusySign::TBusySign(TKept, TFormBase &AForm, std::initializer_list<QWidget *> AHeld)
    : m_form(&AForm)
    , m_timer(new QTimer(&AForm))
    , m_step(false)
{
    ++AForm.m_keptSigns;
    showAfterItsDelay(AHeld);
}

std::unique_ptr<TFormBase::TBusySign>
TFormBase::TBusySign::Kept(TFormBase &AForm, std::initializer_list<QWidget *> AHeld)
{
    return std::unique_ptr<TBusySign>(new TBusySign(TKept {}, AForm, AHeld));
}

void TFormBase::TBusySign::showAfterItsDelay(std::initializer_list<QWidget *> AHeld)
{
    for (QWidget *control : AHeld) {
        m_held.emplace_back(control, control->testAttribute(Qt::WA_ForceDisabled));
        control->setEnabled(false);
    }
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, m_form.data(), [this] {
        // An indicator another wait of the window shows stays that wait's.
        if (!m_form || m_form->IsBusyIndicatorShown())
            return;
        m_shown = true;
        m_form->ShowBusyIndicator(true);
    });
    m_timer->start(BusySignDelayMs);
}

TFormBase::TBusySign::~TBusySign() noexcept(false)
{
    delete m_timer.data();
    for (const auto &[control, disabled] : m_held)
        if (control)
            control->setEnabled(!disabled);
    if (m_shown && m_form)
        m_form->ShowBusyIndicator(false);
    if (!m_step) {
        if (m_form)
            --m_form->m_keptSigns;
        return;
    }
    auto &signs = standingBusySigns();
    signs.erase(std::remove(signs.begin(), signs.end(), this), signs.end());
    TFormBase *form = m_form;
    const bool closed = !form || form->m_closedWhileBusy;
    if (form && --form->m_busySigns == 0) {
        form->m_closedWhileBusy = false;
        for (std::function<void()> &step : std::exchange(form->m_afterBusy, {}))
            QTimer::singleShot(0, form, std::move(step));
        if (std::exchange(form->m_freeWhenIdle, false))
            form->deleteLater();
    }
    if (closed && std::uncaught_exceptions() == m_failuresOnTheWay)
        throw TStepOfClosedWindow();
}

bool TBusyInputGate::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    // The clerk's input only: what the program sends a control itself goes on.
    if (!AEvent->spontaneous() || !IsUserInput(*AEvent) || !AWatched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(AWatched);
    if (eatenUnderAnOverlay(widget, AEvent))
        return true;
    const QWidget *sinceWait = nestedWaitLayers().empty() ? nullptr : nestedWaitLayers().back();
    bool blocked = false;
    for (const TFormBase::TBusySign *sign : standingBusySigns()) {
        QWidget *screen = screenOf(*sign);
        if (!screen || widget->window() != screen)
            continue;
        TFormContainer *top = TFormContainer::TopLayerOver(screen);
        // A layer shown since the wait began: the question of the close taken meanwhile.
        if (top && top != sinceWait && lies(widget, top))
            return false;
        // The close, or the wait laid over the window that lets a click through to it.
        if (IsClick(*AEvent) && top == sign->m_layer.data()
            && (lies(widget, sign->m_close)
                || (top && lies(widget, top) && top->LetsClickThroughTo(sign->m_close))))
            return false;
        blocked = true;
    }
    // Taken as handled, so that no shortcut of the screen fires either.
    if (blocked && AEvent->type() == QEvent::ShortcutOverride)
        AEvent->accept();
    // A key the edit takes once the wait has ended.
    if (blocked && AEvent->type() == QEvent::KeyPress)
        keep(widget, static_cast<const QKeyEvent &>(*AEvent));
    // A click the control takes once the wait has ended.
    if (blocked && IsClick(*AEvent))
        keepClick(widget, *AEvent);
    if (!blocked)
        return heldForALoad(widget, AEvent);
    return blocked;
}

namespace { } // namespace

bool TLastInput::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    switch (AEvent->type()) {
    case QEvent::KeyPress:
        if (const auto *widget = qobject_cast<const QWidget *>(AWatched))
            m_typedIntoAnEdit = TakesTyping(*widget);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (AWatched->isWidgetType())
            m_typedIntoAnEdit = false;
        break;
    default:
        break;
    }
    return false;
}

namespace {

// A key that only types into an edit: printable text, a Backspace or a Delete, with no modifier
// that makes it a shortcut.
bool onlyTypes(const QKeyEvent &AKey)
{
    if (AKey.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (AKey.key() == Qt::Key_Backspace || AKey.key() == Qt::Key_Delete)
        return true;
    const QString text = AKey.text();
    return !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar AChar) { return AChar.isPrint(); });
}

// A key pressed on its own that only changes the next one (Shift for a capital, AltGr, an
// accent's dead key): it types nothing and ends nothing; the key it changes decides.
bool changesTheNextKey(const QKeyEvent &AKey)
{
    switch (AKey.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return AKey.key() >= Qt::Key_Dead_Grave && AKey.key() <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// A control a click acts on: a button, a check box, a radio, a group's tab, a shape with a click.
bool takesClicks(const QWidget &AWidget)
{
    if (qobject_cast<const QAbstractButton *>(&AWidget) || qobject_cast<const QTabBar *>(&AWidget))
        return true;
    const auto *shape = qobject_cast<const TShape *>(&AWidget);
    return shape && shape->OnClick;
}

// The control a press on AWidget gives the focus to, as the press itself would; null for none.
QWidget *focusedByAPressOn(QWidget &AWidget)
{
    for (QWidget *widget = &AWidget; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// Nothing lies over AWidget on its screen: no modal window, no layer shown over it.
bool nothingOver(const QWidget &AWidget)
{
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && !lies(&AWidget, modal))
        return false;
    const TFormContainer *top = TFormContainer::TopLayerOver(AWidget.window());
    return !top || lies(&AWidget, top);
}

} // namespace

void TBusyInputGate::keep(QWidget *AReceiver, const QKeyEvent &AKey)
{
    if (m_typedRestDropped || changesTheNextKey(AKey))
        return;
    // A replayed Enter, Tab or shortcut would do its step twice, or in another place: it and
    // what follows it go.
    if (!onlyTypes(AKey) || !TakesTyping(*AReceiver)) {
        m_typedRestDropped = true;
        return;
    }
    m_typed.push_back({ AReceiver, AKey.key(), AKey.modifiers(), AKey.text() });
}

void TBusyInputGate::keepClick(QWidget *AReceiver, const QEvent &AEvent)
{
    // Its press decides; in a wait a click began, it is not offered.
    if (!m_clicksKept || m_typedRestDropped || AEvent.type() == QEvent::MouseButtonRelease)
        return;
    const auto &mouse = static_cast<const QMouseEvent &>(AEvent);
    if (AEvent.type() == QEvent::MouseButtonPress && !m_click) {
        if (mouse.button() == Qt::LeftButton && AReceiver->isEnabled() && takesClicks(*AReceiver)) {
            m_click
                = TKeptClick { AReceiver,         mouse.position(), mouse.button(),
                               mouse.modifiers(), m_typed.size(),   TAppUtils::MessagesShown() };
            return;
        }
        // A press where nothing takes it (a control not offered, the window's background) does
        // nothing, and leaves the focus where it is.
        if (!focusedByAPressOn(*AReceiver))
            return;
    }
    // A click elsewhere would take what is typed after it somewhere else; a second click or a
    // double click replayed could act twice.
    m_typedRestDropped = true;
}

bool TBusyInputGate::handClickBack(const TKeptClick &AClick)
{
    // The control as the clerk clicked it: still there, offered, nothing opened over it but a
    // wait overlay that lets a click through to it (a window's opening).
    QWidget *receiver = AClick.Receiver;
    if (!receiver || !receiver->isEnabled() || !receiver->isVisible())
        return false;
    const TFormContainer *top = TFormContainer::TopLayerOver(receiver->window());
    const QWidget *modal = QApplication::activeModalWidget();
    if (!nothingOver(*receiver)
        && !(top && top->LetsClickThroughTo(receiver) && (!modal || lies(receiver, modal))))
        return false;
    if (QWidget *focused = focusedByAPressOn(*receiver))
        focused->setFocus(Qt::MouseFocusReason);
    if (!AClick.Receiver)
        return false;
    // Where the clerk clicked it, unless the control has moved from under that place since.
    const QPointF at = receiver->rect().contains(AClick.Position.toPoint())
        ? AClick.Position
        : QPointF(receiver->rect().center());
    const QPointF global = receiver->mapToGlobal(at);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, global, AClick.Button, AClick.Button, AClick.Modifiers);
    QCoreApplication::sendEvent(receiver, &press);
    if (!AClick.Receiver)
        return false;
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, global, AClick.Button, Qt::NoButton, AClick.Modifiers);
    QCoreApplication::sendEvent(AClick.Receiver, &release);
    return true;
}

bool TBusyInputGate::eatenUnderAnOverlay(QWidget *AWidget, QEvent *AEvent)
{
    // The overlay shows the clerk that his window is not offered: a click or a key given
    // meanwhile goes nowhere, neither now nor once the wait has ended (a second click on a save
    // would save again). Only the close the overlay lets a click through to is taken, once the
    // wait has ended, as the step that waits has gone on.
    for (const TOverlayWait &wait : overlayWaits()) {
        const TFormContainer *overlay = wait.Overlay;
        if (!overlay || AWidget->window() != overlay->window())
            continue;
        TFormContainer *top = TFormContainer::TopLayerOver(overlay->window());
        // A layer shown since the wait began: a question the step asks.
        if (top && top != overlay && lies(AWidget, top))
            return false;
        // A press within the double-click interval of an earlier one at the same place comes as
        // a double click's press: it is a press of the close too.
        const bool pressed = AEvent->type() == QEvent::MouseButtonPress
            || AEvent->type() == QEvent::MouseButtonDblClick;
        if (pressed && top == overlay && lies(AWidget, top)) {
            const auto &mouse = static_cast<const QMouseEvent &>(*AEvent);
            const QPointF global = AWidget->mapToGlobal(mouse.position());
            if (QWidget *close = top->ClickThroughAt(global))
                m_closeAfterWait = close;
        }
        // Taken as handled, so that no shortcut of the screen fires either.
        if (AEvent->type() == QEvent::ShortcutOverride)
            AEvent->accept();
        return true;
    }
    return false;
}

bool TBusyInputGate::heldForALoad(QWidget *AWidget, QEvent *AEvent)
{
    const QEvent::Type type = AEvent->type();
    if (m_heldEdits.empty() || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*AEvent);
    for (const THeldEdit &held : m_heldEdits) {
        QWidget *edit = held.Edit;
        // Only while the focus the load took went nowhere else: the key reaches no control.
        if (!edit || !held.Controls || AWidget->window() != edit->window()
            || edit->window()->focusWidget())
            continue;
        if (changesTheNextKey(key))
            return false;
        // An Enter, a Tab, a shortcut: it goes on as it would, and what follows is not kept (a
        // search started twice, or on half the text).
        if (!onlyTypes(key)) {
            if (type == QEvent::KeyPress)
                m_typedRestDropped = true;
            return false;
        }
        if (type == QEvent::ShortcutOverride)
            AEvent->accept();
        else
            keep(edit, key);
        return true;
    }
    return false;
}

void TBusyInputGate::dropGoneHolds()
{
    for (auto held = m_heldEdits.begin(); held != m_heldEdits.end();) {
        if (held->Controls) {
            ++held;
            continue;
        }
        held = m_heldEdits.erase(held);
        Lower();
    }
}

void TBusyInputGate::HoldTyping(QWidget &AControls)
{
    dropGoneHolds();
    QWidget *focused = AControls.window()->focusWidget();
    if (!focused || !TakesTyping(*focused) || !lies(focused, &AControls))
        return;
    m_heldEdits.push_back({ &AControls, focused });
    Raise();
}

void TBusyInputGate::EndHold(QWidget &AControls)
{
    const auto held = std::find_if(m_heldEdits.begin(), m_heldEdits.end(), [&](const auto &AHeld) {
        return AHeld.Controls == &AControls;
    });
    if (held == m_heldEdits.end())
        return;
    const QPointer<QWidget> edit = held->Edit;
    m_heldEdits.erase(held);
    Lower();
    // The focus the load took goes back to the edit, unless the clerk has put it elsewhere.
    if (edit && edit->isEnabled() && edit->isVisible() && !edit->window()->focusWidget()
        && nothingOver(*edit))
        edit->setFocus(Qt::OtherFocusReason);
    HandBackTyped();
}

void HoldTypingWhileLoading(QWidget &AControls)
{
    TBusyInputGate::HoldTyping(AControls);
}

void EndTypingHold(QWidget &AControls)
{
    TBusyInputGate::EndHold(AControls);
}

void TBusyInputGate::HandBackTyped()
{
    if ((m_typed.empty() && !m_click && !m_typedRestDropped && !m_closeAfterWait) || m_handingBack)
        return;
    m_handingBack = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        m_handingBack = false;
        handBack();
    });
}

void TBusyInputGate::handBack()
{
    // A wait begun since: its end hands them back.
    if (nestedWaitsUnderWay > 0)
        return;
    // A list load holding an edit: its end hands them back.
    dropGoneHolds();
    if (!m_heldEdits.empty())
        return;
    const std::vector<TTypedKey> typed = std::exchange(m_typed, {});
    const std::optional<TKeptClick> click = std::exchange(m_click, std::nullopt);
    m_typedRestDropped = false;
    // The close pressed during a wait under an overlay: its window goes, and what was typed
    // into it with it.
    if (const QPointer<QWidget> close = std::exchange(m_closeAfterWait, nullptr)) {
        handClickBack(
            { close, QPointF(close->rect().center()), Qt::LeftButton, Qt::NoModifier, 0 });
        return;
    }
    for (std::size_t at = 0; at <= typed.size(); ++at) {
        // The click, in its place among the keys. A message the step showed since (a lookup
        // that found nothing, a failure) was not known to the clerk as he clicked: the click and
        // what he typed after it go.
        if (click && click->After == at
            && (click->MessagesBefore != TAppUtils::MessagesShown() || !handClickBack(*click)))
            return;
        if (at == typed.size())
            break;
        const TTypedKey &key = typed[at];
        // The edit as the clerk left it: still there, offered, focused, nothing opened over it.
        QWidget *receiver = key.Receiver;
        if (!receiver || !receiver->isEnabled() || !receiver->isVisible() || !receiver->hasFocus()
            || !TakesTyping(*receiver) || !nothingOver(*receiver))
            return;
        QKeyEvent press(QEvent::KeyPress, key.Key, key.Modifiers, key.Text);
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, key.Key, key.Modifiers, key.Text);
        if (key.Receiver)
            QCoreApplication::sendEvent(key.Receiver, &release);
    }
}

TFormBase::TNestedWait::TNestedWait()
    : m_flags(QEventLoop::ExcludeUserInputEvents)
{
    if (++nestedWaitsUnderWay == 1)
        TBusyInputGate::OutermostWaitBegins();
    if (standingBusySigns().empty()) {
        // A wait overlay shows the clerk that his window waits: the gate eats what he gives it
        // meanwhile, where the event loop would hand it over once the wait has ended.
        TFormContainer *overlay = waitOverlayActedIn();
        if (!overlay)
            return;
        m_flags = QEventLoop::AllEvents;
        nestedWaitLayers().emplace_back(overlay);
        overlayWaits().push_back({ nestedWaitsUnderWay, overlay });
        TBusyInputGate::Raise();
        return;
    }
    m_flags = QEventLoop::AllEvents;
    const TBusySign *sign = standingBusySigns().back();
    QWidget *screen = TBusyInputGate::screenOf(*sign);
    nestedWaitLayers().emplace_back(screen ? TFormContainer::TopLayerOver(screen) : nullptr);
    TBusyInputGate::Raise();
}

TFormBase::TNestedWait::~TNestedWait()
{
    if (!overlayWaits().empty() && overlayWaits().back().Depth == nestedWaitsUnderWay)
        overlayWaits().pop_back();
    --nestedWaitsUnderWay;
    if (!m_flags.testFlag(QEventLoop::ExcludeUserInputEvents)) {
        nestedWaitLayers().pop_back();
        // A window closed during the wait takes nothing that was typed into it.
        for (const TBusySign *sign : standingBusySigns())
            if (!sign->m_form || sign->m_form->m_closedWhileBusy)
                TBusyInputGate::DropTyped();
        TBusyInputGate::Lower();
    }
    if (nestedWaitsUnderWay == 0)
        TBusyInputGate::HandBackTyped();
}

void TFormBase::TNestedWait::Stop()
{
    for (const TBusySign *sign : standingBusySigns())
        if (!sign->m_form || sign->m_form->m_closedWhileBusy)
            throw TStepOfClosedWindow();
}

void TFormBase::AfterBusy(std::function<void()> AStep)
{
    if (!IsBusy()) {
        AStep();
        return;
    }
    m_afterBusy.push_back(std::move(AStep));
}

bool TFormBase::event(QEvent *AEvent)
{
    // A step of the window waits below on the stack: it ends first.
    if (AEvent->type() == QEvent::DeferredDelete && m_busySigns > 0
        && !nestedWaitLayers().empty()) {
        m_freeWhenIdle = true;
        return true;
    }
    return QWidget::event(AEvent);
}
