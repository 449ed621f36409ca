#include "App.Lib.FrameList.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Lib.Adapter.Frame.Checkbox.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Lib.Utils.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "WaitFor.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QLayout>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>

#include <algorithm>
#include <future>

class TFrameTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TFrameTesteEntity)
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TFrameTesteEntity, (TBaseEntity), (Descricao))
ZUNTA_DEFINE_CLASS(TFrameTesteEntity)

class TFrameTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TFrameTesteDto)
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TFrameTesteDto, (TBaseDto), (Descricao))
ZUNTA_DEFINE_CLASS(TFrameTesteDto)

class TFrameTesteService final : public TBaseService
{
public:
    TFrameTesteService()
        : TBaseService(QStringLiteral("TFrameTesteService"))
    { }
};

class TFrameTestePresenter final : public TBaseCadastroPresenter
{
public:
    TFrameTestePresenter()
        : TBaseCadastroPresenter(QStringLiteral("TFrameTestePresenter"))
    { }

    void findByFilterToDataSet() override
    {
        TBasePresenter::findByFilterToDataSet();
        TBasePresenter::findByFilterToDataSet<TFrameTesteDto>();
    }

protected:
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        DataSetInfo().AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 100);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TFrameTesteEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TFrameTesteService>();
    }
};

namespace {

const char *const threeRows = R"({"total":3,"pages":1,"listHelper":[)"
                              R"({"id":42,"descricao":"Alfa"},)"
                              R"({"id":43,"descricao":"Beta"},)"
                              R"({"id":44,"descricao":"Gama"}]})";

class FrameListTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    QWidget window;
    TVertScrollBox *scroll = new TVertScrollBox(&window, QStringLiteral("VertScrollBox"));
    std::unique_ptr<TFrameTestePresenter> presenter
        = TBasePresenter::Create<TFrameTestePresenter>();
    TFrameList list;
    int enabledCalls = 0;

    void SetUp() override
    {
        window.resize(900, 600);
        scroll->setAlign(TAlignLayout::Client);
        list.SetVertScroll(scroll);
        list.SetPresenter(presenter.get());
        list.SetProcFillFrameItem([this](TMemTable &table, TFrameBaseAdapter *&frame) {
            auto *row = new TFrameBaseAdapterCadastro(scroll);
            row->LabelID->setText(table.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            frame = row;
        });
        list.Paginate.Page = 1;
        list.Paginate.Limit = 100;
    }

    // Runs a fill and waits for its completion (the second call of the enabling procedure).
    void fill(bool AIsFillForm)
    {
        list.fillDados(
            AIsFillForm, TTypePosition::tpTop, [this] { ++enabledCalls; }, true, true, false, {});
        ASSERT_TRUE(waitFor([this] { return enabledCalls == 2; }));
    }

    QList<TFrameBaseAdapter *> rows() const
    {
        QList<TFrameBaseAdapter *> result;
        for (QWidget *control : scroll->controls())
            result << static_cast<TFrameBaseAdapter *>(control);
        return result;
    }

    void addChild(std::int64_t id, std::int64_t idRegistroFK)
    {
        TMemTable &table = presenter->DataSetInfo();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(idRegistroFK);
        table.Post();
    }
};

} // namespace

TEST_F(FrameListTest, PageOfThreeRowsIsStripedNumberedAndStacked)
{
    backend.on("GET", "/frame-teste", FakeReply::json(threeRows));
    list.SetIsFillIds(true);
    fill(false);

    const QList<TFrameBaseAdapter *> frames = rows();
    ASSERT_EQ(frames.size(), 3);
    const QList<int> tops { 2, 69, 136 };
    const QList<TAlphaColor> colors { TAlphaColors::White, 0xFFE3E3E3, TAlphaColors::White };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        TFrameBaseAdapter *frame = frames[row];
        EXPECT_EQ(frame->y(), tops[row]);
        EXPECT_EQ(frame->RectangleBackground->fillColor(), colors[row]);
        EXPECT_EQ(frame->LabelRegistro->text(), QStringLiteral("000%1").arg(row + 1));
        EXPECT_EQ(frame->objectName(), QStringLiteral("TFrameBaseAdapterCadastro%1").arg(row));
        EXPECT_EQ(frame->TagString, QString::number(42 + row));
        EXPECT_EQ(frame->LabelID->text(), QStringLiteral("00000000%1").arg(42 + row));
    }
    EXPECT_TRUE(scroll->Visible());
    EXPECT_FALSE(scroll->isUpdating());
    EXPECT_EQ(presenter->Paginate.CountList, 3);
    EXPECT_EQ(presenter->Paginate.TotalRegistros, 3);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(FrameListTest, AReadWithoutAListShowsNoTotalsOfTheListBefore)
{
    backend.on("GET", "/frame-teste", FakeReply::json(threeRows));
    fill(false);
    ASSERT_EQ(presenter->Paginate.TotalRegistros, 3);

    // Another parent without children: the back end answers that there is no list.
    backend.on("GET", "/frame-teste", FakeReply::empty(304));
    presenter->DataSetInfo().EmptyDataSet();
    enabledCalls = 0;
    fill(true);
    EXPECT_EQ(presenter->Paginate.TotalRegistros, 0);
    EXPECT_EQ(presenter->Paginate.TotalPages, 0);
    EXPECT_EQ(presenter->Paginate.CountList, 0);
}

// The clerk searches again, twice, before the first search's reply is in: the first search's
// rows answer a request nobody waits for any more and are never built, not even for a moment
// before the last search's rows replace them. Each search is given to its fill, which writes it
// into the presenter as its read starts: the read on its worker keeps what it asked, and the
// search replaced before it started is never sent, what only it asked going with the last.
TEST_F(FrameListTest, TheOlderSearchesNeverShowTheirRows)
{
    std::atomic<bool> olderHeld { true };
    backend.on("GET", "/frame-teste", [&](const RecordedRequest &ARequest) {
        const QString search = QString::fromStdString(ARequest.param("search").value_or(""));
        if (!search.contains(QStringLiteral("VELHA"), Qt::CaseInsensitive))
            return FakeReply::json(threeRows);
        FakeReply older = FakeReply::json(R"({"total":2,"pages":1,"listHelper":[)"
                                          R"({"id":7,"descricao":"Velha 1"},)"
                                          R"({"id":8,"descricao":"Velha 2"}]})");
        older.waitWhile = [&] { return olderHeld.load(); };
        return older;
    });
    QStringList built;
    list.SetProcFillFrameItem([this, &built](TMemTable &table, TFrameBaseAdapter *&frame) {
        auto *row = new TFrameBaseAdapterCadastro(scroll);
        built << table.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        row->LabelID->setText(built.last());
        frame = row;
    });
    const auto pesquisar = [this](const QString &ATexto, const QString &AFixo = QString()) {
        list.fillDados(
            false,
            TTypePosition::tpTop,
            [this] { ++enabledCalls; },
            true,
            true,
            false,
            {},
            [ATexto, AFixo](TBasePresenter &APresenter) {
                APresenter.TextSearch = ATexto;
                if (!AFixo.isEmpty())
                    APresenter.ValueFixFilter = AFixo;
            });
    };

    pesquisar(QStringLiteral("velha"));
    ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/frame-teste") == 1; }));
    pesquisar(QStringLiteral("media"), QStringLiteral("7"));
    pesquisar(QStringLiteral("nova"));
    EXPECT_EQ(presenter->TextSearch, QStringLiteral("velha"));
    olderHeld = false;
    ASSERT_TRUE(waitFor([this] { return rows().size() == 3 && !scroll->isUpdating(); }));
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(built, (QStringList { "Alfa", "Beta", "Gama" }));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(presenter->Paginate.TotalRegistros, 3);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    const std::vector<RecordedRequest> reads = backend.requests("GET", "/frame-teste");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].param("search"), "velha");
    EXPECT_FALSE(reads[0].hasParam("fix-filter"));
    EXPECT_EQ(reads[1].param("search"), "nova");
    EXPECT_EQ(reads[1].param("fix-filter"), "7");
}

