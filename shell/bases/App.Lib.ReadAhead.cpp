#include "App.Lib.ReadAhead.h"

#include "App.Base.Form.h"
#include "App.Base.Presenter.h"
#include "App.Lib.Exception.h"
#include "Common.Lib.Utils.h"
#include "RestRequest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// The end of an abandoned read; no std::exception, so no handler on the way takes it for a
// failure to show.
struct TReadAheadAbandoned
{
};

class TReadAheadSlots final
{
public:
    static TReadAheadSlots &instance()
    {
        static TReadAheadSlots readAheadSlots;
        return readAheadSlots;
    }
    // False, with no slot taken, once AGivenUp holds: a read let go while it waited.
    bool acquire(const std::atomic<bool> &AGivenUp)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this, &AGivenUp] { return m_free > 0 || AGivenUp.load(); });
        if (AGivenUp.load())
            return false;
        --m_free;
        return true;
    }
    // A read waiting for a slot has been let go: it stops waiting.
    void wake()
    {
        {
            const std::lock_guard lock(m_mutex);
        }
        m_changed.notify_all();
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            ++m_free;
        }
        m_changed.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_free = TReadAhead::MaxAtOnce;
};

enum class TReadAheadTurn { Waiting, Go, Abandoned };

} // namespace

struct TReadAhead::TState
{
    std::mutex Mutex;
    std::condition_variable Changed;
    TReadAheadTurn Turn = TReadAheadTurn::Waiting;
    // Let go before it started (Turn Abandoned then): it no longer waits for a slot.
    std::atomic<bool> LetGo { false };
    // It has a slot and has begun to send; nothing lets it go before its reply any more.
    bool Started = false;
    // Let go, not started, by the close of the window whose step was taking it.
    bool LetGoByClose = false;
    bool Ended = false;
    bool Taken = false;
    std::exception_ptr Failure;
    // The main thread's loop waiting for the end, while it waits.
    QEventLoop *Waiting = nullptr;
};

namespace {

// The read a worker runs ahead, and whether it still holds a slot.
thread_local TReadAhead::TState *readAheadState = nullptr;
thread_local bool readAheadSlotHeld = false;

// Reads let go before their end, by the reader they use; main thread only.
std::unordered_multimap<const void *, std::shared_ptr<TReadAhead::TState>> &droppedReadsAhead()
{
    static std::unordered_multimap<const void *, std::shared_ptr<TReadAhead::TState>> dropped;
    return dropped;
}

bool readAheadEnded(TReadAhead::TState &AState)
{
    std::lock_guard lock(AState.Mutex);
    return AState.Ended;
}

void waitReadAheadEndedUnderway(TReadAhead::TState &AState);

// Serves the event loop until the read has ended, under the busy sign of the step standing, else
// one over the window the clerk acts in: what he gives meanwhile is held, and his close is taken
// at once.
void waitReadAheadEnded(TReadAhead::TState &AState)
{
    if (readAheadEnded(AState))
        return;
    TFormBase::WaitUnderBusySign([&AState] { waitReadAheadEndedUnderway(AState); });
}

void waitReadAheadEndedUnderway(TReadAhead::TState &AState)
{
    // A loop of its own: the steps the read queues for the main thread run in it, also when the
    // caller is itself a step queued to the main thread.
    QEventLoop loop;
    {
        std::lock_guard lock(AState.Mutex);
        if (AState.Ended)
            return;
        AState.Waiting = &loop;
    }
    // The wait is under way before anything is served: what the clerk gave during an earlier wait
    // of the step stays held, and is not handed in while the step still runs.
    TFormBase::NoteMainThreadWait("TReadAhead (a read sent ahead awaited)");
    const TFormBase::TNestedWait waiting;
    // Steps the read queued for the main thread before this loop began are not among the events
    // a loop nested in the handling of another queued step hands out: they are sent here, and
    // again at each turn of a short timer while the loop runs. The timer also ends a wait whose
    // quit went to another loop (a wait nested in this one for the same read).
    QCoreApplication::sendPostedEvents();
    QTimer turns;
    turns.setInterval(5);
    QObject::connect(&turns, &QTimer::timeout, [&loop, &AState] {
        QCoreApplication::sendPostedEvents();
        if (readAheadEnded(AState))
            loop.quit();
    });
    turns.start();
    loop.exec(waiting.Flags());
    std::lock_guard lock(AState.Mutex);
    if (AState.Waiting == &loop)
        AState.Waiting = nullptr;
}

// Lets a read go unapplied (main thread, the read's mutex held); one still waiting for a slot
// stops waiting and sends nothing.
void letGo(TReadAhead::TState &AState)
{
    AState.Turn = TReadAheadTurn::Abandoned;
    if (!AState.Started)
        AState.LetGo = true;
}

// The reads the main thread is taking, innermost last, each with the busy signs standing over
// its wait; main thread only.
struct TTaking
{
    std::shared_ptr<TReadAhead::TState> State;
    std::size_t Signs;
};
std::vector<TTaking> &readsBeingTaken()
{
    static std::vector<TTaking> taking;
    return taking;
}

void releaseReadAheadSlot()
{
    if (!readAheadSlotHeld)
        return;
    readAheadSlotHeld = false;
    TReadAheadSlots::instance().release();
}

} // namespace

