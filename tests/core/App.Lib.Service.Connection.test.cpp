/*
 * Tests the process-wide TServiceConnection against a FakeBackend that answers registered
 * method/path pairs and records every request it receives. The configuration tests point
 * ZUNTA_HOME at a temporary folder, write zunta_conf.ini, and reset the singleton so GetInstance
 * reads the new file. The remaining tests log in through POST /auth, then GET /acesso and
 * /acesso/{id}/empresa, and check the headers sent and the errors raised. They also check token
 * renewal, which is driven by the "exp" field of the token's middle part and the connection's
 * clock, and the sharing of one renewal among racing threads.
 */
#include "App.Base.Service.h"
#include "App.Lib.Service.Connection.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Crypt.h"

#include "DateTime.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <barrier>
#include <chrono>
#include <thread>
#include <tuple>

namespace {

std::int64_t unixNow()
{
    // Whole seconds since the Unix epoch by the system clock, so a token's "exp" lies relative to
    // the real time the connection compares it with.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QByteArray base64Url(const QByteArray &bytes)
{
    // URL-safe alphabet with the '=' padding dropped, the form of token segments; for example 4
    // bytes give 6 characters instead of "xxxxxx==".
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::string tokenWithPayload(const QByteArray &payload)
{
    // Three dot-separated parts: a fixed header, the given payload and a fixed last segment, so a
    // test controls only what the connection reads from the middle part.
    return (base64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + base64Url(payload) + ".c2ln")
        .toStdString();
}

// The local date-time of a token's "exp".
TDateTime localExpiry(std::int64_t exp)
{
    // "exp" counts UTC seconds, while TokenValidTime is a local TDateTime, so the value is
    // converted before the two are compared.
    return QDateTimeToDateTime(QDateTime::fromSecsSinceEpoch(exp, Qt::UTC).toLocalTime());
}

// The smallest concrete service: a fixed name and nothing else, so its requests go through the
// same connection path as any real service.
class TPlainService final : public TBaseService
{
public:
    TPlainService()
        : TBaseService(QStringLiteral("TUnidadeFederativaService"))
    { }
};

// A web-service request prepared by the connection and sent, as every service does.
std::shared_ptr<TRestResponse> sendPrepared(const QString &resource = QStringLiteral("/ping"))
{
    // The connection fills the request before it is sent; the tests show this also authenticates
    // first whenever no valid token is held.
    TRestRequest request;
    request.SetResource(resource);
    TServiceConnection::GetInstance().SetInfoRequest(request);
    // "/ping" is answered with "{}" by ConnectionTest's SetUp; other fixtures must register it
    // themselves.
    return request.Get();
}

// --- Configuration -------------------------------------------------------------------------------

struct ConfigCase
{
    const char *name;
    // Full text written as zunta_conf.ini; auth, web and report are the expected base addresses of
    // the three sections.
    const char *ini;
    const char *auth;
    const char *web;
    const char *report;
};

// Lets gtest print a row by its name instead of dumping the struct's bytes in failure output.
void PrintTo(const ConfigCase &row, std::ostream *os)
{
    *os << row.name;
}

class ConnectionConfigTest : public ::testing::TestWithParam<ConfigCase>
{
protected:
    QTemporaryDir folder;
    // Read when the fixture is built, before SetUp overwrites the variable, so TearDown can put it
    // back.
    QByteArray previousHome = qgetenv("ZUNTA_HOME");

    void SetUp() override
    {
        qputenv("ZUNTA_HOME", folder.path().toUtf8());
        // The singleton may already exist from an earlier test with other addresses; resetting
        // after setting ZUNTA_HOME makes the next GetInstance read this folder.
        TServiceConnection::ResetInstance();
    }
    void TearDown() override
    {
        // Reset before ZUNTA_HOME is restored, so no later test gets a connection built from the
        // temporary folder, which is deleted with the fixture.
        TServiceConnection::ResetInstance();
        qputenv("ZUNTA_HOME", previousHome);
    }
    void write(const char *text)
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("zunta_conf.ini")));
        // ASSERT in a void helper only leaves the helper; the test body goes on and then fails on
        // the addresses.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_P(ConnectionConfigTest, BuildsTheBaseAddressesFromHostPortAndBaseUri)
{
    // Writing must come first: the file is read when GetInstance builds the instance.
    write(GetParam().ini);
    const TServiceConnection &connection = TServiceConnection::GetInstance();
    EXPECT_EQ(connection.BaseUrlApiAuth(), QString::fromUtf8(GetParam().auth));
    EXPECT_EQ(connection.BaseUrlWebService(), QString::fromUtf8(GetParam().web));
    EXPECT_EQ(connection.BaseUrlApiReport(), QString::fromUtf8(GetParam().report));
}

const ConfigCase configCases[] = {
    { "BaseUriWithoutSlash",
      "[API-AUTH]\nHost=http://a\nPort=1\nBase_URI=auth\n"
      "[WEBSERVICE]\nHost=http://h\nPort=8080\nBase_URI=api\n"
      "[API-REPORT]\nHost=https://r\nPort=443\nBase_URI=rel/v1\n",
      "http://a:1/auth",
      "http://h:8080/api",
      "https://r:443/rel/v1" },
    { "BaseUriWithSlash",
      "[API-AUTH]\nHost=http://a\nPort=1\nBase_URI=/auth\n"
      "[WEBSERVICE]\nHost=http://h\nPort=8080\nBase_URI=/api\n"
      "[API-REPORT]\nHost=https://r\nPort=443\nBase_URI=/\n",
      "http://a:1/auth",
      "http://h:8080/api",
      "https://r:443/" },
    { "EmptyOrMissingBaseUriGivesSlash",
      "[API-AUTH]\nHost=http://a\nPort=1\nBase_URI=\n"
      "[WEBSERVICE]\nHost=http://h\nPort=8080\n"
      "[API-REPORT]\nPort=443\n",
      "http://a:1/",
      "http://h:8080/",
      ":443/" },
    { "SectionsAndKeysInAnyCase",
      "[api-auth]\nhost=http://a\nport=1\nbase_uri=x\n"
      "[WebService]\nHOST=http://h\nPORT=8080\nBASE_URI=api\n"
      "[Api-Report]\nhOsT=http://r\npOrT=2\nbase_URI=/y\n",
      "http://a:1/x",
      "http://h:8080/api",
      "http://r:2/y" },
    { "ValuesKeptAsWritten",
      "[API-AUTH]\nHost=http://a/\nPort=\nBase_URI=/\n"
      "[WEBSERVICE]\nHost=h\nPort=80\nBase_URI=api/\n",
      "http://a/:/",
      "h:80/api/",
      ":/" },
};
// The last argument names each instance after its row, so output and filters show e.g.
// ".../BaseUriWithSlash".
INSTANTIATE_TEST_SUITE_P(Connection,
                         ConnectionConfigTest,
                         ::testing::ValuesIn(configCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConnectionConfigMissingTest, MissingFileNamesThePathAndLeavesNoConnection)
{
    QTemporaryDir folder;
    const QByteArray previousHome = qgetenv("ZUNTA_HOME");
    qputenv("ZUNTA_HOME", folder.path().toUtf8());
    TServiceConnection::ResetInstance();
    // The message carries the full path of the file looked for.
    const QString expected = QStringLiteral("Arquivo ") + folder.path()
        + QStringLiteral("/zunta_conf.ini não localizado.");
    // A second attempt must throw the same message again, showing that a failed construction
    // leaves no instance behind for GetInstance to return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            TServiceConnection::GetInstance();
            ADD_FAILURE() << "no exception";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    // Restored by hand because this plain test has no TearDown.
    qputenv("ZUNTA_HOME", previousHome);
}

// --- Authentication and login --------------------------------------------------------------------

class ConnectionTest : public ::testing::Test
{
protected:
    // Declared before fake so it is built first and destroyed last; fake keeps a reference to it.
    FakeBackend backend;
    FakeConnection fake { backend };

    void SetUp() override
    {
        // "extra" is a key the user DTO does not have and must be ignored; id 41 is what builds
        // the company path registered next.
        backend.on("GET",
                   "/acesso",
                   FakeReply::json(R"({"id":41,"nome":"Ana Souza","login":"ana",)"
                                   R"("email":"ana@x.com","idConta":3,"idColaborador":9,)"
                                   R"("nameClass":"TUsuarioDto","extra":1})"));
        // The second company lacks most fields, so the list must tolerate absent keys.
        backend.on("GET",
                   "/acesso/41/empresa",
                   FakeReply::json(R"({"listHelper":[{"id":5,"empresa":"Funerária A",)"
                                   R"("logo":"aGk=","idPessoa":77,"cpfCnpj":"1"},)"
                                   R"({"id":6,"empresa":"Funerária B"}]})"));
        backend.on("GET", "/ping", FakeReply::json("{}"));
    }

    TServiceConnection &connection() { return fake.connection(); }
};

TEST_F(ConnectionTest, LoginSendsTheExactAuthenticationRequestAndReadsTheUser)
{
    // The digest goes to Logar as is; setCredentials makes the backend check the Basic credentials
    // against this login and digest.
    const QString digest = HashPassword(QStringLiteral("segredo"));
    backend.setCredentials("ana", digest.toStdString());

    connection().Logar(QStringLiteral("ana"), digest);

    ASSERT_EQ(backend.count("POST", "/auth"), 1u);
    const RecordedRequest auth = *backend.last("POST", "/auth");
    // Basic is base64 of "login:digest", so the digest passed in travels unchanged and is not
    // hashed again.
    EXPECT_EQ(auth.header("Authorization"),
              "Basic " + QByteArray("ana:" + digest.toUtf8()).toBase64().toStdString());
    // Company 0 before any company is chosen; no new-password header unless asked for.
    EXPECT_EQ(auth.header("id-empresa"), "0");
    EXPECT_FALSE(auth.hasHeader("new-password"));
    // The authentication asks for no gzip, while the requests that follow do (see /acesso below).
    EXPECT_FALSE(auth.hasHeader("Accept-Encoding"));
    EXPECT_EQ(auth.header("Accept"), "application/json;charset=UTF-8");
    EXPECT_EQ(auth.header("Accept-Charset"), "utf-8, *;q=0.8");
    EXPECT_EQ(auth.body, "");

    const RecordedRequest acesso = *backend.last("GET", "/acesso");
    const std::string bearer = *acesso.header("Authorization");
    // A bearer token must start the header and have exactly two dots, i.e. three segments.
    ASSERT_EQ(bearer.rfind("Bearer ", 0), 0u);
    EXPECT_EQ(std::count(bearer.begin(), bearer.end(), '.'), 2);
    EXPECT_EQ(acesso.header("Accept-Encoding"), "gzip");
    EXPECT_EQ(acesso.header("Accept"), "application/json;charset=UTF-8");

    ASSERT_NE(connection().UsuarioLogado(), nullptr);
    EXPECT_EQ(connection().UsuarioLogado()->Id, 41);
    EXPECT_EQ(connection().UsuarioLogado()->Nome, QStringLiteral("Ana Souza"));
    EXPECT_EQ(connection().UsuarioLogado()->IdColaborador, 9);
    // StatusCode keeps the status of the last reply the connection itself read, here /acesso.
    EXPECT_EQ(connection().StatusCode(), 200);

    // Uses the logged-in user's id 41 in the path and reads the "listHelper" array in order.
    const TObjectList<TEmpresaDto> empresas = connection().getListEmpresa();
    ASSERT_EQ(empresas.size(), 2u);
    EXPECT_EQ(empresas[0]->Empresa, QStringLiteral("Funerária A"));
    EXPECT_EQ(empresas[0]->IdPessoa, 77);
    EXPECT_EQ(empresas[1]->Id, 6);
}

TEST_F(ConnectionTest, CompanyAndPasswordChangeTravelOnTheAuthenticationAtOnce)
{
    connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
    // Clears the recorded requests and the connection counter so the checks below count only what
    // follows the login.
    backend.clearRequests();
    backend.resetAcceptedConnections();

    // Choosing company 0 while the token already carries 0 sends no authentication.
    connection().SetIdEmpresa(0);
    EXPECT_EQ(backend.count("POST", "/auth"), 0u);

    // SetUserModifyPassword returns the connection for chaining and sends nothing by itself; the
    // SetIdEmpresa that follows authenticates once, carrying "7" and "True" together.
    connection().SetUserModifyPassword(true).SetIdEmpresa(7);
    ASSERT_EQ(backend.count("POST", "/auth"), 1u);
    EXPECT_EQ(backend.last("POST", "/auth")->header("id-empresa"), "7");
    EXPECT_EQ(backend.last("POST", "/auth")->header("new-password"), "True");

    connection().SetUserModifyPassword(false);
    // Forcing a new token keeps the chosen company but drops new-password once the flag is
    // cleared.
    connection().ForceNewTokenAuthentication();
    ASSERT_EQ(backend.count("POST", "/auth"), 2u);
    EXPECT_EQ(backend.last("POST", "/auth")->header("id-empresa"), "7");
    EXPECT_FALSE(backend.last("POST", "/auth")->hasHeader("new-password"));

    // The renewed token serves the next request without another authentication.
    sendPrepared();
    EXPECT_EQ(backend.count("POST", "/auth"), 2u);
    // A token asked again goes on the connection the log-in left open, as a read does.
    EXPECT_EQ(backend.acceptedConnections(), 0);
}

TEST_F(ConnectionTest, RefusedLoginKeepsTheAuthenticationStatusAndNoUser)
{
    backend.setCredentials("ana", "certa");
    // A first successful login, so the test shows that a refusal clears a user already held.
    connection().Logar(QStringLiteral("ana"), QStringLiteral("certa"));
    ASSERT_NE(connection().UsuarioLogado(), nullptr);

    try {
        connection().Logar(QStringLiteral("ana"), QStringLiteral("errada"));
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("WARNING:Usuário ou senha inválidos."));
    }
    // A 401 keeps its status, removes the user, and sends no /acesso request (the count stays at
    // the first login's 1).
    EXPECT_EQ(connection().StatusCode(), 401);
    EXPECT_EQ(connection().UsuarioLogado(), nullptr);
    EXPECT_EQ(backend.count("GET", "/acesso"), 1u);
    try {
        // Without a user the company list raises a warning instead of sending a request.
        connection().getListEmpresa();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("WARNING:O usuário ainda não está logado ao sistema."));
    }
}

TEST_F(ConnectionTest, AccessAndCompanyReplyFailuresRaiseTheirTexts)
{
    // A short text body of a refusal becomes the message exactly; the inner catch checks the text
    // and rethrows, so EXPECT_THROW still sees the type.
    backend.on("GET", "/acesso", FakeReply::text("ERROR:Usuário bloqueado.", 403));
    EXPECT_THROW(
        {
            try {
                connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("ERROR:Usuário bloqueado."));
                throw;
            }
        },
        Exception);
    EXPECT_EQ(connection().StatusCode(), 403);
    EXPECT_EQ(connection().UsuarioLogado(), nullptr);

