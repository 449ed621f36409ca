#pragma once

#include "AniIndicator.h"
#include "App.Base.Adapter.h"
#include "App.Base.Presenter.h"
#include "ScrollBox.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TMemTable;

// Where the scroll box stands after a fill.
enum class TTypePosition { tpCurrentPosition, tpTop };

// Creates the row frame of the table's current record and fills its labels.
using TProcFillFrameItem = std::function<void(TMemTable &DataSet, TFrameBaseAdapter *&frame)>;
using TProcList = std::function<void()>;
// Fills a row already built, one that left the sight, with the table's current record, as
// TProcFillFrameItem would fill a new one; false when it cannot (that row is then freed and a new
// one built).
using TProcRefillFrameItem = std::function<bool(TMemTable &DataSet, TFrameBaseAdapter *frame)>;
// What one fill asks of the list's presenter beside its paging (the parent id, a filter the
// window keeps), written into the presenter by the list (TFrameList::fillDados).
using TFillRequest = std::function<void(TBasePresenter &APresenter)>;

// Fills a vertical scroll box with one row frame per record of a presenter's list table: a page
// read on a worker thread (fillDados) or a child list at once (fillDadosSubCadastro). Owns
// nothing it is given; the rows belong to whoever the row callback makes their owner.
//
// A long list has frames only for the rows in sight, half a view above them and a view below. The
// content keeps the room of the rows before and after them from the start, so the scroll bar spans
// the whole list; as the view scrolls or grows, the frames that leave the sight go and the rows
// that come into it are built from the table, through the same callbacks, in the same order and
// with the table on their record, with the stripes, numbers and positions one pass gives; building
// a row leaves the table's cursor where it was. A row that leaves the sight and says it can be
// filled again (Refillable) is handed, through ProcRefillFrameItem, to a row coming into it
// instead of being freed; the others are freed and new ones built, as for a short list. A row whose
// frame holds what its record does not (HoldsRowState, or the focus) is kept with its record out of
// sight and shown again as it was. A row whose record is gone from the table's view by then is left
// out. Whoever asks the scroll box for all its controls gets a frame for every row first. Rows are
// built on the main thread in slices of about one frame's time; between slices the event loop runs
// without user input.
//
// One fill of a list runs at a time: its worker is the only one that reads through the
// presenter's service into its table. A fill asked for while one runs waits for it, and takes the
// place of any fill still waiting (which is never sent); the running fill then ends without
// showing its rows or telling its failure, unless its rows are being shown already, and the
// waiting one starts.
//
// A list freed, or whose scroll box was freed, while a fill runs is left alone by the rest of
// that fill: the steps still to come on the main thread touch neither the list nor the window.
// The worker's read goes on with the presenter: the list shares a presenter it is given with the
// window, every fill holds it until the fill's last step, and a list freed while a fill runs cuts
// the presenter off the window's callbacks. Freeing the window, in whatever order its members go,
// never frees a presenter that a running fill still reads through.
class TFrameList
{
public:
    TFrameList();
    virtual ~TFrameList();
    TFrameList(const TFrameList &) = delete;
    TFrameList &operator=(const TFrameList &) = delete;

    void SetLoading(TAniIndicator *value) { FLoading = value; }
    TVertScrollBox *VertScroll() const { return FVertScroll.data(); }
    void SetVertScroll(TVertScrollBox *value);
    TBasePresenter *Presenter() const { return FPresenter; }
    // A presenter the list does not keep: whoever gives it keeps it alive past every fill.
    void SetPresenter(TBasePresenter *value);
    // A presenter the list keeps with the window: freed, on the main thread, when the window,
    // the list and the last running fill have all let it go. Main thread.
    void SetPresenter(std::shared_ptr<TBasePresenter> value);
    // What a read of the list's presenter made outside the list holds while it runs, as a fill
    // does: the presenter the list keeps and the list's mark of a running fill, so that a list
    // freed meanwhile cuts the presenter off the window. None when the list keeps no presenter:
    // such a read cannot outlive the list.
    std::shared_ptr<void> HoldForRead() const;
    void SetProcFillFrameItem(TProcFillFrameItem value) { FProcFillFrameItem = std::move(value); }
    void SetProcRefillFrameItem(TProcRefillFrameItem value)
    {
        FProcRefillFrameItem = std::move(value);
    }
    void SetProcFillPaginate(TProcList value) { FProcFillPaginate = std::move(value); }
    void SetIsFillIds(bool value) { FIsFillIds = value; }
    // A read that fails empties the table with the rows, so that nothing summed from it beside
    // the list outlives them. A window that shows the page it had again after a failed read
    // (and its totals with it) keeps the table instead.
    void SetKeepsTableOnFailedRead(bool value) { m_keepsTableOnFailedRead = value; }
    void SetProcBeforeFillFrame(TProcList value) { FProcBeforeFillFrame = std::move(value); }
    void SetProcAfterFillFrame(TProcFillFrameItem value) { FProcAfterFillFrame = std::move(value); }