TReadAhead::TReadAhead(std::function<void()> ARead,
                       std::shared_ptr<void> AKeep,
                       const void *AReader)
    : m_state(std::make_shared<TState>())
    , m_reader(AReader)
{
    WaitForDroppedReads(AReader);
    if (!TUtils::AcceptsThreads()) {
        m_readLater = std::move(ARead);
        return;
    }
    TUtils::CustomThread(
        nullptr,
        [state = m_state, read = std::move(ARead), keep = std::move(AKeep)] {
            // A read let go before it could start (its window closed while it waited for a
            // slot) sends nothing, and waits for no slot.
            bool abandoned = !TReadAheadSlots::instance().acquire(state->LetGo);
            if (!abandoned) {
                readAheadSlotHeld = true;
                readAheadState = state.get();
                std::lock_guard lock(state->Mutex);
                abandoned = state->Turn == TReadAheadTurn::Abandoned;
            }
            // The read has started once its first call is on its way: up to then a close lets
            // it go and it sends nothing. Let go later, it sends no further call (a next page,
            // the read after a token's renewal): what is on its way goes on, nothing else starts.
            // A call and a letting go never cross (the read's mutex over both).
            TRestRequest::SetThreadStartGate([&state](const std::function<void()> &AStart) {
                std::lock_guard lock(state->Mutex);
                if (state->Turn == TReadAheadTurn::Abandoned)
                    throw TReadAheadAbandoned();
                state->Started = true;
                AStart();
            });
            const auto noGate = qScopeGuard([] { TRestRequest::SetThreadStartGate({}); });
            std::exception_ptr failure;
            try {
                if (!abandoned)
                    read();
            } catch (const TReadAheadAbandoned &) {
            } catch (...) {
                failure = std::current_exception();
            }
            readAheadState = nullptr;
            releaseReadAheadSlot();
            {
                std::lock_guard lock(state->Mutex);
                state->Failure = failure;
                state->Ended = true;
                if (QEventLoop *loop = state->Waiting)
                    QMetaObject::invokeMethod(
                        loop, [loop] { loop->quit(); }, Qt::QueuedConnection);
            }
            state->Changed.notify_all();
        },
        nullptr,
        nullptr,
        nullptr);
    m_onWorker = true;
}

TReadAhead::~TReadAhead()
{
    bool running = false;
    {
        std::lock_guard lock(m_state->Mutex);
        if (m_state->Turn == TReadAheadTurn::Waiting)
            letGo(*m_state);
        running = !m_state->Ended;
    }
    m_state->Changed.notify_all();
    TReadAheadSlots::instance().wake();
    // Still waiting for its reply, it uses its reader's service: the reader's next read waits.
    if (!running || !m_reader || !m_onWorker)
        return;
    auto &dropped = droppedReadsAhead();
    for (auto it = dropped.begin(); it != dropped.end();)
        it = readAheadEnded(*it->second) ? dropped.erase(it) : std::next(it);
    dropped.emplace(m_reader, m_state);
}

