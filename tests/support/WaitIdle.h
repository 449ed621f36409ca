#pragma once

#include "Common.Lib.Utils.h"

#include "WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Waits until no worker thread runs, then handles what they queued for the main thread: a window
// that read or saved on a worker has finished with it.
// The bound is for the workers' work, which for a large reply under the sanitizers on a busy
// machine may take longer than the usual one.
inline void waitIdle(int timeoutMs = 5000)
{
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }, timeoutMs));
    QCoreApplication::processEvents();
}