// The list's choice cleared while it is read (StopFills): the stopped read shows nothing, leaves
// nothing in the table and tells nothing (its failure neither), and the window's loading state
// ends at the stop; a search given after it, before or after the stopped read has answered, shows
// its own rows. Stopped before its worker started, it sends nothing at all.
struct StoppedFillCase
{
    const char *Name;
    bool Started;
    bool Fails;
    // The next search given while the stopped read is still held, or once it has ended.
    bool NextWhileHeld;
};

class FrameListStoppedFillTest : public FrameListTest,
                                 public ::testing::WithParamInterface<StoppedFillCase>
{
};

TEST_P(FrameListStoppedFillTest, ReachesNothingAndTheNextSearchShowsItsOwnRows)
{
    const StoppedFillCase &c = GetParam();
    window.show();
    std::atomic<bool> held { true };
    backend.on("GET", "/frame-teste", [&](const RecordedRequest &ARequest) {
        if (ARequest.param("search") == "nova")
            return FakeReply::json(threeRows);
        FakeReply stopped = c.Fails ? FakeReply::text("Falha", 500)
                                    : FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                                      R"({"id":7,"descricao":"Velha"}]})");
        stopped.waitWhile = [&] { return held.load(); };
        return stopped;
    });
    const auto pesquisar = [this](const char *ATexto) {
        list.fillDados(
            false,
            TTypePosition::tpTop,
            [this] { ++enabledCalls; },
            true,
            true,
            false,
            {},
            [ATexto](TBasePresenter &APresenter) { APresenter.TextSearch = ATexto; });
    };
    pesquisar("velha");
    if (c.Started)
        ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/frame-teste") == 1; }));
    list.StopFills();
    EXPECT_EQ(enabledCalls, c.Started ? 2 : 0) << "the loading state ends at the stop";
    EXPECT_FALSE(scroll->isUpdating());
    EXPECT_TRUE(scroll->isVisible());

    if (!c.NextWhileHeld) {
        held = false;
        ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 0);
        EXPECT_EQ(enabledCalls, c.Started ? 2 : 0);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join('|').toStdString();
    }
    pesquisar("nova");
    held = false;
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0 && enabledCalls == (c.Started ? 4 : 2);
    })) << enabledCalls;
    QCoreApplication::processEvents();
    QStringList shown;
    for (TFrameBaseAdapter *row : rows())
        shown << static_cast<TFrameBaseAdapterCadastro *>(row)->LabelID->text();
    EXPECT_EQ(shown, (QStringList { "Alfa", "Beta", "Gama" }));
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 3);
    EXPECT_TRUE(list.IsRead());
    EXPECT_FALSE(scroll->isUpdating());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
    const std::vector<RecordedRequest> reads = backend.requests("GET", "/frame-teste");
    ASSERT_EQ(reads.size(), c.Started ? 2u : 1u);
    EXPECT_EQ(reads.back().param("search"), "nova");
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    FrameListStoppedFillTest,
    ::testing::Values(StoppedFillCase { "WhileRead", true, false, false },
                      StoppedFillCase { "WhileReadThatFails", true, true, false },
                      StoppedFillCase { "WhileReadNextAsked", true, false, true },
                      StoppedFillCase { "WhileReadThatFailsNextAsked", true, true, true },
                      StoppedFillCase { "BeforeItsReadStarted", false, false, false }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FrameListTest, EmptyResultWarnsUnlessFillingTheForm)
{
    backend.on("GET", "/frame-teste", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    fill(true);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    enabledCalls = 0;
    presenter->TextSearch = QStringLiteral("outra");
    fill(false);
    ASSERT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(scroll->Visible());
    EXPECT_FALSE(scroll->isUpdating());
}

TEST_F(FrameListTest, ChildListShowsOnlyTheChildrenOfItsParent)
{
    presenter->DataSetInfo().SetActive(true);
    addChild(1, 7);
    addChild(2, 8);
    addChild(3, 7);
    presenter->IdRegistroFK = 7;
    int enabled = 0;
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, [&] { ++enabled; });

    EXPECT_EQ(presenter->DataSetInfo().Filter(), QStringLiteral("ID_REGISTRO_FK = 7"));
    EXPECT_TRUE(presenter->DataSetInfo().Filtered());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(enabled, 1);

    presenter->IdRegistroFK = 9;
    EXPECT_THROW(list.fillDadosSubCadastro(false, false, nullptr, {}, 0, [&] { ++enabled; }),
                 Exception);
    EXPECT_EQ(enabled, 2);
    EXPECT_TRUE(scroll->Visible());
    EXPECT_NO_THROW(list.fillDadosSubCadastro(true, false, nullptr, {}, 0, {}));
}

TEST_F(FrameListTest, ClearListKeepsOrEmptiesTheTable)
{
    presenter->DataSetInfo().SetActive(true);
    addChild(1, 0);
    list.ClearList();
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 1);
    list.ClearList(nullptr, false);
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 0);
}

TEST_F(FrameListTest, ClearingAListWhoseFilterHidesEveryRowLeavesNoRowToShowAgain)
{
    presenter->DataSetInfo().SetActive(true);
    addChild(1, 7);
    addChild(2, 7);
    // The list shows another parent's children: none, every row is filtered out.
    presenter->IdRegistroFK = 9;
    list.fillDadosSubCadastro(true, false, nullptr, {}, 0, {});
    ASSERT_EQ(presenter->DataSetInfo().RecordCount(), 0);

    list.ClearList(nullptr, false);
    presenter->IdRegistroFK = 7;
    list.fillDadosSubCadastro(true, false, nullptr, {}, 0, {});
    EXPECT_TRUE(rows().isEmpty());
    presenter->DataSetInfo().SetFiltered(false);
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 0);
}

// A list freed, or whose window was freed, while its page is read: the rest of the fill touches
// neither (the sanitizer sees any touch), builds no row and runs no window procedure.
struct FreedDuringFillCase
{
    const char *Name;
    bool FreeList;
};

