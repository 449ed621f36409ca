#include "FakeBackend.h"
#include "RestRequest.h"
#include "ResidentMemory.h"
#include "SysUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <zlib.h>

#include <atomic>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {

class RestRequestTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    TRestRequest request;

    void SetUp() override
    {
        request.SetBaseURL(QString::fromStdString(backend.origin() + "/api/"));
    }
};

TEST_F(RestRequestTest, GetCarriesBodyHeadersAndEncodedParameters)
{
    backend.on("GET", "/api/lista-sistema", FakeReply::json(R"({"total":1})"));
    request.SetResource(QStringLiteral("/lista-sistema"))
        .AddHeader(QStringLiteral("X-Paginate"), QStringLiteral("true"))
        .AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer a.b.c"))
        .AddParameter(QStringLiteral("search"), QStringLiteral("JOÃO & MARIA"))
        .AddParameter(QStringLiteral("page"), QStringLiteral("1"))
        .AddBody(QStringLiteral(R"({"nome":"José"})"));
    const auto response = request.Get();
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(response->Content(), QStringLiteral(R"({"total":1})"));

    const auto recorded = backend.last("GET", "/api/lista-sistema");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->body, R"({"nome":"José"})");
    EXPECT_EQ(recorded->param("search"), "JOÃO & MARIA");
    EXPECT_EQ(recorded->param("page"), "1");
    EXPECT_EQ(recorded->header("X-Paginate"), "true");
    EXPECT_EQ(recorded->header("Authorization"), "Bearer a.b.c");
    EXPECT_EQ(recorded->header("Accept-Charset"), "utf-8, *;q=0.8");
    EXPECT_EQ(recorded->header("Content-Type"), "application/json");
}

TEST_F(RestRequestTest, DeleteAndPostCarryBodiesAndErrorStatusesComeBack)
{
    backend.on("DELETE", "/api/banco", FakeReply::text("WARNING:Registro em uso.", 400));
    request.SetResource(QStringLiteral("banco")).AddBody(QStringLiteral(R"({"listHelper":[3,8]})"));
    const auto response = request.Delete();
    EXPECT_EQ(response->StatusCode, 400);
    EXPECT_EQ(response->Content(), QStringLiteral("WARNING:Registro em uso."));
    EXPECT_EQ(backend.last("DELETE", "/api/banco")->body, R"({"listHelper":[3,8]})");

    request.ClearBody();
    const auto empty = request.Post();
    EXPECT_EQ(empty->StatusCode, 404);
    EXPECT_EQ(backend.last("POST", "/api/banco")->body, "");
}

TEST_F(RestRequestTest, InflatesGzipRepliesAndKeepsHeaderOrder)
{
    FakeReply reply = FakeReply::json(std::string(5000, 'x'));
    reply.gzip = true;
    reply.headers = { { "X-First", "1" }, { "X-Second", "2" } };
    backend.on("GET", "/api/big", reply);
    request.SetResource(QStringLiteral("big"))
        .AddHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip"));
    const auto response = request.Get();
    EXPECT_EQ(response->RawBytes, QByteArray(5000, 'x'));
    EXPECT_EQ(backend.last("GET", "/api/big")->header("Accept-Encoding"), "gzip");
    EXPECT_EQ(response->Header(QStringLiteral("x-first")), QStringLiteral("1"));
    const int first = response->HeaderLines.indexOf(QStringLiteral("X-First: 1"));
    EXPECT_GE(first, 1);
    EXPECT_EQ(response->HeaderLines.indexOf(QStringLiteral("X-Second: 2")), first + 1);
}

// A reply later than the time-out is the transport error a time-out is, and tells that the
// request had reached the server (which may have acted on a POST).
TEST_F(RestRequestTest, DelayPastTheTimeOutIsATimeOutOfARequestSent)
{
    FakeReply slow = FakeReply::json("{}");
    slow.delay = std::chrono::milliseconds(3000);
    backend.on("GET", "/api/slow", slow);
    backend.on("POST", "/api/slow", slow);
    request.SetResource(QStringLiteral("slow")).SetTimeout(200);
    for (const TRestMethod method : { TRestMethod::Get, TRestMethod::Post }) {
        try {
            request.Execute(method);
            ADD_FAILURE() << "no transport error";
        } catch (const ENetHTTPClientTimeout &e) {
            EXPECT_TRUE(e.Message().startsWith(
                QStringLiteral("ERROR:Servidor indisponível no momento.IDU:")));
            EXPECT_FALSE(e.Detail().isEmpty());
            EXPECT_TRUE(e.RequestSent());
        }
        EXPECT_EQ(request.AppliedTimeout(), 200);
    }
}

