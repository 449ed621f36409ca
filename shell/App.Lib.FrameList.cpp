/*
 * Fills a scroll box with one row frame per record of the presenter's dataset. fillDados reads in
 * a worker step and builds rows on completion; fillDadosSubCadastro reads and builds in place,
 * filtered to one parent record. buildRows works in slices of about 16 ms, yielding to the event
 * loop between them. Once rows reach twice the visible height, it keeps only the ID_REGISTRO keys
 * of the remaining records and reserves their height. Those rows are built as the view scrolls or
 * grows, or all at once when the scroll box asks. A generation count and a weak alive token let
 * each step notice a list that was cleared, refilled or freed meanwhile.
 */
#include "App.Lib.FrameList.h"

#include "AniIndicator.h"
#include "Label.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Rows alternate between this stripe and the frame's own background fill.
constexpr TAlphaColor stripeColor = 0xFFE3E3E3;
// Rows are built for about one frame before the event loop runs again.
constexpr qint64 sliceMs = 16;
const QString notFoundMessage = QStringLiteral("WARNING:Informações não localizadas.");

} // namespace

// Where a build stands: the next row's stripe, top and number.
struct TFrameList::TRowState
{
    // Sets whether each built row is enabled.
    bool ActiveControls = true;
    // Starts as the stripe, so the first row keeps the frame's own fill.
    TAlphaColor Color = stripeColor;
    // Top of the first row in the scroll content.
    int Top = 2;
    // Rows already in the box; used for naming and numbering the next row.
    int Count = 0;
    // What a row put off is reckoned to need: the last row built and its margin.
    int RowSpace = 0;
    // Cached per build; null when the dataset has no such column.
    TField *FieldIdRegistro = nullptr;
    TField *FieldId = nullptr;
};

struct TFrameList::TPendingRows
{
    TRowState Rows;
    // The ID_REGISTRO of each row still to build, in the order of the fill.
    std::vector<std::int64_t> IdsRegistro;
    // Index into IdsRegistro of the next key to build.
    std::size_t Next = 0;

    std::size_t Remaining() const { return IdsRegistro.size() - Next; }
};

TFrameList::TFrameList() = default;

TFrameList::~TFrameList()
{
    // Removes the scroll box's pending callback and the sight watcher, both of which capture this
    // list.
    dropPendingRows();
}

// Hands the presenter to the keep shared with running fills, so it is destroyed when the last fill
// step releases that keep.
void TFrameList::ReleasePresenter(std::unique_ptr<TBasePresenter> APresenter)
{
    // Nothing of a fill still running may call back into the closing window.
    if (APresenter)
        APresenter->DetachWindowCallbacks();
    m_presenterKeep->Owned = std::move(APresenter);
}

