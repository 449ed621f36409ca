/*
 * Runs the command line's benchmarks in a widget application, offscreen unless QT_QPA_PLATFORM is
 * set, then calls AAntesDeSair while the application lives; exits 1 on unknown arguments, else 0.
 */
#include "BenchWidgets.h"

#include <QApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

int RunWidgetBenchmarks(int argc, char **argv, const std::function<void()> &AAntesDeSair)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (AAntesDeSair)
        AAntesDeSair();
    return 0;
}
