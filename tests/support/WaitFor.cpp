#include "WaitFor.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <limits>
#include <thread>

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // Most waits find their condition already holding (no worker runs): they return before
    // setting up a tick they would not use.
    if (condition())
        return true;
    QDeadlineTimer deadline(timeoutMs);
    // With an event loop in this thread, the wait sleeps until an event comes instead of spinning
    // (processEvents with a time bound never waits), so the threads it waits for have the
    // processor; the tick wakes it for a condition no event tells of, such as a flag another
    // thread sets. A tick every millisecond woke the main thread a thousand times a second for
    // nothing most of the time, and took a tenth of the window drives' processor time from the
    // workers the waits are for; every few milliseconds still tells such a condition well within
    // anything a test measures. A thread without an event loop only polls.
    const bool eventLoop = QAbstractEventDispatcher::instance() != nullptr;
    QTimer tick;
    if (eventLoop)
        tick.start(5);
    do {
        if (deadline.hasExpired())
            return condition();
        if (eventLoop)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    } while (!condition());
    return true;
}

void runOnWorker(const std::function<void()> &step, int timeoutMs)
{
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    const bool inTime = waitFor([&] { return done.load(); }, timeoutMs);
    waitFor([&] { return done.load(); }, std::numeric_limits<int>::max());
    worker.join();
    EXPECT_TRUE(inTime) << "the worker ran longer than " << timeoutMs << " ms";
    if (failure)
        std::rethrow_exception(failure);
}