void TFrameList::fillDados(bool AIsFillForm,
                           TTypePosition ATypePosition,
                           TProcList AEnabledControls,
                           bool AActiveControls,
                           bool AActiveFindAll,
                           bool AIsSubCadastro,
                           const QString &AMessageErroDefault)
{
    // The worker reads a snapshot and never the list, which may be freed meanwhile.
    struct TFillRun
    {
        TBasePresenter *Presenter;
        TPaginate Paginate;
        // Keeps a presenter the window released alive until the fill's last step.
        std::shared_ptr<TPresenterKeep> Keep;
        bool Abandoned = false; // the list or its scroll box was gone when the fill started
        bool BuildRows = false; // written by the worker, read by the completion after it
    };
    // Snapshots the presenter pointer, the paging and the keep at the moment the fill is started.
    auto run = std::make_shared<TFillRun>(TFillRun { FPresenter, Paginate, m_presenterKeep });
    const std::weak_ptr<int> alive = m_alive;
    TUtils::CustomThread(
        [this, alive, run, AEnabledControls] {
            if (alive.expired() || !FVertScroll) {
                run->Abandoned = true;
                return;
            }
            // The callback may free the list or clear its scroll box, so both are checked again
            // afterwards.
            if (AEnabledControls)
                AEnabledControls();
            if (alive.expired() || !FVertScroll) {
                run->Abandoned = true;
                return;
            }
            InitialFillDados();
        },
        [run, AIsFillForm, AActiveFindAll, AIsSubCadastro] {
            if (run->Abandoned)
                return;
            TBasePresenter *presenter = run->Presenter;
            // Page and limit come from the snapshot and not from the list, which may have changed
            // since.
            presenter->Paginate.Page = run->Paginate.Page;
            presenter->Paginate.Limit = run->Paginate.Limit;
            TMemTable &table = presenter->DataSetInfo();
            // A find-all re-reads and shows everything. A subcadastro re-applies the search filter
            // and filters only when that filter is non-empty.
            if (AActiveFindAll) {
                presenter->findByFilterToDataSet();
                table.SetFiltered(false);
            }
            if (AIsSubCadastro) {
                table.SetFiltered(false);
                const QString filter = presenter->SearchFilter();
                table.SetFilter(filter);
                table.SetFiltered(!filter.isEmpty());
            }
            if (TBaseService *service = presenter->Service()) {
                presenter->Paginate.TotalPages = service->ListedTotalPages();
                presenter->Paginate.TotalRegistros = service->ListedTotalRecords();
                presenter->ETag = service->ETag;
            }
            presenter->Paginate.CountList = table.RecordCount();
            // Rows are built only for an open, non-empty table. An empty result raises the
            // not-found warning, except in a form fill, which stays silently empty.
            if (table.Active() && table.RecordCount() > 0)
                run->BuildRows = true;
            else if (!AIsFillForm)
                TAppUtils::UtilsException(notFoundMessage);
        },
        [this, alive, run, ATypePosition, AEnabledControls, AActiveControls](bool AError) {
            // The last step of the fill: a released presenter goes here, on the main thread.
            const auto release = qScopeGuard([run] { run->Keep.reset(); });
            if (run->Abandoned || alive.expired())
                return;
            if (!AError && run->BuildRows) {
                TBuildEnd end = TBuildEnd::Done;
                try {
                    // A Superseded build still completes the fill; only a freed list skips
                    // completion.
                    end = buildRows(AActiveControls);
                } catch (...) {
                    // The box is shown again and its update ended before the rethrow, so a failed
                    // build does not leave it hidden.
                    if (!alive.expired())
                        CompleteFillDados(ATypePosition, AEnabledControls);
                    throw;
                }
                if (end == TBuildEnd::ListFreed)
                    return;
            }
            CompleteFillDados(ATypePosition, AEnabledControls);
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [](const QString &message) { TAppUtils::UtilsException(message); },
        AMessageErroDefault);
}

void TFrameList::fillDadosSubCadastro(bool AIsFillForm,
                                      bool AEnableGetDados,
                                      TMemTable *ADataSet,
                                      const QString &ANameFieldFK,
                                      std::int64_t AIdFK,
                                      TProcList AEnabledControls)
{
    const std::weak_ptr<int> alive = m_alive;
    // A failed read of the children is never dropped: the record would open with an empty list
    // that its save sends back as though the children had been removed.
    bool reading = false;
    // Runs outside the try, so a failure here propagates without completing the fill.
    InitialFillDados();
    try {
        if (AEnableGetDados) {
            FPresenter->IdPrincipal = AIdFK;
            // Reads at most 5000 children of the parent record.
            FPresenter->Paginate.Limit = 5000;
            reading = true;
            FPresenter->findByFilterToDataSet();
            // Stays true only if the read throws.
            reading = false;
            if (ADataSet)
                FPresenter->SetInfoIdRegistroFK(ADataSet, ANameFieldFK);
        }
        TMemTable &table = FPresenter->DataSetInfo();
        const QString searchFilter = FPresenter->SearchFilter();
        QString filter = searchFilter;
        table.SetFiltered(false);
        // With parent 7 and search filter F, the filter becomes "ID_REGISTRO_FK = 7 and F".
        // Without a parent, only F applies, and an empty F leaves the table unfiltered.
        if (FPresenter->IdRegistroFK != 0) {
            filter
                = QStringLiteral("ID_REGISTRO_FK = ") + QString::number(FPresenter->IdRegistroFK);
            if (!searchFilter.isEmpty())
                filter += QStringLiteral(" and ") + searchFilter;
        }
        if (!filter.isEmpty()) {
            table.SetFilter(filter);
            table.SetFiltered(true);
        }
        if (table.Active() && table.RecordCount() > 0) {
            if (buildRows(true) == TBuildEnd::ListFreed)
                return;
        } else if (!AIsFillForm) {
            TAppUtils::UtilsException(notFoundMessage);
        }
    } catch (...) {
        if (!alive.expired())
            CompleteFillDados(TTypePosition::tpTop, AEnabledControls);
        // In a form fill, a failure after the read is swallowed once the fill has completed.
        if (AIsFillForm && !reading)
            return;
        throw;
    }
    CompleteFillDados(TTypePosition::tpTop, AEnabledControls);
}

void TFrameList::SetDataSetToFrame(bool AActiveControls)
{
    // Appends rows after those already in the box without clearing it; the build result is
    // ignored.
    buildRows(AActiveControls);
}

TFrameList::TBuildEnd TFrameList::buildRows(bool AActiveControls)
{
    // Returns Superseded when the box is gone, ListFreed when the list was freed during a yield,
    // otherwise Done.
    if (!FVertScroll)
        return TBuildEnd::Superseded;
    const std::weak_ptr<int> alive = m_alive;
    const std::uint64_t generation = m_generation;
    if (FProcBeforeFillFrame)
        FProcBeforeFillFrame();
    TMemTable &table = FPresenter->DataSetInfo();
    TRowState rows;
    rows.ActiveControls = AActiveControls;
    // Counted here: asking the scroll box for its rows on every row makes a long list quadratic.
    // Rows an earlier build put off are built by this count, before this build moves the cursor.
    rows.Count = int(FVertScroll->controls().size());
    table.First();
    rows.FieldIdRegistro = table.FindField(QStringLiteral("ID_REGISTRO"));
    rows.FieldId = table.FindField(QStringLiteral("ID"));
    // Measured once: rows whose top reaches this point are put off.
    const int sight = sightEnd();
    QElapsedTimer slice;
    slice.start();
    while (!table.Eof()) {
        buildRow(table, rows);
        table.Next();
        // Stops before the checks, so the last row never leads to putting off an empty remainder.
        if (table.Eof())
            break;
        // Without a key the rows cannot be found again later: they are all built now.
        if (rows.FieldIdRegistro && rows.Top >= sight) {
            putOffRows(table, rows);
            break;
        }

        if (slice.elapsed() >= sliceMs) {
            // The key of the row to build next, taken before the event loop can move the cursor.
            const std::int64_t next = rows.FieldIdRegistro ? rows.FieldIdRegistro->AsLargeInt() : 0;
            // User input is held back, but timers and painting run, and these can clear or refill
            // the list.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (alive.expired())
                return TBuildEnd::ListFreed;
            // A changed generation means InitialFillDados or ClearList ran during the yield.
            if (!FVertScroll || m_generation != generation)
                return TBuildEnd::Superseded;
            // Whatever ran meanwhile may have moved the cursor: back to the next row, or stop
            // when it is gone.
            if (rows.FieldIdRegistro && (table.Eof() || rows.FieldIdRegistro->AsLargeInt() != next)
                && !table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(next)))
                return TBuildEnd::Superseded;
            slice.restart();
        }
    }
    return TBuildEnd::Done;
}

