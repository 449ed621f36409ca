#pragma once

#include "App.Base.Form.h"
#include "Layouts.h"
#include "Shapes.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TAniIndicator;
class TDefaultPesquisas;
class TItemControl;
class TManagerControl;
class TLabel;
class TSpeedButton;
class TVertScrollBox;

// A view window: never shown as a window of its own. Its whole visible content lies in
// RectanglePrincipal, which the application object docks into the main window; the modal
// container hosts its LayoutBackground instead. Every registration, search, report-filter and
// view window derives from it. The window's own controls go into LayoutControlsForm; the caption
// (setWindowTitle in the descendant's constructor) becomes the title in upper case.
class TFormBaseView : public TFormBase
{
public:
    // Gives back the parts that are docked or hosted elsewhere (they go with the window) and
    // leaves the application object's lists.
    ~TFormBaseView() override;

    // The two parts that leave the window (docked, hosted) may be freed with the window they
    // are in; the pointers then read null.
    QPointer<TRectangle> RectanglePrincipal;
    TVertScrollBox *VertScrollBoxForm;
    QPointer<TLayout> LayoutBackground;
    TRectangle *RectangleTitle;
    TLabel *LabelTitleForm;
    TSpeedButton *SpeedButtonClose;
    TLayout *LayoutControlsForm;
    TAniIndicator *AniIndicatorLoading;
    TRectangle *RectangleMessageBottom;
    TLabel *LabelMessageBottom;

    void ApplyThemeApp() override;
    // Closes the docked window: the application object frees it and shows the window brought
    // forward before it. A window of the class that is not the docked one is left alone.
    void CloseForm() override;
    // Gives RectanglePrincipal back to the window and removes the window from the application
    // object's lists without freeing it: for the window's destruction.
    void ReleasePrincipal();
    // Shows the text in the notice at the bottom for the given time (milliseconds); a new notice
    // replaces the one showing.
    void ShowMessageBottom(const QString &AText, int AMilliseconds);
    // Called after the window is docked; descendants focus their first control.
    virtual void SetFocusedPrincipalComponent() { }
    // The bound control a registration window is opened for (null when opened from a menu);
    // registration windows take it over, other views ignore it.
    virtual void SetItemControlPesquisa(TItemControl *AItemControl) { (void)AItemControl; }
    // Asked when a bound control's registration button reaches this window already open: false
    // when the person keeps what the window holds, which is then neither shown nor changed.
    virtual bool MayReopenForLookup() { return true; }
    // The window was opened for a bound control and filled in by the control's owner (from a
    // postal-code reply): what it shows now is not the person's input, so neither reopening it
    // nor leaving it asks for it.
    virtual void TakeFilledAsShown() { }
    // A list of the window is being read (a row list's fill, AFill): AAwaited expires once the
    // read has ended, its failure told, or the list has dropped it; AFill is let go as the window
    // closes (TFrameList::LetGoUnsent). Main thread.
    void NoteListRead(std::weak_ptr<const void> AAwaited, std::weak_ptr<const void> AFill);
    // The busy indicator brought to the front and shown, or hidden and sent back.
    void ShowBusyIndicator(bool AShown) override;
    bool IsBusyIndicatorShown() const override;

    // The permissions of AWindows (this window and the windows created with it, see
    // TPermissionsOnOpening) read as the first step of the window's opening: no other step of it
    // is sent or read before they are in, and none is when this window is refused or the read
    // fails (told once; the window closes). From the creator, before the opening starts.
    void ReadPermissionsOnOpening(std::vector<QPointer<TFormBase>> AWindows);
    // Runs AStep once the window's opening is in and applied (at once when it has none or has
    // ended); never for a window refused or closed meanwhile. For a creator that acts in the
    // window as the clerk would.
    void AfterOpening(std::function<void()> AStep);
    // Starts the reads the window makes as it opens (ReadOnOpening), once: the application object
    // calls it once it has docked the window; a window shown otherwise (hosted) starts them at the
    // event loop's turn after its creation.
    void StartOpening();
    // The window's opening reads are not yet in and applied (a wait lies over its controls).
    bool IsOpening() const;
    // Waits without the clerk's input (the window keeps painting) until the opening's reads are
    // in and applied, starting them when they have not started: for a host that sets what the
    // window shows, or acts in it, before it has opened. Returns at once when there are none.
    // Main thread.
    void AwaitOpening();

protected:
    explicit TFormBaseView(const QString &AClassName, QWidget *AParent = nullptr);

    // The creation of TFormBase, then the title from the caption; the bottom notice hidden.
    void FormCreate() override;
    // A long action of the window: the wait overlay and the busy indicator shown, AWork on a
    // worker (it touches no widget), then indicator and overlay gone and, when AWork did not
    // fail, ADone on the main thread. A failure of AWork is shown through
    // TDravikHandleException once the overlay is gone. Returns at once.
    void RunLongAction(std::function<void()> AWork, std::function<void()> ADone = {});
    // The same, but ADone runs whether AWork failed or not and is told which (a failure of AWork
    // is still shown); it does not run once the window is gone.
    void RunLongActionThen(std::function<void()> AWork, std::function<void(bool AFailed)> ADone);

