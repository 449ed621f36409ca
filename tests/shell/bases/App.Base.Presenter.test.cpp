/*
 * Tests the base presenter and its child variant against a fake back end. BasePresenterTest gives
 * one registration presenter a fake connection and three edits. Its tests cover: the creation
 * order of hooks and columns; negative keys for appended rows; list requests (paging, search,
 * filter body, a worker thread with main-thread callbacks, 304 replies, failures, large pages
 * filled in slices); the local search-filter text; and delete, post, post-complex and edit against
 * the recorded requests. SubCadastroPresenterTest uses the child presenter, whose saves and
 * deletes stay in its table. Those tests check linking to parent rows and the remove list.
 */
#include "App.Base.Presenter.h"

#include "App.Base.Presenter.Cadastro.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "DateTime.h"
#include "Edit.h"
#include "SysUtils.h"
#include "WaitFor.h"

#include "support/FakeConnection.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>

class TListaTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TListaTesteEntity)
    QString Codigo;
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TListaTesteEntity, (TBaseEntity), (Codigo, Descricao))
ZUNTA_DEFINE_CLASS(TListaTesteEntity)

class TListaTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TListaTesteDto)
    QString Codigo;
    QString Descricao;
    double Valor = 0;
};
BOOST_DESCRIBE_STRUCT(TListaTesteDto, (TBaseDto), (Codigo, Descricao, Valor))
ZUNTA_DEFINE_CLASS(TListaTesteDto)

class TListaTesteFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TListaTesteFilterClass)
    QString Codigo;
};
BOOST_DESCRIBE_STRUCT(TListaTesteFilterClass, (TBaseFilterClass), (Codigo))
ZUNTA_DEFINE_CLASS(TListaTesteFilterClass)

class TListaTesteService final : public TBaseService
{
public:
    // The creation test expects this service's resource to be "/lista-teste". Every route below is
    // built on that resource.
    TListaTesteService()
        : TBaseService(QStringLiteral("TListaTesteService"))
    { }
};

// A main registration presenter as the business ones are written.
class TListaTestePresenter final : public TBaseCadastroPresenter
{
public:
    // With AWithFilter false, CreateFilterClass returns null. The no-filter test uses this to show
    // that no body is sent and filter controls are not read.
    explicit TListaTestePresenter(bool AWithFilter = true)
        : TBaseCadastroPresenter(QStringLiteral("TListaTestePresenter"))
        , m_withFilter(AWithFilter)
    { }

    // Records the order in which the creation hooks run. "entity N" also records the column count
    // at that moment, showing that the columns exist before the entity is made.
    QStringList creationSteps;
    // Column names separated by ";", returned from GetFieldsSearch. SearchFilter matches
    // TextSearch against these columns.
    QString fieldsSearch;
    // Applied by SetFilterDefault. The search-filter cases show this text returned as is when the
    // search text is empty.
    QString filterDefault;
    // The not-modified test shows this hook counting a 304 reply as a fill, even though it queues
    // no callback.
    int afterFillCount = 0;

    // Made public so tests and the worker helper can call it directly. It runs the base's untyped
    // overload first and then the overload typed on the list row class.
    void findByFilterToDataSet() override
    {
        TBasePresenter::findByFilterToDataSet();
        TBasePresenter::findByFilterToDataSet<TListaTesteDto>();
    }

protected:
    void CreateFieldsDataSet() override
    {
        // Three base columns plus five here gives the 8 that the creation test asserts. The entity
        // hook records this count.
        TBaseCadastroPresenter::CreateFieldsDataSet();
        DataSetInfo().AddField(QStringLiteral("CODIGO"), TFieldType::String, 20);
        DataSetInfo().AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 100);
        DataSetInfo().AddField(QStringLiteral("VALOR"), TFieldType::Float);
        DataSetInfo().AddField(QStringLiteral("QUANTIDADE"), TFieldType::Integer);
        DataSetInfo()
            .AddField(QStringLiteral("DATA_CADASTRO"), TFieldType::DateTime)
            ->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        creationSteps << QStringLiteral("columns");
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        creationSteps << QStringLiteral("entity %1").arg(DataSetInfo().FieldCount());
        return std::make_unique<TListaTesteEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        creationSteps << QStringLiteral("service");
        return std::make_unique<TListaTesteService>();
    }
    std::unique_ptr<TBaseFilterClass> CreateFilterClass() override
    {
        creationSteps << QStringLiteral("filter");
        if (!m_withFilter)
            return nullptr;
        return std::make_unique<TListaTesteFilterClass>();
    }
    // Used by Edit. The edit tests serve it at GET /lista-teste/<id>.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override
    {
        return Service()->findById<TListaTesteEntity>(AId);
    }
    // Serves a Post, at POST /lista-teste.
    std::unique_ptr<TSerializeObject> PostService() override
    {
        return Service()->post(*EntityAs<TListaTesteEntity>());
    }
    // Serves a PostComplex, at POST /lista-teste/complex.
    std::unique_ptr<TSerializeObject> PostComplexService() override
    {
        return Service()->postComplex(*EntityAs<TListaTesteEntity>());
    }
    QString GetFieldsSearch() override { return fieldsSearch; }
    void SetFilterDefault() override
    {
        DataSetInfo().SetFilter(filterDefault);
        // An empty default turns filtering off instead of applying an empty filter text.
        DataSetInfo().SetFiltered(!filterDefault.isEmpty());
    }
    void afterFillDataSet() override { ++afterFillCount; }