void TFrameList::buildRow(TMemTable &table, TRowState &rows)
{
    TFrameBaseAdapter *frame = nullptr;
    if (FProcFillFrameItem)
        FProcFillFrameItem(table, frame);
    // Raises when no callback is set or the callback made no frame.
    if (!frame)
        TAppUtils::UtilsException(QStringLiteral("ERROR:Linha da lista não foi criada."));
    // Alternates the fill: the first row keeps the frame's own fill, the second takes the stripe,
    // the third the frame's fill again.
    rows.Color = rows.Color == stripeColor ? frame->RectangleBackground->fillColor() : stripeColor;

    // Each frame is named by its class and its index, so the fourth row gets its class name
    // followed by 3.
    frame->setObjectName(QString::fromLatin1(frame->metaObject()->className())
                         + QString::number(rows.Count));
    SetParentControl(frame, FVertScroll->content());
    ++rows.Count;
    // Uses the count after the increment, in four digits: the first row shows 0001.
    frame->LabelRegistro->setText(QStringLiteral("%1").arg(rows.Count, 4, 10, QLatin1Char('0')));
    frame->RectangleBackground->setFillColor(rows.Color);

    if (FIsFillIds) {
        const std::int64_t id
            = (rows.FieldId ? rows.FieldId : table.FieldByName(QStringLiteral("ID")))->AsLargeInt();
        frame->TagString = QString::number(id);
        frame->LabelID->setText(QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')));
    }
    if (rows.FieldIdRegistro)
        frame->SetIdRegistro(rows.FieldIdRegistro->AsLargeInt());

    frame->setAlign(TAlignLayout::Top);
    frame->setMargins(0, 2, 0, 0);
    frame->setPositionY(rows.Top);
    frame->setEnabled(rows.ActiveControls);
    if (FProcAfterFillFrame)
        FProcAfterFillFrame(table, frame);

    // The 2 matches the top margin set above; putOffRows reserves this much per row not yet built.
    rows.RowSpace = frame->height() + 2;
    rows.Top += rows.RowSpace;
}

namespace {

// Tells its list when the sight of the scroll box moves or grows.
class TSightWatcher final : public QObject
{
public:
    // The viewport is held by QPointer because it may be destroyed before the watcher.
    TSightWatcher(TVertScrollBox *box, std::function<void()> changed)
        : m_viewport(box->viewport())
        , m_changed(std::move(changed))
    {
        m_viewport->installEventFilter(this);
        m_connection = connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (m_changed)
                m_changed();
        });
    }

    // Tells nothing more: the watcher is about to go.
    void stop()
    {
        m_changed = nullptr;
        disconnect(m_connection);
        if (m_viewport)
            m_viewport->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_changed)
            m_changed();
        // Returns false, so the viewport still receives its own resize.
        return false;
    }

