#include "FakeBackend.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>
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
// earlier call the POST was sent a second time by the client library, and the server stored it
// twice. It is sent once, and the failure tells that it had gone out.
TEST_F(RestRequestTest, APostWhoseConnectionClosesWithoutReplyIsSentOnceAndToldAsSent)
{
    backend.on("GET", "/api/uf", FakeReply::json("{}"));
    FakeReply dropped;
    dropped.dropConnection = true;
    backend.on("POST", "/api/uf", dropped);
    request.SetResource(QStringLiteral("uf")).SetTimeout(5000);
    ASSERT_EQ(request.Get()->StatusCode, 200);
    try {
        request.Post();
        ADD_FAILURE() << "no transport error";
    } catch (const ENetHTTPClientException &e) {
        EXPECT_TRUE(e.RequestSent());
    }
    EXPECT_EQ(backend.count("POST", "/api/uf"), 1u);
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

// --- One pool of connections for the process ------------------------------------------------

TEST_F(RestRequestTest, CallsOfEveryRequestObjectAndThreadReuseOneConnection)
{
    backend.on("GET", "/api/uf", FakeReply::json("{}"));
    backend.on("POST", "/report/uf", FakeReply::json("{}"));
    const auto call = [this](const QString &ABase, TRestMethod AMethod) {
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