private:
    bool m_withFilter;
};
// Makes the class buildable by name through CreatePresenter. An unregistered name gives null.
ZUNTA_REGISTER_PRESENTER(TListaTestePresenter)

// A child presenter: rows stay in its table.
class TListaTesteItemPresenter final : public TBaseSubCadastroPresenter
{
public:
    TListaTesteItemPresenter()
        : TBaseSubCadastroPresenter(QStringLiteral("TListaTesteItemPresenter"))
    { }

protected:
    void CreateFieldsDataSet() override
    {
        TBaseSubCadastroPresenter::CreateFieldsDataSet();
        DataSetInfo().AddField(QStringLiteral("CODIGO"), TFieldType::String, 20);
        DataSetInfo().AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 100);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TListaTesteEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TListaTesteService>();
    }
};

namespace {

// A single page holding two rows, A and B, with a total of 2. The list tests expect exactly these
// codes in the table.
const char *const listPage = R"({"total":2,"pages":1,"listHelper":[)"
                             R"({"id":7,"codigo":"A","descricao":"Alfa","valor":1.5},)"
                             R"({"id":8,"codigo":"B","descricao":"Beta","valor":2}]})";

class BasePresenterTest : public ::testing::Test
{
protected:
    // The fake connection wraps the backend, so both are declared first. That puts them before the
    // presenter is created and after it is destroyed.
    FakeBackend backend;
    FakeConnection fake { backend };
    QWidget window;
    TEdit *editCodigo = new TEdit(&window, QStringLiteral("EditCodigo"));
    TEdit *editDescricao = new TEdit(&window, QStringLiteral("EditDescricao"));
    TEdit *editFilterCodigo = new TEdit(&window, QStringLiteral("EditFilterCodigo"));
    // Some tests replace this presenter with a new Create call. Its controls and callbacks must
    // then be set again.
    std::unique_ptr<TListaTestePresenter> presenter
        = TBasePresenter::Create<TListaTestePresenter>();