    // The window puts Page and Limit here before each fill.
    TPaginate Paginate;

    // Fills the list in the background (returns at once). First, on the calling (main) thread,
    // a lookup of the presenter's filters typed and not confirmed is looked up as typed; one
    // left without a record shows the refusal, and nothing of the list changes. AEnabledControls
    // runs when the fill starts and again when it completes (for a fill that a newer one takes
    // the place of, just before the newer one starts, in the same step). A read that succeeded
    // without rows is told, unless AIsFillForm, with AMessageErroDefault, or
    // "WARNING:Informações não localizadas." when that is empty; a failure is told in its own
    // words, never as nothing found. Both go through the worker's end-of-thread handler.
    // The fill's request (ARequest, and the paging) is written into the presenter on the main
    // thread as the fill starts, once the fill before it has ended: a read still on its worker
    // reads the presenter, so a window gives what a fill asks for here and never writes it into
    // the presenter itself. A fill that waited and was replaced before it started has its request
    // written first, under the newer one's.
    virtual void fillDados(bool AIsFillForm,
                           TTypePosition ATypePosition,
                           TProcList AEnabledControls,
                           bool AActiveControls,
                           bool AActiveFindAll,
                           bool AIsSubCadastro,
                           const QString &AMessageErroDefault,
                           TFillRequest ARequest = {});
    // The window's plain read of the list from the top, in place of what it shows: its first page
    // of ALimit rows, no record's fill, no controls enabled after it. AMessageErroDefault is told
    // when no row comes (empty: the list's own words); ARequest as in fillDados.
    void
    fillFromFirstPage(int ALimit, const QString &AMessageErroDefault, TFillRequest ARequest = {});
    // Told on a fill's worker as its read begins, before the read takes anything of the
    // presenter: the presenter it reads. One observer at a time, for tests (a test holds a read
    // there while the window goes on); an empty one removes it. Gives back the one it replaces.
    using TReadObserver = std::function<void(const TBasePresenter &APresenter)>;
    static TReadObserver SetReadObserver(TReadObserver AObserver);
    // The fill a window noted (TFormBaseView::NoteListRead) let go as its window closes: its
    // read, when not on its way yet, is never sent, and nothing of it is shown. Main thread.
    static void LetGoUnsent(const std::weak_ptr<const void> &ARead);
    // Fills a child list at once on the calling (main) thread, restricted to the children of the
    // presenter's IdRegistroFK. A failure reaches the caller, unless AIsFillForm.
    void fillDadosSubCadastro(bool AIsFillForm,
                              bool AEnableGetDados,
                              TMemTable *ADataSet,
                              const QString &ANameFieldFK,
                              std::int64_t AIdFK,
                              TProcList AEnabledControls);
    // The fills asked for are dropped, the one waiting and the one running: a list emptied while
    // it is read (its choice cleared) shows nothing of them. Nothing more is sent for them; what
    // the read running brings reaches neither the rows, nor the paging hook, nor the clerk (its
    // failure), and its rows are taken out of the table once it has ended, unless a fill asked
    // for after this one reads the table anew. The window's loading state ends here, and the
    // window's actions wait for them no more (TFormBaseView::AwaitListReads). The rows shown stay
    // for the window to clear (ClearList). Main thread.
    void StopFills();
    // The fill fillDados was asked for last: expires once every step of it has run, the message
    // of its failure included, also when the list is gone meanwhile, or once a newer fill has
    // taken its place.
    std::weak_ptr<const void> LastFill() const { return m_lastFill; }
    // Whether the table holds the answer of the read fillDados was asked for last: false from the
    // moment it is asked for until it completes without failure, and after it failed (a read
    // that found nothing where that is a failure included); set before the paging hook runs. A
    // list never filled has read nothing.
    bool IsRead() const { return m_read; }
    // Builds the rows from the table in its current state.
    void SetDataSetToFrame(bool AActiveControls);
    // The rows cleared for a build from the table that follows at once (SetDataSetToFrame, then
    // CompleteFillDados): the row the clerk is typing into is kept, as ClearList() keeps it.
    void InitialFillDados();
    // Shows the list and then runs the paging hook, whose word on the list's visibility holds.
    // The presenter's Paginate.CountList is then the number of rows the list holds.
    void CompleteFillDados(TTypePosition ATypePosition, const TProcList &AEnabledControls);
    // Without a scroll box: the list's own, and the presenter's whole table is emptied, rows
    // its filter hides included.
    void ClearList(TVertScrollBox *AVertScroll, bool AActiveEndUpdate);
    // Removes the rows of the list's scroll box, keeping the table. The row holding the focus
    // (the clerk typing into it, while a reply rebuilds the rows) stays where it stands, as the
    // clerk left it and with the focus, for a build from the table that follows in the same step
    // (SetDataSetToFrame, fillDadosSubCadastro without a read): that build puts it in the place of
    // its record's row instead of a new one, in sight or, in a long list, out of it, where it
    // waits as it stands, with the focus, until it comes into sight. Its record gone from the
    // table or changed since the row was built, or no such build following, it goes with the
    // others.
    void ClearList();
    // The rows the list holds now, with frames or put off until they come into sight: what its
    // counters show.
    int RowsHeld() const { return m_rowsHeld; }
    // Texts of a row's edits, by the edit's name.
    using TTypedTexts = std::vector<std::pair<QString, QString>>;
    // What the clerk typed into the row that its record cannot hold (a date typed in part), kept
    // for the builds from the table that follow: the row built for that record takes the texts
    // back, whether it is built at once or later, as it comes into sight. Kept until a row takes
    // them, the record is gone from the table, or the list is read anew.
    void KeepTypedTexts(const TFrameBaseAdapter &ARow, TTypedTexts ATexts);

