#pragma once

#include "Common.Lib.Utils.h"

#include "WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Waits until no worker thread runs, then handles what they queued for the main thread: a window
// that read or saved on a worker has finished with it. What they queued may start another worker
// (a search that found one row reads it as picked): that one is waited for too, until handling
// what was queued starts none.
// The bound is for each worker's work: a net for a worker that never ends, wide enough for a
// large reply under the sanitizers on a busy machine.
inline void waitIdle(int timeoutMs = kWaitBoundMs)
{
    do {
        ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }, timeoutMs));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    } while (TUtils::RunningThreadCount() != 0);
}