    // A 200 with an empty body counts as no reply at all.
    backend.on("GET", "/acesso", FakeReply::empty(200));
    try {
        connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ERROR:Sem resposta do servidor."));
    }

    // An object with only "id" is enough to log in and build /acesso/41/empresa.
    backend.on("GET", "/acesso", FakeReply::json(R"({"id":41})"));
    connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
    // A non-JSON body is treated as no reply even with status 200.
    backend.on("GET", "/acesso/41/empresa", FakeReply::text("<html>erro</html>", 200));
    try {
        connection().getListEmpresa();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ERROR:Sem resposta do servidor."));
    }
    // A short text body on 500 becomes the message.
    backend.on("GET", "/acesso/41/empresa", FakeReply::text("ERROR:Sem empresas.", 500));
    try {
        connection().getListEmpresa();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ERROR:Sem empresas."));
    }
    // Still 200 after the company list failed with 500: that request's status is not stored in
    // StatusCode.
    EXPECT_EQ(connection().StatusCode(), 200);
}

TEST(ConnectionAddressTest, EachKindOfRequestGoesToItsOwnBaseAddress)
{
    FakeBackend backend;
    // Auth base "auth-base", web base "/api/" and report base "rel" show slash handling: "/ping"
    // on "/api/" becomes "/api/ping", and "ping" on "rel" becomes "/rel/ping".
    FakeConnection fake(backend, "auth-base", "/api/", "rel");
    backend.on("GET", "/api/ping", FakeReply::json("{}"));
    backend.on("GET", "/rel/ping", FakeReply::json("{}"));

    // The first web request authenticates once; the report request then reuses that token and also
    // asks for gzip.
    sendPrepared();
    TRestRequest report;
    report.SetResource(QStringLiteral("ping"));
    fake.connection().SetInfoRequestReport(report);
    EXPECT_EQ(report.Get()->StatusCode, 200);

    EXPECT_EQ(backend.count("POST", "/auth-base/auth"), 1u);
    EXPECT_EQ(backend.count("GET", "/api/ping"), 1u);
    const RecordedRequest reportGet = *backend.last("GET", "/rel/ping");
    EXPECT_EQ(reportGet.header("Authorization"),
              backend.last("GET", "/api/ping")->header("Authorization"));
    EXPECT_EQ(reportGet.header("Accept-Encoding"), "gzip");
}