    // The mode of the rows of every list standing in AContainer: whoever shows the rows there
    // (a registration window, for its record tab and for its lists of a parent's rows) marks it,
    // and keeps the mark as the mode changes. A list reads it each time it builds rows.
    static void MarkRowsReadOnly(QWidget *AContainer, bool AReadOnly);
    static void UnmarkRows(QWidget *AContainer);
    // The rows standing in AWidget take no input: the mark of the nearest marked container
    // around it says so. Rows in no marked container take input.
    static bool RowsReadOnlyAt(const QWidget *AWidget);
    // The clerk is typing into the row: the focus is in one of its edits. ClearList() keeps such a
    // row as it stands, with what was typed, unless the rebuild that follows changed its record:
    // a window that stores the values typed into its rows before a rebuild leaves this one's.
    static bool HoldsTyping(const QWidget *ARow);

private:
    // How a slice-wise build ended.
    enum class TBuildEnd { Done, Superseded, ListFreed };
    struct TFillRun;
    struct TRowState;
    struct TVirtualRows;
    // Looks up the filters typed and not confirmed; false (the refusal shown) when one is left
    // without a record.
    bool confirmFilters();
    // Starts the fill's worker; with AStartNow its start step runs here, at once.
    void startFill(const std::shared_ptr<TFillRun> &ARun, bool AStartNow);
    // The window's loading state and the rows cleared, as a fill starts; false when the list or
    // its scroll box is gone.
    bool beginFill(TFillRun &ARun);
    // The fill's last step on the main thread, for a list still there.
    void completeFill(const std::shared_ptr<TFillRun> &ARun, bool AError);
    // The running fill has ended: the one waiting, if any, starts.
    void startWaitingFill();
    // The last step of a fill StopFills dropped, for a list still there.
    void endStoppedFill(TFillRun &ARun);
    // AFromTop: the fill ends at the top, whatever the box shows now.
    TBuildEnd buildRows(bool AActiveControls, bool AFromTop);
    // ASpare: a row out of sight to fill again before building a new one (freed when it cannot).
    TFrameBaseAdapter *
    buildRow(TMemTable &table, TRowState &rows, TFrameBaseAdapter *ASpare = nullptr);
    // Keeps the rows from the table's current record on for when they come into sight.
    void putOffRows(TMemTable &table, TRowState &rows, std::unique_ptr<TVirtualRows> model);
    // Gives frames to the rows in sight (all of them with AAll) and lets go of the others.
    void showRows(bool AAll);
    void placeRow(TVirtualRows &model, std::size_t index);
    // ASpares, when given, takes a row that can be filled again instead of its being freed.
    void releaseRow(TVirtualRows &model,
                    std::size_t index,
                    std::vector<QPointer<TFrameBaseAdapter>> *ASpares = nullptr);
    // Whoever walks all the scroll box's controls gets every row built first.
    void buildPendingOnWalk();
    // The rows cleared as a fill or a build starts; AKeepTypedRow: the row holding the focus
    // stays for the build to put back (the box is then not hidden either).
    void clearForBuild(bool AKeepTypedRow);
    // The row holding the focus set aside from the rows about to be cleared.
    void keepTypedRow();
    // The row kept for the build, when the row being built (its ID, or its ID_REGISTRO) is its
    // record's; it is then no longer kept.
    // A row kept whose record changed since it was built goes: the row is built anew.
    TFrameBaseAdapter *
    takeTypedRow(const QString &ATag, std::int64_t AIdRegistro, const QString &ARecordState);
    // A row kept that no build took goes.
    void releaseTypedRow();
    // The row kept for the build, when the record of the row last put off (the table's current
    // one) is its own, keeps that row's place out of sight: it is shown there as it stands when
    // it comes into sight.
    void keepTypedRowOutOfSight(TMemTable &table, TVirtualRows &model, const TRowState &rows);
    // The texts kept for the row go back into it.
    void putTypedTextsBack(TFrameBaseAdapter &frame);
    // Frees the rows of the list's scroll box but the one kept.
    void freeRows();
    void scheduleSight();
    void dropVirtualRows();
    void retireSightWatcher();
    void setReservedHeights(int top, int bottom);
    // The content's span whose rows have frames: the sight, half a view above it and a view
    // below it.
    std::pair<int, int> sightSpan(bool AFromTop = false) const;

