#pragma once

#include <functional>

// The mains of the benchmarks that need Qt: the application, the benchmarks the command line
// selects, then AAntesDeSair while the application still exists (what a benchmark kept across
// runs is freed there). Each returns the exit code.

// A core application: no widgets.
int RunQtBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair = {});
// A widget application, offscreen unless QT_QPA_PLATFORM names another platform.
int RunWidgetBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair = {});