// --- Token renewal -------------------------------------------------------------------------------

struct RenewalCase
{
    const char *name;
    int secondsBeforeExpiry;
    bool renews;
};

void PrintTo(const RenewalCase &row, std::ostream *os)
{
    *os << row.name;
}

class TokenRenewalTest : public ConnectionTest, public ::testing::WithParamInterface<RenewalCase>
{
};

TEST_P(TokenRenewalTest, RenewsWhenTwentySecondsOrLessRemain)
{
    // The backend issues tokens expiring an hour from now, so the first request authenticates and
    // stores that expiry.
    const std::int64_t exp = unixNow() + 3600;
    backend.setTokenExp([exp] { return exp; });
    sendPrepared();
    ASSERT_EQ(backend.count("POST", "/auth"), 1u);
    const TDateTime expiry = connection().TokenValidTime();
    // The tolerance 0.5 / MSecsPerDay is half a millisecond expressed in TDateTime days.
    EXPECT_NEAR(expiry.Value(), localExpiry(exp).Value(), 0.5 / MSecsPerDay);

    // The clock is set N seconds before expiry, N / 86400 in days; renewal happens when 20 seconds
    // or less remain, so 20 renews and 21 does not.
    const TDateTime now = expiry - GetParam().secondsBeforeExpiry / 86400.0;
    connection().SetClock([now] { return now; });
    sendPrepared();
    EXPECT_EQ(backend.count("POST", "/auth"), GetParam().renews ? 2u : 1u);
}

