/*
 * Checks the postal-code lookup TCEP against two fake HTTP servers: the fixture's back end, and a
 * second one standing in for the public service. Each test writes the configuration's section for
 * that service, or leaves it out, and resets the connection. It then scripts the public server's
 * reply and calls TCEP::Search, reading either the record or the message of the exception raised.
 * One test reads a full reply and one the encoding of the code in the path. A parameterized table
 * maps each failing reply to the message it must show.
 */
#include "App.Lib.CEP.h"

#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The back end and, beside it, a second fake back end playing the public postal-code service.
class CEPTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeBackend publico;
    FakeConnection fake { backend };

    // Adds the section "API-CEP" pointing at that port (none: no section) and reads the
    // configuration again.
    void configure(std::optional<unsigned short> port)
    {
        if (port) {
            // The section is appended to the file the fake connection keeps in its folder, after
            // what that file already holds.
            QFile file(fake.folder() + QStringLiteral("/zunta_conf.ini"));
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QStringLiteral("\n[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n")
                           .arg(*port)
                           .toUtf8());
        }
        // Runs after the write and also when no section is written, so each test starts from a
        // configuration read afresh.
        TServiceConnection::ResetInstance();
    }

    const QString cepNaoLocalizado
        = QStringLiteral("WARNING:A informação de CEP não foi localizada.");

    // Returns the message of the exception Search raises; a search that raises nothing adds a
    // failure and returns an empty string.
    static QString failure(const QString &ACep, int ATimeOut = TCEP::DefaultTimeOut)
    {
        try {
            TCEP::Search(ACep, ATimeOut);
        } catch (const Exception &e) {
            return e.Message();
        }
        ADD_FAILURE() << "no exception";
        return {};
    }
};

TEST_F(CEPTest, ReadsTheReplyOfTheCodeWithoutTheBackEndsHeaders)
{
    configure(publico.port());
    publico.on("GET",
               "/ws/01001000/json/",
               FakeReply::json(R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":)"
                               R"("lado ímpar","bairro":"Sé","localidade":"São Paulo","UF":"SP",)"
                               R"("ibge":"3550308","gia":"1004","ddd":"11","siafi":"7107"})"));

    const std::unique_ptr<TCEP> cep = TCEP::Search(QStringLiteral("01001000"));
    ASSERT_TRUE(cep);
    EXPECT_EQ(cep->Logradouro, QStringLiteral("Praça da Sé"));
    EXPECT_EQ(cep->Bairro, QStringLiteral("Sé"));
    EXPECT_EQ(cep->Localidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(cep->Uf, QStringLiteral("SP")) << "members match without regard to case";
    EXPECT_EQ(cep->Ibge, QStringLiteral("3550308"));
    EXPECT_EQ(cep->Ddd, QStringLiteral("11"));
    EXPECT_EQ(cep->Cep, QStringLiteral("01001-000"));

    const auto request = publico.last("GET", "/ws/01001000/json/");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->hasHeader("Authorization"));
    EXPECT_TRUE(request->query.empty());
    EXPECT_TRUE(backend.requests().empty()) << "the back end is not asked, not even for a token";

    // Clear empties the members that were read, Logradouro and Gia among them.
    cep->Clear();
    EXPECT_TRUE(cep->Logradouro.isEmpty());
    EXPECT_TRUE(cep->Gia.isEmpty());
}

TEST_F(CEPTest, CodeIsOnePathSegmentWhateverItHolds)
{
    configure(publico.port());
    // The service refuses a code that is not one as malformed.
    publico.on("GET", "/ws/01001?x=1/../json/", FakeReply::text("<html>Bad Request</html>", 400));
    // The service's 400 reply is told as a code not found, the same message an unknown code gets.
    EXPECT_EQ(failure(QStringLiteral("01001?x=1/..")), cepNaoLocalizado);
    const auto requests = publico.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Sent encoded (the fake records the path decoded): no query began, nothing was collapsed.
    EXPECT_EQ(requests[0].path, "/ws/01001?x=1/../json/");
    EXPECT_TRUE(requests[0].query.empty());
}

// One row of the failure table: the name it runs under, the public server's set-up, the message
// expected and the time-out given to Search.
struct FalhaCase
{
    const char *name;
    // Sets the public service up and gives the port the configuration names (none: no section).
    std::function<std::optional<unsigned short>(FakeBackend &publico)> setUp;
    const char *message;
    // Passed on as TCEP::Search's time-out; only the TimeOut row lowers it.
    int timeOut = 2000;
};
// Lets gtest print a row as its name in failure output instead of its raw bytes.
void PrintTo(const FalhaCase &row, std::ostream *os)
{
    *os << row.name;
}

