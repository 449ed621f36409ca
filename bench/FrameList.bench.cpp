// Row frames of a list built offscreen in a shown window: 100 rows (a search page) and 5,000
// rows (a child list read at once), each a registration row with four labels filled from the
// table, through the child-list fill (clear, build, place, show). Each iteration ends when the
// event loop has nothing left to do, so the layout and the first paint are counted. The counter
// "longest_gap_ms" is the longest time the event loop went without running a 1 ms timer while
// the fill ran: how long the window stood frozen.
//
// The fill builds the rows in sight; BM_ChildListScrollToEnd then drags the view to the end of
// the list and runs the event loop until the last row is shown, as a user dragging the scroll
// bar to the end. The counter "frames_alive" is the number of row frames in the scroll box after
// that, "rows_in_sight" the number of rows the view shows at once.
//
// BM_ChildListScrollThrough scrolls the whole list down a view at a time, as a user paging
// through it, with rows that leave the sight filled again with the records coming into it
// (second argument 1, as the business rows are) or freed and built new (0). The counter
// "rows_built" is the number of frames built during the scroll.

#include "BenchRegistrationRows.h"
#include "ScrollBox.h"

#include <QCoreApplication>
#include <QScrollBar>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using bench::Heartbeat;
using Environment = bench::RegistrationRows;

// Freed before the application object: widgets outliving it crash the exit.
std::unique_ptr<Environment> sharedEnvironment;

Environment &environment()
{
    if (!sharedEnvironment)
        sharedEnvironment = std::make_unique<Environment>();
    return *sharedEnvironment;
}

void BM_ChildListRows(benchmark::State &state)
{
    Environment &env = environment();
    const int count = int(state.range(0));
    env.selectChildren(count);

    Heartbeat heartbeat;
    for (auto _ : state) {
        state.PauseTiming();
        Environment::freeClearedRows();
        heartbeat.start();
        state.ResumeTiming();

        env.list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
        QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        // Asking for the controls would build every row: the content's height tells instead.
        if (!env.coversAllRows(count)) {
            state.SkipWithError("content does not cover the rows");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = heartbeat.longestMs();
}
BENCHMARK(BM_ChildListRows)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChildListScrollToEnd(benchmark::State &state)
{
    Environment &env = environment();
    const int count = int(state.range(0));
    env.selectChildren(count);
    Heartbeat heartbeat;
    for (auto _ : state) {
        state.PauseTiming();
        Environment::freeClearedRows();
        env.list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
        QCoreApplication::processEvents();
        heartbeat.start();
        state.ResumeTiming();

        QScrollBar *bar = env.scroll->verticalScrollBar();
        bar->setValue(bar->maximum());
        while (!env.lastRowShown(count))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        if (!env.coversAllRows(count)) {
            state.SkipWithError("content does not cover the rows");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = heartbeat.longestMs();
    state.counters["frames_alive"]
        = double(env.scroll->content()
                     ->findChildren<TFrameBaseAdapter *>(QString(), Qt::FindDirectChildrenOnly)
                     .size());
    state.counters["rows_in_sight"] = double((env.scroll->viewport()->height() + 66) / 67);
}
BENCHMARK(BM_ChildListScrollToEnd)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ChildListScrollThrough(benchmark::State &state)
{
    Environment &env = environment();
    const int count = int(state.range(0));
    bench::rowsFilledAgain = state.range(1) != 0;
    env.selectChildren(count);
    Heartbeat heartbeat;
    int built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Environment::freeClearedRows();
        env.list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
        QCoreApplication::processEvents();
        heartbeat.start();
        bench::rowsBuilt = 0;
        state.ResumeTiming();

        QScrollBar *bar = env.scroll->verticalScrollBar();
        const int step = env.scroll->viewport()->height();
        for (int value = step; value < bar->maximum() + step; value += step) {
            bar->setValue(std::min(value, bar->maximum()));
            QCoreApplication::processEvents();
        }
        while (!env.lastRowShown(count))
            QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        built = bench::rowsBuilt;
        state.ResumeTiming();
    }
    bench::rowsFilledAgain = true;
    state.counters["longest_gap_ms"] = heartbeat.longestMs();
    state.counters["rows_built"] = built;
}
BENCHMARK(BM_ChildListScrollThrough)
    ->Args({ 1000, 0 })
    ->Args({ 1000, 1 })
    ->Args({ 5000, 0 })
    ->Args({ 5000, 1 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { sharedEnvironment.reset(); });
}