// Negative seconds put now past the expiry; an already expired token renews as well.
const RenewalCase renewalCases[] = {
    { "NineteenSecondsLeft", 19, true },
    { "ExactlyTwentySecondsLeft", 20, true },
    { "TwentyOneSecondsLeft", 21, false },
    { "AlreadyExpired", -5, true },
};
INSTANTIATE_TEST_SUITE_P(Connection,
                         TokenRenewalTest,
                         ::testing::ValuesIn(renewalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConnectionTest, LogoutExpiryMakesTheNextRequestAuthenticate)
{
    sendPrepared();
    // An expiry ten days in the past, as a logout leaves it, makes the next request authenticate
    // again.
    connection().SetTokenValidTime(Now() - 10.0);
    EXPECT_EQ(backend.count("POST", "/auth"), 1u);
    sendPrepared();
    EXPECT_EQ(backend.count("POST", "/auth"), 2u);
}

TEST_F(ConnectionTest, ReadsUrlSafePayloadsWithoutPadding)
{
    const std::int64_t exp = unixNow() + 7200;
    // "?>>" and "~~" put "_" and "-" into the base64url text; the length needs no padding only
    // by chance, so the subject is padded until it would.
    QByteArray payload = R"({"sub":"?>>~~","exp":)" + QByteArray::number(exp) + "}";
    // Lengths divisible by 3 encode without '=' even in standard base64, so spaces go in after the
    // brace, keeping the JSON valid, until the remainder is 1 or 2.
    while (payload.size() % 3 == 0)
        payload.insert(1, ' ');
    const QByteArray encoded = base64Url(payload);
    ASSERT_TRUE(encoded.contains('-') || encoded.contains('_'));
    ASSERT_FALSE(encoded.contains('='));

    // The connection must decode this unpadded URL-safe part to read "exp", and must send the
    // token exactly as received.
    backend.setAuthReply(FakeReply::text(tokenWithPayload(payload)));
    sendPrepared();
    EXPECT_NEAR(connection().TokenValidTime().Value(), localExpiry(exp).Value(), 0.5 / MSecsPerDay);
    EXPECT_EQ(backend.last("GET", "/ping")->header("Authorization"),
              "Bearer " + tokenWithPayload(payload));
}

struct AuthFailureCase
{
    const char *name;
    FakeReply reply;
    // status is the StatusCode expected after the failure.
    const char *message; // null: EListError
    int status;
};

void PrintTo(const AuthFailureCase &row, std::ostream *os)
{
    *os << row.name;
}

class AuthFailureTest : public ConnectionTest, public ::testing::WithParamInterface<AuthFailureCase>
{
};

TEST_P(AuthFailureTest, RaisesAndAuthenticatesAgainOnTheNextRequest)
{
    // Catch clauses are tried in order, so an EListError is caught here before the general
    // Exception clause.
    backend.setAuthReply(GetParam().reply);
    try {
        sendPrepared();
        FAIL() << "no exception";
    } catch (const EListError &) {
        EXPECT_EQ(GetParam().message, nullptr);
    } catch (const Exception &e) {
        ASSERT_NE(GetParam().message, nullptr) << e.Message().toStdString();
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().message));
    }
    EXPECT_EQ(connection().StatusCode(), GetParam().status);
    // A failed authentication leaves validity at 0 and sends no request, so no stale token
    // survives.
    EXPECT_EQ(connection().TokenValidTime().Value(), 0.0);
    EXPECT_EQ(backend.count("GET", "/ping"), 0u);

    // nullopt restores the backend's normal token, and the very next request authenticates again
    // and goes through.
    backend.setAuthReply(std::nullopt);
    sendPrepared();
    EXPECT_EQ(backend.count("POST", "/auth"), 2u);
    EXPECT_EQ(backend.count("GET", "/ping"), 1u);
}