TEST_F(RestRequestTest, RefusedConnectionIsATransportErrorButNoTimeOut)
{
    TRestRequest nowhere;
    nowhere.SetBaseURL(QStringLiteral("http://127.0.0.1:1")).SetTimeout(2000);
    try {
        nowhere.Get();
        FAIL() << "no transport error";
    } catch (const ENetHTTPClientTimeout &) {
        FAIL() << "a refused connection is no time-out";
    } catch (const ENetHTTPClientException &e) {
        EXPECT_FALSE(e.RequestSent());
    }
}

// A connection closed without a reply after the request was read: on a connection kept from an
// earlier call the write was sent a second time by the client library, and the server acted on it
// twice (a record stored twice, a removal answered "not found" after it was done). It is sent
// once, and the failure tells that it had gone out.
TEST_F(RestRequestTest, AWriteWhoseConnectionClosesWithoutReplyIsSentOnceAndToldAsSent)
{
    backend.on("GET", "/api/uf", FakeReply::json("{}"));
    FakeReply dropped;
    dropped.dropConnection = true;
    for (const TRestMethod method : { TRestMethod::Post, TRestMethod::Delete }) {
        const std::string name = method == TRestMethod::Post ? "POST" : "DELETE";
        SCOPED_TRACE(name);
        backend.on(name, "/api/uf", dropped);
        backend.clearRequests();
        request.SetResource(QStringLiteral("uf")).SetTimeout(5000);
        // The connection the write would go on is kept from this read.
        ASSERT_EQ(request.Get()->StatusCode, 200);
        request.AddBody(QStringLiteral(R"({"id":7})"));
        try {
            request.Execute(method);
            ADD_FAILURE() << "no transport error";
        } catch (const ENetHTTPClientException &e) {
            EXPECT_TRUE(e.RequestSent());
        }
        EXPECT_EQ(backend.count(name, "/api/uf"), 1u);
        request.ClearBody();
    }
}

TEST_F(RestRequestTest, BasicAuthAndLongTimeOutsAreApplied)
{
    backend.setCredentials("demo", "digest");
    request.SetResource(QStringLiteral("auth"))
        .SetBasicAuth(QStringLiteral("demo"), QStringLiteral("digest"))
        .SetTimeout(999999999);
    const auto response = request.Post();
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(response->Content().count(u'.'), 2); // a JSON Web Token
    EXPECT_EQ(request.AppliedTimeout(), 999999999);

    TRestRequest wrong;
    wrong.SetBaseURL(request.BaseURL())
        .SetResource(QStringLiteral("auth"))
        .SetBasicAuth(QStringLiteral("demo"), QStringLiteral("other"));
    EXPECT_EQ(wrong.Post()->StatusCode, 401);
}

// --- Redirects ----------------------------------------------------------------------------------

FakeReply redirectTo(int AStatus, const std::string &ALocation)
{
    FakeReply reply = FakeReply::empty(AStatus);
    reply.headers = { { "Location", ALocation } };
    return reply;
}

// A request is sent on where the server says, once or a few times; a POST sent on by a 301, 302,
// 307 or 308 goes as a POST with its body: sent on as a GET, the reply of a read would be taken
// for the save's and nothing would be saved.
TEST_F(RestRequestTest, ARequestFollowsTheServersRedirects)
{
    backend.on("GET", "/api/antigo", redirectTo(301, "/api/meio"));
    backend.on("GET", "/api/meio", redirectTo(302, backend.origin() + "/api/novo"));
    backend.on("GET", "/api/novo", FakeReply::json(R"({"id":7})"));
    const auto response = request.SetResource(QStringLiteral("antigo")).Get();
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(response->Content(), QStringLiteral(R"({"id":7})"));
    EXPECT_EQ(backend.count("GET", "/api/novo"), 1u);

    backend.on("POST", "/api/novo", FakeReply::json(R"({"id":8})", 201));
    for (const int status : { 301, 302, 307, 308 }) {
        backend.on("POST", "/api/antigo", redirectTo(status, "/api/novo"));
        backend.clearRequests();
        TRestRequest post;
        post.SetBaseURL(QString::fromStdString(backend.origin() + "/api/"));
        post.SetResource(QStringLiteral("antigo")).AddBody(QStringLiteral(R"({"id":0})"));
        EXPECT_EQ(post.Post()->StatusCode, 201) << status;
        ASSERT_EQ(backend.count("POST", "/api/novo"), 1u) << status;
        EXPECT_EQ(backend.count("GET", "/api/novo"), 0u) << status;
        EXPECT_EQ(backend.requests().back().body, R"({"id":0})") << status;
    }
}

struct RedirectLoop
{
    const char *name;
    TRestMethod method;
    int status;
};

void PrintTo(const RedirectLoop &ALoop, std::ostream *AOut)
{
    *AOut << ALoop.name;
}

class RestRequestRedirectLoopTest : public RestRequestTest,
                                    public ::testing::WithParamInterface<RedirectLoop>
{
};

