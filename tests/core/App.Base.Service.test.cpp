/*
 * Exercises TBaseService against an in-process fake back end reached through FakeConnection, where
 * every service path lands under /api/ and authentication under /auth. Each test registers canned
 * replies with backend.on, calls a service method, then inspects the raised message or the
 * returned record and the recorded request. The recorded request is fetched with last, and calls
 * are counted with count. The tests cover resource names taken from class names; the shape of GET,
 * POST and DELETE requests; how records, pages, child lists and plain text are read; and how each
 * status and body becomes a message. They also cover time-outs and their limit, the reply-size
 * bound, redirects, and the exceptions that mark a POST whose outcome is unknown or whose reply
 * could not be read. Parameterised suites name each instance after its case.
 */
#include "App.Base.Service.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.FilterClass.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Entity.ListaSistema.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A service with nothing of its own; its class name gives the resource "/unidade-federativa" that
// the fixture's paths use.
class TUnidadeFederativaService final : public TBaseService
{
public:
    TUnidadeFederativaService()
        : TBaseService(QStringLiteral("TUnidadeFederativaService"))
    { }
};

// A service whose calls all take long, as the report and import services do.
class TLongService final : public TBaseService
{
public:
    TLongService()
        : TBaseService(QStringLiteral("TLongService"))
    { }
    int beforeRequestCalls = 0;

protected:
    // Each call runs this hook after clearing its request, so the 600000 set here wins over any
    // time-out set before the call. The counter lets a test check that the hook ran once per call.
    void BeforeRequest() override
    {
        ++beforeRequestCalls;
        SetTimeOut(600000);
    }
};

// A one-field filter; the reflection declarations below let the JSON writer emit it as
// {"uf":...,"nameClass":"TFiltroUf"}.
class TFiltroUf final : public TBaseFilterClass
{
    ZUNTA_CLASS(TFiltroUf)

    QString Uf;
};
// The base class and the member list must both be declared, or the serialiser would not see Uf.
BOOST_DESCRIBE_STRUCT(TFiltroUf, (TBaseFilterClass), (Uf))
ZUNTA_DEFINE_CLASS(TFiltroUf)

struct ResourceCase
{
    const char *name;
    const char *className;
    const char *resource;
};

// Prints only the case name, so failures show that name instead of the raw struct.
void PrintTo(const ResourceCase &row, std::ostream *os)
{
    *os << row.name;
}

class ServiceResourceNameTest : public ::testing::TestWithParam<ResourceCase>
{
};

TEST_P(ServiceResourceNameTest, DerivesThePathFromTheClassName)
{
    // Traces from the cases: "TOrdemServicoService" loses its leading T and trailing "Service" and
    // becomes "/ordem-servico". "TServiceTaxaService" loses only its first "Service" and gives
    // "/taxa-service". "TLogin" has nothing removed but the T and gives "/login".
    const TBaseService service(QString::fromUtf8(GetParam().className));
    EXPECT_EQ(service.ResourceName(), QString::fromUtf8(GetParam().resource));
}

const ResourceCase resourceCases[] = {
    { "TwoWords", "TUnidadeFederativaService", "/unidade-federativa" },
    { "ListaSistema", "TListaSistemaService", "/lista-sistema" },
    { "OneWord", "TBancoService", "/banco" },
    { "ServicoIsNotService", "TOrdemServicoService", "/ordem-servico" },
    { "OnlyTheFirstServiceGoes", "TServiceTaxaService", "/taxa-service" },
    { "NoServiceInTheName", "TLogin", "/login" },
};
// The name generator turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(BaseService,
                         ServiceResourceNameTest,
                         ::testing::ValuesIn(resourceCases),
                         [](const auto &info) { return std::string(info.param.name); });

class BaseServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    // With this setup every resource path is requested under /api/ on the fake, and the login goes
    // to /auth, as RenewTokenAuthenticatesAtOnce counts.
    FakeConnection fake { backend, "/", "/api/" };
    TUnidadeFederativaService service;

    static QString text(const char *utf8) { return QString::fromUtf8(utf8); }

    // The message of the exception the call raises; fails the test when none.
    template<class F>
    QString messageOf(F &&call)
    {
        // Only exceptions derived from Exception are caught; any other type leaves the test. When
        // the call returns normally a failure is added and an empty string is returned, so the
        // caller's comparison fails too.
        try {
            call();
        } catch (const Exception &e) {
            return e.Message();
        }
        ADD_FAILURE() << "no exception";
        return {};
    }
};

TEST_F(BaseServiceTest, FindByIdSendsAPagedGetAndReadsTheReply)
{
    backend.on("GET",
               "/api/unidade-federativa/15",
               FakeReply::json(R"({"id":15,"codigo":"SP","descricao":"São Paulo","outro":1})"));
    // A single-record read still goes out as a paged GET with page 1 and limit 100. The member
    // "outro", which the DTO lacks, is ignored.
    const std::unique_ptr<TListaSistemaDto> row = service.findById<TListaSistemaDto>(15);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Id, 15);
    EXPECT_EQ(row->Descricao, text("São Paulo"));
    EXPECT_EQ(service.StatusCode(), 200);

    const RecordedRequest get = *backend.last("GET", "/api/unidade-federativa/15");
    EXPECT_EQ(get.header("X-Paginate"), "true");
    EXPECT_EQ(
        get.query,
        (std::vector<std::pair<std::string, std::string>> { { "page", "1" }, { "limit", "100" } }));
    EXPECT_EQ(get.body, "");
    EXPECT_EQ(get.header("Accept-Encoding"), "gzip");
    // rfind with position 0 tests for a prefix: the header must start with "Bearer ".
    EXPECT_EQ(get.header("Authorization")->rfind("Bearer ", 0), 0u);
}

TEST_F(BaseServiceTest, FindByIdRaisesTheMessageOfAFailedReadAndKeepsItsStatus)
{
    backend.on("GET",
               "/api/unidade-federativa/9",
               FakeReply::json(R"({"message":"ERROR:Não encontrado.","id":0,"codigo":"X"})", 404));
    // On a 404 with a JSON body, the body's "message" is raised and not the record; the status
    // stays readable afterwards.
    EXPECT_EQ(messageOf([&] { service.findById<TListaSistemaDto>(9); }),
              text("ERROR:Não encontrado."));
    EXPECT_EQ(service.StatusCode(), 404);

    // A non-JSON body on a 500 is raised as it stands.
    backend.on("GET", "/api/unidade-federativa/9", FakeReply::text("ERROR:Falha interna.", 500));
    EXPECT_EQ(messageOf([&] { service.findById<TListaSistemaDto>(9); }),
              text("ERROR:Falha interna."));
    EXPECT_EQ(service.StatusCode(), 500);
}