void PrintTo(const FreedDuringFillCase &item, std::ostream *os)
{
    *os << item.Name;
}

class FrameListFreedDuringFillTest : public ::testing::TestWithParam<FreedDuringFillCase>
{
};

TEST_P(FrameListFreedDuringFillTest, RestOfTheFillLeavesThemAlone)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    backend.on("GET", "/frame-teste", [released](const RecordedRequest &) {
        released.wait();
        return FakeReply::json(threeRows);
    });
    auto presenter = TBasePresenter::Create<TFrameTestePresenter>();
    auto window = std::make_unique<QWidget>();
    auto *scroll = new TVertScrollBox(window.get(), QStringLiteral("VertScrollBox"));
    auto list = std::make_unique<TFrameList>();
    list->SetVertScroll(scroll);
    list->SetPresenter(presenter.get());
    int rowsBuilt = 0;
    int paginateCalls = 0;
    int enabledCalls = 0;
    list->SetProcFillFrameItem([&](TMemTable &, TFrameBaseAdapter *&frame) {
        ++rowsBuilt;
        frame = new TFrameBaseAdapterCadastro(scroll);
    });
    list->SetProcFillPaginate([&] { ++paginateCalls; });
    list->Paginate.Page = 1;
    list->Paginate.Limit = 100;

    list->fillDados(false, TTypePosition::tpTop, [&] { ++enabledCalls; }, true, true, false, {});
    ASSERT_TRUE(waitFor([&] { return backend.count("GET", "/frame-teste") == 1; }));
    if (GetParam().FreeList)
        list.reset();
    window.reset();
    release.set_value();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(rowsBuilt, 0);
    EXPECT_EQ(paginateCalls, 0);
    EXPECT_EQ(enabledCalls, 1);
    // The worker's read itself went on: the presenter holds the page.
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 3);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         FrameListFreedDuringFillTest,
                         ::testing::Values(FreedDuringFillCase { "ListAndWindow", true },
                                           FreedDuringFillCase { "WindowOnly", false }),
                         [](const auto &info) { return std::string(info.param.Name); });

// A row that takes longer than a slice lets the event loop run before the next one.
void slowRow()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20) { }
}

TEST_F(FrameListTest, RowsBuiltAcrossSlicesKeepTheirOrderWhenTheCursorMovesMeanwhile)
{
    presenter->DataSetInfo().SetActive(true);
    for (int id = 1; id <= 4; ++id)
        addChild(id, 7);
    presenter->IdRegistroFK = 7;
    list.SetIsFillIds(true);
    list.SetProcFillFrameItem([this](TMemTable &, TFrameBaseAdapter *&frame) {
        frame = new TFrameBaseAdapterCadastro(scroll);
        if (rows().isEmpty()) {
            slowRow();
            QTimer::singleShot(0, [this] { presenter->DataSetInfo().Last(); });
        }
    });
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});

    const QList<TFrameBaseAdapter *> frames = rows();
    ASSERT_EQ(frames.size(), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(frames[row]->TagString, QString::number(row + 1));
        EXPECT_EQ(frames[row]->LabelRegistro->text(), QStringLiteral("000%1").arg(row + 1));
        EXPECT_EQ(frames[row]->RectangleBackground->fillColor(),
                  row % 2 ? 0xFFE3E3E3 : TAlphaColors::White);
        EXPECT_EQ(frames[row]->y(), 2 + row * 67);
    }
    EXPECT_TRUE(scroll->Visible());
    EXPECT_FALSE(scroll->isUpdating());
}

// A child list longer than its window: the rows beyond the sight are built later, and every
// row, whenever built, is the row one pass would have built.
class FrameListLongTest : public FrameListTest
{
protected:
    static constexpr int total = 60;
    int rowsBuilt = 0;

    void SetUp() override
    {
        FrameListTest::SetUp();
        presenter->DataSetInfo().SetActive(true);
        for (int id = 1; id <= total; ++id)
            addChild(id, 7);
        presenter->IdRegistroFK = 7;
        list.SetIsFillIds(true);
        list.SetProcFillFrameItem([this](TMemTable &, TFrameBaseAdapter *&frame) {
            ++rowsBuilt;
            frame = new TFrameBaseAdapterCadastro(scroll);
        });
    }

    // The rows now in the scroll box, without building those still to come.
    QList<TFrameBaseAdapter *> builtRows() const
    {
        return scroll->content()->findChildren<TFrameBaseAdapter *>(QString(),
                                                                    Qt::FindDirectChildrenOnly);
    }

    // The frame shows the row its record is, as one pass builds it: place, key, number, name
    // and stripe.
    static void expectOnePassRow(const TFrameBaseAdapter *frame)
    {
        const int row = frame->TagString.toInt() - 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(frame->y(), 2 + row * 67);
        EXPECT_EQ(frame->IdRegistro(), -(row + 1));
        EXPECT_EQ(frame->LabelRegistro->text(),
                  QStringLiteral("%1").arg(row + 1, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(frame->objectName(), QStringLiteral("TFrameBaseAdapterCadastro%1").arg(row));
        // A row under the pointer wears the hover colour instead.
        if (!frame->underMouse()) {
            EXPECT_EQ(frame->RectangleBackground->fillColor(),
                      row % 2 ? 0xFFE3E3E3 : TAlphaColors::White);
        }
    }

    static void expectOnePassRows(QList<TFrameBaseAdapter *> frames)
    {
        ASSERT_EQ(frames.size(), total);
        std::sort(frames.begin(), frames.end(), [](const auto *a, const auto *b) {
            return a->y() < b->y();
        });
        for (int row = 0; row < total; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(frames[row]->y(), 2 + row * 67);
            EXPECT_EQ(frames[row]->TagString, QString::number(row + 1));
            EXPECT_EQ(frames[row]->IdRegistro(), -(row + 1));
            EXPECT_EQ(frames[row]->LabelRegistro->text(),
                      QStringLiteral("%1").arg(row + 1, 4, 10, QLatin1Char('0')));
            EXPECT_EQ(frames[row]->objectName(),
                      QStringLiteral("TFrameBaseAdapterCadastro%1").arg(row));
            // A row under the pointer wears the hover colour instead: the pointer's place is
            // whatever an earlier test left it at.
            if (!frames[row]->underMouse()) {
                EXPECT_EQ(frames[row]->RectangleBackground->fillColor(),
                          row % 2 ? 0xFFE3E3E3 : TAlphaColors::White);
            }
        }
    }
};

TEST_F(FrameListLongTest, RowsOutOfSightAppearAsTheViewScrollsToThemAndThoseLeftBehindGo)
{
    window.show();
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    EXPECT_GT(rowsBuilt, 0);
    EXPECT_LT(rowsBuilt, total);
    EXPECT_EQ(builtRows().size(), rowsBuilt);
    // The content scrolls as far as it would with every row in it.
    ASSERT_TRUE(waitFor([this] { return scroll->content()->height() == total * 67; }));

    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitFor([this] {
        Realign(scroll->content());
        const QList<TFrameBaseAdapter *> frames = builtRows();
        return std::any_of(frames.begin(), frames.end(), [](const TFrameBaseAdapter *frame) {
            return frame->TagString == QString::number(total);
        });
    }));
    EXPECT_EQ(scroll->content()->height(), total * 67);
    const QList<TFrameBaseAdapter *> frames = builtRows();
    EXPECT_LT(frames.size(), total);
    for (const TFrameBaseAdapter *frame : frames) {
        // The first rows are far above the sight now.
        EXPECT_GT(frame->TagString.toInt(), 5);
        expectOnePassRow(frame);
    }
}

TEST_F(FrameListLongTest, RowWalkGetsEveryRowAndLeavesTheCursorAlone)
{
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    ASSERT_LT(rowsBuilt, total);
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(5))));

    const QList<TFrameBaseAdapter *> frames = rows();
    Realign(scroll->content());
    expectOnePassRows(frames);
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 5);

    // Clearing drops the rows still to come: none is built just to be freed.
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    const int built = rowsBuilt;
    ASSERT_LT(built, 2 * total);
    list.ClearList();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(rowsBuilt, built);
    EXPECT_EQ(scroll->content()->layout()->minimumSize().height(), 0);
}