// A server that sends a request on to itself: the request gives up after the bound with its own
// message, at once, where it went round until the time-out (days for a charge generation). A POST
// or a DELETE counts as sent: it may have been acted on before it was sent on.
TEST_P(RestRequestRedirectLoopTest, EndsAfterTheBoundAtOnce)
{
    const RedirectLoop &loop = GetParam();
    const char *method = loop.method == TRestMethod::Get ? "GET"
        : loop.method == TRestMethod::Post               ? "POST"
                                                         : "DELETE";
    // A POST answered 303 is sent on as a GET.
    backend.on(method, "/api/volta", redirectTo(loop.status, "/api/volta"));
    backend.on("GET", "/api/volta", redirectTo(loop.status, "/api/volta"));
    request.SetResource(QStringLiteral("volta"))
        .AddBody(QStringLiteral(R"({"id":1})"))
        .SetTimeout(600000);
    QElapsedTimer clock;
    clock.start();
    try {
        request.Execute(loop.method);
        ADD_FAILURE() << "a redirect loop followed to its end";
    } catch (const ENetHTTPClientTooManyRedirects &refused) {
        EXPECT_TRUE(refused.Message().startsWith(
            QStringLiteral("ERROR:O servidor redirecionou a requisição para outro endereço "
                           "mais de 10 vezes.IDU:")))
            << refused.Message().toStdString();
        EXPECT_EQ(refused.RequestSent(), loop.method != TRestMethod::Get);
    }
    EXPECT_EQ(backend.requests().size(), 1u + TRestRequest::MaxRedirects);
    EXPECT_EQ(backend.requests().front().method, method);
    EXPECT_LT(clock.elapsed(), 10000);
}

INSTANTIATE_TEST_SUITE_P(Methods,
                         RestRequestRedirectLoopTest,
                         ::testing::Values(RedirectLoop { "GetFound", TRestMethod::Get, 302 },
                                           RedirectLoop { "GetTemporary", TRestMethod::Get, 307 },
                                           RedirectLoop { "PostFound", TRestMethod::Post, 302 },
                                           RedirectLoop { "PostSeeOther", TRestMethod::Post, 303 },
                                           RedirectLoop { "PostTemporary", TRestMethod::Post, 307 },
                                           RedirectLoop { "PostPermanent", TRestMethod::Post, 308 },
                                           RedirectLoop {
                                               "DeleteTemporary", TRestMethod::Delete, 307 }),
                         [](const auto &info) { return std::string(info.param.name); });

// Where a redirect points: the origin the request was made for, another port of its host,
// another host, or another scheme; or, after one step within the origin, another host or scheme;
// or another origin that sends the request back to its own.
enum class RedirectTarget {
    SameHost,
    OtherPort,
    OtherHost,
    OtherScheme,
    SameHostThenOtherHost,
    SameHostThenOtherScheme,
    OtherHostThenBack
};

using RedirectCase = std::tuple<TRestMethod, bool, int, RedirectTarget>;

std::string redirectCaseName(const ::testing::TestParamInfo<RedirectCase> &AInfo)
{
    const auto &[method, withBody, status, target] = AInfo.param;
    const char *methodName = method == TRestMethod::Get ? "Get"
        : method == TRestMethod::Post                   ? "Post"
                                                        : "Delete";
    static const char *const targetNames[] = { "SameHost",
                                               "OtherPort",
                                               "OtherHost",
                                               "OtherScheme",
                                               "SameHostThenOtherHost",
                                               "SameHostThenOtherScheme",
                                               "OtherHostThenBack" };
    return std::string(methodName) + (withBody ? "WithBody" : "NoBody") + std::to_string(status)
        + targetNames[int(target)];
}

class RestRequestRedirectTest : public RestRequestTest,
                                public ::testing::WithParamInterface<RedirectCase>
{
protected:
    // Another origin: the same machine on another port, or by another name.
    FakeBackend elsewhere;
};

