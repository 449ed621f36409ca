#include "App.Base.Form.h"

#include "App.Base.Form.TypingHold.h"
#include "App.Lib.WaitInputPolicy.h"
#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Presenter.FormPermission.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Dto.FormPermission.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QVariant>

#include <algorithm>
#include <exception>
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

// For each nested wait under way (the last begun last): the first of the busy signs of its step,
// and how many stood as it began.
struct TWaitSigns
{
    std::size_t OwnFrom;
    std::size_t Standing;
};
std::vector<TWaitSigns> &nestedWaitSigns()
{
    static std::vector<TWaitSigns> signs;
    return signs;
}

// The first of the busy signs of the step that waits now, or is about to: those made since the
// nested wait it lies in began; a step that made none there is part of that wait's step (a
// lookup's search run from its loop) and has its signs.
std::size_t ownSignsFrom()
{
    if (nestedWaitSigns().empty())
        return 0;
    const TWaitSigns &enclosing = nestedWaitSigns().back();
    return standingBusySigns().size() > enclosing.Standing ? enclosing.Standing : enclosing.OwnFrom;
}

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

// The view hosted on top of the screen the clerk acts in (a dialog); null for none.
TFormBase *dialogActedIn()
{
    QWidget *screen = screenActedIn();
    TFormContainer *layer = screen ? TFormContainer::TopLayerOver(screen) : nullptr;
    return layer ? layer->FormView() : nullptr;
}

} // namespace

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
    TWaitInputPolicy::Watch();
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