// A child list longer than its window, its parent's rows among other parents' rows: the rows put
// off are the parent's own, each once and in its place, whether built as they come into sight or
// all at once.
TEST_F(FrameListTest, ALongChildListPutsOffItsParentsRowsOnlyAndEachOnce)
{
    constexpr int total = 60;
    presenter->DataSetInfo().SetActive(true);
    // The parent's rows 1, 4, 7 …, each followed by a row of two other parents.
    for (int id = 1; id <= 3 * total; ++id)
        addChild(id, id % 3 == 1 ? 7 : 8 + id % 3);
    presenter->IdRegistroFK = 7;
    list.SetIsFillIds(true);
    int rowsBuilt = 0;
    list.SetProcFillFrameItem([&](TMemTable &, TFrameBaseAdapter *&frame) {
        ++rowsBuilt;
        frame = new TFrameBaseAdapterCadastro(scroll);
    });
    const auto builtTags = [this] {
        QStringList tags;
        for (const TFrameBaseAdapter *frame : scroll->content()->findChildren<TFrameBaseAdapter *>(
                 QString(), Qt::FindDirectChildrenOnly))
            tags << frame->TagString;
        return tags;
    };
    const auto tagOfRow = [](int row) { return QString::number(3 * row + 1); };
    window.show();
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    ASSERT_GT(rowsBuilt, 0);
    ASSERT_LT(rowsBuilt, total) << "no row was put off";
    ASSERT_TRUE(waitFor([this] { return scroll->content()->height() == total * 67; }));

    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitFor([&] {
        Realign(scroll->content());
        return builtTags().contains(tagOfRow(total - 1));
    }));
    EXPECT_EQ(scroll->content()->height(), total * 67);

    // Every row at once: the parent's rows in their order and places, none twice, none lost.
    QList<TFrameBaseAdapter *> frames = rows();
    Realign(scroll->content());
    std::sort(
        frames.begin(), frames.end(), [](const auto *a, const auto *b) { return a->y() < b->y(); });
    ASSERT_EQ(frames.size(), total);
    QSet<std::int64_t> registros;
    for (int row = 0; row < total; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(frames[row]->TagString, tagOfRow(row));
        EXPECT_EQ(frames[row]->y(), 2 + row * 67);
        registros << frames[row]->IdRegistro();
    }
    EXPECT_EQ(registros.size(), total);
    EXPECT_EQ(presenter->DataSetInfo().Filter(), QStringLiteral("ID_REGISTRO_FK = 7"));
}

// Rows take the mode of the nearest marked container around the list's scroll box as it is when
// they are built: at once, again, and as they come into sight.
TEST_F(FrameListLongTest, RowsTakeTheModeOfTheNearestMarkAsTheyAreBuilt)
{
    const auto modes = [this] {
        QSet<bool> result;
        for (const TFrameBaseAdapter *frame : builtRows())
            result << frame->IsReadOnly();
        return result;
    };
    window.show();
    TFrameList::MarkRowsReadOnly(&window, true);
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    ASSERT_LT(rowsBuilt, total);
    EXPECT_EQ(modes(), QSet<bool> { true });

    TFrameList::MarkRowsReadOnly(scroll, false);
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    EXPECT_EQ(modes(), QSet<bool> { false });

    // The rows that come into sight take the mark of the moment, not the one they were put off
    // under.
    TFrameList::MarkRowsReadOnly(&window, false);
    TFrameList::MarkRowsReadOnly(scroll, true);
    QScrollBar *bar = scroll->verticalScrollBar();
    ASSERT_TRUE(waitFor([this] { return scroll->content()->height() == total * 67; }));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitFor([this] {
        Realign(scroll->content());
        const QList<TFrameBaseAdapter *> frames = builtRows();
        return std::any_of(frames.begin(),
                           frames.end(),
                           [](const TFrameBaseAdapter *frame) {
                               return frame->TagString == QString::number(total);
                           })
            && std::none_of(frames.begin(), frames.end(), [](const TFrameBaseAdapter *frame) {
                   return frame->TagString.toInt() < 20;
               });
    }));
    EXPECT_EQ(modes(), QSet<bool> { true });

    TFrameList::UnmarkRows(scroll);
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    EXPECT_EQ(modes(), QSet<bool> { false });
}

// A row whose text is its DESCRICAO column alone: it says it can be filled again, or not.
class TFrameTesteLinha final : public TFrameBaseAdapterCadastro
{
public:
    TFrameTesteLinha(QWidget *AOwner, bool AFillAgain)
        : TFrameBaseAdapterCadastro(AOwner)
        , m_fillAgain(AFillAgain)
    {
        AddColumn(LabelTitleID, QStringLiteral("DESCRICAO"));
    }
    bool Refillable() const override { return m_fillAgain; }

private:
    bool m_fillAgain;
};

// A row that is ticked, filled again with another record unless ticked.
class TFrameTesteMarcavel final : public TFrameAdapterCheckBox
{
public:
    using TFrameAdapterCheckBox::TFrameAdapterCheckBox;
    bool Refillable() const override { return true; }
};

// A child list of 5,000 rows in a shown window: frames only for the rows in sight and about them.
class FrameListVeryLongTest : public FrameListTest
{
protected:
    static constexpr int total = 5000;
    // A row's height and the margin above it.
    int space = 67;
    int rowsBuilt = 0;
    int rowsFilledAgain = 0;