// Every request sent on keeps what it carries, or is refused: a filtered read or a removal that
// lost its body on the way would act on everything or nothing; a 303 is read with GET; nothing is
// fetched other than over http or https; a body or an action never leaves the origin (scheme,
// host and port) it was made for, and the credentials never do, nor come back once they stayed
// behind. A refusal tells whether the server may have acted on the request already: a POST or
// DELETE sent on once, or answered 303, may have been, and its caller must not take it for
// never sent.
TEST_P(RestRequestRedirectTest, KeepsMethodAndBodyOrRefusesTheRedirect)
{
    const auto &[method, withBody, status, target] = GetParam();
    const char *methodName = method == TRestMethod::Get ? "GET"
        : method == TRestMethod::Post                   ? "POST"
                                                        : "DELETE";
    const std::string body = withBody ? R"({"listHelper":[3,8]})" : "";
    const std::string otherPort = "http://127.0.0.1:" + std::to_string(elsewhere.port());
    const std::string otherHost = "http://localhost:" + std::to_string(elsewhere.port());
    const std::string otherScheme = "ftp://127.0.0.1:" + std::to_string(elsewhere.port());
    // Where the first redirect points, and where the second, from "/api/meio", does.
    std::string first;
    std::string second;
    switch (target) {
    case RedirectTarget::SameHost:
        first = backend.origin() + "/api/novo";
        break;
    case RedirectTarget::OtherPort:
        first = otherPort + "/api/novo";
        break;
    case RedirectTarget::OtherHost:
        first = otherHost + "/api/novo";
        break;
    case RedirectTarget::OtherScheme:
        first = otherScheme + "/api/novo";
        break;
    case RedirectTarget::SameHostThenOtherHost:
        first = "/api/meio";
        second = otherHost + "/api/novo";
        break;
    case RedirectTarget::SameHostThenOtherScheme:
        first = "/api/meio";
        second = otherScheme + "/api/novo";
        break;
    case RedirectTarget::OtherHostThenBack:
        first = otherHost + "/api/meio";
        second = backend.origin() + "/api/novo";
        break;
    }
    backend.on(methodName, "/api/antigo", redirectTo(status, first));
    const int again = status;
    const auto answer = [&](const RecordedRequest &ARequest) -> std::optional<FakeReply> {
        if (ARequest.path == "/api/meio")
            return redirectTo(again, second);
        if (ARequest.path == "/api/novo")
            return FakeReply::json(R"({"id":7})");
        return std::nullopt;
    };
    backend.setFallback(answer);
    elsewhere.setFallback(answer);
    // The login's Basic authentication goes with a POST; the token with the rest.
    const std::optional<std::string> credentials = method == TRestMethod::Post
        ? "Basic " + QByteArray("demo:digest").toBase64().toStdString()
        : "Bearer a.b.c";
    request.SetResource(QStringLiteral("antigo")).SetTimeout(3000);
    if (method == TRestMethod::Post)
        request.SetBasicAuth(QStringLiteral("demo"), QStringLiteral("digest"));
    else
        request.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer a.b.c"));
    if (withBody)
        request.AddBody(QString::fromStdString(body));

    const TRestMethod nextMethod = status == 303 ? TRestMethod::Get : method;
    const char *nextName = status == 303 ? "GET" : methodName;
    const bool nextBody = status != 303 && withBody;
    const bool plainRead = !nextBody && nextMethod == TRestMethod::Get;
    // Refused at the first redirect, or at the second, after one step within the origin.
    const bool refusedFirst = target == RedirectTarget::OtherScheme
        || ((target == RedirectTarget::OtherPort || target == RedirectTarget::OtherHost
             || target == RedirectTarget::OtherHostThenBack)
            && !plainRead);
    const bool refusedSecond = target == RedirectTarget::SameHostThenOtherScheme
        || (target == RedirectTarget::SameHostThenOtherHost && !plainRead);
    const bool refused = refusedFirst || refusedSecond;
    const std::string refusedAt = refusedFirst ? first : second;
    const bool mayHaveActed = method != TRestMethod::Get && (refusedSecond || status == 303);
    try {
        const auto response = request.Execute(method);
        EXPECT_FALSE(refused) << "followed to " << refusedAt;
        EXPECT_EQ(response->StatusCode, 200);
        EXPECT_EQ(response->Content(), QStringLiteral(R"({"id":7})"));
    } catch (const ENetHTTPClientRedirectRefused &refusal) {
        EXPECT_TRUE(refused) << refusal.Message().toStdString();
        EXPECT_EQ(refusal.Message(),
                  ENetHTTPClientRedirectRefused::UserTextFor(QString::fromStdString(refusedAt))
                      + QStringLiteral("IDU:") + QString::fromStdString(refusedAt));
        EXPECT_EQ(refusal.RequestSent(), mayHaveActed);
    } catch (const ENetHTTPClientException &failure) {
        ADD_FAILURE() << failure.Message().toStdString();
    }

    const std::vector<RecordedRequest> here = backend.requests();
    const std::vector<RecordedRequest> there = elsewhere.requests();
    ASSERT_GE(here.size(), 1u);
    EXPECT_EQ(here.front().method, methodName);
    EXPECT_EQ(here.front().body, body);
    EXPECT_EQ(here.front().header("Authorization"), credentials);
    // What went on within the origin keeps the credentials; what left it, or came back after,
    // has none.
    const auto expectSentOn
        = [&](const RecordedRequest &ASentOn, const char *APath, bool AWithCredentials) {
              EXPECT_EQ(ASentOn.path, APath);
              EXPECT_EQ(ASentOn.method, nextName);
              EXPECT_EQ(ASentOn.body, nextBody ? body : "");
              EXPECT_EQ(ASentOn.header("Authorization"),
                        AWithCredentials ? credentials : std::nullopt);
          };
    if (refusedFirst) {
        EXPECT_EQ(here.size(), 1u);
        EXPECT_EQ(elsewhere.acceptedConnections(), 0);
        return;
    }
    switch (target) {
    case RedirectTarget::SameHost:
        ASSERT_EQ(here.size(), 2u);
        expectSentOn(here.back(), "/api/novo", true);
        EXPECT_EQ(elsewhere.acceptedConnections(), 0);
        break;
    case RedirectTarget::OtherPort:
    case RedirectTarget::OtherHost:
        EXPECT_EQ(here.size(), 1u);
        ASSERT_EQ(there.size(), 1u);
        expectSentOn(there.back(), "/api/novo", false);
        break;
    case RedirectTarget::SameHostThenOtherHost:
    case RedirectTarget::SameHostThenOtherScheme:
        ASSERT_EQ(here.size(), 2u);
        expectSentOn(here.back(), "/api/meio", true);
        if (refusedSecond) {
            EXPECT_EQ(elsewhere.acceptedConnections(), 0);
            break;
        }
        ASSERT_EQ(there.size(), 1u);
        expectSentOn(there.back(), "/api/novo", false);
        break;
    case RedirectTarget::OtherHostThenBack:
        ASSERT_EQ(there.size(), 1u);
        expectSentOn(there.back(), "/api/meio", false);
        ASSERT_EQ(here.size(), 2u);
        expectSentOn(here.back(), "/api/novo", false);
        break;
    case RedirectTarget::OtherScheme:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    RestRequestRedirectTest,
    ::testing::Combine(::testing::Values(TRestMethod::Get, TRestMethod::Post, TRestMethod::Delete),
                       ::testing::Bool(),
                       ::testing::Values(301, 302, 303, 307, 308),
                       ::testing::Values(RedirectTarget::SameHost,
                                         RedirectTarget::OtherPort,
                                         RedirectTarget::OtherHost,
                                         RedirectTarget::OtherScheme,
                                         RedirectTarget::SameHostThenOtherHost,
                                         RedirectTarget::SameHostThenOtherScheme,
                                         RedirectTarget::OtherHostThenBack)),
    redirectCaseName);

struct RedirectRule
{
    const char *name;
    const char *from;
    const char *to;
    int status;
    TRestMethod method;
    bool withBody;
    bool allowed;
};

void PrintTo(const RedirectRule &ARule, std::ostream *AOut)
{
    *AOut << ARule.name;
}

class RestRedirectRuleTest : public ::testing::TestWithParam<RedirectRule>
{
};

// The steps between schemes and the addresses the loopback table cannot reach: nothing that went
// over TLS goes on in plain text, the self-update's download included; plain HTTP goes up to
// HTTPS on its host and their default ports, and no other port is the same origin, however the
// scheme, the host or the port is written.
TEST_P(RestRedirectRuleTest, FollowsOnlyOverHttpAndNeverDownToPlainText)
{
    const RedirectRule &rule = GetParam();
    const QUrl from(QString::fromLatin1(rule.from));
    const TRestRedirect next = RestRedirect(
        from, from, QUrl(QString::fromLatin1(rule.to)), rule.status, rule.method, rule.withBody);
    EXPECT_EQ(next.Allowed, rule.allowed);
}

INSTANTIATE_TEST_SUITE_P(Schemes,
                         RestRedirectRuleTest,
                         ::testing::Values(RedirectRule { "HttpsToHttpRead",
                                                          "https://api.zunta.com.br/update-app",
                                                          "http://api.zunta.com.br/update-app",
                                                          302,
                                                          TRestMethod::Get,
                                                          false,
                                                          false },
                                           RedirectRule { "HttpsToHttpSave",
                                                          "https://api.zunta.com.br/banco",
                                                          "http://api.zunta.com.br/banco",
                                                          308,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "HttpToHttpsSameHostSave",
                                                          "http://api.zunta.com.br/banco",
                                                          "https://api.zunta.com.br/banco",
                                                          301,
                                                          TRestMethod::Post,
                                                          true,
                                                          true },
                                           RedirectRule { "HttpToHttpsOtherHostSave",
                                                          "http://api.zunta.com.br/banco",
                                                          "https://outro.com.br/banco",
                                                          301,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "HttpsToHttpsOtherHostRead",
                                                          "https://api.zunta.com.br/update-app",
                                                          "https://cdn.zunta.com.br/zunta",
                                                          302,
                                                          TRestMethod::Get,
                                                          false,
                                                          true },
                                           RedirectRule { "FtpsRead",
                                                          "https://api.zunta.com.br/update-app",
                                                          "ftps://api.zunta.com.br/zunta",
                                                          302,
                                                          TRestMethod::Get,
                                                          false,
                                                          false },
                                           RedirectRule { "FileRead",
                                                          "http://api.zunta.com.br/update-app",
                                                          "file:///etc/passwd",
                                                          302,
                                                          TRestMethod::Get,
                                                          false,
                                                          false },
                                           RedirectRule { "HttpToHttpsDefaultPortsWrittenSave",
                                                          "http://api.zunta.com.br:80/banco",
                                                          "https://api.zunta.com.br:443/banco",
                                                          308,
                                                          TRestMethod::Post,
                                                          true,
                                                          true },
                                           RedirectRule { "HttpToHttpsOtherPortSave",
                                                          "http://api.zunta.com.br/banco",
                                                          "https://api.zunta.com.br:8443/banco",
                                                          308,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "HttpOtherPortToHttpsSave",
                                                          "http://api.zunta.com.br:8080/banco",
                                                          "https://api.zunta.com.br/banco",
                                                          307,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "HttpsOtherPortDelete",
                                                          "https://api.zunta.com.br/banco",
                                                          "https://api.zunta.com.br:8443/banco",
                                                          307,
                                                          TRestMethod::Delete,
                                                          true,
                                                          false },
                                           RedirectRule { "HttpsDefaultPortWrittenDelete",
                                                          "https://api.zunta.com.br/banco",
                                                          "https://api.zunta.com.br:443/banco",
                                                          307,
                                                          TRestMethod::Delete,
                                                          true,
                                                          true },
                                           RedirectRule { "UppercaseSchemeAndHostSave",
                                                          "HTTPS://API.Zunta.com.br/banco",
                                                          "https://api.zunta.com.br:443/banco",
                                                          308,
                                                          TRestMethod::Post,
                                                          true,
                                                          true },
                                           RedirectRule { "UppercaseSchemeOtherPortSave",
                                                          "HTTP://api.zunta.com.br/banco",
                                                          "HTTP://api.zunta.com.br:8080/banco",
                                                          307,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "Ipv6SameOriginSave",
                                                          "http://[::1]:8080/banco",
                                                          "http://[0:0::1]:8080/novo",
                                                          307,
                                                          TRestMethod::Post,
                                                          true,
                                                          true },
                                           RedirectRule { "Ipv6OtherPortSave",
                                                          "http://[::1]:8080/banco",
                                                          "http://[::1]:8081/banco",
                                                          307,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "Ipv6OtherHostSave",
                                                          "http://[::1]:8080/banco",
                                                          "http://[::2]:8080/banco",
                                                          307,
                                                          TRestMethod::Post,
                                                          true,
                                                          false },
                                           RedirectRule { "Ipv6OtherPortRead",
                                                          "http://[::1]:8080/banco",
                                                          "http://[::1]:8081/banco",
                                                          302,
                                                          TRestMethod::Get,
                                                          false,
                                                          true },
                                           RedirectRule { "SeeOtherToOtherPortRead",
                                                          "http://api.zunta.com.br/banco",
                                                          "http://api.zunta.com.br:8080/banco/7",
                                                          303,
                                                          TRestMethod::Post,
                                                          true,
                                                          true }),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Replies past what a call keeps -------------------------------------------------------------

constexpr std::int64_t MiB = 1024 * 1024;
// Past this much more memory the stand-in stops sending, so that a client without a bound ends
// its call (and fails the test) long before it hurts the machine.
constexpr std::int64_t SafetyGrowth = 1024 * MiB;
// What a call that stops at the bound may add to the process, AddressSanitizer's shadow and
// quarantine included: the body kept and the buffers it grew through.
constexpr std::int64_t BoundedGrowth = 512 * MiB;

// The pieces of a body the stand-in sends while the process has not grown past SafetyGrowth.
struct StreamedBody
{
    std::int64_t baseline = ResidentMemory::Current();
    std::atomic<std::int64_t> sent { 0 };
    std::atomic<bool> stoppedForSafety { false };

    bool mayGoOn()
    {
        if (ResidentMemory::Current() - baseline < SafetyGrowth)
            return true;
        stoppedForSafety = true;
        return false;
    }
};

// A reply that never ends: 1 MiB pieces of text.
std::function<std::string()> endlessText(std::shared_ptr<StreamedBody> body)
{
    return [body]() -> std::string {
        if (!body->mayGoOn())
            return {};
        body->sent += MiB;
        return std::string(std::size_t(MiB), 'x');
    };
}

// A gzip bomb: 1,024 pieces of about 1 KB each (some 1 MB in all) that inflate to 1 MiB of zeros
// each, 1 GiB in all; compressed piece by piece as they are sent.
std::function<std::string()> gzipBomb(std::shared_ptr<StreamedBody> body)
{
    auto stream = std::shared_ptr<z_stream>(new z_stream {}, [](z_stream *AStream) {
        deflateEnd(AStream);
        delete AStream;
    });
    deflateInit2(stream.get(), 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    auto zeros = std::make_shared<std::string>(std::size_t(MiB), '\0');
    auto pieces = std::make_shared<int>(0);
    return [body, stream, zeros, pieces]() -> std::string {
        if (*pieces > 1024 || !body->mayGoOn())
            return {};
        const bool last = *pieces == 1024;
        ++*pieces;
        stream->next_in = reinterpret_cast<Bytef *>(zeros->data());
        stream->avail_in = last ? 0 : uInt(zeros->size());
        std::string out;
        char chunk[16384];
        do {
            stream->next_out = reinterpret_cast<Bytef *>(chunk);
            stream->avail_out = sizeof chunk;
            deflate(stream.get(), last ? Z_FINISH : Z_FULL_FLUSH);
            out.append(chunk, sizeof chunk - stream->avail_out);
        } while (stream->avail_out == 0);
        body->sent += std::int64_t(out.size());
        return out;
    };
}

struct OversizedReply
{
    const char *name;
    bool gzip;
    int status;
    bool toSink; // the call streams a 200 body to a sink
};

void PrintTo(const OversizedReply &c, std::ostream *os)
{
    *os << c.name;
}

class RestRequestOversizedTest : public RestRequestTest,
                                 public ::testing::WithParamInterface<OversizedReply>
{
};

// A reply that never ends, or a small compressed one that inflates without end, is broken off at
// the bound with the refusal's message, and the process never holds much more than the bound:
// before, every byte was kept until the time-out (45 s, up to 10 h) or the memory ran out.
TEST_P(RestRequestOversizedTest, IsBrokenOffAtTheBoundAndMemoryStaysBounded)
{
    const OversizedReply &row = GetParam();
    ASSERT_TRUE(ResidentMemory::ResetPeak());
    const std::int64_t before = ResidentMemory::Current();
    auto body = std::make_shared<StreamedBody>();
    FakeReply reply;
    reply.status = row.status;
    reply.contentType = "text/plain";
    reply.gzip = row.gzip;
    reply.stream = row.gzip ? gzipBomb(body) : endlessText(body);
    backend.on("GET", "/api/page", reply);
    std::int64_t sunk = 0;
    if (row.toSink)
        request.SetBodySink([&sunk](const char *, qsizetype ASize) {
            sunk += ASize;
            return true;
        });
    request.SetResource(QStringLiteral("page"))
        .SetAcceptEncoding(QStringLiteral("gzip"))
        .SetTimeout(120000);

    try {
        request.Get();
        ADD_FAILURE() << "kept a reply that went on past the bound";
    } catch (const ENetHTTPClientReplyTooLarge &refused) {
        EXPECT_TRUE(refused.Message().startsWith(QStringLiteral(
            "ERROR:A resposta do servidor excede o tamanho permitido (64 MB).IDU:")));
        EXPECT_TRUE(refused.RequestSent());
    }
    EXPECT_FALSE(body->stoppedForSafety);
    EXPECT_EQ(sunk, 0);
    EXPECT_LT(ResidentMemory::Peak() - before, BoundedGrowth)
        << "sent " << body->sent / MiB << " MiB";
}

INSTANTIATE_TEST_SUITE_P(
    Replies,
    RestRequestOversizedTest,
    ::testing::Values(OversizedReply { "TextThatNeverEnds", false, 200, false },
                      OversizedReply { "GzipBombOfAboutOneMegabyte", true, 200, false },
                      OversizedReply { "ErrorTextOfADownloadThatNeverEnds", false, 500, true },
                      OversizedReply { "GzipBombAsTheErrorOfADownload", true, 502, true }),
    [](const auto &info) { return std::string(info.param.name); });

// A download's own body goes to its sink as it comes and is not held: past the bound it goes on.
TEST_F(RestRequestTest, ADownloadToASinkGoesOnPastTheBoundWithoutGrowing)
{
    ASSERT_TRUE(ResidentMemory::ResetPeak());
    const std::int64_t before = ResidentMemory::Current();
    auto body = std::make_shared<StreamedBody>();
    auto pieces = std::make_shared<int>(0);
    FakeReply reply;
    reply.contentType = "application/pdf";
    reply.stream = [body, pieces, text = endlessText(body)]() -> std::string {
        return ++*pieces > 80 ? std::string() : text();
    };
    backend.on("GET", "/api/report", reply);
    std::int64_t sunk = 0;
    request.SetResource(QStringLiteral("report"))
        .SetBodySink([&sunk](const char *, qsizetype ASize) {
            sunk += ASize;
            return true;
        });
    EXPECT_EQ(request.Get()->StatusCode, 200);
    EXPECT_EQ(sunk, 80 * MiB);
    EXPECT_LT(ResidentMemory::Peak() - before, BoundedGrowth);
}

// A body whose length, said up front, is past the bound is not read at all; one at the bound is
// kept whole.
TEST_F(RestRequestTest, AReplyThatSaysItIsLongerThanTheBoundIsRefusedUnread)
{
    const auto sized = [](std::int64_t ALength, int APieces) {
        FakeReply reply;
        reply.contentType = "application/json";
        reply.headers = { { "Content-Length", std::to_string(ALength) } };
        auto sent = std::make_shared<int>(0);
        reply.stream = [sent, APieces]() -> std::string {
            return (*sent)++ < APieces ? std::string(std::size_t(MiB), ' ') : std::string();
        };
        return reply;
    };
    backend.on("GET", "/api/at-bound", sized(TRestRequest::MaxBodyBytes, 64));
    // Only its first mebibyte is ever sent: a client that waited for the rest would time out.
    backend.on("GET", "/api/past-bound", sized(TRestRequest::MaxBodyBytes + 1, 1));
    // 64 MiB through the instrumented stand-in takes seconds on a loaded machine; the bound only
    // ends a client that waits for what never comes.
    request.SetTimeout(60000);
    EXPECT_EQ(request.SetResource(QStringLiteral("at-bound")).Get()->RawBytes.size(),
              TRestRequest::MaxBodyBytes);
    EXPECT_THROW(request.SetResource(QStringLiteral("past-bound")).Get(),
                 ENetHTTPClientReplyTooLarge);
}

// --- One pool of connections for the process ------------------------------------------------

TEST_F(RestRequestTest, CallsOfEveryRequestObjectAndThreadReuseOneConnection)
{
    backend.on("GET", "/api/uf", FakeReply::json("{}"));
    backend.on("POST", "/report/uf", FakeReply::json("{}"));
    const auto call = [](const QString &ABase, TRestMethod AMethod) {
        TRestRequest other;
        other.SetBaseURL(ABase).SetResource(QStringLiteral("uf"));
        return other.Execute(AMethod)->StatusCode;
    };
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(call(request.BaseURL(), TRestMethod::Get), 200);
    // Another base address on the same host, and another thread.
    EXPECT_EQ(call(QString::fromStdString(backend.origin() + "/report/"), TRestMethod::Post), 200);
    int status = 0;
    std::thread([&] { status = call(request.BaseURL(), TRestMethod::Get); }).join();
    EXPECT_EQ(status, 200);

    EXPECT_EQ(backend.requests().size(), 6u);
    // The POST alone opens a connection of its own (it is never sent twice on a kept one).
    EXPECT_EQ(backend.acceptedConnections(), 2);
}

TEST_F(RestRequestTest, CallsAtOnceTakeAConnectionEachThatLaterCallsReuse)
{
    const std::vector<std::string> paths { "/api/a", "/api/b", "/api/c" };
    for (const std::string &path : paths)
        backend.on("GET", path, FakeReply::json("{}"));
    // Answered only once all three are in: the calls are under way at once.
    backend.answerInOrder({ "/api/c", "/api/a", "/api/b" });
    std::vector<std::thread> threads;
    std::vector<int> statuses(paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index)
        threads.emplace_back([&, index] {
            TRestRequest call;
            call.SetBaseURL(request.BaseURL())
                .SetResource(QString::fromStdString(paths[index]).mid(5))
                .SetTimeout(10000);
            statuses[index] = call.Get()->StatusCode;
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(statuses, (std::vector<int> { 200, 200, 200 }));
    EXPECT_EQ(backend.acceptedConnections(), 3);

    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(request.SetResource(QStringLiteral("b")).Get()->StatusCode, 200);
    EXPECT_EQ(backend.acceptedConnections(), 3);

    // Keep-alive probes are set up on a connection of its own.
    EXPECT_EQ(request.SetTcpKeepAlive(true).Get()->StatusCode, 200);
    EXPECT_EQ(backend.acceptedConnections(), 4);
}

TEST(FakeBackendTest, WritesAConfigurationPointingAtItself)
{
    FakeBackend backend;
    const QString folder = QDir::tempPath() + QStringLiteral("/zunta-fake-config-")
        + QString::number(backend.port());
    backend.writeConfig(folder, "/auth-api", "api");
    QFile file(folder + QStringLiteral("/zunta_conf.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[WEBSERVICE]\nHost=http://127.0.0.1\nPort=")
                              + QString::number(backend.port())
                              + QStringLiteral("\nBase_URI=api")));
    EXPECT_TRUE(text.contains(QStringLiteral("[API-AUTH]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[API-REPORT]")));
    QDir(folder).removeRecursively();
}

} // namespace