TEST_F(BaseServiceTest, ARecordWithMembersNamedLikeThePageTotalsIsReadAsItStands)
{
    backend.on("GET",
               "/api/unidade-federativa",
               FakeReply::json(R"({"total":7,"pages":1,"listHelper":[]})"));
    // This page read sets the totals to 7 and 1; the record read after it must not take "total"
    // and "pages" from its own members.
    service.findByFilter<TListaSistemaDto>(QString(), QString(), 1, 20);
    backend.on("GET",
               "/api/unidade-federativa/4",
               FakeReply::json(R"({"id":4,"total":"12,50","pages":2.5,"codigo":"T"})"));
    const auto row = service.findById<TListaSistemaDto>(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Codigo, text("T"));
    EXPECT_EQ(service.TotalRecords(), 7);
    EXPECT_EQ(service.TotalPages(), 1);
}

TEST_F(BaseServiceTest, FindPesquisaByIdSendsSearchAndFixFilterOnlyWhenGiven)
{
    backend.on("GET", "/api/unidade-federativa/pesquisa/3", FakeReply::json(R"({"id":3})"));
    // With two arguments only fix-filter is sent; in the next call an empty fix-filter is left out
    // and only search goes. The ampersand arrives intact, so the value is encoded in the query.
    service.findPesquisaById<TListaSistemaDto>(3, text("UF"));
    auto get = *backend.last("GET", "/api/unidade-federativa/pesquisa/3");
    EXPECT_EQ(get.param("fix-filter"), "UF");
    EXPECT_FALSE(get.hasParam("search"));
    EXPECT_EQ(get.param("limit"), "100");

    service.findPesquisaById<TListaSistemaDto>(3, text("São & Paulo"), QString());
    get = *backend.last("GET", "/api/unidade-federativa/pesquisa/3");
    EXPECT_EQ(get.param("search"), "São & Paulo");
    EXPECT_FALSE(get.hasParam("fix-filter"));
}

TEST_F(BaseServiceTest, FindByFilterSendsPagingAndReadsRowsAndTotals)
{
    backend.on("GET",
               "/api/unidade-federativa",
               FakeReply::json(R"({"total":51,"pages":2,"listHelper":[{"id":1,"codigo":"AC"},)"
                               R"({"id":2,"codigo":"AL"}]})"));
    // Page 2 with limit 50 goes out in the query; the totals come from the reply's "total" and
    // "pages".
    const auto rows = service.findByFilter<TListaSistemaDto>(QString(), QString(), 2, 50);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1]->Codigo, text("AL"));
    EXPECT_EQ(service.TotalRecords(), 51);
    EXPECT_EQ(service.TotalPages(), 2);

    const RecordedRequest get = *backend.last("GET", "/api/unidade-federativa");
    EXPECT_EQ(get.header("X-Paginate"), "true");
    EXPECT_EQ(
        get.query,
        (std::vector<std::pair<std::string, std::string>> { { "page", "2" }, { "limit", "50" } }));
    EXPECT_EQ(get.body, "");
    // With no filter there is no body and so no Content-Type.
    EXPECT_FALSE(get.hasHeader("Content-Type"));
}

TEST_F(BaseServiceTest, FindByFilterCarriesTheFilterAsAGetBody)
{
    backend.on("GET",
               "/api/unidade-federativa",
               FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    TFiltroUf filtro;
    filtro.Uf = text("SP/RJ");
    const auto rows
        = service.findByFilter<TListaSistemaDto>(text("ana"), text("ATIVO"), 1, 20, &filtro);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());

    const RecordedRequest get = *backend.last("GET", "/api/unidade-federativa");
    // The filter travels as a JSON body on the GET itself; the writer escapes the slash as \/.
    EXPECT_EQ(get.body, R"({"uf":"SP\/RJ","nameClass":"TFiltroUf"})");
    EXPECT_EQ(get.header("Content-Type"), "application/json");
    EXPECT_EQ(get.param("search"), "ana");
    EXPECT_EQ(get.param("fix-filter"), "ATIVO");
}

TEST_F(BaseServiceTest, NotModifiedGivesNoListAndKeepsTheTotals)
{
    backend.on("GET",
               "/api/unidade-federativa",
               FakeReply::json(R"({"total":7,"pages":1,"listHelper":[]})"));
    service.findByFilter<TListaSistemaDto>(QString(), QString(), 1, 20);
    // A 304 gives no list; the totals from the previous read stay as they were.
    backend.on("GET", "/api/unidade-federativa", FakeReply::empty(304));
    const auto rows = service.findByFilter<TListaSistemaDto>(text("x"), QString(), 1, 20);
    EXPECT_FALSE(rows.has_value());
    EXPECT_EQ(service.StatusCode(), 304);
    EXPECT_EQ(service.TotalRecords(), 7);
    EXPECT_EQ(service.TotalPages(), 1);
}

struct BadListCase
{
    const char *name;
    const char *body;
    int status;
    const char *message;
};

void PrintTo(const BadListCase &row, std::ostream *os)
{
    *os << row.name;
}

class BadListReplyTest : public BaseServiceTest, public ::testing::WithParamInterface<BadListCase>
{
};

TEST_P(BadListReplyTest, Raises)
{
    backend.on(
        "GET", "/api/unidade-federativa", FakeReply::text(GetParam().body, GetParam().status));
    EXPECT_EQ(messageOf([&] { service.findByFilter<TListaSistemaDto>({}, {}, 1, 20); }),
              text(GetParam().message));
}