    // A step of the window's opening that reads. Once the window is docked the steps' reads run
    // side by side: the lookups sent ahead on the main thread and, on a worker, the window's own
    // reads one after the other. Meanwhile the wait laid over the main window keeps the controls
    // from the clerk and lets only the window's close through, and the busy sign shows once the
    // wait has lasted BusySignDelayMs. Once every read is in, each step's Apply runs on the main
    // thread, in the order the steps were given. A window closed meanwhile takes nothing: the
    // reads still on their way reach nothing, tell nothing and send nothing more.
    struct TOpeningStep
    {
        // Main thread, as the reads start: sends ahead the lookups Apply makes of the records
        // it sets (the defaults of cleared controls, codes the window gives), into ADefaults.
        std::function<void(TDefaultPesquisas &ADefaults)> SendAhead;
        // On the worker: the window's own reads, kept for Apply; it touches no widget.
        std::function<void()> Read;
        // Main thread, every read in: what they brought applied, each lookup of a record sent
        // ahead taking it ready (a scope of the window's defaults lives). AFailure is Read's
        // failure (null when none); a failure Apply lets out is told.
        std::function<void(std::exception_ptr AFailure)> Apply;
    };
    // Adds a step of the opening; from the window's creation (FormCreate), or from a setter its
    // host calls before it shows. A step added once the opening has ended opens the window's wait
    // again for it, at the event loop's next turn.
    void ReadOnOpening(TOpeningStep AStep);
    // The clearing of AManager's controls (AClear) as the window opens: a step of the opening
    // when a cleared lookup reads its default, at once when none does.
    void ClearOnOpening(TManagerControl &AManager, std::function<void()> AClear);
    // A lookup of the window given record AId by the window's host before it shows (the contract
    // a view is opened for): the record's read goes out with the opening's reads, under its busy
    // sign, and ASet, which gives AItem that record as the window's own code does, takes it ready
    // once they are in. A window closed meanwhile takes nothing. Once the window's opening has
    // started, ASet runs at once after it.
    void LookUpOnOpening(TItemControl &AItem, std::int64_t AId, std::function<void()> ASet);
    // The defaults the opening's lookups take; a registration window's are the window's own.
    virtual TDefaultPesquisas &openingDefaults();
    // The "Gravar" button at the right of a strip at the bottom of LayoutControlsForm, running
    // AClick (guarded: a failure is shown) when clicked; ALabel receives its caption.
    TRectangle *AddGravarButton(TLabel *&ALabel, std::function<void()> AClick);
    // The same strip and button for another action: "Layout", "Rectangle" and "Label" followed
    // by AName, the button showing ACaption.
    TRectangle *AddBottomButton(const QString &AName,
                                const QString &ACaption,
                                TLabel *&ALabel,
                                std::function<void()> AClick);

    // The enabling procedure of one list load, which the row list runs as the load starts and
    // again as it ends: while any load of this window runs, its controls are disabled and AFooter
    // is hidden; once the last one has ended they are as before the first. The close button stays
    // as it is: a close pressed while a list is read closes the window, and the read reaches
    // nothing.
    // The states are set, never inverted, so a load that starts or ends while the window lies
    // under another layer (a side menu, a wait) leaves the window usable.
    std::function<void()> listLoadingProc(QWidget *AFooter);
    // A list load of this window is running.
    bool IsListLoading() const { return m_listLoads > 0; }
    // Every action that reads a list of the window passes here first: it waits under the busy
    // sign (the window keeps painting, the clerk's input held as in every step's wait) until
    // every list of the window being read is in or has failed (its failure told), so that the
    // action reads the list the clerk sees come in, never one half read. A close of the window
    // pressed meanwhile is taken at once and ends the action (TStepOfClosedWindow) once the
    // reads are in. Returns at once when none is being read. Main thread.
    void AwaitListReads();

private:
    struct TOpening;
    void setListLoading(bool ALoading, QWidget *AFooter);
    // The opening's wait ended: the busy sign and the overlay gone.
    void endOpeningWait();
    // The window closed while its opening reads: they end with nothing taken.
    void dropOpening();
    // The opening's steps sent and read (its permissions in).
    void readOpeningSteps();
    void runAfterOpening(TOpening &AOpening);
    std::shared_ptr<TOpening> &opening();
    std::shared_ptr<TOpening> m_opening;
    std::unique_ptr<TDefaultPesquisas> m_openingDefaults;
    // The list reads noted (NoteListRead), what the window's actions wait for and the fill;
    // those ended are dropped as more are noted.
    struct TListRead
    {
        std::weak_ptr<const void> Awaited;
        std::weak_ptr<const void> Fill;
    };
    std::vector<TListRead> m_listReads;

    QTimer *m_timerMessageBottom;
    int m_listLoads = 0;
    // The window's own states when the first running load started.
    bool m_controlsEnabledBeforeLoads = true;
    bool m_footerShownBeforeLoads = true;
};