private:
    QPointer<QWidget> m_viewport;
    std::function<void()> m_changed;
    QMetaObject::Connection m_connection;
};

} // namespace

void TFrameList::putOffRows(TMemTable &table, const TRowState &rows)
{
    // The cursor stands on the first unbuilt row, since buildRows moved past the last built one.
    // The keys are gathered from there to the end, leaving the cursor at Eof.
    auto pending = std::make_unique<TPendingRows>();
    pending->Rows = rows;
    pending->IdsRegistro.reserve(std::size_t(table.RecordCount()));
    for (; !table.Eof(); table.Next())
        pending->IdsRegistro.push_back(rows.FieldIdRegistro->AsLargeInt());
    // Reserves room for the unbuilt rows so the scroll bar spans the whole list. For example, 120
    // rows left with a row space of 67 reserve 8040.
    setReservedHeight(int(pending->Remaining()) * rows.RowSpace);
    m_pending = std::move(pending);

    buildPendingOnWalk();
    m_pendingQueued = false;
    m_sightWatcher
        = std::make_unique<TSightWatcher>(FVertScroll, [this] { schedulePendingRows(); });
}

// With AAll, builds every remaining row. Otherwise, builds only until the slice ends or the sight
// is filled. Returns true when the sight still needs more rows. m_buildingPending blocks re-entry
// from callbacks.
bool TFrameList::buildPendingRows(bool AAll)
{
    if (!m_pending || !FVertScroll || m_buildingPending)
        return false;
    const std::weak_ptr<int> alive = m_alive;
    TMemTable &table = FPresenter->DataSetInfo();
    TField *fieldIdRegistro = table.FindField(QStringLiteral("ID_REGISTRO"));
    if (!fieldIdRegistro) {
        // Without the key column the remaining rows cannot be found again, so they are dropped.
        dropPendingRows();
        return false;
    }
    // Moving the cursor would post or cancel the record being edited: later.
    if (table.State() != TDataSetState::Browse) {
        buildPendingOnWalk();
        return false;
    }
    // Nothing is needed while the next row lies beyond the sight.
    if (!AAll && m_pending->Rows.Top >= sightEnd())
        return false;

    const std::uint64_t generation = m_generation;
    m_buildingPending = true;
    const bool wasEof = table.Eof();
    const std::int64_t current = wasEof ? 0 : fieldIdRegistro->AsLargeInt();
    // Puts the cursor back where the caller left it. At Eof that means Last then Next; otherwise
    // the key is located again.
    const auto restoreCursor = [&] {
        m_buildingPending = false;
        if (!table.Active() || table.State() != TDataSetState::Browse)
            return;
        if (wasEof) {
            table.Last();
            table.Next();
        } else {
            table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(current));
        }
    };

    TPendingRows *pending = m_pending.get();
    TRowState &rows = pending->Rows;
    rows.FieldIdRegistro = fieldIdRegistro;
    rows.FieldId = table.FindField(QStringLiteral("ID"));
    QElapsedTimer slice;
    slice.start();
    try {
        while (pending->Remaining() > 0) {
            // Next advances before the build, so a key that fails to build or no longer exists is
            // not retried.
            const std::int64_t idRegistro = pending->IdsRegistro[pending->Next++];
            if ((table.Eof() || fieldIdRegistro->AsLargeInt() != idRegistro)
                && !table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(idRegistro)))
                continue;
            buildRow(table, rows);
            // A callback that cleared the rows or freed the list ends this build.
            if (alive.expired())
                return false;
            if (m_generation != generation || m_pending.get() != pending)
                break;
            // Moving on puts the usual next key under the cursor, so the next iteration skips
            // Locate.
            table.Next();
            if (!AAll && (slice.elapsed() >= sliceMs || rows.Top >= sightEnd()))
                break;
        }
    } catch (...) {
        if (!alive.expired()) {
            restoreCursor();
            // Drops the pending rows only if they are still the ones this build started with.
            if (m_pending.get() == pending)
                dropPendingRows();
        }
        throw;
    }
    restoreCursor();
    if (m_generation != generation || m_pending.get() != pending || !FVertScroll)
        return false;
    // Once every row is built, the reserved height, the watcher and the scroll box callback all
    // go.
    if (pending->Remaining() == 0) {
        dropPendingRows();
        return false;
    }
    setReservedHeight(int(pending->Remaining()) * rows.RowSpace);
    buildPendingOnWalk();
    // True when the last built row still ends inside the sight, so the scheduler runs another
    // step.
    return rows.Top < sightEnd();
}