    void SetUp() override
    {
        FrameListTest::SetUp();
        TMemTable &table = presenter->DataSetInfo();
        table.SetActive(true);
        for (int id = 1; id <= total; ++id) {
            addChild(id, 7);
            table.Edit();
            table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(rowText(id));
            table.Post();
        }
        presenter->IdRegistroFK = 7;
        list.SetIsFillIds(true);
        useRows(false);
        list.SetProcRefillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *frame) {
            ++rowsFilledAgain;
            frame->FillRecord(ADataSet);
            return true;
        });
        window.show();
    }

    // Rows of their DESCRICAO, filled again with the records coming into sight when AFillAgain.
    void useRows(bool AFillAgain)
    {
        list.SetProcFillFrameItem(
            [this, AFillAgain](TMemTable &ADataSet, TFrameBaseAdapter *&frame) {
                ++rowsBuilt;
                auto *row = new TFrameTesteLinha(scroll, AFillAgain);
                row->FillRecord(ADataSet);
                frame = row;
            });
    }

    static QString rowText(int id) { return QStringLiteral("LINHA %1").arg(id); }

    // The frames standing in the column of rows, top to bottom.
    QList<TFrameBaseAdapter *> shownRows() const
    {
        QList<TFrameBaseAdapter *> frames;
        for (TFrameBaseAdapter *frame : scroll->content()->findChildren<TFrameBaseAdapter *>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (GetAlign(frame) == TAlignLayout::Top && !frame->isHidden())
                frames << frame;
        std::sort(frames.begin(), frames.end(), [](const auto *a, const auto *b) {
            return a->y() < b->y();
        });
        return frames;
    }
    int framesAlive() const
    {
        return int(scroll->content()
                       ->findChildren<TFrameBaseAdapter *>(QString(), Qt::FindDirectChildrenOnly)
                       .size());
    }
    // Scrolls there and waits until the rows shown cover the whole sight.
    void scrollTo(int value)
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        bar->setValue(value);
        ASSERT_TRUE(waitFor([&] {
            Realign(scroll->content());
            const QList<TFrameBaseAdapter *> frames = shownRows();
            const int top = bar->value();
            const int bottom
                = std::min(top + scroll->viewport()->height(), scroll->content()->height() - 2);
            return !frames.isEmpty() && frames.first()->y() <= top + 2
                && frames.last()->y() + frames.last()->height() >= bottom;
        }));
    }
    // Each row shown is its own record's, as one pass builds it, and no more frames stand
    // than the sight needs and a margin.
    void expectRowsOfTheirRecords()
    {
        EXPECT_EQ(scroll->content()->height(), total * space);
        const int inSight = scroll->viewport()->height() / space + 2;
        EXPECT_LE(framesAlive(), inSight + 20);
        for (const TFrameBaseAdapter *frame : shownRows()) {
            expectOnePassRow(frame);
            EXPECT_EQ(frame->LabelTitleID->text(), rowText(frame->TagString.toInt()));
        }
    }
    void expectOnePassRow(const TFrameBaseAdapter *frame) const
    {
        const int row = frame->TagString.toInt() - 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(frame->y(), 2 + row * space);
        EXPECT_EQ(frame->LabelRegistro->text(),
                  QStringLiteral("%1").arg(row + 1, 4, 10, QLatin1Char('0')));
        if (!frame->underMouse()) {
            EXPECT_EQ(frame->RectangleBackground->fillColor(),
                      row % 2 ? 0xFFE3E3E3 : TAlphaColors::White);
        }
    }
};

// Rows built new, or rows that left the sight filled again with the records coming into it.
class FrameListScrolledTest : public FrameListVeryLongTest,
                              public ::testing::WithParamInterface<bool>
{
};

TEST_P(FrameListScrolledTest, ToTheEndTheMiddleAndBackEachRowShowsItsOwnRecord)
{
    const bool fillAgain = GetParam();
    useRows(fillAgain);
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    // The scroll bar spans the whole list from the start.
    ASSERT_TRUE(waitFor([this] { return scroll->content()->height() == total * 67; }));
    EXPECT_LE(framesAlive(), 40);
    QScrollBar *bar = scroll->verticalScrollBar();
    // Nor does it ever span more while rows come into sight: a row shown lays the content out
    // at once, and room still kept for it would leave blank room at the end.
    const int spanned = bar->maximum();
    int widest = spanned;
    // Goes with the test, the watch with it, even when a step fails.
    QObject watcher;
    QObject::connect(bar, &QScrollBar::rangeChanged, &watcher, [&widest](int, int max) {
        widest = std::max(widest, max);
    });
    for (const int value : { bar->maximum(), total * 67 / 2 + 30, 0, 1000, 67 * 40 }) {
        SCOPED_TRACE(value);
        scrollTo(value);
        expectRowsOfTheirRecords();
    }
    EXPECT_EQ(widest, spanned);
    scrollTo(0);
    EXPECT_EQ(shownRows().first()->TagString, QStringLiteral("1"));
    if (fillAgain) {
        // No more rows were ever built than stand at once.
        EXPECT_LE(rowsBuilt, scroll->viewport()->height() / space + 22);
        EXPECT_GT(rowsFilledAgain, rowsBuilt);
    } else {
        EXPECT_EQ(rowsFilledAgain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows,
                         FrameListScrolledTest,
                         ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "FilledAgain" : "BuiltNew");
                         });

// The tick of a row the window reads from the row itself stays with the row out of sight; a row
// without one is built again from its record, or another row is filled with it.
class FrameListTickedTest : public FrameListVeryLongTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FrameListTickedTest, ARowScrolledAwayAndBackIsTheSameRowStillTicked)
{
    const bool fillAgain = GetParam();
    space = 47;
    list.SetProcFillFrameItem([this, fillAgain](TMemTable &, TFrameBaseAdapter *&frame) {
        frame = fillAgain ? new TFrameTesteMarcavel(scroll) : new TFrameAdapterCheckBox(scroll);
    });
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    Realign(scroll->content());
    const QList<TFrameBaseAdapter *> first = shownRows();
    ASSERT_GT(first.size(), 4);
    QPointer<TFrameAdapterCheckBox> ticked = qobject_cast<TFrameAdapterCheckBox *>(first[2]);
    QPointer<TFrameAdapterCheckBox> plain = qobject_cast<TFrameAdapterCheckBox *>(first[3]);
    ASSERT_TRUE(ticked && plain);
    ticked->CheckBoxSelecionar->click();
    ASSERT_TRUE(ticked->CheckBoxSelecionar->isChecked());

    scrollTo(scroll->verticalScrollBar()->maximum());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(ticked);
    // The unticked row went, or waits out of sight to be filled again.
    if (fillAgain) {
        EXPECT_GT(rowsFilledAgain, 0);
        EXPECT_TRUE(plain);
        EXPECT_FALSE(shownRows().contains(plain.data()));
    } else {
        EXPECT_FALSE(plain);
    }
    EXPECT_FALSE(shownRows().contains(ticked.data()));