class CEPFalhaTest : public CEPTest, public ::testing::WithParamInterface<FalhaCase>
{
};

TEST_P(CEPFalhaTest, GivesItsWarning)
{
    const FalhaCase &c = GetParam();
    configure(c.setUp(publico));
    const QString message = QString::fromUtf8(c.message);
    const QString told = failure(QStringLiteral("99999999"), c.timeOut);
    // A transport failure's detail follows its text.
    if (message.endsWith(QStringLiteral("IDU:")))
        EXPECT_TRUE(told.startsWith(message)) << told.toStdString();
    else
        EXPECT_EQ(told, message);
}

// The path the rows script their replies on, built from the code GivesItsWarning always searches.
const char *const unknown = "/ws/99999999/json/";

// Replies that name a missing code end in the not-found warning: an "erro" flag, a non-JSON 200 or
// a 400. Other statuses are told by their own message or status. A dead port or a late reply is
// told as the server unavailable, and a configuration with no section as information not found.
const FalhaCase falhaCases[] = {
    { "UnknownCode",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::json(R"({"erro":true})"));
          return std::optional(publico.port());
      },
      "WARNING:A informação de CEP não foi localizada." },
    { "UnknownCodeAsText",
      [](FakeBackend &publico) {
          // The flag as text counts the same as the boolean.
          publico.on("GET", unknown, FakeReply::json(R"({"erro":"true"})"));
          return std::optional(publico.port());
      },
      "WARNING:A informação de CEP não foi localizada." },
    { "NotJson",
      [](FakeBackend &publico) {
          // A 200 reply that is not JSON is also told as not found, not as a server failure.
          publico.on("GET", unknown, FakeReply::text("<html>Bad Request</html>", 200));
          return std::optional(publico.port());
      },
      "WARNING:A informação de CEP não foi localizada." },
    { "RefusedCode",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::text("<html>Bad Request</html>", 400));
          return std::optional(publico.port());
      },
      "WARNING:A informação de CEP não foi localizada." },
    // A failure is told as itself, never as a code not found.
    { "ErrorStatusWithJson",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::json(R"({"message":"falha interna"})", 500));
          return std::optional(publico.port());
      },
      "falha interna" },
    { "ErrorPage",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::text("<html>Bad Gateway</html>", 502));
          return std::optional(publico.port());
      },
      "ERROR:Resposta inválida do servidor (status 502)." },
    // The service refusing the search (too many searches, this address barred) says nothing of
    // the code.
    { "TooManyRequests",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::text("<html>Too Many Requests</html>", 429));
          return std::optional(publico.port());
      },
      "ERROR:Resposta inválida do servidor (status 429)." },
    { "Forbidden",
      [](FakeBackend &publico) {
          publico.on("GET", unknown, FakeReply::text("ERROR:Acesso negado.", 403));
          return std::optional(publico.port());
      },
      "ERROR:Acesso negado." },
    { "NotFoundStatus",
      [](FakeBackend &publico) {
          // A 404 goes by its status: even with "erro" in the body it is a server error, not a
          // code not found.
          publico.on("GET", unknown, FakeReply::json(R"({"erro":true})", 404));
          return std::optional(publico.port());
      },
      "ERROR:Resposta inválida do servidor (status 404)." },
    { "ConnectionRefused",
      [](FakeBackend &) {
          // A port nobody listens on any more.
          return std::optional(std::make_unique<FakeBackend>()->port());
      },
      "ERROR:Servidor indisponível no momento.IDU:" },
    { "TimeOut",
      [](FakeBackend &publico) {
          FakeReply slow = FakeReply::json(R"({"logradouro":"RUA TARDIA"})");
          // Held back 1000 ms while this row gives Search a time-out of 100, so the wait ends
          // first and is told as the server being unavailable.
          slow.delay = std::chrono::milliseconds(1000);
          publico.on("GET", unknown, slow);
          return std::optional(publico.port());
      },
      "ERROR:Servidor indisponível no momento.IDU:",
      100 },
    { "NoBaseAddress",
      [](FakeBackend &) { return std::optional<unsigned short>(); },
      "WARNING:Informações não localizadas." },
};
// Each instance is named by its row's name, so the names must stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Falhas,
                         CEPFalhaTest,
                         ::testing::ValuesIn(falhaCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
