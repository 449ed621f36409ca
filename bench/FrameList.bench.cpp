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

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Lib.FrameList.h"
#include "BenchListPage.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Entity.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

class TLinhaBenchEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TLinhaBenchEntity)
};
BOOST_DESCRIBE_STRUCT(TLinhaBenchEntity, (TBaseEntity), ())

class TLinhaBenchService final : public TBaseService
{
public:
    TLinhaBenchService()
        : TBaseService(QStringLiteral("TLinhaBenchService"))
    { }
};

class TLinhaBenchPresenter final : public TBaseCadastroPresenter
{
public:
    TLinhaBenchPresenter()
        : TBaseCadastroPresenter(QStringLiteral("TLinhaBenchPresenter"))
    { }

protected:
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        TMemTable &table = DataSetInfo();
        for (const char *name : { "ID_PESSOA", "ID_CONTRATO", "ID_EMPRESA" })
            table.AddField(name, TFieldType::LargeInt);
        for (const char *name : { "NUMERO_CONTRATO", "DIA_VENCIMENTO" })
            table.AddField(name, TFieldType::Integer);
        for (const char *name :
             { "NOME", "CPF_CNPJ", "EMAIL", "TELEFONE", "ENDERECO", "CIDADE", "UF" })
            table.AddField(name, TFieldType::String, 100);
        for (const char *name : { "VALOR", "VALOR_DESCONTO", "VALOR_PAGO" })
            table.AddField(name, TFieldType::Float)->SetDisplayFormat(",0.00");
        for (const char *name : { "DATA_VENCIMENTO", "DATA_PAGAMENTO" })
            table.AddField(name, TFieldType::DateTime)->SetDisplayFormat("dd/mm/yyyy");
        for (const char *name : { "IS_ATIVO", "IS_PAGO" })
            table.AddField(name, TFieldType::Boolean);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TLinhaBenchEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TLinhaBenchService>();
    }
};

// Whether the rows say they can be filled again with another record.
bool rowsFilledAgain = true;
// Frames built since the counter was last reset.
int rowsBuilt = 0;

// An entity's row as the business windows write them: the registration row and its labels.
class TLinhaBenchFrameAdapter final : public TFrameBaseAdapterCadastro
{
public:
    explicit TLinhaBenchFrameAdapter(QWidget *AOwner)
        : TFrameBaseAdapterCadastro(AOwner)
    {
        auto makeLabel = [this](const char *name, int x, int y) {
            auto *label = new TLabel(LayoutInformacao, QString::fromLatin1(name));
            label->setPosition(x, y);
            label->setSize(220, 17);
            return label;
        };
        LabelNome = makeLabel("LabelNome", 120, 8);
        LabelCpfCnpj = makeLabel("LabelCpfCnpj", 120, 25);
        LabelTelefone = makeLabel("LabelTelefone", 360, 8);
        LabelCidade = makeLabel("LabelCidade", 360, 25);
        SetupLabels();
    }
    bool Refillable() const override { return rowsFilledAgain; }

    void fill(const TMemTable &DataSet)
    {
        LabelNome->setText(DataSet.FieldByName(QStringLiteral("NOME"))->AsString());
        LabelCpfCnpj->setText(DataSet.FieldByName(QStringLiteral("CPF_CNPJ"))->AsString());
        LabelTelefone->setText(DataSet.FieldByName(QStringLiteral("TELEFONE"))->AsString());
        LabelCidade->setText(DataSet.FieldByName(QStringLiteral("CIDADE"))->AsString());
    }

    TLabel *LabelNome;
    TLabel *LabelCpfCnpj;
    TLabel *LabelTelefone;
    TLabel *LabelCidade;
};

struct Environment
{
    QWidget window;
    TVertScrollBox *scroll = new TVertScrollBox(&window, QStringLiteral("VertScrollBoxDados"));
    std::unique_ptr<TLinhaBenchPresenter> presenter
        = TBasePresenter::Create<TLinhaBenchPresenter>();
    TFrameList list;