    scrollTo(0);
    const QList<TFrameBaseAdapter *> back = shownRows();
    ASSERT_GT(back.size(), 4);
    EXPECT_EQ(back[2], ticked.data());
    EXPECT_TRUE(ticked->CheckBoxSelecionar->isChecked());
    EXPECT_EQ(ticked->y(), 2 + 2 * space);
    EXPECT_FALSE(static_cast<TFrameAdapterCheckBox *>(back[3])->CheckBoxSelecionar->isChecked());
    EXPECT_LE(framesAlive(), scroll->viewport()->height() / space + 22);
    for (const TFrameBaseAdapter *frame : back) {
        expectOnePassRow(frame);
        EXPECT_EQ(
            static_cast<const TFrameAdapterCheckBox *>(frame)->CheckBoxSelecionar->isChecked(),
            frame == ticked.data());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows,
                         FrameListTickedTest,
                         ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "FilledAgain" : "BuiltNew");
                         });

// A record removed from the table: the window fills the list again, or the row, when the view
// reaches it, is left out.
struct RemovedRowCase
{
    const char *Name;
    int Id;
    bool FillAgain;
    // The rows leaving the sight are filled again with those coming into it.
    bool RowsFilledAgain = false;
};

void PrintTo(const RemovedRowCase &item, std::ostream *os)
{
    *os << item.Name;
}

class FrameListRemovedRowTest : public FrameListVeryLongTest,
                                public ::testing::WithParamInterface<RemovedRowCase>
{
};

TEST_P(FrameListRemovedRowTest, TheRowsAroundItCloseUp)
{
    const RemovedRowCase &item = GetParam();
    useRows(item.RowsFilledAgain);
    list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(item.Id))));
    table.Delete();
    if (item.FillAgain)
        list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
    scrollTo(std::max(0, (item.Id - 3) * 67));

    QStringList shown;
    int next = 0;
    for (const TFrameBaseAdapter *frame : shownRows()) {
        shown << frame->TagString;
        if (next) {
            EXPECT_EQ(frame->y(), next) << frame->TagString.toStdString();
        }
        next = frame->y() + 67;
    }
    EXPECT_FALSE(shown.contains(QString::number(item.Id))) << shown.join(u' ').toStdString();
    const int before = int(shown.indexOf(QString::number(item.Id - 1)));
    ASSERT_GE(before, 0) << shown.join(u' ').toStdString();
    ASSERT_LT(before + 1, shown.size());
    EXPECT_EQ(shown[before + 1], QString::number(item.Id + 1));
    if (item.FillAgain) {
        // Filled again, every row after it moves up one place and number.
        EXPECT_TRUE(waitFor([this] { return scroll->content()->height() == (total - 1) * 67; }));
        for (const TFrameBaseAdapter *frame : shownRows()) {
            const int id = frame->TagString.toInt();
            const int row = id < item.Id ? id - 1 : id - 2;
            EXPECT_EQ(frame->LabelRegistro->text(),
                      QStringLiteral("%1").arg(row + 1, 4, 10, QLatin1Char('0')));
            EXPECT_EQ(frame->y(), 2 + row * 67);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    FrameListRemovedRowTest,
    ::testing::Values(RemovedRowCase { "InSightFilledAgain", 3, true },
                      RemovedRowCase { "OutOfSightFilledAgain", 4000, true },
                      RemovedRowCase { "OutOfSightLeftOutWhenReached", 4000, false },
                      RemovedRowCase { "InSightRowsFilledAgain", 3, true, true },
                      RemovedRowCase { "OutOfSightRowsFilledAgain", 4000, true, true },
                      RemovedRowCase { "LeftOutWhenReachedRowsFilledAgain", 4000, false, true }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(FrameListFreedWhileBuildingTest, StopsAtTheNextSlice)
{
    auto presenter = TBasePresenter::Create<TFrameTestePresenter>();
    TMemTable &table = presenter->DataSetInfo();
    table.SetActive(true);
    for (int id = 1; id <= 3; ++id) {
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        table.Post();
    }
    auto window = std::make_unique<QWidget>();
    auto *scroll = new TVertScrollBox(window.get(), QStringLiteral("VertScrollBox"));
    auto list = std::make_unique<TFrameList>();
    list->SetVertScroll(scroll);
    list->SetPresenter(presenter.get());
    int rowsBuilt = 0;
    list->SetProcFillFrameItem([&](TMemTable &, TFrameBaseAdapter *&frame) {
        ++rowsBuilt;
        frame = new TFrameBaseAdapterCadastro(scroll);
        slowRow();
        QTimer::singleShot(0, [&] {
            list.reset();
            window.reset();
        });
    });
    int enabledCalls = 0;
    list->fillDadosSubCadastro(false, false, nullptr, {}, 0, [&] { ++enabledCalls; });
    EXPECT_FALSE(list);
    EXPECT_EQ(rowsBuilt, 1);
    EXPECT_EQ(enabledCalls, 0);
}

TEST(FrameBaseAdapterCadastroTest, RemoveAsksAndNoCallsNothing)
{
    ScriptedDialogs dialogs;
    TFrameBaseAdapterCadastro frame;
    frame.SpeedButtonRemoveClick();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    int removed = 0;
    frame.ProcRemove = [&](TFrameBaseAdapter *AFrame) {
        EXPECT_EQ(AFrame, &frame);
        ++removed;
    };
    dialogs.answerQuestions({ 7, 6 });
    frame.SpeedButtonRemoveClick();
    EXPECT_EQ(removed, 0);
    frame.SpeedButtonRemoveClick();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, QStringLiteral("QUESTION:Remover registro?")));
}

TEST(FrameBaseAdapterTest, FreshRowHidesRegistroAndHoverRestoresColour)
{
    TFrameBaseAdapter frame;
    EXPECT_FALSE(frame.LabelRegistro->Visible());
    EXPECT_FALSE(frame.LabelTitleRegistro->Visible());
    EXPECT_EQ(frame.LabelID->fontSize(), 9);
    EXPECT_EQ(frame.LabelRegistro->fontSize(), 9);

    frame.RectangleBackground->setFillColor(0xFFE3E3E3);
    frame.RectangleBackground->OnMouseEnter(frame.RectangleBackground);
    EXPECT_NE(frame.RectangleBackground->fillColor(), 0xFFE3E3E3u);
    frame.RectangleBackground->OnMouseLeave(frame.RectangleBackground);
    EXPECT_EQ(frame.RectangleBackground->fillColor(), 0xFFE3E3E3u);
}

TEST(FrameBaseAdapterTest, LabelsScaleByWorkArea)
{
    struct Case
    {
        int Width;
        double Title;
        double Normal;
        int X;
    };
    const Case cases[] = { { 640, 7, 9, 20 },
                           { 800, 7.5, 9.5, 21 },
                           { 1024, 8, 11, 24 },
                           { 1365, 8, 11, 27 },
                           { 1366, 9, 12, 30 } };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.Width);
        TLabel title;
        title.setFontSize(9);
        title.setPositionX(30);
        TLabel normal;
        normal.setFontSize(12);
        normal.setPositionX(30);
        QFont titleFont = title.font();
        QFont normalFont = normal.font();
        TFrameBaseAdapter::AdjustLabelToScreen(&title, titleFont, true, item.Width);
        TFrameBaseAdapter::AdjustLabelToScreen(&normal, normalFont, false, item.Width);
        title.setTextFont(titleFont);
        normal.setTextFont(normalFont);
        EXPECT_EQ(title.fontSize(), item.Title);
        EXPECT_EQ(normal.fontSize(), item.Normal);
        EXPECT_EQ(normal.x(), item.X);
    }
}

