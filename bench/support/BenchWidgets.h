#pragma once

#include <functional>

// The main of a benchmark that builds widgets: an offscreen application (unless QT_QPA_PLATFORM
// names another platform), the benchmarks the command line selects, then AAntesDeSair while the
// application still exists (what a benchmark kept across runs is freed there). Returns the exit
// code.
int RunWidgetBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair = {});