    // Binds two edits, Codigo then Descricao, through the control-list callback. Post and Edit
    // then read and fill them.
    void bindEditControls()
    {
        presenter->SetProcFillListControl([this] {
            presenter->ManagerControls().AddItemControl().SetControl(editCodigo);
            presenter->ManagerControls().AddItemControl().SetControl(editDescricao);
        });
    }
    // The list request as the row list makes it: on a worker, the main thread serving it.
    void loadListOnWorker(int ATimeoutMs = 5000)
    {
        // Any exception thrown on the worker reaches the caller. The failed-request test depends
        // on this.
        runOnWorker([this] { presenter->findByFilterToDataSet(); }, ATimeoutMs);
    }
    // Walks the table as it is filtered now. Unlike the child helpers, this one does not turn the
    // filter off.
    QStringList codes()
    {
        QStringList result;
        TMemTable &table = presenter->DataSetInfo();
        for (table.First(); !table.Eof(); table.Next())
            result << table.FieldByName(QStringLiteral("CODIGO"))->AsString();
        return result;
    }
};

TEST_F(BasePresenterTest, CreationNamesTheTableDeclaresBaseColumnsFirstThenCreatesInOrder)
{
    TMemTable &table = presenter->DataSetInfo();
    // The table name comes out as "lista_teste". The base columns come first, and ID_REGISTRO is
    // hidden.
    EXPECT_EQ(table.Name(), QStringLiteral("lista_teste"));
    ASSERT_EQ(table.FieldCount(), 8);
    EXPECT_EQ(table.Fields(0)->FieldName(), QStringLiteral("ID"));
    EXPECT_EQ(table.Fields(1)->FieldName(), QStringLiteral("ID_REGISTRO"));
    EXPECT_FALSE(table.Fields(1)->Visible());
    EXPECT_EQ(table.Fields(2)->FieldName(), QStringLiteral("ID_REGISTRO_FK"));
    EXPECT_EQ(table.Fields(3)->FieldName(), QStringLiteral("CODIGO"));
    // The expected order is columns, then entity (with all 8 columns), then service, then filter.
    EXPECT_EQ(presenter->creationSteps,
              (QStringList { "columns", "entity 8", "service", "filter" }));
    EXPECT_EQ(presenter->Service()->ResourceName(), QStringLiteral("/lista-teste"));

    auto byName = TBasePresenter::CreatePresenter(QStringLiteral("TListaTestePresenter"));
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(byName->Entity(), nullptr);
    EXPECT_EQ(TBasePresenter::CreatePresenter(QStringLiteral("TNenhumPresenter")), nullptr);
}

TEST_F(BasePresenterTest, AppendedRowsGetNegativeKeysAndZeroDatesShowEmpty)
{
    TMemTable &table = presenter->DataSetInfo();
    // Clear(true, false) opens the table empty. Each Post then gives the next negative key: -1,
    // -2, -3.
    presenter->Clear(true, false);
    for (int row = 0; row < 3; ++row) {
        table.Append();
        table.FieldByName(QStringLiteral("CODIGO"))->SetAsString(QString::number(row));
        table.Post();
    }
    std::vector<std::int64_t> keys;
    for (table.First(); !table.Eof(); table.Next())
        keys.push_back(table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
    EXPECT_EQ(keys, (std::vector<std::int64_t> { -1, -2, -3 }));

    TField *date = table.FieldByName(QStringLiteral("DATA_CADASTRO"));
    table.Edit();
    // A zero TDateTime must show an empty text, not a date.
    date->SetAsDateTime(TDateTime());
    table.Post();
    EXPECT_EQ(date->DisplayText(), QString());
    table.Edit();
    date->SetAsDateTime(EncodeDateTime(2024, 3, 15, 9, 5, 7, 0));
    table.Post();
    EXPECT_EQ(date->DisplayText(), QStringLiteral("15/03/2024 09:05:07"));
}

TEST_F(BasePresenterTest, ListRequestSendsPagingSearchAndFilterControlTextsAndFillsOnMainThread)
{
    backend.on("GET", "/lista-teste", FakeReply::json(listPage));
    // This text reaches the request body. The body check below expects the form "ABC#ABC".
    presenter->ManagerFilterControls().AddItemControl().SetControl(editFilterCodigo);
    editFilterCodigo->setText(QStringLiteral("ABC"));
    int callbacks = 0;
    Qt::HANDLE callbackThread = nullptr;
    // Runs later on the main thread. This is why the test waits for it and then compares thread
    // ids.
    presenter->ProcAfterFindByFilter = [&] {
        ++callbacks;
        callbackThread = QThread::currentThreadId();
    };
    presenter->TextSearch = QStringLiteral("alf");
    presenter->ValueFixFilter = QStringLiteral("TIPO");
    presenter->Paginate.Page = 3;
    presenter->Paginate.Limit = 100;

    // When this returns, the rows and afterFillDataSet are already done. Only
    // ProcAfterFindByFilter may still be pending.
    loadListOnWorker();

    const RecordedRequest get = *backend.last("GET", "/lista-teste");
    EXPECT_EQ(get.header("X-Paginate"), "true");
    EXPECT_EQ(get.param("page"), "3");
    EXPECT_EQ(get.param("limit"), "100");
    EXPECT_EQ(get.param("search"), "alf");
    EXPECT_EQ(get.param("fix-filter"), "TIPO");
    EXPECT_NE(get.body.find(R"("codigo":"ABC#ABC")"), std::string::npos) << get.body;
    EXPECT_EQ(codes(), (QStringList { "A", "B" }));
    EXPECT_EQ(presenter->afterFillCount, 1);
    ASSERT_TRUE(waitFor([&] { return callbacks == 1; }));
    EXPECT_EQ(callbackThread, QThread::currentThreadId());
    // The total comes from the page's "total" value, which is 2.
    EXPECT_EQ(presenter->Service()->TotalRecords(), 2);
}

TEST_F(BasePresenterTest, WithoutFilterObjectNoBodyIsSentAndFilterControlsAreNotRead)
{
    // This presenter has no filter object. Even with a bound filter control holding text, the
    // request must carry an empty body.
    presenter = TBasePresenter::Create<TListaTestePresenter>(false);
    backend.on("GET", "/lista-teste", FakeReply::json(listPage));
    presenter->ManagerFilterControls().AddItemControl().SetControl(editFilterCodigo);
    editFilterCodigo->setText(QStringLiteral("ABC"));
    presenter->Paginate = { 0, 0, 0, 1, 100 };
    presenter->findByFilterToDataSet();
    const RecordedRequest get = *backend.last("GET", "/lista-teste");
    EXPECT_EQ(get.body, "");
    EXPECT_FALSE(get.hasParam("search"));
    EXPECT_FALSE(get.hasParam("fix-filter"));
}

TEST_F(BasePresenterTest, NotModifiedKeepsRowsOfTheSameRequestButANewSearchGetsAnEmptyTable)
{
    int callbacks = 0;
    presenter->ProcAfterFindByFilter = [&] { ++callbacks; };
    presenter->Paginate = { 0, 0, 0, 1, 100 };
    // The first load fills A and B and fires one callback.
    backend.on("GET", "/lista-teste", FakeReply::json(listPage));
    loadListOnWorker();
    ASSERT_TRUE(waitFor([&] { return callbacks == 1; }));

    // Same request, answered 304. The rows stay and afterFillDataSet counts a second fill, but no
    // callback is queued.
    backend.on("GET", "/lista-teste", FakeReply::empty(304));
    loadListOnWorker();
    EXPECT_EQ(codes(), (QStringList { "A", "B" })) << "the same request: the rows still hold";
    // A callback of that load would have been queued before this one, and so would have run first.
    bool later = false;
    // Queued on the main thread after the load, so by the time it has run, any callback from that
    // load would have run first.
    TAppUtils::DelayedCurrentThreadExecute([&] { later = true; });
    ASSERT_TRUE(waitFor([&] { return later; }));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(presenter->afterFillCount, 2);

    // A different search answered with the same 304 must clear the table. It also fires a
    // callback, the second one.
    presenter->TextSearch = QStringLiteral("zzz");
    loadListOnWorker();
    EXPECT_TRUE(codes().isEmpty()) << "another search's rows are no answer to this one";
    EXPECT_TRUE(waitFor([&] { return callbacks == 2; }));
}

TEST_F(BasePresenterTest, FailedRequestLeavesTheTableAndRaisesTheReply)
{
    presenter->Paginate = { 0, 0, 0, 1, 100 };
    backend.on("GET", "/lista-teste", FakeReply::json(listPage));
    // Loaded directly on this thread, so the rows A and B exist before the failing request.
    presenter->findByFilterToDataSet();
    backend.on("GET", "/lista-teste", FakeReply::text("ERROR:Falha interna.", 500));
    try {
        // A 500 reply raises its body text as the message, and the table keeps A and B.
        loadListOnWorker();
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("ERROR:Falha interna."));
    }
    EXPECT_EQ(codes(), (QStringList { "A", "B" }));
}

TEST_F(BasePresenterTest, FirstPageAsksPageOneOfAHundredWithoutFilters)
{
    backend.on("GET", "/lista-teste", FakeReply::json(listPage));
    presenter->TextSearch = QStringLiteral("x");
    presenter->ValueFixFilter = QStringLiteral("y");
    // Asks for page 1 with a limit of 100. It ignores TextSearch, ValueFixFilter and the filter
    // object, and returns the rows without writing them into the table.
    auto rows = presenter->findAllFirstPage<TListaTesteDto>();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1]->Descricao, QStringLiteral("Beta"));
    const RecordedRequest get = *backend.last("GET", "/lista-teste");
    EXPECT_EQ(get.param("page"), "1");
    EXPECT_EQ(get.param("limit"), "100");
    EXPECT_FALSE(get.hasParam("search"));
    EXPECT_FALSE(get.hasParam("fix-filter"));
    EXPECT_EQ(get.body, "");
    EXPECT_TRUE(presenter->DataSetInfo().IsEmpty());
}

// One row of the search-filter table: the test name, the search columns, the typed text and the
// expected filter text.
struct SearchFilterCase
{
    const char *name;
    const char *fieldsSearch;
    const char *text;
    const char *expected;
};

// Makes gtest print a case by its name instead of as raw bytes.
void PrintTo(const SearchFilterCase &row, std::ostream *out)
{
    *out << row.name;
}

class SearchFilterTest : public BasePresenterTest,
                         public ::testing::WithParamInterface<SearchFilterCase>
{
};

TEST_P(SearchFilterTest, BuildsTheLocalFilter)
{
    const SearchFilterCase &row = GetParam();
    // Opens the table. The closed-table test shows SearchFilter returns an empty text without it.
    presenter->Clear(true, false);
    presenter->fieldsSearch = QString::fromUtf8(row.fieldsSearch);
    presenter->filterDefault = QStringLiteral("ID > 0");
    presenter->TextSearch = QString::fromUtf8(row.text);
    const QString filter = presenter->SearchFilter();
    EXPECT_EQ(filter, QString::fromUtf8(row.expected));
    // Every text it builds is one the table can read.
    EXPECT_NO_THROW(presenter->DataSetInfo().SetFilter(filter));
}

// Traced rules. Text is trimmed, and it only reaches numeric columns when it reads as a number.
// "1,5" gives 1.5, but "1.5" is not a number, because "." only separates thousands. Integer and ID
// columns use like on digits. Apostrophes are doubled. A bare date covers the whole day, and a
// date with time matches to the minute with seconds 00. "1 = 0" stands for "no column can match".
// Unknown columns are skipped.
const SearchFilterCase searchFilterCases[] = {
    { "TextOverTextAndFloat", "CODIGO;VALOR", "  abc ", "CODIGO like '%abc%'" },
    { "NumberOverTextAndFloat", "CODIGO;VALOR", "1,5", "CODIGO like '%1,5%' or VALOR = 1.5" },
    { "CommaNumber", "VALOR", "2,25", "VALOR = 2.25" },
    // An amount as the lists write it: "." between thousands, "," before the decimals.
    { "AmountAsListed", "VALOR", "1.500,00", "VALOR = 1500" },
    { "ThousandsWithoutDecimals", "VALOR", "1.500", "VALOR = 1500" },
    { "MillionsAsListed", "VALOR", "-2.000.000,5", "VALOR = -2000000.5" },
    { "PointNotBetweenThousands", "CODIGO;VALOR", "1.5", "CODIGO like '%1.5%'" },
    { "IntegerColumn",
      "QUANTIDADE;DESCRICAO",
      "12",
      "QUANTIDADE like '%12%' or DESCRICAO like '%12%'" },
    { "IntegerColumnSkipsText", "QUANTIDADE", "doze", "1 = 0" },
    { "IdColumn", "ID;CODIGO", "12", "ID like '%12%' or CODIGO like '%12%'" },
    { "IdPast32Bits", "ID", "5000000001", "ID like '%5000000001%'" },
    { "IdColumnSkipsText", "ID", "doze", "1 = 0" },
    { "NoSearchColumns", "", "abc", "1 = 0" },
    { "UnknownColumnSkipped", "NADA;CODIGO", "x", "CODIGO like '%x%'" },
    { "Apostrophe", "DESCRICAO", "d'agua", "DESCRICAO like '%d''agua%'" },
    { "DayIsTheWholeDay",
      "DATA_CADASTRO",
      "15/03/2024",
      "(DATA_CADASTRO >= '15/03/2024 00:00:00' and DATA_CADASTRO < '16/03/2024 00:00:00')" },
    { "DayAndTime", "DATA_CADASTRO", "15/03/2024 14:32", "DATA_CADASTRO = '15/03/2024 14:32:00'" },
    { "EmptyTextGivesDefault", "CODIGO", "", "ID > 0" },
};
// Uses each case's name as the test name. The names must therefore stay unique and made of
// identifier characters.
INSTANTIATE_TEST_SUITE_P(Presenter,
                         SearchFilterTest,
                         ::testing::ValuesIn(searchFilterCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BasePresenterTest, SearchFilterIsEmptyWhileTheTableIsClosed)
{
    presenter->fieldsSearch = QStringLiteral("CODIGO");
    presenter->TextSearch = QStringLiteral("abc");
    // The table was never opened in this test.
    EXPECT_EQ(presenter->SearchFilter(), QString());
}

TEST_F(BasePresenterTest, DeleteOfIdZeroRaisesAndSendsNothing)
{
    // Clears the recorded requests first, so the check below sees only what Delete(0) sent.
    backend.clearRequests();
    try {
        presenter->Delete(0);
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("WARNING:Campo ID não está preenchido corretamente."));
    }
    EXPECT_TRUE(backend.requests("DELETE", "/lista-teste").empty());
}

TEST_F(BasePresenterTest, DeleteRemovesOnTheBackEndThenReloadsAndWrapsARefusal)
{
    int reloads = 0;
    presenter->ProcReloadDados = [&] { ++reloads; };
    // A 204 reply means success. The request carries the id in listHelper and the entity class in
    // the name_class header, and the reload callback runs once.
    backend.on("DELETE", "/lista-teste", FakeReply::empty(204));
    EXPECT_TRUE(presenter->Delete(41));
    const RecordedRequest removal = *backend.last("DELETE", "/lista-teste");
    EXPECT_NE(removal.body.find(R"("listHelper":[41])"), std::string::npos) << removal.body;
    EXPECT_EQ(removal.header("name_class"), "TListaTesteEntity");
    EXPECT_EQ(reloads, 1);

    // A 400 refusal gets the removal prefix and a full stop added to its text. The reload callback
    // does not run again.
    backend.on("DELETE", "/lista-teste", FakeReply::text("Registro em uso", 400));
    try {
        presenter->Delete(41);
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("WARNING:Não foi possível remover os itens.\r\nRegistro em uso."));
    }
    EXPECT_EQ(reloads, 1);
}

