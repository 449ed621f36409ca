#pragma once

#include "App.Lib.WaitInputPolicy.h"
#include "Common.Lib.Utils.h"

#include "WaitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// Waits until no worker thread runs, then handles what they queued for the main thread: a window
// that read or saved on a worker has finished with it. What they queued may start another worker
// (a search that found one row reads it as picked): that one is waited for too, until handling
// what was queued starts none.
// The bound is for each worker's work: a net for a worker that never ends, wide enough for a
// large reply under the sanitizers on a busy machine.
// What the clerk gave while a wait held it is handed in one item a turn: it is all in too.
// Workers that start one another for ever fail the wait once twice the bound has passed.
inline void waitIdle(int timeoutMs = kWaitBoundMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        ASSERT_LT(waited.elapsed(), 2 * qint64(timeoutMs))
            << "workers kept starting one another: " << TUtils::RunningThreadCount()
            << " still run";
        ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }, timeoutMs));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(waitFor([] { return !TWaitInputPolicy::HandsIn(); }, timeoutMs))
            << "the input held during a wait was never handed in";
    } while (TUtils::RunningThreadCount() != 0);
}
