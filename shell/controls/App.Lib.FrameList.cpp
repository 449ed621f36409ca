#include "App.Lib.FrameList.h"

#include "AniIndicator.h"
#include "Label.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "Shapes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The mark of a container whose lists' rows take no input (true) or take it (false).
const char *const kRowsReadOnlyProperty = "zuntaRowsReadOnly";
constexpr TAlphaColor stripeColor = 0xFFE3E3E3;
// Rows are built for about one frame before the event loop runs again.
constexpr qint64 sliceMs = 16;
const QString notFoundMessage = QStringLiteral("WARNING:Informações não localizadas.");
// The background colour a row had when built, before its stripe: a row filled again starts
// from it.
const char *const plainColorProperty = "zuntaPlainColor";
// The values of the record a row was built from.
const char *const recordStateProperty = "zuntaRecordState";

std::mutex g_readObserverMutex;
std::shared_ptr<const TFrameList::TReadObserver> g_readObserver;

QString frameListRecordState(const TMemTable &table)
{
    QString state;
    for (int index = 0; index < table.FieldCount(); ++index) {
        state += table.Fields(index)->AsString();
        state += QChar(0x1f);
    }
    return state;
}

void frameListFree(TFrameBaseAdapter *frame)
{
    frame->hide();
    frame->setParent(nullptr);
    frame->deleteLater();
}

} // namespace

// Where a build stands: the next row's stripe, top and number.
struct TFrameList::TRowState
{
    bool ActiveControls = true;
    // The rows belong to a record only shown: they take no input.
    bool ReadOnly = false;
    TAlphaColor Color = stripeColor;
    int Top = 2;
    int Count = 0;
    // What the last row built took: its height and margin.
    int RowSpace = 0;
    TField *FieldIdRegistro = nullptr;
    TField *FieldId = nullptr;
};

// The rows of a long list, each known by its ID_REGISTRO, and the frames those in sight have.
struct TFrameList::TVirtualRows
{
    bool ActiveControls = true;
    std::vector<std::int64_t> IdsRegistro;
    // Each row's height and margin: measured once built, reckoned as the last row built before.
    std::vector<int> Spaces;
    // Where each row's room starts in the content (one more: the end of the last row).
    std::vector<int> Starts;
    std::vector<QPointer<TFrameBaseAdapter>> Frames;
    // Rows that left the sight, hidden in the content, for rows coming into it to fill again;
    // none once every row has its frame.
    std::vector<QPointer<TFrameBaseAdapter>> Spares;
    // The rows whose frames stand in the content, one under the other.
    std::size_t First = 0;
    std::size_t Last = 0;

    std::size_t Count() const { return IdsRegistro.size(); }
    void restartFrom(std::size_t index)
    {
        for (std::size_t row = index; row < Count(); ++row)
            Starts[row + 1] = Starts[row] + Spaces[row];
    }
};

TFrameList::TFrameList() = default;

TFrameList::~TFrameList()
{
    // A row kept for a build goes with the others, before what it refers to.
    releaseTypedRow();
    dropVirtualRows();
    // The window goes with its list: nothing of a fill still running may call back into it.
    if (m_presenter && m_runningFills.use_count() > 1)
        m_presenter->DetachWindowCallbacks();
}

void TFrameList::SetPresenter(TBasePresenter *value)
{
    if (!m_presenter || m_presenter.get() != value)
        m_presenter.reset();
    FPresenter = value;
}

void TFrameList::SetPresenter(std::shared_ptr<TBasePresenter> value)
{
    m_presenter = std::move(value);
    FPresenter = m_presenter.get();
}

std::shared_ptr<void> TFrameList::HoldForRead() const
{
    if (!m_presenter)
        return nullptr;
    return std::make_shared<std::pair<std::shared_ptr<TBasePresenter>, std::shared_ptr<int>>>(
        m_presenter, m_runningFills);
}

// One fillDados: what it was asked and how far it has come. The worker reads this snapshot and
// never the list, which may be freed meanwhile.
struct TFrameList::TFillRun
{
    bool IsFillForm = false;
    TTypePosition TypePosition = TTypePosition::tpTop;
    TProcList EnabledControls;
    bool ActiveControls = true;
    bool ActiveFindAll = true;
    bool IsSubCadastro = false;
    QString MessageErroDefault;
    TPaginate Paginate;
    TFillRequest Request;
    TBasePresenter *Presenter = nullptr;
    // Keeps the presenter the list keeps alive until the fill's last step.
    std::shared_ptr<TBasePresenter> Keep;
    std::shared_ptr<int> Running;
    bool Abandoned = false; // the list or its scroll box was gone when the fill started
    bool Started = false; // the window is loading for it and its rows were cleared
    bool Showing = false; // its last step shows its rows
    bool BuildRows = false; // set on the main thread once the page is read; read by the completion
    // The list dropped it (StopFills): nothing of it reaches the list or its table. EndedAtStop:
    // its start was undone there (the window's loading state, the rows' box).
    bool Stopped = false;
    bool EndedAtStop = false;
    // What the window's actions wait for while the read is theirs (TFormBaseView::AwaitListReads):
    // it goes with the fill, once every step of it has run, the message of its failure included
    // (told as the worker ends, after the fill's last step), or as the list drops the fill.
    std::shared_ptr<int> Awaited = std::make_shared<int>(0);
    // A newer fill takes its place: it sends nothing more, and neither its rows nor its failure
    // are shown. Set on the main thread, read by the worker too.
    std::atomic<bool> Superseded { false };
    // Closed as its window closes (LetGoUnsent): a call not yet on its way is never sent.
    std::shared_ptr<TRestCallGate> Gate = std::make_shared<TRestCallGate>();
};

void TFrameList::LetGoUnsent(const std::weak_ptr<const void> &ARead)
{
    const std::shared_ptr<TFillRun> run
        = std::static_pointer_cast<TFillRun>(std::const_pointer_cast<void>(ARead.lock()));
    if (!run)
        return;
    run->Gate->Close();
    // Nothing of it is shown.
    run->Abandoned = true;
}