TFormBase::~TFormBase()
{
    // What the clerk's input was held for goes with the window.
    TWaitInputPolicy::WindowGoes(*this);
}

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
    // A wait inside a step's sign is that step's; but a dialog the step opened, hosted on top of
    // the clerk's screen with no sign over it, makes the wait its own step as well: its close
    // ends it, and with it what the dialog was asked for.
    const std::vector<TBusySign *> &signs = standingBusySigns();
    TFormBase *window = nullptr;
    if (TUtils::OnMainThread())
        window = signs.empty() ? windowActedIn() : dialogActedIn();
    if (!window || std::any_of(signs.begin(), signs.end(), [window](const TBusySign *ASign) {
            return ASign->m_form == window;
        })) {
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
    // A close taken while a step of the window waits: the step stops as its wait ends, and what
    // an earlier close asked to follow it (a save) is withdrawn.
    if (IsBusy())
        endStepsUnderWay();
    m_afterBusy.clear();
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

namespace {

// The window a control belongs to, and the widget it was found at (the window itself, or its part
// docked or hosted elsewhere).
std::pair<TFormBase *, QWidget *> ownerAndPart(QWidget *AControl)
{
    for (QWidget *widget = AControl; widget; widget = widget->parentWidget()) {
        if (auto *form = dynamic_cast<TFormBase *>(widget))
            return { form, widget };
        const QVariant owner = widget->property(PartOfProperty);
        if (owner.isValid()) {
            if (QWidget *form = owner.value<QPointer<QWidget>>())
                return { dynamic_cast<TFormBase *>(form), widget };
        }
    }
    return { nullptr, nullptr };
}

} // namespace

TFormBase *TFormBase::OwnerOf(QWidget *AControl)
{
    return ownerAndPart(AControl).first;
}

TFormBase *TFormBase::WindowClosedOver(QWidget *AControl)
{
    auto [window, part] = ownerAndPart(AControl);
    while (window && part) {
        // A window whose close is hidden of its own (a child window) is docked as a part of the
        // one it lies in: that one's close is the clerk's.
        const auto *view = dynamic_cast<const TFormBaseView *>(window);
        if (!view || !view->SpeedButtonClose || !view->SpeedButtonClose->isHidden()
            || part == window)
            return window;
        const auto [outer, outerPart] = ownerAndPart(part->parentWidget());
        if (!outer)
            return window;
        window = outer;
        part = outerPart;
    }
    return window;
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

void TFormBase::TBusySign::showNow()
{
    delete m_timer.data();
    if (m_shown || !m_form || m_form->IsBusyIndicatorShown())
        return;
    m_shown = true;
    m_form->ShowBusyIndicator(true);
}

QWidget *TFormBase::TBusySign::screen() const
{
    if (m_close)
        return m_close->window();
    return m_form ? m_form->window() : nullptr;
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

TFormBase::TNestedWait::TNestedWait()
    : m_flags(QEventLoop::ExcludeUserInputEvents)
    , m_ownSignsFrom(ownSignsFrom())
{
    ++nestedWaitsUnderWay;
    nestedWaitSigns().push_back({ m_ownSignsFrom, standingBusySigns().size() });
    if (standingBusySigns().empty()) {
        // A wait overlay shows the clerk that his window waits: what he gives it meanwhile goes
        // nowhere (TWaitInputPolicy), where the event loop would hand it over once the wait has
        // ended.
        TFormContainer *overlay = waitOverlayActedIn();
        if (!overlay) {
            TWaitInputPolicy::PlainWaitBegins();
            return;
        }
        m_flags = QEventLoop::AllEvents;
        nestedWaitLayers().emplace_back(overlay);
        overlayWaits().push_back({ nestedWaitsUnderWay, overlay });
        TWaitInputPolicy::WaitBeginsUnder(*overlay);
        return;
    }
    m_flags = QEventLoop::AllEvents;
    const TBusySign *last = standingBusySigns().back();
    QWidget *screen = last->screen();
    nestedWaitLayers().emplace_back(screen ? TFormContainer::TopLayerOver(screen) : nullptr);
    std::vector<TWaitInputPolicy::TSign> signs;
    for (TBusySign *sign : standingBusySigns()) {
        // A window not yet on a screen (made, and acted in, before it docks): what the clerk
        // gives meanwhile goes to the screen he acts in. One that has left its screen, closed
        // while its step waits beneath this wait, holds nothing of it any more.
        QWidget *screen = sign->screen();
        if (!screen || !screen->isVisible()) {
            if (!sign->m_form || sign->m_form->m_closedWhileBusy)
                continue;
            screen = screenActedIn();
        }
        TWaitInputPolicy::TSign held { screen, sign->m_close,      sign->m_layer, {},
                                       {},     sign->m_form.data() };
        for (const auto &[control, disabled] : sign->m_held)
            held.Held.emplace_back(control);
        held.ShowAtOnce = [sign] { sign->showNow(); };
        signs.push_back(std::move(held));
    }
    TWaitInputPolicy::WaitBegins(std::move(signs));
}

namespace {

// A window of the busy signs of the step that waits from AFrom on was closed meanwhile.
bool ownSignClosed(std::size_t AFrom)
{
    const std::vector<TFormBase::TBusySign *> &signs = standingBusySigns();
    for (std::size_t at = AFrom; at < signs.size(); ++at)
        if (TFormBase::TNestedWait::SignClosed(*signs[at]))
            return true;
    return false;
}

} // namespace

bool TFormBase::TNestedWait::SignClosed(const TBusySign &ASign)
{
    return !ASign.m_form || ASign.m_form->m_closedWhileBusy;
}

TFormBase::TNestedWait::~TNestedWait()
{
    if (!overlayWaits().empty() && overlayWaits().back().Depth == nestedWaitsUnderWay)
        overlayWaits().pop_back();
    --nestedWaitsUnderWay;
    nestedWaitSigns().pop_back();
    bool closed = false;
    if (!m_flags.testFlag(QEventLoop::ExcludeUserInputEvents)) {
        nestedWaitLayers().pop_back();
        closed = ownSignClosed(m_ownSignsFrom);
    }
    TWaitInputPolicy::WaitEnds(closed);
}

void TFormBase::TNestedWait::Stop()
{
    if (ownSignClosed(ownSignsFrom()))
        throw TStepOfClosedWindow();
}

void TFormBase::EndStepThen(std::function<void()> AStep)
{
    if (!IsBusy()) {
        AStep();
        return;
    }
    endStepsUnderWay();
    m_afterBusy.push_back(std::move(AStep));
}

void TFormBase::endStepsUnderWay()
{
    m_closedWhileBusy = true;
    const auto &signs = standingBusySigns();
    const auto first = std::find_if(signs.begin(), signs.end(), [this](const TBusySign *ASign) {
        return ASign->m_form == this;
    });
    if (first != signs.end())
        TReadAhead::LetGoUnstartedTakes(std::size_t(first - signs.begin()));
}

std::size_t TFormBase::StandingBusySignCount()
{
    return standingBusySigns().size();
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

void HoldTypingWhileLoading(QWidget &AControls)
{
    TWaitInputPolicy::LoadBegins(AControls);
}

void EndTypingHold(QWidget &AControls)
{
    TWaitInputPolicy::LoadEnds(AControls);
}
