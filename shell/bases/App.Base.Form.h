#pragma once

#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"
#include "Events.h"

#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TFormPermissionDto;
class TRectangle;
class TSpeedButton;

// One guarded component of a window: the click it allows, blocks with a message or ignores
// according to the window's permissions, as they stand at the click (they may come in after the
// component was registered). The window's table owns it; the flags it is given are the window's.
class TComponentePermissaoDto final
{
public:
    void SetPermissaoFormulario(const bool *AValue) { m_permissaoFormulario = AValue; }
    void SetPermissaoComponente(const bool *AValue) { m_permissaoComponente = AValue; }
    void SetIconeLabel(const QString &AValue) { m_iconeLabel = AValue; }
    // Applies the look and, for a rectangle or a speed button, takes over its click.
    void SetComponente(QWidget *AComponente);
    // Takes over the click again when the window gave the component another one after
    // registering it (its own click set later in its creation): that click becomes the guarded
    // one.
    void KeepGuard();

private:
    struct TGuardedClick;

    void blockedClick(QObject *ASender);

    TNotifyEvent m_onClick;
    QPointer<QWidget> m_componente;
    QString m_iconeLabel;
    const bool *m_permissaoComponente = nullptr;
    const bool *m_permissaoFormulario = nullptr;
};

// Base of every window. Forms are built in code, in the constructor of the window's own unit
// (controls created with the window as parent and named with setObjectName as the system names
// them). Creation is in two phases because a constructor cannot reach the overrides: the
// constructor builds the form, FormCreate() then settles the permissions and applies the theme.
// TFormBase::Create<F>() does both; windows opened by name are registered with
// ZUNTA_REGISTER_FORM(ClassName) and created through CreateForm(name).
//
// Input, focus and activation events in a window or in any control inside it are user activity
// for the application object's inactivity lock, unless the window is marked as initialising.
class TFormBase : public QWidget
{
public:
    ~TFormBase() override;

    template<class F, class... TArgs>
    static F *Create(TArgs &&...args)
    {
        // A creation that ends its host's step (the host closed while it waited) leaves nothing.
        std::unique_ptr<F> form(new F(std::forward<TArgs>(args)...));
        static_cast<TFormBase *>(form.get())->FormCreate();
        static_cast<TFormBase *>(form.get())->keepGuards();
        return form.release();
    }
    // A new window of a class registered with ZUNTA_REGISTER_FORM, owned by the parent (or by
    // the caller when there is none); null when no window class bears the name.
    static TFormBase *CreateForm(const QString &AClassName, QWidget *AParent = nullptr);

    // The window's class name, as the permission request sends it ("TFormCadastroPessoa").
    const QString &ClassName() const { return m_className; }

    std::function<void()> ProcCloseForm;
    void ExecuteProcCloseForm();

    virtual void CloseForm() { }
    void IsInitializateApp() { m_isInitializateApp = true; }
    void EndInitializateApp() { m_isInitializateApp = false; }
    bool IsInitializing() const { return m_isInitializateApp; }
    virtual bool IgnorePermission() { return false; }
    // Applies the theme; descendants call it first and then register their guarded components.
    virtual void ApplyThemeApp();

    // The window's permissions are in and grant it: false while they are still to be read as the
    // window opens (see TPermissionsOnOpening), and for a window refused.
    bool IsFormPermission() const { return m_isFormPermission; }
    // The permissions are still to be read as the window opens (TPermissionsOnOpening).
    bool AwaitsPermissions() const { return m_permissionsOnOpening; }
    bool FPermissionInserir = false;
    bool FPermissionEditar = false;
    bool FPermissionRemover = false;
    bool FPermissionMovimentar = false;
    bool FPermissionVisualizar = false;
    bool FPermissionPermissaoExtra1 = false;
    bool FPermissionPermissaoExtra2 = false;
    bool FPermissionPermissaoExtra3 = false;

    // Guarded components; a name registered twice raises an exception.
    void AddPermissionInserir(QWidget *AControl);
    void AddPermissionMovimentar(QWidget *AControl);
    void AddPermissionExtra1(TRectangle *ARectangle);
    void AddPermissionRemover(TRectangle *ARectangle);
    void AddPermissionVisualizar(TRectangle *ARectangle);

    // The window's busy indicator brought to the front and shown, or hidden and sent back; a
    // window without one shows nothing.
    virtual void ShowBusyIndicator(bool AShown) { (void)AShown; }
    virtual bool IsBusyIndicatorShown() const { return false; }

