// Worker threads: the work on a worker, its other steps on the main thread.

#include "Common.Lib.Utils.h"

#include "SysUtils.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// --- Worker threads --------------------------------------------------------------------------

QString TWorkerThread::FatalMessage() const
{
    if (!m_fatal)
        return QString();
    return ExceptionMessage(m_fatal, QStringLiteral("Unknown failure"));
}

namespace {

// Thrown on a worker when the main thread no longer serves its steps (the application is
// quitting): the worker ends without running any further main-thread step. Deliberately not a
// std::exception, so no step guard takes it for a failure.
struct StepsCancelled
{
};

enum class CallState { Pending, Running, Done, Cancelled };

// The worker this thread runs now (its serial); 0 on any other thread.
thread_local std::uint64_t workerOfThisThread = 0;
// Main thread: the worker whose step runs there now; 0 for none.
std::uint64_t workerOfStepRunning = 0;

// One main-thread step a worker is waiting for.
struct MainCall
{
    std::uint64_t worker = 0;
    std::function<void()> step;
    CallState state = CallState::Pending;
    std::exception_ptr failure;
};

// The live workers and the main-thread steps they wait for. It is never destroyed, so a worker
// still running when the process ends never touches a dead object.
class WorkerRegistry
{
public:
    static WorkerRegistry &instance()
    {
        static WorkerRegistry *registry = new WorkerRegistry;
        return *registry;
    }

    bool enter()
    {
        const std::lock_guard lock(m_mutex);
        if (m_closing)
            return false;
        ++m_live;
        return true;
    }

    void leave()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_live;
        }
        m_changed.notify_all();
    }

    // Runs the step on the main thread while the calling worker waits; rethrows its failure.
    // On the main thread itself the step runs at once: waiting for our own event loop would
    // never end.
    void runOnMain(const std::function<void()> &step)
    {
        if (TUtils::OnMainThread()) {
            step();
            return;
        }
        auto call = std::make_shared<MainCall>();
        call->worker = workerOfThisThread;
        call->step = step;
        {
            const std::lock_guard lock(m_mutex);
            if (m_closing)
                throw StepsCancelled();
            m_pending.push_back(call);
        }
        QCoreApplication *app = QCoreApplication::instance();
        if (!app
            || !QMetaObject::invokeMethod(
                app, [this, call] { serve(call); }, Qt::QueuedConnection)) {
            cancel(call);
            throw StepsCancelled();
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return call->state == CallState::Done || call->state == CallState::Cancelled;
        });
        if (call->state == CallState::Cancelled)
            throw StepsCancelled();
        if (call->failure)
            std::rethrow_exception(call->failure);
    }

    bool shutdown(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        m_closing = true;
        for (const auto &call : m_pending)
            call->state = CallState::Cancelled;
        m_pending.clear();
        m_changed.notify_all();
        return m_changed.wait_for(
            lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [&] { return m_live == 0; });
    }

    void reopen()
    {
        const std::lock_guard lock(m_mutex);
        m_closing = false;
    }

    bool accepting()
    {
        const std::lock_guard lock(m_mutex);
        return !m_closing;
    }

    int live()
    {
        const std::lock_guard lock(m_mutex);
        return m_live;
    }

    // A worker about to start, its start step still to run (none: AStarting false); its serial.
    std::uint64_t begin(bool AStarting)
    {
        const std::lock_guard lock(m_mutex);
        ++m_serial;
        if (AStarting)
            m_starting.push_back(m_serial);
        m_running.push_back(m_serial);
        return m_serial;
    }
    // The worker has run all its steps (or never will).
    void ended(std::uint64_t ASerial)
    {
        const std::lock_guard lock(m_mutex);
        std::erase(m_starting, ASerial);
        std::erase(m_running, ASerial);
    }
    bool runs(std::uint64_t ASerial)
    {
        const std::lock_guard lock(m_mutex);
        return std::find(m_running.begin(), m_running.end(), ASerial) != m_running.end();
    }
    // The worker's start step has run, or it never will.
    void started(std::uint64_t ASerial)
    {
        const std::lock_guard lock(m_mutex);
        std::erase(m_starting, ASerial);
    }
    std::uint64_t serial()
    {
        const std::lock_guard lock(m_mutex);
        return m_serial;
    }
    bool startingSince(std::uint64_t AMark)
    {
        const std::lock_guard lock(m_mutex);
        return std::any_of(m_starting.begin(), m_starting.end(), [AMark](std::uint64_t ASerial) {
            return ASerial > AMark;
        });
    }

    void setFailureHandler(TThreadFailureHandler handler)
    {
        const std::lock_guard lock(m_mutex);
        m_failureHandler = std::move(handler);
    }

    // On the main thread. A failure of the handler itself can only be logged.
    void reportFailure(const TWorkerThread &sender)
    {
        TThreadFailureHandler handler;
        {
            const std::lock_guard lock(m_mutex);
            handler = m_failureHandler;
        }
        try {
            if (handler) {
                handler(sender);
                return;
            }
        } catch (...) {
            qWarning("Worker thread failure handler failed");
        }
        qWarning("Worker thread failed: %s", qUtf8Printable(sender.FatalMessage()));
    }

    void quitWithApplication()
    {
        std::call_once(m_quitConnected, [] {
            if (QCoreApplication *app = QCoreApplication::instance())
                QObject::connect(
                    app, &QCoreApplication::aboutToQuit, app, [] { TUtils::ShutdownThreads(); });
        });
    }