void TFrameList::buildPendingOnWalk()
{
    const std::weak_ptr<int> alive = m_alive;
    // The scroll box may call this after the list is freed; the alive token turns that call into a
    // no-op.
    FVertScroll->setPendingControls([this, alive] {
        if (!alive.expired())
            buildPendingRows(true);
    });
}

// Coalesces sight changes into one zero-delay step. The step's context is the watcher, so retiring
// the watcher also cancels the step.
void TFrameList::schedulePendingRows()
{
    if (!m_pending || !m_sightWatcher || m_pendingQueued)
        return;
    m_pendingQueued = true;
    QObject *watcher = m_sightWatcher.get();
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(0, watcher, [this, alive, watcher] {
        if (alive.expired() || m_sightWatcher.get() != watcher)
            return;
        m_pendingQueued = false;
        bool more = false;
        // Marks the step, so a retire triggered from inside it defers the watcher's deletion.
        m_inSightStep = true;
        TDravikHandleException::Guard([&] { more = buildPendingRows(false); });
        // The list was freed during the build; no member may be touched.
        if (alive.expired())
            return;
        m_inSightStep = false;
        if (more)
            schedulePendingRows();
    });
}

void TFrameList::retireSightWatcher()
{
    m_pendingQueued = false;
    if (!m_sightWatcher)
        return;
    // Inside its own timer step it is freed once that step is over.
    if (m_inSightStep) {
        auto *watcher = static_cast<TSightWatcher *>(m_sightWatcher.release());
        watcher->stop();
        watcher->deleteLater();
    } else {
        m_sightWatcher.reset();
    }
}