    // While one lives, a wait of the window (a read the window cannot go on without, made while
    // the main thread waits or on a worker) shows the busy indicator once it has lasted
    // BusySignDelayMs; the indicator goes as the wait ends. The controls AHeld, whose rows the
    // wait replaces or whose click would start it again, are disabled meanwhile (a click on them
    // is plainly not offered) and then take their own state back. Main thread; nothing once the
    // window or a control is gone.
    //
    // A wait of the main thread (TNestedWait) made while a sign stands serves the clerk's input
    // as TWaitInputPolicy says: what he gives the screen is held and handed in once the step
    // has gone on; the window's close is taken at once, and the step that waited stops silently
    // as its wait ends. The window is freed only once no sign stands over it any more.
    //
    // A window closed while its sign stood ends the step at the sign's end too (it throws
    // TStepOfClosedWindow there, unless a failure is already on its way): what follows the wait
    // (a dialog to open, a message to give) never comes, nor what an earlier close asked to
    // follow it (EndStepThen). Its sign leaves the waits it stood over at once: what the clerk
    // gives after the close is for the windows still there, and a step of another window run
    // meanwhile from a wait's loop, under its own sign, is not ended by that close. A child
    // window's step (no close of its own on screen) is ended by the close of the window it is
    // docked in.
    //
    // A sign kept beyond a step (Kept: a wait on a worker whose owner ends it, as a window's
    // opening reads or the log-in) only shows the sign and holds its controls: no step of the
    // window waits under it, so it neither makes the window busy nor ends anything.
    class TBusySign final
    {
    public:
        explicit TBusySign(TFormBase &AForm, std::initializer_list<QWidget *> AHeld = {});
        ~TBusySign() noexcept(false);
        TBusySign(const TBusySign &) = delete;
        TBusySign &operator=(const TBusySign &) = delete;

        static std::unique_ptr<TBusySign> Kept(TFormBase &AForm,
                                               std::initializer_list<QWidget *> AHeld = {});

    private:
        struct TKept
        {
        };
        TBusySign(TKept, TFormBase &AForm, std::initializer_list<QWidget *> AHeld);
        void showAfterItsDelay(std::initializer_list<QWidget *> AHeld);
        // Shown at once: input the wait refuses was given.
        void showNow();
        // The screen (top-level window) the sign's window lies in.
        QWidget *screen() const;

        friend class TFormBase;
        QPointer<TFormBase> m_form;
        QPointer<QTimer> m_timer;
        bool m_shown = false;
        // Each control held and whether it was disabled of its own before.
        std::vector<std::pair<QPointer<QWidget>, bool>> m_held;
        // The close the clerk may press meanwhile, and the layer on top of its screen as the
        // wait began: what a later layer shows (the close's own question) takes input.
        QPointer<QWidget> m_close;
        QPointer<QWidget> m_layer;
        int m_failuresOnTheWay = 0;
        // A sign of a step waiting on the main thread (not Kept).
        bool m_step = true;
    };
    static constexpr int BusySignDelayMs = 300;

    // AWork on a worker (it touches no widget); then, on the main thread and only while AGuard
    // lives, ADone with AWork's failure (null when none). What the two hold is let go on the
    // main thread. Returns at once.
    static void RunOnWorker(QObject *AGuard,
                            std::function<void()> AWork,
                            std::function<void(std::exception_ptr AFailure)> ADone);

    // A wait of the main thread for a worker or a read: it serves the event loop, with the
    // clerk's input while a busy sign or a wait overlay stands (TWaitInputPolicy decides what
    // becomes of it), without it otherwise. Stop() ends
    // the step when the window of a busy sign was closed: called before the wait starts anything
    // and once it has ended. The signs of a wait are those made since the wait it lies in began
    // (all, in none; that wait's, when it made none: a lookup's search run from its loop is part
    // of its step): a step of another window, run meanwhile from the event loop under its own
    // sign (what the clerk gave after a close), is not ended by the close of the window whose
    // wait lies beneath it. Main thread.
    class TNestedWait final
    {
    public:
        TNestedWait();
        ~TNestedWait();
        TNestedWait(const TNestedWait &) = delete;
        TNestedWait &operator=(const TNestedWait &) = delete;
        QEventLoop::ProcessEventsFlags Flags() const { return m_flags; }
        // Throws TStepOfClosedWindow when a window a busy sign of the step stands over has been
        // closed.
        static void Stop();
        // The window of the sign was closed while it stood.
        static bool SignClosed(const TBusySign &ASign);

    private:
        QEventLoop::ProcessEventsFlags m_flags;
        std::size_t m_ownSignsFrom = 0;
    };

    // Runs AWait, a wait of the main thread on the back end (TBasePresenter::runOffMainThread, a
    // read sent ahead taken), under the busy sign of the step standing, else under one over the
    // window the clerk acts in (the view hosted on top of his screen, else the one docked in
    // front): he sees why his input is held, and a close of that window taken meanwhile ends the
    // step (TStepOfClosedWindow as AWait ends). A dialog the standing step hosts on top of his
    // screen, no sign over it yet, gets one too: its close ends the dialog's step. With no window
    // acted in (start-up, the log-in) it runs as it is. Main thread.
    static void WaitUnderBusySign(const std::function<void()> &AWait);
    // The busy signs of steps standing now, over any window. Main thread.
    static std::size_t StandingBusySignCount();

    // What a test watches: told of each wait of the main thread on the back end as it begins,
    // by the wait's name, with the window the clerk acts in (null for none) and whether a busy
    // sign stands over the wait (a step's, or one kept over that window). A test that sets it
    // removes it (an empty function).
    using TWaitObserver
        = std::function<void(const char *AWait, TFormBase *AActedIn, bool ASignStanding)>;
    static void SetWaitObserver(TWaitObserver AObserver);
    // Tells the observer of a wait beginning (main thread); nothing without one.
    static void NoteMainThreadWait(const char *AWait);