TEST_F(BasePresenterTest, PostPutsTheSavedIdIntoTheSameEntity)
{
    bindEditControls();
    // The reply's id, 55, goes into the same entity that was posted. Its other values come back
    // with it.
    backend.on(
        "POST", "/lista-teste", FakeReply::json(R"({"id":55,"codigo":"C1","descricao":"Um"})"));
    editCodigo->setText(QStringLiteral("C1"));
    editDescricao->setText(QStringLiteral("Um"));
    presenter->Post();
    ASSERT_NE(presenter->EntityAs<TListaTesteEntity>(), nullptr);
    EXPECT_EQ(presenter->Entity()->Id, 55);
    EXPECT_EQ(presenter->EntityAs<TListaTesteEntity>()->Descricao, QStringLiteral("Um"));
    const RecordedRequest post = *backend.last("POST", "/lista-teste");
    EXPECT_NE(post.body.find(R"("codigo":"C1")"), std::string::npos) << post.body;
}

TEST_F(BasePresenterTest, RefusedPostRaisesTheReplyAndKeepsTheTypedValues)
{
    bindEditControls();
    // A refused post raises the reply text. The entity keeps what the controls gave it, and its id
    // stays 0.
    backend.on("POST", "/lista-teste", FakeReply::text("WARNING:Código já cadastrado.", 400));
    editCodigo->setText(QStringLiteral("C1"));
    try {
        presenter->Post();
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("WARNING:Código já cadastrado."));
    }
    EXPECT_EQ(presenter->EntityAs<TListaTesteEntity>()->Codigo, QStringLiteral("C1"));
    EXPECT_EQ(presenter->Entity()->Id, 0);
}