// The pending rows go first, so any callback reached during the teardown finds none.
void TFrameList::dropPendingRows()
{
    m_pending.reset();
    retireSightWatcher();
    if (FVertScroll) {
        FVertScroll->setPendingControls(nullptr);
        setReservedHeight(0);
    }
}

void TFrameList::setReservedHeight(int height)
{
    // Gets or installs the scroll content's aligned layout and sets the empty height kept below
    // the built rows.
    InstallAlignLayout(FVertScroll->content(), TAlignedLayout::Mode::ScrollContent)
        ->setReservedHeight(height);
}

int TFrameList::sightEnd() const
{
    // Before the window is laid out its scroll box may not have its final size yet; the
    // window's height bounds what the box can show.
    const int view = std::max(FVertScroll->viewport()->height(), FVertScroll->window()->height());
    // Example: scroll value 300 with a view of 500 gives 1300.
    return FVertScroll->verticalScrollBar()->value() + 2 * view;
}

void TFrameList::SetVertScroll(TVertScrollBox *value)
{
    // Setting the same box does nothing. A different box drops the pending rows built for the old
    // one.
    if (value == FVertScroll)
        return;
    dropPendingRows();
    FVertScroll = value;
}

void TFrameList::InitialFillDados()
{
    // The loading indicator shows even when there is no scroll box.
    if (FLoading) {
        FLoading->setEnabled(true);
        FLoading->setVisible(true);
        FLoading->raise();
    }
    if (!FVertScroll)
        return;
    // Any build in progress sees the new generation and stops.
    ++m_generation;
    dropPendingRows();
    FVertScroll->setVisible(false);
    // Paired with the endUpdate in CompleteFillDados.
    FVertScroll->beginUpdate();
    TAppUtils::ClearVertScroll(FVertScroll);
}

void TFrameList::CompleteFillDados(TTypePosition ATypePosition, const TProcList &AEnabledControls)
{
    // Without its scroll box the window is gone: nothing of it is left to complete.
    if (!FVertScroll)
        return;
    // Paging is refreshed before the box is shown again.
    if (FProcFillPaginate)
        FProcFillPaginate();
    if (FLoading) {
        FLoading->setEnabled(false);
        FLoading->setVisible(false);
    }
    if (ATypePosition == TTypePosition::tpTop)
        FVertScroll->scrollToTop();
    FVertScroll->setVisible(true);
    FVertScroll->endUpdate();
    FVertScroll->update();
    // The box shown may see further than the fill reckoned.
    schedulePendingRows();
    if (AEnabledControls)
        AEnabledControls();
}

void TFrameList::ClearList(TVertScrollBox *AVertScroll, bool AActiveEndUpdate)
{
    // With no box given, the list's own box is used and the presenter's rows are emptied.
    if (!AVertScroll) {
        AVertScroll = FVertScroll;
        if (FPresenter && FPresenter->DataSetInfo().RecordCount() > 0)
            FPresenter->DataSetInfo().EmptyDataSet();
    }
    if (!AVertScroll)
        return;
    // Only the list's own box carries pending rows and a generation.
    if (AVertScroll == FVertScroll) {
        ++m_generation;
        dropPendingRows();
    }
    TAppUtils::ClearVertScroll(AVertScroll);
    // The caller must have begun the update this call ends.
    if (AActiveEndUpdate)
        AVertScroll->endUpdate();
}

void TFrameList::ClearList()
{
    if (!FVertScroll)
        return;
    // Begins the update that the overload called next ends.
    FVertScroll->beginUpdate();
    ClearList(FVertScroll, true);
}
