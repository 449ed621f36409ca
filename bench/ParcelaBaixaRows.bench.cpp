// The open instalments of the receipt screen: 400 rows of the screen's own row frame (due date,
// number, value, portfolio and service, four amount edits bound to their rule, a selection box
// and four buttons), each selected in the table as it is built, as the screen's list does, filled
// and shown in a shown window. Against them, in the same run, the floor: 400 registration rows of
// four labels (the rows of bench_FrameList) through the child-list fill. Each iteration ends when
// the event loop has nothing left to do, so the layout and the first paint are counted. The
// counter "longest_gap_ms" is the longest time the event loop went without running a 1 ms timer
// while the fill ran: how long the window stood frozen.
//
// The issue's bound: BM_InstalmentRows at most 4 times BM_RegistrationRowsFloor, and its
// "longest_gap_ms" under 250. "frames_alive" is the number of row frames in the scroll box after
// the fill (the rows in sight).
//
// BM_InstalmentRowsScrollThrough then pages through the 400 rows a view at a time; "rows_built"
// is the number of frames built during the scroll, "frames_alive" those in the box after it (an
// instalment row keeps what the user typed into it, so each row built stays).

#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "BenchRegistrationRows.h"
#include "Align.h"
#include "CheckBox.h"
#include "Common.Dto.ParcelaBaixa.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "DateTime.h"
#include "DateUtils.h"

#include <QCoreApplication>
#include <QScrollBar>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kParcelas = 400;

// 400 open instalments of one contract, a third of them with interest and fine typed in.
TObjectList<TParcelaBaixaDto> parcelas()
{
    TObjectList<TParcelaBaixaDto> lista;
    const TDateTime inicio = EncodeDate(2024, 1, 10);
    for (int i = 0; i < kParcelas; ++i) {
        auto parcela = std::make_unique<TParcelaBaixaDto>();
        parcela->Id = 10000 + i;
        parcela->IdContrato = 750;
        parcela->Favorecido = QStringLiteral("MARIA APARECIDA SOUZA");
        parcela->CodigoTipoTitulo = QStringLiteral("R");
        parcela->SiglaTipoDocumento = QStringLiteral("BOL");
        parcela->NumeroDocumento = QStringLiteral("BOL-%1").arg(i);
        parcela->NumeroSequencialParcela = i + 1;
        parcela->Vencimento = IncMonth(inicio, i);
        parcela->ValorParcela = 89.9 + i % 7;
        if (i % 3 == 0) {
            parcela->ValorJuros = 2.5;
            parcela->ValorMulta = 1.8;
        }
        parcela->TotalBaixa = parcela->ValorParcela + parcela->ValorJuros + parcela->ValorMulta;
        parcela->DescricaoServico = QStringLiteral("MENSALIDADE DO PLANO");
        parcela->IdCarteira = 650;
        parcela->Carteira = QStringLiteral("CARTEIRA CENTRO");
        lista.push_back(std::move(parcela));
    }
    return lista;
}

// The screen's instalment list in a window of the floor's size.
struct InstalmentRows
{
    InstalmentRows()
        : scroll(new TVertScrollBox(&window, QStringLiteral("VertScrollBoxDados")))
        , presenter(TBasePresenter::Create<TParcelaBaixaPresenter>())
    {
        window.resize(900, 700);
        scroll->setAlign(TAlignLayout::Client);
        window.show();
        list.SetVertScroll(scroll);
        list.SetPresenter(presenter);
        list.SetIsFillIds(true);
        list.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            ++bench::rowsBuilt;
            auto *row = TFrameBaseAdapter::New<TParcelaBaixaFrameAdapter>(scroll, ADataSet);
            row->ProcSalvar = [](TFrameBaseAdapter *) {};
            row->ProcSelectParcela = [](TFrameBaseAdapter *) {};
            ADataSet.Edit();
            ADataSet.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))->SetAsBoolean(true);
            ADataSet.Post();
            row->CheckBoxSelectParcela->setChecked(true);
            AFrame = row;
        });
        const TObjectList<TParcelaBaixaDto> linhas = parcelas();
        presenter->fillDataSetInfo(&linhas);
    }

    // As the screen draws its list again, from the top: the rows cleared, then built from the
    // table.
    void fill()
    {
        scroll->verticalScrollBar()->setValue(0);
        list.ClearList();
        list.SetDataSetToFrame(true);
    }

    QWidget window;
    TVertScrollBox *scroll;
    std::shared_ptr<TParcelaBaixaPresenter> presenter;
    TFrameList list;
};

// Freed before the application object: widgets outliving them crash the exit.
std::unique_ptr<bench::RegistrationRows> sharedFloor;
std::unique_ptr<InstalmentRows> sharedInstalments;

bench::RegistrationRows &floorRows()
{
    if (!sharedFloor)
        sharedFloor = std::make_unique<bench::RegistrationRows>();
    return *sharedFloor;
}

InstalmentRows &instalmentRows()
{
    if (!sharedInstalments)
        sharedInstalments = std::make_unique<InstalmentRows>();
    return *sharedInstalments;
}

void BM_RegistrationRowsFloor(benchmark::State &state)
{
    bench::RegistrationRows &env = floorRows();
    env.selectChildren(kParcelas);
    bench::Heartbeat heartbeat;
    for (auto _ : state) {
        state.PauseTiming();
        bench::RegistrationRows::freeClearedRows();
        heartbeat.start();
        state.ResumeTiming();

        env.list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
        QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        if (!env.coversAllRows(kParcelas)) {
            state.SkipWithError("content does not cover the rows");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = heartbeat.longestMs();
}
BENCHMARK(BM_RegistrationRowsFloor)->Unit(benchmark::kMillisecond);

void BM_InstalmentRows(benchmark::State &state)
{
    InstalmentRows &env = instalmentRows();
    bench::Heartbeat heartbeat;
    for (auto _ : state) {
        state.PauseTiming();
        bench::RegistrationRows::freeClearedRows();
        heartbeat.start();
        state.ResumeTiming();

        env.fill();
        QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        if (env.scroll->content()->height() < kParcelas * 104) {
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
}
BENCHMARK(BM_InstalmentRows)->Unit(benchmark::kMillisecond);

void BM_InstalmentRowsScrollThrough(benchmark::State &state)
{
    InstalmentRows &env = instalmentRows();
    bench::Heartbeat heartbeat;
    int built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::RegistrationRows::freeClearedRows();
        env.fill();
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

        state.PauseTiming();
        heartbeat.stop();
        built = bench::rowsBuilt;
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = heartbeat.longestMs();
    state.counters["rows_built"] = built;
    state.counters["frames_alive"]
        = double(env.scroll->content()
                     ->findChildren<TFrameBaseAdapter *>(QString(), Qt::FindDirectChildrenOnly)
                     .size());
}
BENCHMARK(BM_InstalmentRowsScrollThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        sharedInstalments.reset();
        sharedFloor.reset();
    });
}