namespace {

// A row with an edit and a number box the clerk types into.
class TFrameTesteDigitavel final : public TFrameBaseAdapterCadastro
{
public:
    explicit TFrameTesteDigitavel(QWidget *AOwner)
        : TFrameBaseAdapterCadastro(AOwner)
    {
        Edit = new TEdit(this, QStringLiteral("EditValor"));
        Edit->setGeometry(300, 10, 120, 24);
        Marca = new TCheckBox(this, QStringLiteral("CheckBoxMarca"));
        Marca->setGeometry(440, 10, 40, 24);
        Numero = new QSpinBox(this);
        Numero->setObjectName(QStringLiteral("SpinBoxNumero"));
        Numero->setRange(0, 999);
        Numero->setGeometry(500, 10, 80, 24);
    }
    TEdit *Edit;
    TCheckBox *Marca;
    QSpinBox *Numero;
};

// How the rows are built again from the table while the clerk types into one of them.
enum class TReconstrucao { ClearAndBuild, InitialFillAndBuild, ChildListFromTheTable };

// The control of the row that holds the focus: the edit or the number box, typed into, or the
// check box, only ticked.
enum class TFoco { Edit, NumberBox, CheckBox };

struct TypedRowCase
{
    const char *Name;
    TReconstrucao Reconstrucao;
    // Where the focus is: in row 43's edit (the rows' IDs), in row 0's (a row not saved, known
    // by its ID_REGISTRO), or outside the rows.
    std::int64_t TypedId;
    // Row 43 is removed from the table before the rows are built again.
    bool Removed;
    TFoco Foco = TFoco::Edit;
    // Row 43's record is changed before the rows are built again (the step changed it).
    bool Changed = false;
};

void PrintTo(const TypedRowCase &item, std::ostream *os)
{
    *os << item.Name;
}

// Three rows (IDs 42, 0 and 43) in a shown, active window; the clerk has typed "8" into a row's
// edit when the rows are built again from the table, then types "5". The row typed into is the
// same row, in its record's place, with both keys and the focus; the others are built anew.
class FrameListTypedRowTest : public FrameListTest,
                              public ::testing::WithParamInterface<TypedRowCase>
{
protected:
    TEdit *outside = new TEdit(&window, QStringLiteral("EditFora"));

    void SetUp() override
    {
        FrameListTest::SetUp();
        scroll->setGeometry(0, 40, 900, 560);
        outside->setGeometry(0, 0, 200, 30);
        list.SetIsFillIds(true);
        list.SetProcFillFrameItem([this](TMemTable &table, TFrameBaseAdapter *&frame) {
            auto *row = new TFrameTesteDigitavel(scroll);
            row->Edit->setText(table.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            frame = row;
        });
        presenter->DataSetInfo().SetActive(true);
        for (const std::int64_t id : { 42, 0, 43 }) {
            TMemTable &table = presenter->DataSetInfo();
            table.Append();
            table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
            table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("1,00"));
            table.Post();
        }
        list.SetDataSetToFrame(true);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override { window.hide(); }

    TFrameTesteDigitavel *rowOf(std::int64_t AId) const
    {
        for (TFrameBaseAdapter *row : rows())
            if (row->TagString == QString::number(AId) && !row->isHidden())
                return static_cast<TFrameTesteDigitavel *>(row);
        return nullptr;
    }
    void rebuild(TReconstrucao AReconstrucao)
    {
        switch (AReconstrucao) {
        case TReconstrucao::ClearAndBuild:
            list.ClearList();
            list.SetDataSetToFrame(true);
            break;
        case TReconstrucao::InitialFillAndBuild:
            list.InitialFillDados();
            list.SetDataSetToFrame(true);
            list.CompleteFillDados(TTypePosition::tpCurrentPosition, nullptr);
            break;
        case TReconstrucao::ChildListFromTheTable:
            list.fillDadosSubCadastro(false, false, nullptr, {}, 0, {});
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_P(FrameListTypedRowTest, TheRowTypedIntoStaysWithWhatWasTypedAndTheFocus)
{
    const TypedRowCase &c = GetParam();
    QWidget *focus = outside;
    QPointer<TFrameTesteDigitavel> typed;
    if (c.TypedId >= 0) {
        // Row 0 is the second row: the one not saved.
        typed = c.TypedId == 0 ? static_cast<TFrameTesteDigitavel *>(rows().at(1)) : rowOf(43);
        ASSERT_TRUE(typed);
        focus = c.Foco == TFoco::CheckBox ? static_cast<QWidget *>(typed->Marca)
            : c.Foco == TFoco::NumberBox  ? static_cast<QWidget *>(typed->Numero)
                                          : typed->Edit;
    }
    focus->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([focus] { return QApplication::focusWidget() == focus; }));
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->selectAll();
    if (auto *box = qobject_cast<QSpinBox *>(focus))
        box->selectAll();
    typeText(QApplication::focusWidget(), QStringLiteral("8"));
    QList<QPointer<TFrameBaseAdapter>> before;
    for (TFrameBaseAdapter *row : rows())
        before << row;
    if (c.Removed || c.Changed) {
        TMemTable &table = presenter->DataSetInfo();
        ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(43))));
        if (c.Removed) {
            table.Delete();
        } else {
            table.Edit();
            table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("2,00"));
            table.Post();
        }
    }

    rebuild(c.Reconstrucao);

    const QList<TFrameBaseAdapter *> after = rows();
    ASSERT_EQ(after.size(), c.Removed ? 2 : 3);
    for (int index = 0; index < after.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(after[index]->isHidden());
        EXPECT_EQ(after[index]->LabelRegistro->text(), QStringLiteral("000%1").arg(index + 1));
        EXPECT_EQ(after[index]->y(), 2 + index * (after[0]->height() + 2));
        // Only the row typed into is the row it was.
        EXPECT_EQ(before.contains(after[index]), typed && after[index] == typed.data());
    }
    EXPECT_TRUE(scroll->Visible());
    if (c.Changed)
        EXPECT_EQ(rowOf(43)->Edit->text(), QStringLiteral("2,00"));
    if (c.Removed || c.TypedId < 0 || c.Foco == TFoco::CheckBox || c.Changed) {
        // Its record gone or changed, the row typed into goes; the focus outside the rows stays
        // there; a row only ticked or clicked is built anew.
        EXPECT_FALSE(typed);
        EXPECT_TRUE(c.TypedId >= 0 || QApplication::focusWidget() == outside);
        for (TFrameBaseAdapter *row : after)
            EXPECT_NE(static_cast<TFrameTesteDigitavel *>(row)->Edit->text(), QStringLiteral("8"));
        return;
    }
    ASSERT_TRUE(typed);
    EXPECT_EQ(after.at(c.TypedId == 0 ? 1 : 2), typed.data());
    ASSERT_EQ(QApplication::focusWidget(), focus);
    typeText(QApplication::focusWidget(), QStringLiteral("5"));
    if (c.Foco == TFoco::NumberBox)
        EXPECT_EQ(typed->Numero->value(), 85);
    else
        EXPECT_EQ(typed->Edit->text(), QStringLiteral("85"));
}

