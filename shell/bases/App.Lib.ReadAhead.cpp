#include "App.Lib.ReadAhead.h"

#include "App.Base.Form.h"
#include "App.Base.Presenter.h"
#include "Common.Lib.Utils.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace {

// Reads that reach the back end at once: more would each open a connection of their own (one
// request at a time travels on a connection), and browsers keep six to one host.
constexpr int ReadAheadSlots = 6;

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
    void acquire()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_free > 0; });
        --m_free;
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
    int m_free = ReadAheadSlots;
};

enum class TReadAheadTurn { Waiting, Go, Abandoned };

} // namespace

struct TReadAhead::TState
{
    std::mutex Mutex;
    std::condition_variable Changed;
    TReadAheadTurn Turn = TReadAheadTurn::Waiting;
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

// Serves the event loop without user input until the read has ended.
void waitReadAheadEnded(TReadAhead::TState &AState)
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
            TReadAheadSlots::instance().acquire();
            readAheadSlotHeld = true;
            readAheadState = state.get();
            std::exception_ptr failure;
            // A read let go before it could start (its window closed while it waited for a
            // slot) sends nothing.
            bool abandoned = false;
            {
                std::lock_guard lock(state->Mutex);
                abandoned = state->Turn == TReadAheadTurn::Abandoned;
            }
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
            m_state->Turn = TReadAheadTurn::Abandoned;
        running = !m_state->Ended;
    }
    m_state->Changed.notify_all();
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
    TFormBase::WaitUnderBusySign([this] { waitReadAheadEnded(*m_state); });
    // Closed meanwhile: what the read brought says nothing.
    TFormBase::TNestedWait::Stop();
    std::exception_ptr failure;
    {
        std::lock_guard lock(m_state->Mutex);
        failure = m_state->Failure;
    }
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
        m_state->Turn = TReadAheadTurn::Abandoned;
    }
    m_state->Changed.notify_all();
    waitReadAheadEnded(*m_state);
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