private:
    void serve(const std::shared_ptr<MainCall> &call)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (call->state != CallState::Pending)
                return;
            call->state = CallState::Running;
            std::erase(m_pending, call);
        }
        try {
            const std::uint64_t outer = std::exchange(workerOfStepRunning, call->worker);
            const auto restore = qScopeGuard([outer] { workerOfStepRunning = outer; });
            call->step();
        } catch (...) {
            call->failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            call->state = CallState::Done;
        }
        m_changed.notify_all();
    }

    void cancel(const std::shared_ptr<MainCall> &call)
    {
        const std::lock_guard lock(m_mutex);
        call->state = CallState::Cancelled;
        std::erase(m_pending, call);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_live = 0;
    std::uint64_t m_serial = 0;
    // The workers whose start step is still to run, and those not yet ended.
    std::vector<std::uint64_t> m_starting;
    std::vector<std::uint64_t> m_running;
    bool m_closing = false;
    std::vector<std::shared_ptr<MainCall>> m_pending;
    TThreadFailureHandler m_failureHandler;
    std::once_flag m_quitConnected;
};

QString messageOf(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// The body of one worker: its steps, its error flag and its thread object.
class TWorkerRun
{
public:
    TProc OnStart;
    TProc OnProcess;
    TProcWithError OnComplete;
    TThreadNotifyEvent OnTerminate;
    TProcedureExcept OnError;
    QString MessageErrorDefault;
    std::uint64_t Serial = 0;

    void run()
    {
        WorkerRegistry &registry = WorkerRegistry::instance();
        workerOfThisThread = Serial;
        const auto ended = qScopeGuard([&registry, this] {
            workerOfThisThread = 0;
            registry.ended(Serial);
        });
        bool errorRan = false; // written by the error step, read by the completion step
        bool cancelled = false;
        std::exception_ptr fatal;
        try {
            try {
                // Told started on the main thread, as the step ends, or here when it never runs.
                const auto started = qScopeGuard([&registry, this] { registry.started(Serial); });
                if (OnStart)
                    registry.runOnMain([&registry, this] {
                        const auto ran
                            = qScopeGuard([&registry, this] { registry.started(Serial); });
                        OnStart();
                    });
                if (OnProcess)
                    OnProcess();
            } catch (const StepsCancelled &) {
                throw;
            } catch (const std::exception &e) {
                if (OnError) {
                    const QString message
                        = MessageErrorDefault.isEmpty() ? messageOf(e) : MessageErrorDefault;
                    registry.runOnMain([&] {
                        errorRan = true;
                        OnError(message);
                    });
                } else {
                    // Nobody handles it: it must not pass for a success.
                    fatal = std::current_exception();
                }
            }
        } catch (const StepsCancelled &) {
            cancelled = true;
        } catch (...) {
            fatal = std::current_exception();
        }

        if (!cancelled && OnComplete) {
            try {
                registry.runOnMain([&] { OnComplete(errorRan); });
            } catch (const StepsCancelled &) {
                cancelled = true;
            } catch (...) {
                fatal = std::current_exception();
            }
        }

        m_thread.m_fatal = fatal;
        if (!cancelled) {
            try {
                registry.runOnMain([this] { terminate(); });
            } catch (const StepsCancelled &) {
                cancelled = true;
            }
        }
        if (cancelled && fatal)
            qWarning("Worker thread failed while the application quit: %s",
                     qUtf8Printable(m_thread.FatalMessage()));
    }

private:
    // On the main thread. The steps' captures are released here too, so whatever they hold is
    // freed on the thread that made it.
    void terminate()
    {
        WorkerRegistry &registry = WorkerRegistry::instance();
        if (OnTerminate) {
            try {
                OnTerminate(m_thread);
            } catch (...) {
                m_thread.m_fatal = std::current_exception();
                registry.reportFailure(m_thread);
            }
        } else if (m_thread.m_fatal) {
            registry.reportFailure(m_thread);
        }
        OnStart = nullptr;
        OnProcess = nullptr;
        OnComplete = nullptr;
        OnTerminate = nullptr;
        OnError = nullptr;
    }

    TWorkerThread m_thread;
};

namespace {

// The threads workers run on. A thread whose work has ended waits a while for the next work
// instead of ending: a read from a near back end takes less than starting and ending a thread
// for it. Work never waits for a busy thread (a worker may wait on the main thread, which may
// be waiting on another worker): with no thread idle, a new one starts. Never destroyed, like the
// registry, so a thread still waiting when the process ends touches no dead object.
class WorkerThreads
{
public:
    static WorkerThreads &instance()
    {
        static WorkerThreads *threads = new WorkerThreads;
        return *threads;
    }

    // ACounted: a worker the registry counts (CustomThread), which leaves it once its work is
    // over and its thread idle.
    void start(std::function<void()> AWork, bool ACounted)
    {
        TWork work { std::move(AWork), ACounted };
        {
            const std::lock_guard lock(m_mutex);
            if (m_idle > m_queued.size()) {
                m_queued.push_back(std::move(work));
                m_arrived.notify_one();
                return;
            }
        }
        std::thread([this, work = std::move(work)]() mutable { serve(std::move(work)); }).detach();
    }

private:
    // How long a thread with nothing to do waits for work before it ends.
    static constexpr std::chrono::seconds kIdleLife { 30 };

    struct TWork
    {
        std::function<void()> Run;
        bool Counted = false;
    };

    void serve(TWork AWork)
    {
        for (;;) {
            AWork.Run();
            AWork.Run = nullptr;
            {
                // Idle before the work counts as ended: work started once none is running
                // finds this thread.
                const std::lock_guard lock(m_mutex);
                ++m_idle;
            }
            if (AWork.Counted)
                WorkerRegistry::instance().leave();
            std::unique_lock lock(m_mutex);
            const bool arrived
                = m_arrived.wait_for(lock, kIdleLife, [this] { return !m_queued.empty(); });
            --m_idle;
            if (!arrived)
                return;
            AWork = std::move(m_queued.front());
            m_queued.pop_front();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::size_t m_idle = 0;
    std::deque<TWork> m_queued;
};

} // namespace

void TUtils::CustomThread(TProc AOnStart,
                          TProc AOnProcess,
                          TProcWithError AOnComplete,
                          TThreadNotifyEvent AOnTerminateThread,
                          TProcedureExcept AOnError,
                          const QString &AMessageErrorDefault)
{
    WorkerRegistry &registry = WorkerRegistry::instance();
    registry.quitWithApplication();
    if (!registry.enter())
        return;
    auto run = std::make_unique<TWorkerRun>();
    run->OnStart = std::move(AOnStart);
    run->OnProcess = std::move(AOnProcess);
    run->OnComplete = std::move(AOnComplete);
    run->OnTerminate = std::move(AOnTerminateThread);
    run->OnError = std::move(AOnError);
    run->MessageErrorDefault = AMessageErrorDefault;
    const std::uint64_t serial = registry.begin(bool(run->OnStart));
    run->Serial = serial;
    try {
        // Held shared: a work of the pool is copyable.
        WorkerThreads::instance().start(
            [run = std::shared_ptr<TWorkerRun>(std::move(run))] { run->run(); }, true);
    } catch (...) {
        registry.ended(serial);
        registry.leave();
        throw;
    }
}

void TUtils::RunOnPooledThread(std::function<void()> AWork)
{
    WorkerThreads::instance().start(std::move(AWork), false);
}

std::uint64_t TUtils::ThreadsStarted()
{
    return WorkerRegistry::instance().serial();
}

bool TUtils::ThreadsStartingSince(std::uint64_t AMark)
{
    return WorkerRegistry::instance().startingSince(AMark);
}

std::uint64_t TUtils::ThreadOfStepRunning()
{
    return workerOfStepRunning;
}

bool TUtils::ThreadRuns(std::uint64_t AThread)
{
    return AThread != 0 && WorkerRegistry::instance().runs(AThread);
}

void TUtils::SetThreadFailureHandler(TThreadFailureHandler AHandler)
{
    WorkerRegistry::instance().setFailureHandler(std::move(AHandler));
}

bool TUtils::ShutdownThreads(int ATimeoutMs)
{
    return WorkerRegistry::instance().shutdown(ATimeoutMs);
}

int TUtils::RunningThreadCount()
{
    return WorkerRegistry::instance().live();
}

bool TUtils::AcceptsThreads()
{
    return WorkerRegistry::instance().accepting();
}

void TUtils::AcceptThreads()
{
    WorkerRegistry::instance().reopen();
}

bool TUtils::OnMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