INSTANTIATE_TEST_SUITE_P(
    Rebuilds,
    FrameListTypedRowTest,
    ::testing::Values(
        TypedRowCase { "ClearAndBuild", TReconstrucao::ClearAndBuild, 43, false },
        TypedRowCase { "ClearAndBuildRowNotSaved", TReconstrucao::ClearAndBuild, 0, false },
        TypedRowCase { "ClearAndBuildRowRemoved", TReconstrucao::ClearAndBuild, 43, true },
        TypedRowCase { "ClearAndBuildFocusOutside", TReconstrucao::ClearAndBuild, -1, false },
        TypedRowCase { "ClearAndBuildCheckBoxFocused",
                       TReconstrucao::ClearAndBuild,
                       43,
                       false,
                       TFoco::CheckBox },
        TypedRowCase { "ClearAndBuildNumberBoxTypedInto",
                       TReconstrucao::ClearAndBuild,
                       43,
                       false,
                       TFoco::NumberBox },
        TypedRowCase { "ClearAndBuildRecordChanged",
                       TReconstrucao::ClearAndBuild,
                       43,
                       false,
                       TFoco::Edit,
                       true },
        TypedRowCase { "InitialFillAndBuild", TReconstrucao::InitialFillAndBuild, 43, false },
        TypedRowCase { "InitialFillRowRemoved", TReconstrucao::InitialFillAndBuild, 43, true },
        TypedRowCase { "ChildListFromTheTable", TReconstrucao::ChildListFromTheTable, 43, false }),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

namespace {

// The same rows and 300 more after them (IDs 1001 to 1300): a list longer than the rows built at
// once.
class FrameListTypedRowLongTest : public FrameListTypedRowTest
{
protected:
    static constexpr std::int64_t kLast = 1300;

    void SetUp() override
    {
        FrameListTypedRowTest::SetUp();
        TMemTable &table = presenter->DataSetInfo();
        for (std::int64_t id = 1001; id <= kLast; ++id) {
            table.Append();
            table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
            table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("1,00"));
            table.Post();
        }
        rebuild(TReconstrucao::ClearAndBuild);
    }
    // The row of that ID among those with frames, without asking the box for all its rows
    // (which builds every one).
    TFrameTesteDigitavel *builtRowOf(std::int64_t AId) const
    {
        for (auto *row : scroll->content()->findChildren<TFrameTesteDigitavel *>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (row->TagString == QString::number(AId) && !row->isHidden())
                return row;
        return nullptr;
    }
    TFrameTesteDigitavel *scrolledToTheEnd()
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        bar->setValue(bar->maximum());
        waitFor([this] { return builtRowOf(kLast) != nullptr; });
        return builtRowOf(kLast);
    }
    void scrolledToTheTop()
    {
        scroll->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(waitFor([this] { return builtRowOf(42) != nullptr; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// The last row typed into ("8"), then the list scrolled back to its top, where the rows are
// built again from the table: the row typed into, out of sight, is the same row with the focus
// when the clerk scrolls back to it, numbered for its place, and the next key lands in it.
TEST_P(FrameListTypedRowLongTest, TheRowTypedIntoOutOfSightStaysWithTheFocus)
{
    QPointer<TFrameTesteDigitavel> typed = scrolledToTheEnd();
    ASSERT_TRUE(typed);
    typed->Edit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == typed->Edit; }));
    typed->Edit->selectAll();
    typeText(typed->Edit, QStringLiteral("8"));
    scrolledToTheTop();
    ASSERT_TRUE(typed);

    rebuild(GetParam().Reconstrucao);
    ASSERT_TRUE(typed) << "the row typed into was freed";
    EXPECT_EQ(QApplication::focusWidget(), typed->Edit);
    EXPECT_LT(scroll->content()->findChildren<TFrameTesteDigitavel *>().size(), 100);

    ASSERT_EQ(scrolledToTheEnd(), typed.data());
    EXPECT_EQ(typed->LabelRegistro->text(), QStringLiteral("0303"));
    ASSERT_EQ(QApplication::focusWidget(), typed->Edit);
    typeText(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(typed->Edit->text(), QStringLiteral("85"));
}

// Texts a row held that its record cannot, kept for the rebuild: the row built for that record,
// out of sight, takes them when it comes into sight, through a second rebuild too; the record
// removed meanwhile, they go with it.
TEST_P(FrameListTypedRowLongTest, TextsKeptForARowOutOfSightComeBackWhenItIsBuilt)
{
    for (const bool removed : { false, true }) {
        SCOPED_TRACE(removed);
        TFrameTesteDigitavel *row = scrolledToTheEnd();
        ASSERT_NE(row, nullptr);
        list.KeepTypedTexts(*row, { { QStringLiteral("EditValor"), QStringLiteral("05/1") } });
        scrolledToTheTop();
        rebuild(GetParam().Reconstrucao);
        rebuild(GetParam().Reconstrucao);
        if (removed) {
            TMemTable &table = presenter->DataSetInfo();
            ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(kLast)));
            table.Delete();
            rebuild(GetParam().Reconstrucao);
            // Another record in its place takes nothing of it.
            table.Append();
            table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(kLast);
            table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("2,00"));
            table.Post();
            rebuild(GetParam().Reconstrucao);
        }
        row = scrolledToTheEnd();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Edit->text(), removed ? QStringLiteral("2,00") : QStringLiteral("05/1"));
        scrolledToTheTop();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rebuilds,
    FrameListTypedRowLongTest,
    ::testing::Values(
        TypedRowCase { "ClearAndBuild", TReconstrucao::ClearAndBuild, 1300, false },
        TypedRowCase { "InitialFillAndBuild", TReconstrucao::InitialFillAndBuild, 1300, false },
        TypedRowCase {
            "ChildListFromTheTable", TReconstrucao::ChildListFromTheTable, 1300, false }),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// The rows cleared with nothing built after them: the row typed into goes with the others once
// the step is over, and a fill that reads the list again keeps none.
TEST_F(FrameListTest, ARowTypedIntoGoesWhenNoBuildFollowsTheClearing)
{
    auto *row = new TFrameTesteLinha(scroll, false);
    auto *edit = new TEdit(row, QStringLiteral("EditValor"));
    row->TagString = QStringLiteral("42");
    SetParentControl(row, scroll->content());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    edit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([edit] { return QApplication::focusWidget() == edit; }));
    list.ClearList();
    QPointer<TFrameBaseAdapter> kept = row;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(scroll->controls().isEmpty());
    window.hide();
}