    QPointer<TAniIndicator> FLoading;
    QPointer<TVertScrollBox> FVertScroll;
    TBasePresenter *FPresenter = nullptr;
    TProcFillFrameItem FProcFillFrameItem;
    TProcRefillFrameItem FProcRefillFrameItem;
    TProcList FProcFillPaginate;
    bool FIsFillIds = false;
    bool m_keepsTableOnFailedRead = false;
    TProcList FProcBeforeFillFrame;
    TProcFillFrameItem FProcAfterFillFrame;
    // The presenter the list keeps; every running fill holds it too.
    std::shared_ptr<TBasePresenter> m_presenter;
    // Held by every running fill until its last step, on the main thread.
    std::shared_ptr<int> m_runningFills = std::make_shared<int>(0);
    std::weak_ptr<const void> m_lastFill;
    bool m_read = false;
    // The fill whose worker may still read through the presenter, until its last step has run.
    std::weak_ptr<TFillRun> m_runningFill;
    // The fill asked for while another ran, to start once that one has ended.
    std::shared_ptr<TFillRun> m_waitingFill;
    // Expires with the list: main-thread steps of a fill test it before touching the list.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Grows with every clearing of the rows: a build that sees it change stops.
    std::uint64_t m_generation = 0;
    std::unique_ptr<TVirtualRows> m_virtual;
    // Watches the scroll box while rows are put off; its timers die with it.
    std::unique_ptr<QObject> m_sightWatcher;
    bool m_sightQueued = false;
    bool m_showingRows = false;
    bool m_inSightStep = false;
    int m_rowsHeld = 0;
    // The row the clerk was typing into when the rows were cleared, until the build that follows
    // takes it.
    QPointer<TFrameBaseAdapter> m_typedRow;
    // Builds from the table under way (the event loop runs between their slices).
    int m_building = 0;
    struct TKeptTexts
    {
        std::int64_t IdRegistro = 0;
        QString Tag;
        TTypedTexts Texts;
    };
    // Texts typed into rows, kept for the rows built for their records.
    std::vector<TKeptTexts> m_keptTexts;
};