TEST_F(BasePresenterTest, PostComplexLeavesANewEntityWithTheSavedValues)
{
    bindEditControls();
    backend.on("POST", "/lista-teste/complex", FakeReply::json(R"({"id":77,"codigo":"AG"})"));
    editCodigo->setText(QStringLiteral("AG"));
    // Fills the entity from the controls before posting. PostComplex itself posts the entity as it
    // stands.
    presenter->SetInfoControlsToEntity();
    presenter->PostComplex();
    // The saved record (not the one filled from the controls, which had no id) is the entity now;
    // its address says nothing, as the allocator may hand the freed one out again.
    EXPECT_EQ(presenter->Entity()->Id, 77);
    EXPECT_EQ(presenter->EntityAs<TListaTesteEntity>()->Codigo, QStringLiteral("AG"));
    const RecordedRequest post = *backend.last("POST", "/lista-teste/complex");
    EXPECT_NE(post.body.find(R"("codigo":"AG")"), std::string::npos) << post.body;
}

TEST_F(BasePresenterTest, CurrentRowFillsAnObjectWithTrimmedTexts)
{
    TMemTable &table = presenter->DataSetInfo();
    presenter->Clear(true, false);
    table.Append();
    table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(12);
    table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("  Doze  "));
    table.Post();
    TListaTesteEntity entity;
    // DESCRICAO's spaces are trimmed as it is copied. The two null calls below must simply return
    // without a crash.
    presenter->SetObjectFromDataSet(&entity, &table);
    EXPECT_EQ(entity.Id, 12);
    EXPECT_EQ(entity.Descricao, QStringLiteral("Doze"));
    presenter->SetObjectFromDataSet(nullptr, &table);
    presenter->SetObjectFromDataSet(&entity, nullptr);
}