    // A busy sign stands over the window.
    bool IsBusy() const { return m_busySigns > 0; }
    // Ends the step that waits under the window's busy sign, as a close does (it stops as its
    // wait ends, TStepOfClosedWindow), then runs AStep on the event loop once no busy sign stands
    // over the window any more; nothing when the window is gone by then, or closed meanwhile (a
    // close is the clerk's last word: nothing of the window runs after it). Not busy: AStep at
    // once.
    void EndStepThen(std::function<void()> AStep);

    // The window a control belongs to: its nearest window ancestor, or the window whose part
    // (MarkPartOf) it lies in while that part is docked or hosted elsewhere; null for none.
    static TFormBase *OwnerOf(QWidget *AControl);
    // The window whose close the clerk sees over a control: its owner, or, for a window docked in
    // another as a part of it with no close of its own (a child window, one inside another), the
    // window it is docked in, up to the first with a close; null for none.
    static TFormBase *WindowClosedOver(QWidget *AControl);

    // While one lives (the application object creating a window it docks at once), the windows
    // created for a user who is not an administrator do not read their permissions: their flags
    // stay off and their guarded components do nothing (IsFormPermission is false) until the
    // window docked reads them as the first step of its opening (TFormBaseView). Main thread.
    //
    // Without one (a window its host creates and acts in at once: a dialog, a side view), the
    // window reads them as it is created, on a worker, under the busy sign of the step creating
    // it: the one standing, else one over the window the clerk acts in (the view hosted on top
    // of his screen, or the one docked in front). That window's close is taken meanwhile; it
    // ends the step, and the window is not made.
    class TPermissionsOnOpening final
    {
    public:
        TPermissionsOnOpening();
        ~TPermissionsOnOpening();
        TPermissionsOnOpening(const TPermissionsOnOpening &) = delete;
        TPermissionsOnOpening &operator=(const TPermissionsOnOpening &) = delete;
        // The windows created meanwhile whose permissions are still to be read.
        std::vector<QPointer<TFormBase>> Take() { return std::move(m_windows); }

    private:
        friend class TFormBase;
        std::vector<QPointer<TFormBase>> m_windows;
        TPermissionsOnOpening *m_outer;
    };
    // The read of the user's permission for the window class, made on the main thread and called
    // on any (a worker's): it gives null when the back end grants none.
    using TPermissionRead = std::function<std::unique_ptr<TFormPermissionDto>()>;
    static TPermissionRead PermissionRead(const QString &AClassName);
    // Main thread, the permission read as the window opened: the flags set from APermission;
    // for none, or a read that failed (AFailure), the refusal or the failure told and the window
    // closed, its flags left off.
    void TakePermission(const TFormPermissionDto *APermission, std::exception_ptr AFailure);

protected:
    TFormBase(const QString &AClassName, QWidget *AParent = nullptr);

    // The second phase of creation: close procedure, permission check, theme. Descendants that
    // add steps call this one first.
    virtual void FormCreate();
    // A part of the window that is moved into another window (docked, hosted) still belongs to
    // this one.
    void MarkPartOf(QWidget *APart);

    // A window freed while a busy sign stands over it is freed once the last one goes.
    bool event(QEvent *AEvent) override;
    // The flags came in after the creation (TPermissionsOnOpening): what the creation set from
    // them is set again.
    virtual void permissionsTaken() { }

private:
    void checkPermission();
    void refusePermission(std::exception_ptr AFailure);
    void setAllPermissions(bool AValue);
    void addPermission(QWidget *AControl, const bool &APermission, const QString &AIconeLabel);
    // Once the whole creation ran: every guarded component still runs its guard.
    void keepGuards();
    void timerCloseFormTimer();
    // The steps waiting under the window's busy signs end as their waits end; the reads they
    // take that have not started are let go at once.
    void endStepsUnderWay();

    QString m_className;
    QTimer *m_timerCloseForm;
    std::map<QString, std::unique_ptr<TComponentePermissaoDto>> m_mapObjectsAction;
    bool m_isFormPermission = true;
    // The permissions are to be read as the window opens, after its creation.
    bool m_permissionsOnOpening = false;
    bool m_isInitializateApp = false;
    int m_busySigns = 0;
    int m_keptSigns = 0;
    bool m_closedWhileBusy = false;
    bool m_freeWhenIdle = false;
    std::vector<std::function<void()>> m_afterBusy;
};

// How a window is created from its class name (the class registry holds one per window class).
using TFormFactory = std::function<TFormBase *(QWidget *)>;

#define ZUNTA_REGISTER_FORM(ClassName)                                                             \
    namespace {                                                                                    \
    const TClassRegistration                                                                       \
        zuntaFormRegistration##ClassName(QStringLiteral(#ClassName),                               \
                                         TFormFactory([](QWidget *parent) -> TFormBase * {         \
                                             return TFormBase::Create<ClassName>(parent);          \
                                         }));                                                      \
    }
