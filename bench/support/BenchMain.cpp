/*
 * Creates the Qt application on the stack, runs the benchmarks the command line selects, and calls
 * AAntesDeSair before that application is destroyed; unrecognised arguments end with 1 before any
 * benchmark runs.
 */
#include "BenchMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace {

int runSelected(int argc, char **argv, const std::function<void()> &AAntesDeSair)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (AAntesDeSair)
        AAntesDeSair();
    return 0;
}

} // namespace

int RunQtBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair)
{
    QCoreApplication application(argc, argv);
    return runSelected(argc, argv, AAntesDeSair);
}

int RunWidgetBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair)
{
    // An explicit platform choice is kept; otherwise widgets need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runSelected(argc, argv, AAntesDeSair);
}