// A non-JSON body is raised as its own text. A 200 whose JSON lacks listHelper, or holds it as an
// object, is the structure error.
const BadListCase badListCases[] = {
    { "NotJson", "WARNING:Filtro inválido.", 400, "WARNING:Filtro inválido." },
    { "NoListHelper", R"({"total":1})", 200, "ERROR:Estrutura do JSON não obedece os requisitos." },
    { "ListHelperNotAnArray",
      R"({"total":1,"listHelper":{"id":1}})",
      200,
      "ERROR:Estrutura do JSON não obedece os requisitos." },
};
INSTANTIATE_TEST_SUITE_P(BaseService,
                         BadListReplyTest,
                         ::testing::ValuesIn(badListCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Replies a flaky or misconfigured back end gives, read as a record and as a page: each raises
// a text a person can act on, never a raw page or an empty message.
struct HostileCase
{
    // reply is what both the record path and the page path answer. timeOut marks the case whose
    // message is compared by prefix only, because more text follows "IDU:".
    const char *name;
    FakeReply reply;
    const char *message;
    bool timeOut = false;
};

void PrintTo(const HostileCase &row, std::ostream *os)
{
    *os << row.name;
}

FakeReply html(int status)
{
    return FakeReply::html("<!DOCTYPE html><html><head><title>Erro</title></head><body><h1>Proxy "
                           "Error</h1></body></html>",
                           status);
}

// The reply takes 3 s, and the time-out case lowers the service's time-out to 200 ms, so the call
// gives up first.
FakeReply slow()
{
    FakeReply reply = FakeReply::json(R"({"id":1,"total":1,"pages":1,"listHelper":[{"id":1}]})");
    reply.delay = std::chrono::milliseconds(3000);
    return reply;
}

const char PageJson[] = R"({"total":1,"pages":1,"listHelper":[{"id":1,"codigo":"AC"}]})";

// A service whose every call gives up after the time-out the test sets.
class THostileService final : public TBaseService
{
public:
    THostileService()
        : TBaseService(QStringLiteral("TUnidadeFederativaService"))
    { }
    // BeforeRequest reads this field on every call, so a test changes it between calls; the test
    // restores the default once the hostile replies are done.
    int timeOut = DefaultTimeOut;

protected:
    void BeforeRequest() override { SetTimeOut(timeOut); }
};

class HostileReplyTest : public BaseServiceTest, public ::testing::WithParamInterface<HostileCase>
{
protected:
    THostileService hostile;
};

TEST_P(HostileReplyTest, RecordAndPageReadsRaiseAMessageAndKeepThePageTotals)
{
    const HostileCase &row = GetParam();
    // A good page first sets the totals to 1 and 1, so the test can show that failed reads leave
    // them alone.
    backend.on("GET", "/api/unidade-federativa", FakeReply::json(PageJson));
    hostile.findByFilter<TListaSistemaDto>(QString(), QString(), 1, 20);
    ASSERT_EQ(hostile.TotalRecords(), 1);

    // Both the record path and the page path get the case's reply, so each read meets it.
    backend.on("GET", "/api/unidade-federativa/1", row.reply);
    backend.on("GET", "/api/unidade-federativa", row.reply);
    if (row.timeOut)
        hostile.timeOut = 200;
    const auto check = [&](const QString &message) {
        if (row.timeOut)
            EXPECT_TRUE(message.startsWith(text(row.message))) << message.toStdString();
        else
            EXPECT_EQ(message, text(row.message));
    };
    check(messageOf([&] { hostile.findById<TListaSistemaDto>(1); }));
    check(messageOf([&] { hostile.findByFilter<TListaSistemaDto>(QString(), QString(), 1, 20); }));
    EXPECT_EQ(hostile.TotalRecords(), 1);
    EXPECT_EQ(hostile.TotalPages(), 1);

    // The service stays usable.
    hostile.timeOut = TBaseService::DefaultTimeOut;
    backend.on("GET", "/api/unidade-federativa/2", FakeReply::json(R"({"id":2})"));
    // After the failures, an ordinary read with the default time-out succeeds on the same service
    // object.
    EXPECT_EQ(hostile.findById<TListaSistemaDto>(2)->Id, 2);
}

// Markup or truncated JSON on a 200, and any body on 401, 302 or an empty 502, give the
// invalid-reply text with the status. Plain text on a 200 and a JSON "message" on 404 or 500 are
// raised as they stand. An empty 200 or 204 is "no reply".
const HostileCase hostileCases[] = {
    { "HtmlPageWith200", html(200), "ERROR:Resposta inválida do servidor (status 200)." },
    { "PlainTextWith200",
      FakeReply::text("WARNING:Serviço em manutenção."),
      "WARNING:Serviço em manutenção." },
    { "TruncatedJson",
      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":1,"codigo":"A)"),
      "ERROR:Resposta inválida do servidor (status 200)." },
    { "HtmlPageWith500", html(500), "ERROR:Resposta inválida do servidor (status 500)." },
    { "JsonMessageWith500",
      FakeReply::json(R"({"message":"ERROR:Falha ao consultar o banco de dados."})", 500),
      "ERROR:Falha ao consultar o banco de dados." },
    { "PageWith401",
      FakeReply::json(PageJson, 401),
      "ERROR:Resposta inválida do servidor (status 401)." },
    { "EmptyBodyWith200", FakeReply::empty(200), "ERROR:Sem resposta do servidor." },
    { "NoContent204", FakeReply::empty(204), "ERROR:Sem resposta do servidor." },
    { "JsonMessageWith404",
      FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404),
      "WARNING:Informações não localizadas." },
    { "EmptyBodyWith502",
      FakeReply::empty(502),
      "ERROR:Resposta inválida do servidor (status 502)." },
    { "RedirectNamingNoAddress",
      FakeReply::empty(302),
      "ERROR:Resposta inválida do servidor (status 302)." },
    { "TimeOut", slow(), "ERROR:Servidor indisponível no momento.IDU:", true },
};
INSTANTIATE_TEST_SUITE_P(BaseService,
                         HostileReplyTest,
                         ::testing::ValuesIn(hostileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A reply where a plain text is asked for (a count, a token, a signature): the text, trimmed; an
// error or a page of markup raises, whatever its status, so no page is ever taken for the text.
TEST_F(BaseServiceTest, ATextReplyIsTheBodyAndAnErrorOrAPageRaises)
{
    // " 42\r\n" is trimmed to "42", and an empty 200 gives an empty text. Markup raises even when
    // it is sent as plain text, so a proxy page is never returned as a value.
    const struct
    {
        const char *name;
        FakeReply reply;
        const char *text;
        const char *message;
    } rows[] = {
        { "PlainText", FakeReply::text(" 42\r\n"), "42", nullptr },
        { "Empty", FakeReply::empty(200), "", nullptr },
        { "HtmlPageWith200",
          html(200),
          nullptr,
          "ERROR:Resposta inválida do servidor (status 200)." },
        { "MarkupAsPlainText",
          FakeReply::text("<html><body>Bad Gateway</body></html>"),
          nullptr,
          "ERROR:Resposta inválida do servidor (status 200)." },
        { "TextWith404",
          FakeReply::text("WARNING:Nada encontrado.", 404),
          nullptr,
          "WARNING:Nada encontrado." },
        { "JsonMessageWith500",
          FakeReply::json(R"({"message":"ERROR:Falha ao consultar o banco de dados."})", 500),
          nullptr,
          "ERROR:Falha ao consultar o banco de dados." },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("GET", "/api/unidade-federativa/texto", row.reply);
        // The GET with a null filter stores the reply; readReplyText then reads it and raises when
        // it is an error or markup.
        service.ExecuteGetWithFilter(service.ResourceName() + QStringLiteral("/texto"), nullptr);
        // When the case has a message, reading must raise it; otherwise the trimmed text must come
        // back.
        if (row.message)
            EXPECT_EQ(messageOf([this] { (void)service.readReplyText(); }), text(row.message));
        else
            EXPECT_EQ(service.readReplyText(), text(row.text));
    }
}

// A child list read by its parent's id, both ways the services ask for one: a reply that holds
// no list is no list, an error still raises, and a JSON reply without rows is the structure
// error.
struct ChildListCase
{
    const char *name;
    FakeReply reply;
    // Empty: no list and no exception.
    const char *message;
};

void PrintTo(const ChildListCase &row, std::ostream *os)
{
    *os << row.name;
}

class ChildListReplyTest : public BaseServiceTest,
                           public ::testing::WithParamInterface<ChildListCase>
{
};

TEST_P(ChildListReplyTest, GivesNoListOrRaises)
{
    const ChildListCase &row = GetParam();
    backend.on("GET", "/api/unidade-federativa/pais/9", row.reply);
    // Both reads hit the same path: findListByParent builds "/pais/9" from the parent name and id.
    const auto reads = {
        std::function([this] {
            return service.findFirstPageOf<TListaSistemaDto>(QStringLiteral("/pais/9"));
        }),
        std::function([this] {
            return service.findListByParent<TListaSistemaDto>(QStringLiteral("pais"), 9);
        }),
    };
    for (const auto &read : reads) {
        // An empty message means the case expects no list and no exception.
        if (*row.message) {
            EXPECT_EQ(messageOf(read), text(row.message));
        } else {
            std::optional<TObjectList<TListaSistemaDto>> rows;
            EXPECT_NO_THROW(rows = read());
            EXPECT_FALSE(rows.has_value());
        }
    }
    const auto request = backend.last("GET", "/api/unidade-federativa/pais/9");
    ASSERT_TRUE(request);
    // The last request, made by findListByParent, carries page 1 and limit 100.
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
}

// Empty, plain-text, 204, 304 and a listHelper holding only null all mean no list. Errors keep
// their message or the invalid-reply text with the status, and JSON without listHelper is the
// structure error.
const ChildListCase childListCases[] = {
    { "EmptyBodyWith200", FakeReply::empty(200), "" },
    { "PlainTextWith200", FakeReply::text("OK"), "" },
    { "NoContent204", FakeReply::empty(204), "" },
    { "NotModified304", FakeReply::empty(304), "" },
    { "OnlyNull", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[null]})"), "" },
    { "JsonMessageWith500",
      FakeReply::json(R"({"message":"ERROR:Falha ao consultar o banco de dados."})", 500),
      "ERROR:Falha ao consultar o banco de dados." },
    { "EmptyBodyWith500",
      FakeReply::empty(500),
      "ERROR:Resposta inválida do servidor (status 500)." },
    { "NoListHelper",
      FakeReply::json(R"({"total":1})"),
      "ERROR:Estrutura do JSON não obedece os requisitos." },
};
INSTANTIATE_TEST_SUITE_P(BaseService,
                         ChildListReplyTest,
                         ::testing::ValuesIn(childListCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A page of the rows asked for, or of one more, whose first row cannot be read: built, it would
// raise that row's conversion error.
std::string pageOfRows(int ACount)
{
    // The first row's id is a text, so building it raises a conversion error. Trace for 3 rows:
    // [{"id":"x"},{"id":2},{"id":3}].
    std::string rows = R"({"id":"x"})";
    for (int row = 2; row <= ACount; ++row)
        rows += R"(,{"id":)" + std::to_string(row) + "}";
    return R"({"total":1,"pages":1,"listHelper":[)" + rows + "]}";
}

// A page never holds more rows than were asked for: a reply with more, however small its body
// (millions of empty rows fit under the bound of a body), is refused before any row is built,
// whichever read it reaches.
TEST_F(BaseServiceTest, APageOfMoreRowsThanAskedIsRefusedBeforeItsRowsAreBuilt)
{
    // Each read is paired with its limit: 20 as passed to the two filter reads, and 100 for
    // findFirstPageOf, which sets its own.
    const std::vector<std::pair<int, std::function<void()>>> reads = {
        { 20, [this] { service.findByFilter<TListaSistemaDto>(QString(), QString(), 1, 20); } },
        { 20, [this] { service.findPageByFilter(QString(), QString(), 1, 20, nullptr); } },
        { 100, [this] { service.findFirstPageOf<TListaSistemaDto>(QStringLiteral("/pais/9")); } },
    };
    for (const auto &[limit, read] : reads) {
        backend.on("GET", "/api/unidade-federativa", FakeReply::json(pageOfRows(limit + 1)));
        backend.on("GET", "/api/unidade-federativa/pais/9", FakeReply::json(pageOfRows(limit + 1)));
        // With limit + 1 rows the too-many-rows text is raised and not the conversion error of row
        // 1, so the count is checked before any row is built.
        EXPECT_EQ(messageOf(read), TDravikJson::TooManyRowsText(std::size_t(limit))) << limit;
        // As many as asked are read, the unreadable row raising its own error.
        backend.on("GET", "/api/unidade-federativa", FakeReply::json(pageOfRows(limit)));
        backend.on("GET", "/api/unidade-federativa/pais/9", FakeReply::json(pageOfRows(limit)));
        // With exactly limit rows, whatever is raised must differ from the too-many-rows text.
        // Only an exception is checked; a read that returns passes.
        try {
            read();
        } catch (const Exception &failure) {
            EXPECT_NE(failure.Message(), TDravikJson::TooManyRowsText(std::size_t(limit))) << limit;
        }
    }
}

TEST_F(BaseServiceTest, TotalThatIsNotAnIntegerIsAConversionError)
{
    backend.on(
        "GET", "/api/unidade-federativa", FakeReply::json(R"({"total":"12","listHelper":[]})"));
    // A total given as the string "12" is not coerced to a number; reading it raises
    // EConvertError.
    EXPECT_THROW(service.findByFilter<TListaSistemaDto>({}, {}, 1, 20), EConvertError);
}

TEST_F(BaseServiceTest, PostSendsTheBodyAndAcceptsOnly200)
{
    backend.on("POST",
               "/api/unidade-federativa",
               FakeReply::json(R"({"id":88,"codigo":"01","descricao":"Quitado"})"));
    TListaSistemaEntity entity;
    entity.Codigo = text("01");
    entity.Descricao = text("Quitado");
    entity.Tipo = text("BAIXA_CONTRATO");
    const auto saved = service.post(entity);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Id, 88);
    const RecordedRequest post = *backend.last("POST", "/api/unidade-federativa");
    // Every entity field is written, defaults included: id 0, idOwner 0, a zero date-time written
    // as 1899-12-30, and the class name under "nameClass".
    EXPECT_EQ(post.body,
              R"({"codigo":"01","descricao":"Quitado","tipo":"BAIXA_CONTRATO","isGeral":false,)"
              R"("id":0,"idOwner":0,"dataCadastro":"1899-12-30T00:00:00.000Z",)"
              R"("nameClass":"TListaSistemaEntity"})");
    EXPECT_EQ(post.header("Content-Type"), "application/json");
    EXPECT_FALSE(post.hasHeader("X-Paginate"));
    EXPECT_TRUE(post.query.empty());

    // A POST accepts only 200: a 201 with a valid record raises the invalid-reply text, and the
    // status is kept.
    backend.on("POST", "/api/unidade-federativa", FakeReply::json(R"({"id":88})", 201));
    EXPECT_EQ(messageOf([&] { service.post(entity); }),
              text("ERROR:Resposta inválida do servidor (status 201)."));
    EXPECT_EQ(service.StatusCode(), 201);

    // A 200 whose body is a message, as text or as JSON "message", is raised as that message and
    // not read as a record.
    backend.on("POST", "/api/unidade-federativa", FakeReply::text("ERROR:Registro bloqueado."));
    EXPECT_EQ(messageOf([&] { service.post(entity); }), text("ERROR:Registro bloqueado."));
    backend.on("POST",
               "/api/unidade-federativa",
               FakeReply::json(R"({"message":"WARNING:Código já usado."})"));
    EXPECT_EQ(messageOf([&] { service.post(entity); }), text("WARNING:Código já usado."));
}

// A 200 that gives no saved record back: the record went, its id is unknown, and the caller
// must not take it for a failure it may send again. So too a stored record with a member that
// cannot be read (an id of 1.5 or past 64 bits, a text where a number goes).
TEST_F(BaseServiceTest, PostAnswered200WithoutARecordIsTheUnreadableSave)
{
    TListaSistemaEntity entity;
    // Each body here is a 200 that yields no usable record: no body, text such as "OK", markup,
    // broken JSON, null, an array, an empty object, id 0, a fractional or oversized id, or a text
    // where a number goes. Each must raise ESaveReplyUnreadable; any other Exception fails the
    // test.
    for (const FakeReply &reply : { FakeReply::empty(200),
                                    FakeReply::text("OK"),
                                    html(200),
                                    FakeReply::json(R"({"id":88,"codigo":"0)"),
                                    FakeReply::json("null"),
                                    FakeReply::json("[1,2]"),
                                    FakeReply::json("{}"),
                                    FakeReply::json(R"({"id":0})"),
                                    FakeReply::json(R"({"id":1.5})"),
                                    FakeReply::json(R"({"id":1e30})"),
                                    FakeReply::json(R"({"id":88,"idOwner":"doze"})") }) {
        backend.on("POST", "/api/unidade-federativa", reply);
        try {
            service.post(entity);
            ADD_FAILURE() << "no failure for " << reply.body;
        } catch (const ESaveReplyUnreadable &failure) {
            EXPECT_EQ(failure.Message(),
                      text("WARNING:O registro foi enviado, mas a resposta do servidor não pôde "
                           "ser lida."));
        } catch (const Exception &failure) {
            ADD_FAILURE() << reply.body << ": " << failure.Message().toStdString();
        }
    }
}

// An action whose reply nobody reads (a reversal, a cancellation): whatever a 200 carries, the
// action is done; another status raises the reply's text.
TEST_F(BaseServiceTest, AnActionPostTakesAny200AsDone)
{
    TListaSistemaEntity entity;
    entity.Codigo = text("07");
    // An action ignores what a 200 carries, so all five bodies count as done.
    for (const FakeReply &reply : { FakeReply::empty(200),
                                    FakeReply::text("OK"),
                                    html(200),
                                    FakeReply::json("null"),
                                    FakeReply::json(R"({"id":0})") }) {
        backend.on("POST", "/api/unidade-federativa/complex", reply);
        try {
            service.postObjectAction(entity, text("/complex"));
        } catch (const Exception &failure) {
            ADD_FAILURE() << reply.body << ": " << failure.Message().toStdString();
        }
    }
    // The last action POST must still carry the entity as a JSON body.
    const RecordedRequest post = *backend.last("POST", "/api/unidade-federativa/complex");
    EXPECT_NE(post.body.find(R"("codigo":"07")"), std::string::npos) << post.body;
    EXPECT_EQ(post.header("Content-Type"), "application/json");

    // A 400 raises its text as it stands.
    backend.on("POST",
               "/api/unidade-federativa/complex",
               FakeReply::text("WARNING:Movimentação já estornada.", 400));
    EXPECT_EQ(messageOf([&] { service.postObjectAction(entity, text("/complex")); }),
              text("WARNING:Movimentação já estornada."));
    // Without a path the action goes to the bare resource; a 201 there is refused.
    backend.on("POST", "/api/unidade-federativa", FakeReply::json(R"({"id":3})", 201));
    EXPECT_EQ(messageOf([&] { service.postObjectAction(entity); }),
              text("ERROR:Resposta inválida do servidor (status 201)."));

    // An action that answers 204 says so.
    backend.on("POST", "/api/unidade-federativa/cancelamento", FakeReply::empty(204));
    // The accepted status is passed in, so this action's 204 counts as success; the request is
    // cleared by hand first, since the low-level call is used directly.
    service.ClearRequest();
    EXPECT_NO_THROW(service.ExecutePostAction(service.ResourceName() + text("/cancelamento"), 204));
}

TEST_F(BaseServiceTest, PostComplexGoesToTheComplexPath)
{
    backend.on("POST", "/api/unidade-federativa/complex", FakeReply::json(R"({"id":5})"));
    TListaSistemaEntity entity;
    // postComplex posts once to "/complex" and reads the saved record from the reply.
    EXPECT_EQ(service.postComplex(entity)->Id, 5);
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa/complex"), 1u);

    // Errors on the complex path follow the same rules: a 400's text is raised as it stands, and
    // markup on a 500 gives the invalid-reply text.
    backend.on("POST",
               "/api/unidade-federativa/complex",
               FakeReply::text("WARNING:A informação não pode ser duplicada.", 400));
    EXPECT_EQ(messageOf([&] { service.postComplex(entity); }),
              text("WARNING:A informação não pode ser duplicada."));
    backend.on("POST", "/api/unidade-federativa/complex", html(500));
    EXPECT_EQ(messageOf([&] { service.postComplex(entity); }),
              text("ERROR:Resposta inválida do servidor (status 500)."));
}

TEST_F(BaseServiceTest, DeleteItemsSendsTheIdsAndClassAndAcceptsOnly204)
{
    backend.on("DELETE", "/api/unidade-federativa", FakeReply::empty(204));
    // The ids go as {"listHelper":[...]} and the entity class in the name_class header; only a 204
    // counts as deleted.
    EXPECT_TRUE(service.deleteItems({ 3, 8 }, text("TUnidadeFederativaEntity")));
    const RecordedRequest del = *backend.last("DELETE", "/api/unidade-federativa");
    EXPECT_EQ(del.body, R"({"listHelper":[3,8]})");
    EXPECT_EQ(del.header("name_class"), "TUnidadeFederativaEntity");
    EXPECT_EQ(del.header("Content-Type"), "application/json");

    // Even a 200 is refused for a delete, and its text is raised.
    backend.on(
        "DELETE", "/api/unidade-federativa", FakeReply::text("WARNING:Registro em uso.", 200));
    EXPECT_EQ(messageOf([&] { service.deleteItems({ 3 }, text("X")); }),
              text("WARNING:Registro em uso."));
    backend.on("DELETE",
               "/api/unidade-federativa",
               FakeReply::json(R"({"message":"WARNING:Registro vinculado a um contrato."})", 409));
    EXPECT_EQ(messageOf([&] { service.deleteItems({ 3 }, text("X")); }),
              text("WARNING:Registro vinculado a um contrato."));

    backend.clearRequests();
    // An empty id list raises EInvalidArgument before anything is sent; the cleared request log
    // stays empty.
    EXPECT_THROW(service.deleteItems({}, text("X")), EInvalidArgument);
    EXPECT_EQ(backend.count("DELETE", "/api/unidade-federativa"), 0u);
}

TEST_F(BaseServiceTest, EveryCallStartsFromAClearRequest)
{
    backend.on("GET",
               "/api/unidade-federativa",
               FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    backend.on("GET", "/api/unidade-federativa/1", FakeReply::json(R"({"id":1})"));
    backend.on("DELETE", "/api/unidade-federativa", FakeReply::empty(204));
    const TFiltroUf filtro;
    // A filtered read, a delete and a record read in a row: nothing from an earlier request may
    // carry over into the next.
    service.findByFilter<TListaSistemaDto>(text("a"), text("b"), 1, 10, &filtro);
    service.deleteItems({ 1 }, text("X"));
    service.findById<TListaSistemaDto>(1);

    const RecordedRequest del = *backend.last("DELETE", "/api/unidade-federativa");
    EXPECT_FALSE(del.hasHeader("X-Paginate"));
    EXPECT_TRUE(del.query.empty());
    EXPECT_EQ(del.body, R"({"listHelper":[1]})");
    const RecordedRequest get = *backend.last("GET", "/api/unidade-federativa/1");
    EXPECT_FALSE(get.hasHeader("name_class"));
    EXPECT_FALSE(get.hasParam("search"));
    EXPECT_EQ(get.body, "");
    // The token header appears exactly once, so each call starts from a request without earlier
    // headers.
    EXPECT_EQ(std::count_if(get.headers.begin(),
                            get.headers.end(),
                            [](const auto &h) { return h.first == "Authorization"; }),
              1);
}

TEST_F(BaseServiceTest, ClearRequestResetsTheTimeOutOrAppliesTheServiceOwn)
{
    backend.on("GET", "/api/unidade-federativa/1", FakeReply::json(R"({"id":1})"));
    // A time-out set before a named call is stored, but the call clears the request and applies
    // the default 45000.
    service.SetTimeOut(5);
    EXPECT_EQ(service.Request().Timeout(), 5);
    service.findById<TListaSistemaDto>(1);
    EXPECT_EQ(service.Request().AppliedTimeout(), 45000);

    // A named action's own time-out, set after the reset, is the one applied.
    service.ClearRequest();
    // After a manual clear, a time-out set before the low-level GET is the one applied. With
    // paging off, X-Paginate is "false" and no query is sent.
    service.SetTimeOut(999999999);
    service.ExecuteGet(service.ResourceName() + QStringLiteral("/1"), {}, {}, false, 0, 0, {});
    EXPECT_EQ(service.Request().AppliedTimeout(), 999999999);
    EXPECT_EQ(backend.last("GET", "/api/unidade-federativa/1")->header("X-Paginate"), "false");
    EXPECT_TRUE(backend.last("GET", "/api/unidade-federativa/1")->query.empty());

    TLongService longService;
    // A fresh service starts with the default 45000.
    EXPECT_EQ(longService.Request().Timeout(), 45000);
    backend.on("GET", "/api/long/2", FakeReply::json(R"({"id":2})"));
    longService.SetTimeOut(10);
    // The 10 set before the call is replaced by the 600000 from BeforeRequest, which ran exactly
    // once.
    longService.findById<TListaSistemaDto>(2);
    EXPECT_EQ(longService.Request().AppliedTimeout(), 600000);
    EXPECT_EQ(longService.beforeRequestCalls, 1);
}

TEST_F(BaseServiceTest, TimeOutExpiryRaisesTheTransportErrorAndTheServiceStaysUsable)
{
    FakeReply slow = FakeReply::json(R"({"id":1})");
    slow.delay = std::chrono::milliseconds(1000);
    backend.on("GET", "/api/unidade-federativa/1", slow);
    service.ClearRequest();
    service.SetTimeOut(100);
    try {
        // A 100 ms time-out against a 1 s delay raises the transport exception, and no response
        // object is left behind.
        service.ExecuteGet(service.ResourceName() + QStringLiteral("/1"), {}, {}, true, 1, 100, {});
        FAIL() << "no exception";
    } catch (const ENetHTTPClientException &e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.IDU:")));
    }
    EXPECT_EQ(service.Response(), nullptr);

    backend.on("GET", "/api/unidade-federativa/2", FakeReply::json(R"({"id":2})"));
    // A following read on the same object works with the default time-out.
    EXPECT_EQ(service.findById<TListaSistemaDto>(2)->Id, 2);
}

// A POST the back end has received but not answered in time may have been stored: its outcome
// is unknown, which is no "server unavailable". The limit a test sets caps every call's own
// time-out, the service's longer one included.
TEST_F(BaseServiceTest, APostThatTimesOutOnceSentHasAnUnknownOutcome)
{
    TLongService longService;
    // A limit of 300 caps every call's time-out, including the 600000 this service sets for
    // itself.
    longService.SetTimeOutLimit(300);
    FakeReply slow = FakeReply::json(R"({"id":5,"codigo":"01"})");
    slow.delay = std::chrono::milliseconds(3000);
    backend.on("POST", "/api/long", slow);
    backend.on("POST", "/api/long/complex", slow);
    backend.on("POST", "/api/long/acao", slow);
    TListaSistemaEntity entity;
    entity.Codigo = text("01");
    const QString unknown = text(
        "WARNING:O servidor não respondeu a tempo e não se sabe se a operação foi concluída.");
    // post, postComplex and postObjectAction all give the unknown-outcome text when they time out
    // after sending.
    EXPECT_EQ(messageOf([&] { longService.post(entity); }), unknown);
    EXPECT_EQ(longService.Request().AppliedTimeout(), 300);
    EXPECT_EQ(longService.beforeRequestCalls, 1);
    EXPECT_EQ(messageOf([&] { longService.postComplex(entity); }), unknown);
    EXPECT_EQ(messageOf([&] { longService.postObjectAction(entity, QStringLiteral("/acao")); }),
              unknown);
    // The same failure is thrown as EPostOutcomeUnknown, the type callers can tell apart.
    EXPECT_THROW(longService.post(entity), EPostOutcomeUnknown);

    // A read that times out is still the transport error.
    backend.on("GET", "/api/long/5", slow);
    // A GET that times out under the same limit is still the transport time-out.
    EXPECT_THROW(longService.findById<TListaSistemaDto>(5), ENetHTTPClientTimeout);

    // Without the limit the service's own time-out is back.
    longService.SetTimeOutLimit(0);
    backend.on("GET", "/api/long/6", FakeReply::json(R"({"id":6})"));
    longService.findById<TListaSistemaDto>(6);
    EXPECT_EQ(longService.Request().AppliedTimeout(), 600000);
}

// A reply broken off at the bound of what a call keeps: a read tells the bound, and a POST, which
// the back end received and may have acted on, is of unknown outcome, never "too large" to try
// again.
TEST_F(BaseServiceTest, AReplyPastTheBoundIsToldAsSuchAndLeavesAPostOfUnknownOutcome)
{
    // It says more than the bound and sends only a mebibyte: a call that waited would time out.
    FakeReply huge;
    huge.contentType = "application/json";
    // The declared length is one byte over MaxBodyBytes, but only 1 MiB ever arrives.
    huge.headers = { { "Content-Length", std::to_string(TRestRequest::MaxBodyBytes + 1) } };
    auto sent = std::make_shared<bool>(false);
    // std::exchange returns the old flag and sets it to true: the first call gets 1 MiB of spaces,
    // and every later call gets nothing.
    huge.stream = [sent]() -> std::string {
        return std::exchange(*sent, true) ? std::string() : std::string(1024 * 1024, ' ');
    };
    backend.on("GET", "/api/unidade-federativa", huge);
    backend.on("POST", "/api/unidade-federativa", huge);
    // A 10 s limit keeps the test short if the client waited for the rest of the body.
    service.SetTimeOutLimit(10000);

    const QString message
        = messageOf([&] { service.findByFilter<TListaSistemaDto>({}, {}, 1, 100); });
    EXPECT_TRUE(message.startsWith(
        text("ERROR:A resposta do servidor excede o tamanho permitido (64 MB).IDU:")))
        << message.toStdString();

    // The flag is reset on the next line, so the POST's reply also sends its 1 MiB before
    // stopping.
    TListaSistemaEntity entity;
    entity.Codigo = text("01");
    *sent = false;
    EXPECT_THROW(service.post(entity), EPostOutcomeUnknown);
    // The POST was sent once and not retried, yet its outcome is unknown rather than "too large".
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa"), 1u);
}

// A back end that sends every request on to itself: a read gives up at once with the redirect
// bound's message, not at its time-out; a save, which may have been acted on before it was sent
// on, is of unknown outcome.
TEST_F(BaseServiceTest, ARedirectLoopEndsAReadAtOnceAndLeavesASaveOfUnknownOutcome)
{
    // A 307 keeps the method, so the POST is sent on as a POST to the same address each time.
    FakeReply volta = FakeReply::empty(307);
    volta.headers = { { "Location", "/api/unidade-federativa" } };
    backend.on("GET", "/api/unidade-federativa", volta);
    backend.on("POST", "/api/unidade-federativa", volta);
    QElapsedTimer clock;
    clock.start();

    const QString leitura
        = messageOf([&] { service.findByFilter<TListaSistemaDto>({}, {}, 1, 100); });
    EXPECT_TRUE(leitura.startsWith(text("ERROR:O servidor redirecionou a requisição para outro "
                                        "endereço mais de 10 vezes.IDU:")))
        << leitura.toStdString();

    TListaSistemaEntity entity;
    entity.Codigo = text("01");
    EXPECT_THROW(service.post(entity), EPostOutcomeUnknown);
    // The original request plus one per followed redirect: if MaxRedirects is 10, that is 11
    // POSTs.
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa"), 1u + TRestRequest::MaxRedirects);
    // Under 10 s shows the loop ended at the redirect bound and not at a time-out.
    EXPECT_LT(clock.elapsed(), 10000);
}

// A redirect the client refuses, met by a save or an action: sent on first within the back
// end's origin, or answered "see other", the POST may have been acted on and its outcome is
// unknown (a plain failure would let "Salvar" post the record again as new); a save answered "see
// other" was stored, under an id the client cannot read; refused at once, it was never acted on
// and the refusal is told as it is.
struct RefusedRedirectCase
{
    const char *name;
    int status;
    bool sentOnFirst; // the first redirect points within the origin, and that address redirects
    const char *refusedAt; // "<elsewhere>" is another port of the same host
    // Whether the expected text is the unknown-outcome one rather than the refusal text.
    bool outcomeUnknown;
};

void PrintTo(const RefusedRedirectCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class BaseServiceRefusedRedirectTest : public BaseServiceTest,
                                       public ::testing::WithParamInterface<RefusedRedirectCase>
{
protected:
    FakeBackend elsewhere;
};

TEST_P(BaseServiceRefusedRedirectTest, LeavesASaveOrActionSentOnOfUnknownOutcome)
{
    const RefusedRedirectCase &c = GetParam();
    std::string refusedAt = c.refusedAt;
    const std::string marker = "<elsewhere>";
    if (const std::size_t at = refusedAt.find(marker); at != std::string::npos)
        refusedAt.replace(at, marker.size(), "127.0.0.1:" + std::to_string(elsewhere.port()));
    FakeReply first = FakeReply::empty(c.status);
    // With sentOnFirst the first hop stays within the origin at /api/outro-endereco, which then
    // redirects to the refused address; otherwise the first reply points straight there.
    first.headers = { { "Location", c.sentOnFirst ? "/api/outro-endereco" : refusedAt } };
    FakeReply refusal = FakeReply::empty(c.status);
    refusal.headers = { { "Location", refusedAt } };
    for (const char *path : { "/api/unidade-federativa", "/api/unidade-federativa/acao" }) {
        // A 303 turns the follow-up into a GET, so the intermediate address answers GET in that
        // case and POST for 307 and 308.
        backend.on("POST", path, first);
        backend.on(c.status == 303 ? "GET" : "POST", "/api/outro-endereco", refusal);
    }
    elsewhere.setFallback([](const RecordedRequest &) { return FakeReply::json(R"({"id":5})"); });
    TListaSistemaEntity entity;
    entity.Codigo = text("01");
    // Trace for OtherPortAtOnce: 307 straight to another port, refused before anything was sent
    // on, so the text is the refusal for that address followed by "IDU:" and the address.
    const QString told = c.outcomeUnknown
        ? text("WARNING:O servidor não respondeu a tempo e não se sabe se a operação foi "
               "concluída.")
        : ENetHTTPClientRedirectRefused::UserTextFor(QString::fromStdString(refusedAt))
            + QStringLiteral("IDU:") + QString::fromStdString(refusedAt);

    // A save answered 303 always gives the unreadable-save text, whatever comes after.
    const QString toldSave = c.status == 303
        ? text("WARNING:O registro foi enviado, mas a resposta do servidor não pôde ser lida.")
        : told;

    EXPECT_EQ(messageOf([&] { service.post(entity); }), toldSave);
    EXPECT_EQ(messageOf([&] { service.postObjectAction(entity, QStringLiteral("/acao")); }), told);
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa"), 1u);
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa/acao"), 1u);
    // When sent on first, the intermediate address is hit once by the save and once by the action.
    EXPECT_EQ(backend.count(c.status == 303 ? "GET" : "POST", "/api/outro-endereco"),
              c.sentOnFirst ? 2u : 0u);
    // The second back end never gets a connection: refusal comes before connecting to another
    // origin.
    EXPECT_EQ(elsewhere.acceptedConnections(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes,
    BaseServiceRefusedRedirectTest,
    ::testing::Values(
        RefusedRedirectCase { "SentOnThenOtherPort", 307, true, "http://<elsewhere>/x", true },
        RefusedRedirectCase { "SentOnThenOtherHost", 308, true, "http://localhost/x", true },
        RefusedRedirectCase { "SentOnThenFtp", 307, true, "ftp://127.0.0.1/x", true },
        RefusedRedirectCase { "SeeOtherToFtp", 303, false, "ftp://127.0.0.1/x", true },
        RefusedRedirectCase { "SeeOtherThenFtp", 303, true, "ftp://127.0.0.1/x", true },
        RefusedRedirectCase { "OtherPortAtOnce", 307, false, "http://<elsewhere>/x", false },
        RefusedRedirectCase { "FtpAtOnce", 308, false, "ftp://127.0.0.1/x", false }),
    [](const auto &info) { return std::string(info.param.name); });

// "See other" says the back end acted on the POST and gives the address of its result; a read
// there that fails is not the POST refused: a save's record was stored under an id the client
// cannot read, and an action's outcome is unknown. Told as refused, "Salvar" would post the
// record again as new.
struct SeeOtherReadCase
{
    const char *name;
    const char *location; // "<elsewhere>" is another port of the same host; empty: none
    FakeReply read;
};

void PrintTo(const SeeOtherReadCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

// A reply that closes the connection instead of answering.
FakeReply seeOtherCut()
{
    FakeReply reply;
    reply.dropConnection = true;
    return reply;
}

class BaseServiceSeeOtherReadTest : public BaseServiceTest,
                                    public ::testing::WithParamInterface<SeeOtherReadCase>
{
protected:
    FakeBackend elsewhere;
};

TEST_P(BaseServiceSeeOtherReadTest, AFailedReadOfTheResultIsNoRefusal)
{
    const SeeOtherReadCase &c = GetParam();
    std::string location = c.location;
    const std::string marker = "<elsewhere>";
    const bool away = location.find(marker) != std::string::npos;
    if (away)
        location.replace(
            location.find(marker), marker.size(), "127.0.0.1:" + std::to_string(elsewhere.port()));
    // The NoAddress case leaves out the Location header altogether.
    FakeReply seeOther = FakeReply::empty(303);
    if (!location.empty())
        seeOther.headers = { { "Location", location } };
    for (const char *path : { "/api/unidade-federativa", "/api/unidade-federativa/acao" })
        backend.on("POST", path, seeOther);
    (away ? elsewhere : backend).on("GET", away ? "/gravado" : "/api/gravado", c.read);
    // The result's read is registered either on the second back end at /gravado or on the main one
    // at /api/gravado.
    TListaSistemaEntity entity;
    entity.Codigo = text("01");

    try {
        service.post(entity);
        ADD_FAILURE() << "no failure";
    } catch (const ESaveReplyUnreadable &) {
    } catch (const Exception &failure) {
        ADD_FAILURE() << failure.Message().toStdString();
    }
    try {
        service.postObjectAction(entity, QStringLiteral("/acao"));
        ADD_FAILURE() << "no failure";
    } catch (const EPostOutcomeUnknown &) {
    } catch (const Exception &failure) {
        ADD_FAILURE() << failure.Message().toStdString();
    }
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa"), 1u);
    EXPECT_EQ(backend.count("POST", "/api/unidade-federativa/acao"), 1u);
    // Each read at least once (a read cut on a kept connection is sent again by the client).
    const std::size_t reads = location.empty() ? 0u : 2u;
    // Two reads means one for the save and one for the action; NoAddress has no address to read,
    // so 0.
    if (away) {
        // The result read on another origin never carries the Authorization header.
        EXPECT_GE(elsewhere.count("GET", "/gravado"), reads);
        // The token stays with the back end's origin.
        for (const RecordedRequest &read : elsewhere.requests())
            EXPECT_FALSE(read.hasHeader("Authorization"));
    } else {
        EXPECT_GE(backend.count("GET", "/api/gravado"), reads);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes,
    BaseServiceSeeOtherReadTest,
    ::testing::Values(
        SeeOtherReadCase {
            "NotFound",
            "/api/gravado",
            FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404) },
        SeeOtherReadCase { "ServerError",
                           "/api/gravado",
                           FakeReply::text("ERROR:Falha ao ler o registro gravado.", 500) },
        SeeOtherReadCase { "UnauthorizedElsewhere",
                           "http://<elsewhere>/gravado",
                           FakeReply::json(R"({"message":"Unauthorized"})", 401) },
        SeeOtherReadCase { "CutReply", "/api/gravado", seeOtherCut() },
        SeeOtherReadCase { "NoAddress", "", FakeReply::empty(200) }),
    [](const auto &info) { return std::string(info.param.name); });

// A result read whole after "see other" is the POST's: the save gives the stored record, and an
// action that itself answers 204 is done when its result reads with 200.
TEST_F(BaseServiceTest, AResultReadAfterSeeOtherIsThePostsOwn)
{
    FakeReply seeOther = FakeReply::empty(303);
    seeOther.headers = { { "Location", "/api/gravado" } };
    backend.on("POST", "/api/unidade-federativa", seeOther);
    backend.on("POST", "/api/unidade-federativa/cancelamento", seeOther);
    // The result reads with 200: the save returns id 91 from it, and the action that expects 204
    // counts it as done.
    backend.on("GET", "/api/gravado", FakeReply::json(R"({"id":91,"codigo":"01"})"));
    TListaSistemaEntity entity;
    EXPECT_EQ(service.post(entity)->Id, 91);
    service.ClearRequest();
    EXPECT_NO_THROW(service.ExecutePostAction(service.ResourceName() + text("/cancelamento"), 204));
    // One GET of the result for the save and one for the action.
    EXPECT_EQ(backend.count("GET", "/api/gravado"), 2u);
}

TEST_F(BaseServiceTest, RegisteredServicesAreCreatedByName)
{
    // A registered class name gives a service with its own resource path and class name; an
    // unknown name gives null.
    const std::unique_ptr<TBaseService> created
        = TBaseService::CreateService(QStringLiteral("TListaSistemaService"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->ResourceName(), QStringLiteral("/lista-sistema"));
    EXPECT_EQ(created->ClassName(), QStringLiteral("TListaSistemaService"));
    EXPECT_FALSE(TBaseService::CreateService(QStringLiteral("TNadaService")));
}

TEST_F(BaseServiceTest, RenewTokenAuthenticatesAtOnce)
{
    backend.on("GET", "/api/unidade-federativa/1", FakeReply::json(R"({"id":1})"));
    service.findById<TListaSistemaDto>(1);
    // The first call logs in once via POST /auth; RenewToken logs in again at once, without
    // waiting for another call.
    ASSERT_EQ(backend.count("POST", "/auth"), 1u);
    TBaseService::RenewToken();
    EXPECT_EQ(backend.count("POST", "/auth"), 2u);
}

} // namespace
