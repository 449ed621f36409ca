#pragma once

#include <functional>

// The usual bound of a wait: a net for a condition that never comes, never waited out by one
// that does, and wide enough for a machine busy with several test runs and a build.
constexpr int kWaitBoundMs = 30000;

// Runs the event loop until the condition holds or the bound passes; true when it held. Tests
// wait on conditions this way, never on the clock.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = kWaitBoundMs);

// Runs the step on a new thread while this (the main) thread serves its event loop, since the
// step may wait for the main thread; returns once the step has ended, however long it takes, so
// a slow step never leaves a worker blocked on a main thread stuck in join. A step that took
// longer than the bound fails the test; the step's own failure reaches the caller.
void runOnWorker(const std::function<void()> &step, int timeoutMs = 5000);
