#include "WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <limits>
#include <thread>

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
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