    Environment()
    {
        window.resize(900, 700);
        scroll->setAlign(TAlignLayout::Client);
        window.show();
        list.SetVertScroll(scroll);
        list.SetPresenter(presenter.get());
        list.SetIsFillIds(true);
        list.SetProcFillFrameItem([this](TMemTable &DataSet, TFrameBaseAdapter *&frame) {
            ++rowsBuilt;
            auto *row = new TLinhaBenchFrameAdapter(scroll);
            row->fill(DataSet);
            frame = row;
        });
        list.SetProcRefillFrameItem([](TMemTable &DataSet, TFrameBaseAdapter *frame) {
            static_cast<TLinhaBenchFrameAdapter *>(frame)->fill(DataSet);
            return true;
        });
        presenter->fillDataSetInfo(&rows());
    }

    static const TObjectList<TLinhaBenchDto> &rows()
    {
        static const TObjectList<TLinhaBenchDto> list = bench::makeRows();
        return list;
    }

    // Frees the rows of the previous fill, as the event loop would after it.
    static void freeClearedRows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// Freed before the application object: widgets outliving it crash the exit.
std::unique_ptr<Environment> sharedEnvironment;

Environment &environment()
{
    if (!sharedEnvironment)
        sharedEnvironment = std::make_unique<Environment>();
    return *sharedEnvironment;
}

// Gives the first count rows of the table the parent 7, the others 8.
void selectChildren(Environment &env, int count)
{
    // Only the first rows of the table pass the filter.
    env.presenter->IdRegistroFK = 0;
    TMemTable &table = env.presenter->DataSetInfo();
    table.SetFiltered(false);
    table.First();
    int index = 0;
    while (!table.Eof()) {
        table.Edit();
        table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(index < count ? 7 : 8);
        table.Post();
        table.Next();
        ++index;
    }
    env.presenter->IdRegistroFK = 7;
}

// The content needs the height of all the rows, built or not (65 high and 2 apart).
bool coversAllRows(const Environment &env, int count)
{
    return env.scroll->content()->layout()->minimumSize().height() == count * 67;
}

// The list's last row has its frame in the scroll box.
bool lastRowShown(const Environment &env, int count)
{
    return env.scroll->content()->findChild<TFrameBaseAdapter *>(
               QStringLiteral("TFrameBaseAdapterCadastro%1").arg(count - 1),
               Qt::FindDirectChildrenOnly)
        != nullptr;
}

// A 1 ms timer: the longest wait between two of its runs is the longest freeze.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop()
    {
        beat();
        m_timer.stop();
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    void beat()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

void BM_ChildListRows(benchmark::State &state)
{
    Environment &env = environment();
    const int count = int(state.range(0));
    selectChildren(env, count);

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
        if (!coversAllRows(env, count)) {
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
    selectChildren(env, count);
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
        while (!lastRowShown(env, count))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        if (!coversAllRows(env, count)) {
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
    rowsFilledAgain = state.range(1) != 0;
    selectChildren(env, count);
    Heartbeat heartbeat;
    int built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Environment::freeClearedRows();
        env.list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
        QCoreApplication::processEvents();
        heartbeat.start();
        rowsBuilt = 0;
        state.ResumeTiming();

        QScrollBar *bar = env.scroll->verticalScrollBar();
        const int step = env.scroll->viewport()->height();
        for (int value = step; value < bar->maximum() + step; value += step) {
            bar->setValue(std::min(value, bar->maximum()));
            QCoreApplication::processEvents();
        }
        while (!lastRowShown(env, count))
            QCoreApplication::processEvents();

        state.PauseTiming();
        heartbeat.stop();
        built = rowsBuilt;
        state.ResumeTiming();
    }
    rowsFilledAgain = true;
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

ZUNTA_DEFINE_CLASS(TLinhaBenchEntity)

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { sharedEnvironment.reset(); });
}