void TReadAhead::Take()
{
    Q_ASSERT(!m_state->Taken);
    // A step whose window was closed while it waited before applies nothing more: the read is
    // let go.
    TFormBase::TNestedWait::Stop();
    m_state->Taken = true;
    if (m_readLater) {
        const std::function<void()> read = std::move(m_readLater);
        TBasePresenter::runOffMainThread(read);
        return;
    }
    {
        std::lock_guard lock(m_state->Mutex);
        m_state->Turn = TReadAheadTurn::Go;
    }
    m_state->Changed.notify_all();
    TFormBase::WaitUnderBusySign([this] {
        // Noted with the busy signs standing over the wait: a close of their window lets the
        // read go if it has not started yet (LetGoUnstartedTakes).
        auto &taking = readsBeingTaken();
        taking.push_back({ m_state, TFormBase::StandingBusySignCount() });
        const auto noted = qScopeGuard([&taking] { taking.pop_back(); });
        waitReadAheadEndedUnderway(*m_state);
    });
    // Closed meanwhile: what the read brought says nothing.
    TFormBase::TNestedWait::Stop();
    std::exception_ptr failure;
    bool letGoByClose = false;
    {
        std::lock_guard lock(m_state->Mutex);
        failure = m_state->Failure;
        letGoByClose = m_state->LetGoByClose;
    }
    // Never taken for a read that brought nothing.
    if (letGoByClose)
        throw TStepOfClosedWindow();
    if (failure)
        std::rethrow_exception(failure);
}

void TReadAhead::AbandonAndWait()
{
    m_state->Taken = true;
    if (m_readLater) {
        m_readLater = nullptr;
        return;
    }
    {
        std::lock_guard lock(m_state->Mutex);
        letGo(*m_state);
    }
    m_state->Changed.notify_all();
    TReadAheadSlots::instance().wake();
    waitReadAheadEnded(*m_state);
}

void TReadAhead::LetGoUnstartedTakes(std::size_t ASignsBelow)
{
    bool letGone = false;
    for (const TTaking &taking : readsBeingTaken()) {
        if (taking.Signs <= ASignsBelow)
            continue;
        TState &state = *taking.State;
        {
            std::lock_guard lock(state.Mutex);
            if (state.Started || state.Ended)
                continue;
            letGo(state);
            state.LetGoByClose = true;
        }
        state.Changed.notify_all();
        letGone = true;
    }
    if (letGone)
        TReadAheadSlots::instance().wake();
}

std::function<void()> TReadAhead::EndAwaiter() const
{
    if (!m_onWorker)
        return [] {};
    return [state = m_state] {
        std::unique_lock lock(state->Mutex);
        state->Changed.wait(lock, [&state] { return state->Ended; });
    };
}

void TReadAhead::WaitForDroppedReads(const void *AReader)
{
    if (!AReader)
        return;
    auto &dropped = droppedReadsAhead();
    // Taken out first: a wait serves the event loop, where another read may be let go.
    while (true) {
        const auto found = dropped.find(AReader);
        if (found == dropped.end())
            return;
        const std::shared_ptr<TState> state = found->second;
        dropped.erase(found);
        waitReadAheadEnded(*state);
    }
}

bool TReadAhead::DroppedReadRunning(const void *AReader)
{
    if (!AReader)
        return false;
    const auto [first, last] = droppedReadsAhead().equal_range(AReader);
    return std::any_of(
        first, last, [](const auto &ADropped) { return !readAheadEnded(*ADropped.second); });
}

void TReadAhead::WaitForTurn()
{
    TState *state = readAheadState;
    if (!state)
        return;
    // Once per read: what the read does after its turn came goes on at once.
    readAheadState = nullptr;
    releaseReadAheadSlot();
    std::unique_lock lock(state->Mutex);
    state->Changed.wait(lock, [state] { return state->Turn != TReadAheadTurn::Waiting; });
    if (state->Turn == TReadAheadTurn::Abandoned)
        throw TReadAheadAbandoned();
}