void TFrameList::fillDados(bool AIsFillForm,
                           TTypePosition ATypePosition,
                           TProcList AEnabledControls,
                           bool AActiveControls,
                           bool AActiveFindAll,
                           bool AIsSubCadastro,
                           const QString &AMessageErroDefault,
                           TFillRequest ARequest)
{
    const std::weak_ptr<int> alive = m_alive;
    if (!confirmFilters() || alive.expired())
        return;
    auto run = std::make_shared<TFillRun>();
    run->IsFillForm = AIsFillForm;
    run->TypePosition = ATypePosition;
    run->EnabledControls = std::move(AEnabledControls);
    run->ActiveControls = AActiveControls;
    run->ActiveFindAll = AActiveFindAll;
    run->IsSubCadastro = AIsSubCadastro;
    run->MessageErroDefault = AMessageErroDefault;
    run->Paginate = Paginate;
    run->Request = std::move(ARequest);
    m_lastFill = run;
    m_read = false;
    // The window's actions that read its lists wait for this read (TFormBaseView::AwaitListReads).
    if (auto *view = dynamic_cast<TFormBaseView *>(TFormBase::OwnerOf(FVertScroll.data())))
        view->NoteListRead(run->Awaited, run);
    if (const std::shared_ptr<TFillRun> running = m_runningFill.lock()) {
        // Its rows would answer an older request; once they are being shown, they are shown.
        if (!running->Showing)
            running->Superseded = true;
        if (m_waitingFill && m_waitingFill->Request) {
            run->Request = [older = std::move(m_waitingFill->Request),
                            newer = std::move(run->Request)](TBasePresenter &APresenter) {
                older(APresenter);
                if (newer)
                    newer(APresenter);
            };
        }
        m_waitingFill = std::move(run);
        return;
    }
    m_waitingFill.reset();
    startFill(run, false);
}

TFrameList::TReadObserver TFrameList::SetReadObserver(TReadObserver AObserver)
{
    std::shared_ptr<const TReadObserver> observer;
    if (AObserver)
        observer = std::make_shared<const TReadObserver>(std::move(AObserver));
    const std::lock_guard lock(g_readObserverMutex);
    std::swap(g_readObserver, observer);
    return observer ? *observer : TReadObserver();
}

bool TFrameList::confirmFilters()
{
    if (!FPresenter)
        return true;
    // Looked up now, while the list still shows what it showed: never sent as no choice with
    // the typed text, and refused before anything of the list changes. The filters so looked up
    // are this search's own: the search text and the rows stay for it.
    try {
        FPresenter->ConfirmFilters();
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(std::current_exception());
        return false;
    }
    return true;
}