TEST_F(BasePresenterTest, EditLoadsTheRecordIntoTheControlsFromAWorker)
{
    bindEditControls();
    int filled = 0;
    presenter->ProcAfterFillForm = [&] { ++filled; };
    backend.on(
        "GET", "/lista-teste/9", FakeReply::json(R"({"id":9,"codigo":"N","descricao":"Nove"})"));
    // Edit runs on a worker. The controls, the id and the fill callback must all be in place by
    // the time it returns.
    runOnWorker([&] { presenter->Edit(9); });
    EXPECT_EQ(presenter->IdRegistro, 9);
    EXPECT_FALSE(presenter->IsViewForm);
    EXPECT_EQ(editDescricao->text(), QStringLiteral("Nove"));
    EXPECT_EQ(filled, 1);
}

// The back end answers an id it does not know with a JSON error object: no record comes of it,
// and the controls keep what they held.
TEST_F(BasePresenterTest, RecordReadWithoutAnIdRaisesItsMessageAndFillsNothing)
{
    bindEditControls();
    int filled = 0;
    presenter->ProcAfterFillForm = [&] { ++filled; };
    struct Case
    {
        FakeReply reply;
        QString message;
    };
    // The three replies are: a 404 with a message; a record with no id; and an id of 0 with its
    // own message. Each must raise, the second with the generic not-found text.
    const Case cases[] = {
        { FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404),
          QStringLiteral("WARNING:Informações não localizadas.") },
        { FakeReply::json(R"({"codigo":"N","descricao":"Sem id"})"),
          QStringLiteral("WARNING:Informações não localizadas.") },
        { FakeReply::json(R"({"id":0,"message":"ERROR:Registro bloqueado."})"),
          QStringLiteral("ERROR:Registro bloqueado.") },
    };
    for (const Case &row : cases) {
        editDescricao->setText(QStringLiteral("antes"));
        backend.on("GET", "/lista-teste/9", row.reply);
        try {
            presenter->Edit(9);
            ADD_FAILURE() << "no failure for " << row.reply.body;
        } catch (const Exception &failure) {
            EXPECT_EQ(failure.Message(), row.message);
        }
        EXPECT_EQ(editDescricao->text(), QStringLiteral("antes")) << row.reply.body;
    }
    EXPECT_EQ(filled, 0);
}