// A short warning text and a JSON "message" field pass through as the message. A token whose
// middle part lacks a numeric "exp", is not JSON, or is an array gives the authorization error. A
// token without dots raises EListError.
const AuthFailureCase authFailureCases[] = {
    { "PasswordMustChange",
      FakeReply::text("WARNING:Sua senha expirou.", 422),
      "WARNING:Sua senha expirou.",
      422 },
    { "ServerError", FakeReply::json(R"({"message":"x"})", 500), "x", 500 },
    { "EmptyReply", FakeReply::empty(200), "ERROR:Sem resposta do servidor.", 200 },
    { "PayloadWithoutExp",
      FakeReply::text(tokenWithPayload(R"({"sub":"ana"})")),
      "ERROR:Não foi possível autorizar a requisição.",
      200 },
    { "ExpNotANumber",
      FakeReply::text(tokenWithPayload(R"({"exp":"1700000000"})")),
      "ERROR:Não foi possível autorizar a requisição.",
      200 },
    { "PayloadNotJson",
      FakeReply::text(tokenWithPayload("not json")),
      "ERROR:Não foi possível autorizar a requisição.",
      200 },
    { "PayloadAnArray",
      FakeReply::text(tokenWithPayload("[1]")),
      "ERROR:Não foi possível autorizar a requisição.",
      200 },
    { "TokenWithoutDots", FakeReply::text("abcdef"), nullptr, 200 },
};
INSTANTIATE_TEST_SUITE_P(Connection,
                         AuthFailureTest,
                         ::testing::ValuesIn(authFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- A refusal told as a service tells it
// ---------------------------------------------------------

enum class ConnectionCall { Auth, Acesso, Empresas };

// A refusal whose body must not reach the user; message is the generic text expected instead.
struct LongRefusal
{
    const char *name;
    FakeReply reply;
    const char *message;
};

FakeReply gatewayPage()
{
    return FakeReply::html("<!DOCTYPE html><html><head><title>502 Bad Gateway</title>"
                           "</head><body><h1>Bad Gateway</h1></body></html>",
                           502);
}

// 4 MiB of text on a 500 and a gateway's HTML page on a 502 are both replaced by a text naming
// only the status.
const LongRefusal kLongRefusals[] = {
    { "FourMegabytesOfText",
      FakeReply::text(std::string(4 * 1024 * 1024, 'e'), 500),
      "ERROR:Resposta inválida do servidor (status 500)." },
    { "GatewayPage", gatewayPage(), "ERROR:Resposta inválida do servidor (status 502)." },
};

class ConnectionRefusalTest
    : public ConnectionTest,
      public ::testing::WithParamInterface<std::tuple<ConnectionCall, LongRefusal>>
{
};

// The connection's own calls raise what the message window shows: a refusal's whole body (a
// gateway's page, megabytes of text) never becomes the message, the short one a service gives
// does.
TEST_P(ConnectionRefusalTest, ShowsTheShortMessageOfAService)
{
    const auto &[call, refusal] = GetParam();
    // The company list needs a logged-in user, so the login runs first with SetUp's replies before
    // the refusal is installed.
    if (call == ConnectionCall::Empresas)
        connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
    if (call == ConnectionCall::Auth)
        backend.setAuthReply(refusal.reply);
    else if (call == ConnectionCall::Acesso)
        backend.on("GET", "/acesso", refusal.reply);
    else
        backend.on("GET", "/acesso/41/empresa", refusal.reply);
    // Only the stage chosen by call gets the refusal; the earlier stages answer normally.
    try {
        if (call == ConnectionCall::Empresas)
            connection().getListEmpresa();
        else
            connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(refusal.message));
    }
}

std::string connectionRefusalName(
    const ::testing::TestParamInfo<std::tuple<ConnectionCall, LongRefusal>> &AInfo)
{
    // Indexed by the enumerator's value, so this list must follow the enum's order; names come out
    // like "AuthGatewayPage".
    static const char *const calls[] = { "Auth", "Acesso", "Empresas" };
    return std::string(calls[int(std::get<0>(AInfo.param))]) + std::get<1>(AInfo.param).name;
}

// Combine crosses the 3 calls with the 2 refusals, giving 6 instances.
INSTANTIATE_TEST_SUITE_P(Connection,
                         ConnectionRefusalTest,
                         ::testing::Combine(::testing::Values(ConnectionCall::Auth,
                                                              ConnectionCall::Acesso,
                                                              ConnectionCall::Empresas),
                                            ::testing::ValuesIn(kLongRefusals)),
                         connectionRefusalName);

TEST(ConnectionTransportTest, UnreachableAuthenticationRaisesTheTransportErrorWith404)
{
    std::unique_ptr<FakeConnection> fake;
    {
        // The backend is destroyed at the end of this block, leaving the connection with no server
        // to reach.
        FakeBackend gone;
        fake = std::make_unique<FakeConnection>(gone);
    }
    try {
        sendPrepared();
        FAIL() << "no exception";
    } catch (const ENetHTTPClientException &e) {
        // A transport failure raises its own exception type, with a fixed text followed by "IDU:"
        // and a non-empty detail.
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.IDU:")))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Detail().isEmpty());
    }
    // With no reply to read, the status is recorded as 404 and no token is held.
    EXPECT_EQ(fake->connection().StatusCode(), 404);
    EXPECT_EQ(fake->connection().TokenValidTime().Value(), 0.0);
}

// --- Concurrency ---------------------------------------------------------------------------------

TEST_F(ConnectionTest, EightThreadsWithADueTokenShareOneRenewal)
{
    std::mutex issuedMutex;
    std::vector<std::string> issued;
    // Runs for each POST /auth; the mutex guards issued against handler calls running at the same
    // time.
    backend.on("POST", "/auth", [&](const RecordedRequest &) {
        FakeReply reply = FakeReply::text(FakeBackend::makeToken(unixNow() + 3600));
        reply.delay = std::chrono::milliseconds(50); // keeps the renewal open while others arrive
        std::lock_guard lock(issuedMutex);
        issued.push_back(reply.body);
        return reply;
    });
    backend.on("GET", "/unidade-federativa/1", FakeReply::json(R"({"id":1})"));

    // This first request gets the first token, so issued holds it before the threads start.
    sendPrepared();
    // Ten seconds of validity left: due.
    connection().SetTokenValidTime(Now() + 10.0 / 86400.0);
    // Only the request log is cleared; issued keeps the first token, hence the size of 2 checked
    // below.
    backend.clearRequests();

    constexpr int threadCount = 8;
    constexpr int callsPerThread = 3;
    // The barrier releases all eight at once, so they meet the due token together.
    std::barrier start(threadCount);
    std::atomic<int> failures { 0 };
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            // One service per thread, built before the barrier and reused for its three calls.
            TPlainService service;
            start.arrive_and_wait();
            for (int call = 0; call < callsPerThread; ++call) {
                try {
                    service.findById<TEmpresaDto>(1);
                } catch (...) {
                    ++failures;
                }
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    // One renewal for 24 requests, and every request carries the newest token, so the requests
    // that arrived during the renewal waited for it instead of using the old one or renewing too.
    EXPECT_EQ(backend.count("POST", "/auth"), 1u);
    ASSERT_EQ(issued.size(), 2u);
    const auto gets = backend.requests("GET", "/unidade-federativa/1");
    ASSERT_EQ(gets.size(), std::size_t(threadCount * callsPerThread));
    for (const auto &get : gets)
        EXPECT_EQ(get.header("Authorization"), "Bearer " + issued.back());
}

TEST_F(ConnectionTest, RequestsRacingARenewalWaitForItAndShareTheProcessConnections)
{
    std::mutex issuedMutex;
    std::vector<std::string> issued;
    backend.on("POST", "/auth", [&](const RecordedRequest &) {
        FakeReply reply = FakeReply::text(FakeBackend::makeToken(unixNow() + 3600));
        reply.delay = std::chrono::milliseconds(50); // requests arrive while it runs
        std::lock_guard lock(issuedMutex);
        issued.push_back(reply.body);
        return reply;
    });
    backend.on("GET", "/unidade-federativa/1", FakeReply::json(R"({"id":1})"));
    sendPrepared();
    connection().SetTokenValidTime(Now() + 10.0 / 86400.0);
    backend.clearRequests();
    // Closes kept-alive connections so the accepted-connection count starts from none.
    TRestRequest::CloseIdleConnections();
    backend.resetAcceptedConnections();

    // Every call a service of its own, as every window and lookup has: they share connections.
    constexpr int threadCount = 6;
    constexpr int callsPerThread = 4;
    std::barrier start(threadCount);
    std::atomic<int> failures { 0 };
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int call = 0; call < callsPerThread; ++call) {
                try {
                    // A new service for each call; the connections below are shared across
                    // services, not owned by them.
                    TPlainService().findById<TEmpresaDto>(1);
                } catch (...) {
                    ++failures;
                }
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(backend.count("POST", "/auth"), 1u);
    ASSERT_EQ(issued.size(), 2u);
    const auto gets = backend.requests("GET", "/unidade-federativa/1");
    ASSERT_EQ(gets.size(), std::size_t(threadCount * callsPerThread));
    for (const auto &get : gets)
        EXPECT_EQ(get.header("Authorization"), "Bearer " + issued.back());
    // At most one connection per call under way at once, each kept for the calls after it.
    EXPECT_LE(backend.acceptedConnections(), threadCount);
}

} // namespace