void TFrameList::startFill(const std::shared_ptr<TFillRun> &ARun, bool AStartNow)
{
    ARun->Presenter = FPresenter;
    ARun->Keep = m_presenter;
    ARun->Running = m_runningFills;
    m_runningFill = ARun;
    // No fill of the list reads the presenter any more: what this one asks is written for its
    // worker to read.
    if (ARun->Request)
        ARun->Request(*FPresenter);
    FPresenter->Paginate.Page = ARun->Paginate.Page;
    FPresenter->Paginate.Limit = ARun->Paginate.Limit;
    const std::weak_ptr<int> alive = m_alive;
    // The window's procedures run here may free the list: nothing of it is touched after them.
    if (AStartNow)
        beginFill(*ARun);
    TUtils::CustomThread(
        [this, alive, run = ARun] {
            if (run->Started || run->Abandoned || run->Superseded)
                return;
            if (alive.expired()) {
                run->Abandoned = true;
                return;
            }
            beginFill(*run);
        },
        [run = ARun] {
            // Nothing is sent for a fill whose rows nobody waits for any more.
            if (run->Abandoned || run->Superseded)
                return;
            TBasePresenter *presenter = run->Presenter;
            if (run->ActiveFindAll) {
                std::shared_ptr<const TReadObserver> observer;
                {
                    const std::lock_guard lock(g_readObserverMutex);
                    observer = g_readObserver;
                }
                if (observer)
                    (*observer)(*presenter);
                // Its window closed before the read went out: it never goes.
                const TRestCallGate::TScope gate(run->Gate);
                try {
                    presenter->findByFilterToDataSet();
                } catch (const TRestCallGate::TRefused &) {
                    return;
                }
            }
            // The table and the presenter's totals are the main thread's, which empties and
            // filters them meanwhile (a newer fill, "Novo"): what the read left is taken there.
            TBasePresenter::runOnMainThread([&run, presenter] {
                TMemTable &table = presenter->DataSetInfo();
                if (run->ActiveFindAll)
                    table.SetFiltered(false);
                // The newer fill reads its own totals; its own rows replace these.
                if (run->Superseded)
                    return;
                if (run->IsSubCadastro) {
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
                if (table.Active() && table.RecordCount() > 0)
                    run->BuildRows = true;
                else if (!run->IsFillForm)
                    TAppUtils::UtilsException(run->MessageErroDefault.isEmpty()
                                                  ? notFoundMessage
                                                  : run->MessageErroDefault);
            });
        },
        [this, alive, run = ARun](bool AError) {
            // The last step of the fill: a presenter nobody else keeps goes here, on the main
            // thread.
            const auto release = qScopeGuard([&run] {
                run->Running.reset();
                run->Keep.reset();
                run->EnabledControls = nullptr;
            });
            if (!alive.expired())
                completeFill(run, AError);
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [this, alive, run = ARun](const QString &message) {
            // A failure of a list that has gone, or whose window has, or of a fill a newer one
            // has taken the place of, is nobody's to see.
            if (run->Abandoned || run->Superseded || alive.expired() || !FVertScroll)
                return;
            TAppUtils::UtilsException(message);
        },
        // A failure is told in its own words: the list's text for nothing found is for a read
        // that succeeded without rows.
        QString());
}

bool TFrameList::beginFill(TFillRun &ARun)
{
    if (!FVertScroll) {
        ARun.Abandoned = true;
        return false;
    }
    const std::weak_ptr<int> alive = m_alive;
    if (ARun.EnabledControls)
        ARun.EnabledControls();
    if (alive.expired() || !FVertScroll) {
        ARun.Abandoned = true;
        return false;
    }
    // The rows go while the list is read: the clerk types into none of them meanwhile.
    clearForBuild(false);
    ARun.Started = true;
    return true;
}

void TFrameList::completeFill(const std::shared_ptr<TFillRun> &ARun, bool AError)
{
    TFillRun &run = *ARun;
    const std::weak_ptr<int> alive = m_alive;
    // The next fill starts once this one has ended, its window's procedures included.
    const auto ended = [this, &alive, &ARun] {
        if (alive.expired())
            return;
        if (m_runningFill.lock() == ARun)
            m_runningFill.reset();
        startWaitingFill();
    };
    if (run.Abandoned) {
        ended();
        return;
    }
    if (run.Stopped) {
        endStoppedFill(run);
        ended();
        return;
    }
    if (run.Superseded && m_waitingFill) {
        // Its rows are not shown. It ends as the newer fill starts, in this same step, so the
        // window's loading state is set back and again with nothing coming between.
        if (run.Started && FVertScroll)
            FVertScroll->endUpdate();
        if (run.Started && run.EnabledControls)
            run.EnabledControls();
        ended();
        return;
    }
    run.Showing = true;
    // Told by the fill asked for last only: one a newer fill waits on answers an older request.
    if (m_lastFill.lock() == ARun)
        m_read = !AError;
    if (AError) {
        // A failed search leaves the list empty: no total of an earlier one stays.
        run.Presenter->Paginate.TotalRegistros = 0;
        run.Presenter->Paginate.TotalPages = 0;
        // Nor do its rows: the table holds what the list shows, and whatever the window sums
        // from it beside the list (told by the paging hook, as after a load) is summed from
        // nothing. A page only filtered here, not read, stays for the next filter.
        TMemTable &table = run.Presenter->DataSetInfo();
        if (run.ActiveFindAll && !m_keepsTableOnFailedRead && table.Active())
            table.EmptyDataSet();
    }
    try {
        if (!AError && run.BuildRows) {
            TBuildEnd end = TBuildEnd::Done;
            try {
                end = buildRows(run.ActiveControls, run.TypePosition == TTypePosition::tpTop);
            } catch (...) {
                if (!alive.expired())
                    CompleteFillDados(run.TypePosition, run.EnabledControls);
                throw;
            }
            if (end == TBuildEnd::ListFreed)
                return;
            // Dropped while its rows were being shown.
            if (run.Stopped) {
                endStoppedFill(run);
                ended();
                return;
            }
        }
        CompleteFillDados(run.TypePosition, run.EnabledControls);
    } catch (...) {
        ended();
        throw;
    }
    ended();
}

void TFrameList::StopFills()
{
    m_waitingFill.reset();
    m_read = false;
    const std::shared_ptr<TFillRun> running = m_runningFill.lock();
    if (!running || running->Stopped)
        return;
    running->Stopped = true;
    running->Awaited.reset();
    // Its rows being shown, the build ends as it sees the rows cleared, and the fill's end undoes
    // its start; otherwise that is undone now, for the read may take long.
    if (running->Showing)
        return;
    running->Superseded = true;
    if (FLoading) {
        FLoading->setEnabled(false);
        FLoading->setVisible(false);
    }
    if (!running->Started)
        return;
    running->EndedAtStop = true;
    if (FVertScroll) {
        FVertScroll->setVisible(true);
        FVertScroll->endUpdate();
    }
    // The window's procedure may free the list: nothing of it is touched after.
    if (running->EnabledControls)
        running->EnabledControls();
}

void TFrameList::endStoppedFill(TFillRun &ARun)
{
    // What the read put into the table goes, unless a newer fill reads it anew right after.
    TMemTable &table = ARun.Presenter->DataSetInfo();
    if (!m_waitingFill && ARun.ActiveFindAll && table.Active())
        table.EmptyDataSet();
    if (ARun.EndedAtStop || !ARun.Started)
        return;
    if (FLoading) {
        FLoading->setEnabled(false);
        FLoading->setVisible(false);
    }
    if (FVertScroll) {
        FVertScroll->setVisible(true);
        FVertScroll->endUpdate();
    }
    if (ARun.EnabledControls)
        ARun.EnabledControls();
}

void TFrameList::startWaitingFill()
{
    std::shared_ptr<TFillRun> next = std::move(m_waitingFill);
    m_waitingFill.reset();
    if (next)
        startFill(next, true);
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
    // Built again from the table alone, the list keeps the row being typed into.
    clearForBuild(!AEnableGetDados);
    try {
        if (AEnableGetDados) {
            FPresenter->IdPrincipal = AIdFK;
            FPresenter->Paginate.Limit = 5000;
            reading = true;
            FPresenter->findByFilterToDataSet();
            reading = false;
            if (ADataSet)
                FPresenter->SetInfoIdRegistroFK(ADataSet, ANameFieldFK);
        }
        TMemTable &table = FPresenter->DataSetInfo();
        const QString searchFilter = FPresenter->SearchFilter();
        QString filter = searchFilter;
        table.SetFiltered(false);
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
            if (buildRows(true, true) == TBuildEnd::ListFreed)
                return;
        } else if (!AIsFillForm) {
            TAppUtils::UtilsException(notFoundMessage);
        }
    } catch (...) {
        if (!alive.expired())
            CompleteFillDados(TTypePosition::tpTop, AEnabledControls);
        if (AIsFillForm && !reading)
            return;
        throw;
    }
    CompleteFillDados(TTypePosition::tpTop, AEnabledControls);
}

void TFrameList::SetDataSetToFrame(bool AActiveControls)
{
    buildRows(AActiveControls, false);
}

TFrameList::TBuildEnd TFrameList::buildRows(bool AActiveControls, bool AFromTop)
{
    if (!FVertScroll) {
        releaseTypedRow();
        return TBuildEnd::Superseded;
    }
    const std::weak_ptr<int> alive = m_alive;
    const std::uint64_t generation = m_generation;
    // A row kept for this build that none of its rows took (its record is gone, or it lies out
    // of sight) goes once the build ends, not before: the event loop runs between its slices.
    ++m_building;
    const auto releaseTyped = qScopeGuard([this, &alive] {
        if (alive.expired())
            return;
        --m_building;
        releaseTypedRow();
    });
    if (FProcBeforeFillFrame)
        FProcBeforeFillFrame();
    TMemTable &table = FPresenter->DataSetInfo();
    TRowState rows;
    rows.ActiveControls = AActiveControls;
    rows.ReadOnly = RowsReadOnlyAt(FVertScroll);
    // Counted here: asking the scroll box for its rows on every row makes a long list quadratic.
    // Rows an earlier build left without a frame get one first; they then stay as they are.
    rows.Count = int(FVertScroll->controls().size());
    if (m_typedRow && m_typedRow->parentWidget() == FVertScroll->content())
        --rows.Count;
    if (rows.Count > 0)
        dropVirtualRows();
    table.First();
    m_rowsHeld = rows.Count + table.RecordCount();
    rows.FieldIdRegistro = table.FindField(QStringLiteral("ID_REGISTRO"));
    rows.FieldId = table.FindField(QStringLiteral("ID"));
    // Without a key the rows cannot be found again later, and rows already in the box stand
    // before these: they are all built now.
    std::unique_ptr<TVirtualRows> model;
    if (rows.FieldIdRegistro && rows.Count == 0) {
        model = std::make_unique<TVirtualRows>();
        model->ActiveControls = AActiveControls;
        model->Starts.push_back(0);
    }
    // A fill that ends at the top builds the rows the top shows, wherever the box stood before.
    const int sight = sightSpan(AFromTop).second;
    bool putOff = false;
    QElapsedTimer slice;
    slice.start();
    while (!table.Eof()) {
        const std::int64_t idRegistro = model ? rows.FieldIdRegistro->AsLargeInt() : 0;
        TFrameBaseAdapter *frame = buildRow(table, rows);
        if (model) {
            model->IdsRegistro.push_back(idRegistro);
            model->Spaces.push_back(rows.RowSpace);
            model->Starts.push_back(model->Starts.back() + rows.RowSpace);
            model->Frames.emplace_back(frame);
        }
        table.Next();
        if (table.Eof())
            break;
        if (model && rows.Top >= sight) {
            putOffRows(table, rows, std::move(model));
            putOff = true;
            break;
        }

        if (slice.elapsed() >= sliceMs) {
            const std::int64_t next = rows.FieldIdRegistro ? rows.FieldIdRegistro->AsLargeInt() : 0;
            {
                // Nor is what the clerk gave during an earlier wait handed in between two
                // slices: the step that builds the rows still runs.
                const TWaitInputPolicy::TServedWithoutInput withoutInput;
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            if (alive.expired())
                return TBuildEnd::ListFreed;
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
    // Every row is built: texts kept for a record none of them was built for have no row left.
    if (!putOff)
        m_keptTexts.clear();
    return TBuildEnd::Done;
}

TFrameBaseAdapter *
TFrameList::buildRow(TMemTable &table, TRowState &rows, TFrameBaseAdapter *ASpare)
{
    TFrameBaseAdapter *frame = nullptr;
    if (ASpare) {
        // Back to the colour it had before its first stripe, for the filling to start from.
        ASpare->RectangleBackground->setFillColor(
            ASpare->property(plainColorProperty).value<TAlphaColor>());
        bool refilled = false;
        try {
            refilled = FProcRefillFrameItem && FProcRefillFrameItem(table, ASpare);
        } catch (...) {
            frameListFree(ASpare);
            throw;
        }
        if (refilled)
            frame = ASpare;
        else
            frameListFree(ASpare);
    }
    if (!frame && FProcFillFrameItem)
        FProcFillFrameItem(table, frame);
    if (!frame)
        TAppUtils::UtilsException(QStringLiteral("ERROR:Linha da lista não foi criada."));
    if (frame != ASpare && frame->Refillable())
        frame->setProperty(plainColorProperty,
                           QVariant::fromValue(frame->RectangleBackground->fillColor()));
    rows.Color = rows.Color == stripeColor ? frame->RectangleBackground->fillColor() : stripeColor;
    const std::int64_t id = FIsFillIds
        ? (rows.FieldId ? rows.FieldId : table.FieldByName(QStringLiteral("ID")))->AsLargeInt()
        : 0;
    const QString recordState = frameListRecordState(table);
    // The row the clerk is typing into takes the place of the one built for its record, as it
    // stands: what was typed, the caret and the focus stay.
    TFrameBaseAdapter *typed = m_typedRow
        ? takeTypedRow(FIsFillIds ? QString::number(id) : frame->TagString,
                       rows.FieldIdRegistro ? rows.FieldIdRegistro->AsLargeInt() : 0,
                       recordState)
        : nullptr;
    if (typed) {
        frameListFree(frame);
        frame = typed;
        // After the rows built before it, as a row built now stands among the box's controls.
        frame->raise();
    }

    frame->setProperty(recordStateProperty, recordState);
    frame->setObjectName(QString::fromLatin1(frame->metaObject()->className())
                         + QString::number(rows.Count));
    // Shown only once in its place and colours: a row shown at the content's corner under the
    // pointer would take the colour it had then for the one to go back to when the pointer leaves.
    // The row kept stays shown: hidden, it would lose the focus.
    if (!typed)
        frame->hide();
    if (frame->parentWidget() != FVertScroll->content())
        SetParentControl(frame, FVertScroll->content());
    ++rows.Count;
    frame->LabelRegistro->setText(QStringLiteral("%1").arg(rows.Count, 4, 10, QLatin1Char('0')));
    frame->RectangleBackground->setFillColor(rows.Color);

    if (FIsFillIds) {
        frame->TagString = QString::number(id);
        frame->LabelID->setText(QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')));
    }
    if (rows.FieldIdRegistro)
        frame->SetIdRegistro(rows.FieldIdRegistro->AsLargeInt());

    frame->setAlign(TAlignLayout::Top);
    frame->setMargins(0, 2, 0, 0);
    frame->setPositionY(rows.Top);
    frame->setEnabled(rows.ActiveControls);
    // Every row of a record only shown, whatever list built it, takes no input.
    frame->SetReadOnly(rows.ReadOnly);
    frame->show();
    if (FProcAfterFillFrame)
        FProcAfterFillFrame(table, frame);
    if (!m_keptTexts.empty())
        putTypedTextsBack(*frame);

    rows.RowSpace = frame->height() + 2;
    rows.Top += rows.RowSpace;
    return frame;
}

namespace {

// Tells its list when the sight of the scroll box moves or grows.
class TSightWatcher final : public QObject
{
public:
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
        return false;
    }

private:
    QPointer<QWidget> m_viewport;
    std::function<void()> m_changed;
    QMetaObject::Connection m_connection;
};

// The clerk types into the control, which takes input now. A check box or a button holding the
// focus is none: its row is built from the table as the others.
bool frameListTakesTyping(const QWidget *focus)
{
    return focus->isEnabled() && TakesTyping(*focus);
}

// A frame that holds what its record does not, or the focus, stays with its row.
bool frameListKeepsRow(const TFrameBaseAdapter *frame)
{
    if (frame->HoldsRowState())
        return true;
    const QWidget *focus = QApplication::focusWidget();
    return focus && frame->isAncestorOf(focus);
}

// Puts the table on the row of that ID_REGISTRO: where it is, else at the place the row had when
// the list was built (the table is seldom changed since), else wherever it went. False when the
// row is gone from the table's view.
bool frameListSeekRow(TMemTable &table,
                      TField *fieldIdRegistro,
                      std::size_t position,
                      std::int64_t idRegistro)
{
    if (!table.Eof() && fieldIdRegistro->AsLargeInt() == idRegistro)
        return true;
    if (position < std::size_t(table.RecordCount())) {
        table.SetRecNo(int(position) + 1);
        if (fieldIdRegistro->AsLargeInt() == idRegistro)
            return true;
    }
    return table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(idRegistro));
}

} // namespace

void TFrameList::putOffRows(TMemTable &table, TRowState &rows, std::unique_ptr<TVirtualRows> model)
{
    const std::size_t built = model->Count();
    model->IdsRegistro.reserve(std::size_t(table.RecordCount()));
    model->Spaces.reserve(std::size_t(table.RecordCount()));
    model->Frames.reserve(std::size_t(table.RecordCount()));
    // Texts kept for rows whose records lie out of sight wait for them; the others' are gone.
    std::vector<TKeptTexts> keptTexts;
    keptTexts.swap(m_keptTexts);
    const auto waitsForRow = [this, &rows](const TKeptTexts &AKept) {
        if (AKept.Tag.toLongLong() <= 0)
            return AKept.IdRegistro == rows.FieldIdRegistro->AsLargeInt();
        // A tag the list does not give its rows is the window's own: kept until a row takes it.
        return !FIsFillIds
            || (rows.FieldId && AKept.Tag == QString::number(rows.FieldId->AsLargeInt()));
    };
    for (; !table.Eof(); table.Next()) {
        for (auto kept = keptTexts.begin(); kept != keptTexts.end();) {
            if (waitsForRow(*kept)) {
                m_keptTexts.push_back(std::move(*kept));
                kept = keptTexts.erase(kept);
            } else {
                ++kept;
            }
        }
        model->IdsRegistro.push_back(rows.FieldIdRegistro->AsLargeInt());
        model->Spaces.push_back(rows.RowSpace);
        model->Frames.emplace_back();
        if (m_typedRow && m_typedRow->IdRegistro() == model->IdsRegistro.back())
            keepTypedRowOutOfSight(table, *model, rows);
    }
    const std::size_t count = model->Count();
    model->Starts.resize(count + 1);
    model->restartFrom(built);
    // The row typed into, kept among them, stands at its place out of the column.
    for (std::size_t row = built; row < count; ++row)
        if (TFrameBaseAdapter *frame = model->Frames[row])
            frame->setGeometry(
                0, model->Starts[row] + 2, FVertScroll->content()->width(), frame->height());
    model->First = 0;
    model->Last = built;
    m_virtual = std::move(model);
    setReservedHeights(0, m_virtual->Starts[count] - m_virtual->Starts[built]);

    buildPendingOnWalk();
    m_sightQueued = false;
    m_sightWatcher = std::make_unique<TSightWatcher>(FVertScroll, [this] { scheduleSight(); });
}

void TFrameList::releaseRow(TVirtualRows &model,
                            std::size_t index,
                            std::vector<QPointer<TFrameBaseAdapter>> *ASpares)
{
    TFrameBaseAdapter *frame = model.Frames[index];
    if (!frame)
        return;
    if (frameListKeepsRow(frame)) {
        // Out of the column of rows, at its own place, as it was.
        const int width = FVertScroll->content()->width();
        frame->setAlign(TAlignLayout::None);
        frame->setGeometry(0, model.Starts[index] + 2, width, frame->height());
        return;
    }
    model.Frames[index] = nullptr;
    if (ASpares && FProcRefillFrameItem && frame->Refillable()) {
        // Out of the column, kept for a row coming into sight.
        frame->hide();
        ASpares->push_back(frame);
        return;
    }
    frameListFree(frame);
}

void TFrameList::placeRow(TVirtualRows &model, std::size_t index)
{
    TFrameBaseAdapter *frame = model.Frames[index];
    const int top = model.Starts[index] + 2;
    if (GetAlign(frame) != TAlignLayout::Top) {
        frame->setAlign(TAlignLayout::Top);
        frame->setMargins(0, 2, 0, 0);
    }
    if (frame->y() != top)
        frame->setPositionY(top);
}

void TFrameList::showRows(bool AAll)
{
    TVirtualRows *model = m_virtual.get();
    if (!model || !FVertScroll || m_showingRows || !FPresenter)
        return;
    TMemTable &table = FPresenter->DataSetInfo();
    TField *fieldIdRegistro = table.FindField(QStringLiteral("ID_REGISTRO"));
    if (!fieldIdRegistro) {
        dropVirtualRows();
        return;
    }
    // Moving the cursor would post or cancel the record being edited: later.
    if (table.State() != TDataSetState::Browse) {
        buildPendingOnWalk();
        return;
    }
    const std::size_t count = model->Count();
    const auto [from, to] = sightSpan();
    std::size_t first = 0;
    if (!AAll) {
        // The first row whose room reaches into the span.
        first = std::size_t(std::upper_bound(model->Starts.begin() + 1, model->Starts.end(), from)
                            - (model->Starts.begin() + 1));
        first = std::min(first, count);
    }

    const std::weak_ptr<int> alive = m_alive;
    const std::uint64_t generation = m_generation;
    m_showingRows = true;
    const bool wasEof = table.Eof() || table.RecordCount() == 0;
    const std::int64_t current = wasEof ? 0 : fieldIdRegistro->AsLargeInt();
    const std::size_t currentPosition = wasEof ? 0 : std::size_t(table.RecNo() - 1);
    const auto restoreCursor = [&] {
        m_showingRows = false;
        if (!table.Active() || table.State() != TDataSetState::Browse)
            return;
        if (wasEof) {
            table.Last();
            table.Next();
        } else {
            frameListSeekRow(table, fieldIdRegistro, currentPosition, current);
        }
    };

    TRowState rows;
    rows.ActiveControls = model->ActiveControls;
    rows.ReadOnly = RowsReadOnlyAt(FVertScroll);
    rows.FieldIdRegistro = fieldIdRegistro;
    rows.FieldId = table.FindField(QStringLiteral("ID"));
    std::size_t last = first;
    // Rows leaving the sight, and those left over from before, that rows coming into it fill
    // again; those still left over wait for the next step, unless every row gets its frame. A
    // callback that clears the rows frees them with the others: each is watched.
    std::vector<QPointer<TFrameBaseAdapter>> spares;
    spares.swap(model->Spares);
    const auto freeSpares = [&spares] {
        for (TFrameBaseAdapter *spare : spares)
            if (spare)
                frameListFree(spare);
        spares.clear();
    };
    try {
        // Frames before the new first row go, and those after the last one the rooms reckoned
        // so far put in the span; the rest after the new last one, below.
        std::size_t reckonedLast = first;
        while (reckonedLast < count && (AAll || model->Starts[reckonedLast] < to))
            ++reckonedLast;
        for (std::size_t row = model->First; row < std::min(model->Last, first); ++row)
            releaseRow(*model, row, &spares);
        for (std::size_t row = std::max(reckonedLast, model->First); row < model->Last; ++row)
            releaseRow(*model, row, &spares);
        // Showing a row lays the content out at once: the room kept about the span goes first,
        // or the content grows by the rows coming into sight while their room still counts.
        setReservedHeights(model->Starts[first],
                           model->Starts[count] - model->Starts[reckonedLast]);
        for (; last < count && (AAll || model->Starts[last] < to); ++last) {
            if (model->Frames[last]) {
                placeRow(*model, last);
                continue;
            }
            if (!frameListSeekRow(table, fieldIdRegistro, last, model->IdsRegistro[last])) {
                // Its record is gone: the row is left out.
                if (model->Spaces[last] != 0) {
                    model->Spaces[last] = 0;
                    model->restartFrom(last);
                }
                continue;
            }
            // The stripes alternate from the list's first row: the odd rows take the stripe.
            rows.Count = int(last);
            rows.Color = last % 2 == 0 ? stripeColor : 0;
            rows.Top = model->Starts[last] + 2;
            TFrameBaseAdapter *spare = nullptr;
            while (!spare && !spares.empty()) {
                spare = spares.back();
                spares.pop_back();
            }
            TFrameBaseAdapter *frame = buildRow(table, rows, spare);
            // A callback that cleared the rows or freed the list ends this build.
            if (alive.expired()) {
                freeSpares();
                return;
            }
            if (m_generation != generation || m_virtual.get() != model)
                break;
            model->Frames[last] = frame;
            if (rows.RowSpace != model->Spaces[last]) {
                model->Spaces[last] = rows.RowSpace;
                model->restartFrom(last);
            }
            table.Next();
        }
        if (m_generation == generation && m_virtual.get() == model) {
            for (std::size_t row = std::max(last, model->First); row < model->Last; ++row)
                releaseRow(*model, row, &spares);
            if (!AAll && (first > 0 || last < count))
                model->Spares.swap(spares);
        }
        freeSpares();
    } catch (...) {
        if (!alive.expired()) {
            freeSpares();
            restoreCursor();
            if (m_virtual.get() == model)
                dropVirtualRows();
        }
        throw;
    }
    restoreCursor();
    if (m_generation != generation || m_virtual.get() != model || !FVertScroll)
        return;
    model->First = first;
    model->Last = std::max(first, last);
    // Rows kept with their record lie in that span again: back into the column.
    for (std::size_t row = model->First; row < model->Last; ++row) {
        if (model->Frames[row])
            placeRow(*model, row);
    }
    setReservedHeights(model->Starts[model->First],
                       model->Starts[count] - model->Starts[model->Last]);
    if (model->First > 0 || model->Last < count)
        buildPendingOnWalk();
    else
        FVertScroll->setPendingControls(nullptr);
}

void TFrameList::buildPendingOnWalk()
{
    const std::weak_ptr<int> alive = m_alive;
    FVertScroll->setPendingControls([this, alive] {
        if (!alive.expired())
            showRows(true);
    });
}

void TFrameList::scheduleSight()
{
    if (!m_virtual || !m_sightWatcher || m_sightQueued)
        return;
    m_sightQueued = true;
    QObject *watcher = m_sightWatcher.get();
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(0, watcher, [this, alive, watcher] {
        if (alive.expired() || m_sightWatcher.get() != watcher)
            return;
        m_sightQueued = false;
        m_inSightStep = true;
        TDravikHandleException::Guard([&] { showRows(false); });
        if (alive.expired())
            return;
        m_inSightStep = false;
    });
}

void TFrameList::retireSightWatcher()
{
    m_sightQueued = false;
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

void TFrameList::dropVirtualRows()
{
    // The frames that stand stay as they are, one under the other, with the room they had.
    if (m_virtual && FVertScroll) {
        TVirtualRows &model = *m_virtual;
        for (TFrameBaseAdapter *spare : model.Spares)
            if (spare)
                frameListFree(spare);
        model.Spares.clear();
        for (std::size_t row = 0; row < model.Count(); ++row) {
            if (model.Frames[row] && (row < model.First || row >= model.Last)) {
                model.Frames[row]->hide();
                model.Frames[row]->setParent(nullptr);
                model.Frames[row]->deleteLater();
            }
        }
    }
    m_virtual.reset();
    retireSightWatcher();
    if (FVertScroll) {
        FVertScroll->setPendingControls(nullptr);
        setReservedHeights(0, 0);
    }
}

void TFrameList::setReservedHeights(int top, int bottom)
{
    TAlignedLayout *layout
        = InstallAlignLayout(FVertScroll->content(), TAlignedLayout::Mode::ScrollContent);
    layout->setReservedTop(top);
    layout->setReservedHeight(bottom);
}

std::pair<int, int> TFrameList::sightSpan(bool AFromTop) const
{
    // Before the window is laid out its scroll box may not have its final size yet; the
    // window's height bounds what the box can show.
    const int view = std::max(FVertScroll->viewport()->height(), FVertScroll->window()->height());
    const int top = AFromTop ? 0 : FVertScroll->verticalScrollBar()->value();
    return { top - view / 2, top + 2 * view };
}

bool TFrameList::HoldsTyping(const QWidget *ARow)
{
    const QWidget *focus = QApplication::focusWidget();
    return ARow && focus && ARow->isAncestorOf(focus) && frameListTakesTyping(focus);
}

void TFrameList::MarkRowsReadOnly(QWidget *AContainer, bool AReadOnly)
{
    if (AContainer)
        AContainer->setProperty(kRowsReadOnlyProperty, AReadOnly);
}

void TFrameList::UnmarkRows(QWidget *AContainer)
{
    if (AContainer)
        AContainer->setProperty(kRowsReadOnlyProperty, QVariant());
}

bool TFrameList::RowsReadOnlyAt(const QWidget *AWidget)
{
    for (const QWidget *widget = AWidget; widget; widget = widget->parentWidget()) {
        const QVariant mark = widget->property(kRowsReadOnlyProperty);
        if (mark.isValid())
            return mark.toBool();
    }
    return false;
}

void TFrameList::SetVertScroll(TVertScrollBox *value)
{
    if (value == FVertScroll)
        return;
    dropVirtualRows();
    FVertScroll = value;
}

void TFrameList::InitialFillDados()
{
    clearForBuild(true);
}

void TFrameList::clearForBuild(bool AKeepTypedRow)
{
    if (FLoading) {
        FLoading->setEnabled(true);
        FLoading->setVisible(true);
        FLoading->raise();
    }
    if (!FVertScroll)
        return;
    if (AKeepTypedRow) {
        keepTypedRow();
    } else {
        releaseTypedRow();
        // The list is read anew: its rows are other records' now.
        m_keptTexts.clear();
    }
    ++m_generation;
    dropVirtualRows();
    m_rowsHeld = 0;
    // Hidden, the box would take the focus from the row kept.
    if (!m_typedRow)
        FVertScroll->setVisible(false);
    FVertScroll->beginUpdate();
    freeRows();
}

void TFrameList::keepTypedRow()
{
    releaseTypedRow();
    QWidget *focus = QApplication::focusWidget();
    QWidget *content = FVertScroll ? FVertScroll->content() : nullptr;
    if (!focus || !content || !content->isAncestorOf(focus))
        return;
    QWidget *row = focus;
    while (row->parentWidget() != content)
        row = row->parentWidget();
    auto *frame = qobject_cast<TFrameBaseAdapter *>(row);
    // A row that tells nothing of its record could be put in another's place.
    if (!frame || !HoldsTyping(frame)
        || (frame->TagString.toLongLong() <= 0 && frame->IdRegistro() == 0))
        return;
    // Out of the rows a long list lets go, and out of the column, where it stands.
    if (m_virtual)
        for (QPointer<TFrameBaseAdapter> &built : m_virtual->Frames)
            if (built == frame)
                built = nullptr;
    const QRect place = frame->geometry();
    frame->setAlign(TAlignLayout::None);
    frame->setGeometry(place);
    m_typedRow = frame;
    // A rebuild that does not follow in this same step lets it go with the others.
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(0, frame, [this, alive, frame] {
        if (!alive.expired() && m_typedRow == frame && m_building == 0)
            releaseTypedRow();
    });
}

TFrameBaseAdapter *
TFrameList::takeTypedRow(const QString &ATag, std::int64_t AIdRegistro, const QString &ARecordState)
{
    const std::int64_t id = m_typedRow ? m_typedRow->TagString.toLongLong() : 0;
    // By its record's ID where it has one (ID_REGISTRO numbers a table read again anew); a row
    // not saved yet (ID 0) by its ID_REGISTRO, which a table built again keeps.
    const bool same = id > 0
        ? ATag.toLongLong() == id
        : AIdRegistro != 0 && m_typedRow && m_typedRow->IdRegistro() == AIdRegistro;
    if (!same)
        return nullptr;
    // A record changed since its row was built (the step that rebuilds the rows changed it) is
    // shown as it is now: the row is built anew.
    if (m_typedRow->property(recordStateProperty).toString() != ARecordState) {
        releaseTypedRow();
        return nullptr;
    }
    TFrameBaseAdapter *typed = m_typedRow;
    m_typedRow = nullptr;
    return typed;
}

void TFrameList::releaseTypedRow()
{
    if (TFrameBaseAdapter *typed = m_typedRow) {
        m_typedRow = nullptr;
        frameListFree(typed);
    }
}

void TFrameList::keepTypedRowOutOfSight(TMemTable &table,
                                        TVirtualRows &model,
                                        const TRowState &rows)
{
    // Built as a row in sight would be, in its record's place: the row kept takes that place as
    // it stands, numbered and striped as its place is.
    const std::size_t index = model.Count() - 1;
    TRowState place = rows;
    place.Count = int(index);
    place.Color = index % 2 == 0 ? stripeColor : 0;
    const TFrameBaseAdapter *typed = m_typedRow;
    // Texts kept for the record stay for a row built when it comes into sight, if this one is not
    // kept.
    std::vector<TKeptTexts> keptTexts;
    keptTexts.swap(m_keptTexts);
    TFrameBaseAdapter *frame = nullptr;
    {
        const auto restore = qScopeGuard([this, &keptTexts] { m_keptTexts.swap(keptTexts); });
        frame = buildRow(table, place);
    }
    if (frame != typed) {
        // Not its record's, or that record changed since (the row kept is then gone too): the
        // row is built when it comes into sight.
        frameListFree(frame);
        return;
    }
    frame->setAlign(TAlignLayout::None);
    model.Frames[index] = frame;
    model.Spaces[index] = place.RowSpace;
}

void TFrameList::KeepTypedTexts(const TFrameBaseAdapter &ARow, TTypedTexts ATexts)
{
    if (ATexts.empty() || (ARow.TagString.toLongLong() <= 0 && ARow.IdRegistro() == 0))
        return;
    m_keptTexts.push_back({ ARow.IdRegistro(), ARow.TagString, std::move(ATexts) });
}

void TFrameList::putTypedTextsBack(TFrameBaseAdapter &frame)
{
    // Known as the row kept for a build is: by its record's ID where it has one, else by its
    // ID_REGISTRO.
    const auto kept
        = std::find_if(m_keptTexts.begin(), m_keptTexts.end(), [&frame](const TKeptTexts &AKept) {
              return AKept.Tag.toLongLong() > 0
                  ? AKept.Tag == frame.TagString
                  : AKept.IdRegistro != 0 && AKept.IdRegistro == frame.IdRegistro();
          });
    if (kept == m_keptTexts.end())
        return;
    const TTypedTexts texts = std::move(kept->Texts);
    m_keptTexts.erase(kept);
    bool givenBack = false;
    for (const auto &[name, text] : texts)
        // The row typed into, kept as it stands, already holds it, with the caret.
        if (auto *edit = frame.findChild<QLineEdit *>(name); edit && edit->text() != text) {
            edit->setText(text);
            givenBack = true;
        }
    if (givenBack)
        frame.TypedTextsGivenBack();
}

void TFrameList::freeRows()
{
    // Freed once the current event has been handled: the control that asked may be one of them.
    for (QWidget *control : FVertScroll->controls()) {
        if (control == m_typedRow)
            continue;
        control->hide();
        control->setParent(nullptr);
        control->deleteLater();
    }
}

void TFrameList::CompleteFillDados(TTypePosition ATypePosition, const TProcList &AEnabledControls)
{
    // Without its scroll box the window is gone: nothing of it is left to complete.
    if (!FVertScroll)
        return;
    // A row kept for a build that did not come goes.
    releaseTypedRow();
    if (FPresenter)
        FPresenter->Paginate.CountList = m_rowsHeld;
    // Shown before the window's paging hook runs: a hook that hides the list (the own contract's
    // members, which are all printed) has the last word.
    FVertScroll->setVisible(true);
    if (FProcFillPaginate)
        FProcFillPaginate();
    if (!FVertScroll)
        return;
    if (FLoading) {
        FLoading->setEnabled(false);
        FLoading->setVisible(false);
    }
    if (ATypePosition == TTypePosition::tpTop)
        FVertScroll->scrollToTop();
    FVertScroll->endUpdate();
    FVertScroll->update();
    // The box shown may see further than the fill reckoned.
    scheduleSight();
    if (AEnabledControls)
        AEnabledControls();
}

void TFrameList::ClearList(TVertScrollBox *AVertScroll, bool AActiveEndUpdate)
{
    if (!AVertScroll) {
        // The table goes: no record is left for a row kept.
        releaseTypedRow();
        m_keptTexts.clear();
        AVertScroll = FVertScroll;
        // The whole table, whatever its filter lets through: rows hidden by a search or a
        // parent filter would show again, as though never cleared, once the filter changes.
        if (FPresenter && FPresenter->DataSetInfo().Active())
            FPresenter->DataSetInfo().EmptyDataSet();
    }
    if (!AVertScroll)
        return;
    if (AVertScroll == FVertScroll) {
        ++m_generation;
        dropVirtualRows();
        m_rowsHeld = 0;
        freeRows();
    } else {
        TAppUtils::ClearVertScroll(AVertScroll);
    }
    if (AActiveEndUpdate)
        AVertScroll->endUpdate();
}

void TFrameList::fillFromFirstPage(int ALimit,
                                   const QString &AMessageErroDefault,
                                   TFillRequest ARequest)
{
    ClearList();
    Paginate.Page = 1;
    Paginate.Limit = ALimit;
    fillDados(false,
              TTypePosition::tpTop,
              nullptr,
              true,
              true,
              false,
              AMessageErroDefault,
              std::move(ARequest));
}

void TFrameList::ClearList()
{
    if (!FVertScroll)
        return;
    keepTypedRow();
    FVertScroll->beginUpdate();
    ClearList(FVertScroll, true);
}