// A page of many rows asked for at once: read on a worker, its rows go into the table a slice at a
// time, and the main thread serves its event loop between the slices.
TEST_F(BasePresenterTest, AVeryLargePageGoesIntoTheTableInSlices)
{
    // Builds a page of 50000 rows with ids and codes C1 to C50000.
    constexpr int rows = 50000;
    std::string page = R"({"total":50000,"pages":1,"listHelper":[)";
    for (int index = 1; index <= rows; ++index) {
        page += index > 1 ? "," : "";
        page += R"({"id":)" + std::to_string(index) + R"(,"codigo":"C)" + std::to_string(index)
            + R"(","descricao":"Linha"})";
    }
    page += "]}";
    backend.on("GET", "/lista-teste", FakeReply::json(page));
    // Asked for as one page: a page never holds more rows than were asked for.
    presenter->Paginate = { 0, 0, 0, 1, rows };
    int callbacks = 0;
    presenter->ProcAfterFindByFilter = [&] { ++callbacks; };
    int partlyFilled = 0;
    QTimer timer;
    timer.setInterval(0);
    // A zero-interval timer ticks on the main thread whenever its event loop runs. A tick that
    // sees a partly filled table proves the filling happened in slices.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const TMemTable &table = presenter->DataSetInfo();
        if (table.Active() && table.RecordCount() > 0 && table.RecordCount() < rows)
            ++partlyFilled;
    });
    timer.start();

    // Fifty thousand rows take a while under the sanitizers on a busy machine.
    loadListOnWorker(60000);
    timer.stop();

    EXPECT_GT(partlyFilled, 0) << "the event loop turned between slices";
    // All rows arrive, in order: the last one is C50000.
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), rows);
    presenter->DataSetInfo().Last();
    EXPECT_EQ(presenter->DataSetInfo().FieldByName(QStringLiteral("CODIGO"))->AsString(),
              QStringLiteral("C50000"));
    EXPECT_TRUE(waitFor([&] { return callbacks == 1; }));
    EXPECT_EQ(presenter->afterFillCount, 1);
}

TEST_F(BasePresenterTest, LinksChildRowsToTheirParentRows)
{
    TMemTable parent;
    parent.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
    // AutoInc gives the two parent rows ID_REGISTRO -1 and -2.
    parent.AddField(QStringLiteral("ID_REGISTRO"), TFieldType::AutoInc);
    parent.Open();
    for (std::int64_t id : { 100, 200 }) {
        parent.Append();
        parent.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        parent.Post();
    }
    TMemTable &table = presenter->DataSetInfo();
    presenter->Clear(true, false);
    for (int quantity : { 200, 100, 300 }) {
        table.Append();
        table.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsInteger(quantity);
        table.Post();
    }
    table.SetFilter(QStringLiteral("QUANTIDADE > 150"));
    table.SetFiltered(true);
    // Links each child row whose QUANTIDADE equals a parent's ID to that parent's ID_REGISTRO. 200
    // gets -2 and 100 gets -1. 300 matches no parent and keeps 0. The row with 100 is hidden by
    // the filter but is still linked, and the filter stays on afterwards.
    presenter->SetInfoIdRegistroFK(&parent, QStringLiteral("QUANTIDADE"));
    EXPECT_TRUE(table.Filtered());
    table.SetFiltered(false);
    QList<std::int64_t> links;
    for (table.First(); !table.Eof(); table.Next())
        links << table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt();
    EXPECT_EQ(links, (QList<std::int64_t> { -2, -1, 0 }));
}

// --- Child rows ---------------------------------------------------------------------------

class SubCadastroPresenterTest : public ::testing::Test
{
protected:
    QWidget window;
    TEdit *editCodigo = new TEdit(&window, QStringLiteral("EditCodigo"));
    std::unique_ptr<TListaTesteItemPresenter> presenter
        = TBasePresenter::Create<TListaTesteItemPresenter>();
    QStringList listRemove;

    void SetUp() override
    {
        // The remove list belongs to the fixture. Delete writes only the ids of stored rows into
        // it.
        presenter->SetListRemove(&listRemove);
        presenter->SetProcFillListControl(
            [this] { presenter->ManagerControls().AddItemControl().SetControl(editCodigo); });
    }
    void saveRow(const QString &codigo)
    {
        presenter->Clear(false, true);
        editCodigo->setText(codigo);
        presenter->Post();
    }
    // Turns the filter off and leaves it off, so later table checks see every row.
    int rowsOf(std::int64_t parent)
    {
        int count = 0;
        TMemTable &table = presenter->DataSetInfo();
        table.SetFiltered(false);
        for (table.First(); !table.Eof(); table.Next())
            count += table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt() == parent;
        return count;
    }
};

TEST_F(SubCadastroPresenterTest, SavesRowsInTheTableAndLinksThemToTheParentRow)
{
    int saves = 0;
    presenter->ProcUpdateAfterSave = [&] { ++saves; };
    // Each save appends a new row with the next negative key and runs ProcUpdateAfterSave.
    saveRow(QStringLiteral("A"));
    EXPECT_EQ(presenter->IdRegistro, -1);
    saveRow(QStringLiteral("B"));
    EXPECT_EQ(presenter->IdRegistro, -2);
    EXPECT_EQ(saves, 2);

    // With parent 0 nothing changes. With -7, both rows at parent 0 take -7 and the table is
    // filtered to them.
    presenter->updateInfoRegistroFK(0);
    EXPECT_EQ(rowsOf(0), 2) << "no parent row: nothing is linked, and the walk ends";
    presenter->updateInfoRegistroFK(-7);
    TMemTable &table = presenter->DataSetInfo();
    EXPECT_EQ(table.Filter(), QStringLiteral("ID_REGISTRO_FK = -7"));
    EXPECT_EQ(table.RecordCount(), 2);

    // Editing a row in place keeps the table's filter.
    presenter->Edit(-1);
    EXPECT_EQ(editCodigo->text(), QStringLiteral("A"));
    editCodigo->setText(QStringLiteral("A2"));
    presenter->Post();
    EXPECT_TRUE(table.Filtered());
    EXPECT_EQ(table.RecordCount(), 2);
    ASSERT_TRUE(table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(std::int64_t(-1))));
    EXPECT_EQ(table.FieldByName(QStringLiteral("CODIGO"))->AsString(), QStringLiteral("A2"));
}

// The entity of a save is made afresh from the controls: a stored row takes only what a control
// carries, and keeps its id and the values only the row holds.
TEST_F(SubCadastroPresenterTest, EditingAStoredRowKeepsWhatNoControlCarries)
{
    TMemTable &table = presenter->DataSetInfo();
    presenter->Clear(true, false);
    table.Append();
    table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(57);
    table.FieldByName(QStringLiteral("CODIGO"))->SetAsString(QStringLiteral("A"));
    table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Só na linha"));
    table.Post();
    int afterLinks = 0;
    presenter->ProcUpdateAfterSave = [&] { ++afterLinks; };

    presenter->Edit(-1);
    EXPECT_EQ(editCodigo->text(), QStringLiteral("A"));
    editCodigo->setText(QStringLiteral("A2"));
    // IdRegistro -1 makes the Post update row -1 instead of appending a new row.
    presenter->IdRegistro = -1;
    presenter->Post();

    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("CODIGO"))->AsString(), QStringLiteral("A2"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 57);
    EXPECT_EQ(table.FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("Só na linha"));
    EXPECT_EQ(afterLinks, 1);

    // A new row is written from the whole entity, as before.
    saveRow(QStringLiteral("B"));
    ASSERT_TRUE(table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(std::int64_t(-2))));
    EXPECT_EQ(table.FieldByName(QStringLiteral("CODIGO"))->AsString(), QStringLiteral("B"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 0);
    // A new row takes every entity value, so DESCRICAO is written as an empty text rather than
    // left null.
    EXPECT_FALSE(table.FieldByName(QStringLiteral("DESCRICAO"))->IsNull());
}

TEST_F(SubCadastroPresenterTest, DeleteRecordsSavedIdsOnlyAndAlwaysReloads)
{
    int reloads = 0;
    presenter->ProcReloadDados = [&] { ++reloads; };
    // NEW gets key -1 with ID 0. The appended stored row gets key -2 with ID 57.
    saveRow(QStringLiteral("NEW"));
    TMemTable &table = presenter->DataSetInfo();
    table.Append();
    table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(57);
    table.Post();

    // Only row -2 was stored, so only 57 is listed. An unknown key returns false. All three calls
    // reload, the failed one included.
    EXPECT_TRUE(presenter->Delete(-2));
    EXPECT_TRUE(presenter->Delete(-1));
    EXPECT_EQ(listRemove, (QStringList { "57" }));
    EXPECT_FALSE(presenter->Delete(-9));
    EXPECT_EQ(reloads, 3);
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(SubCadastroPresenterTest, AbandonedRowsGoAndGrandchildrenLeaveTheirSavedIds)
{
    saveRow(QStringLiteral("LOOSE"));
    // The next save links its row to parent -5 instead of 0.
    presenter->IdRegistroFK = -5;
    saveRow(QStringLiteral("LINKED"));
    TMemTable &table = presenter->DataSetInfo();
    table.Append();
    table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(90);
    table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(-5);
    table.Post();

    // Drops LOOSE, the only row still at parent 0.
    presenter->removeRecnoNotRgistroFK();
    EXPECT_EQ(rowsOf(0), 0);
    EXPECT_EQ(rowsOf(-5), 2);

    QStringList removed;
    // Removes both rows of parent -5. Only the stored one, 90, goes into the given list.
    presenter->deleteRecordsRegistroFK(-5, table, &removed);
    EXPECT_EQ(removed, (QStringList { "90" }));
    EXPECT_TRUE(table.IsEmpty());
}

} // namespace
