/*
 * Tests the financial API integration presenter and service against a fake backend, with scripted
 * dialogs recording every message shown. The presenter also has to pass the shared
 * PresenterContract typed suite. A table of presenter actions posts to one path per row and reacts
 * to the reply status that row chooses. Each row is checked for an empty body, the request timeout
 * and the single message shown. Fixture tests on the service cover a failed notification that
 * still hands back the reply text, a configuration read followed by a refusal, and a non-JSON
 * configuration that raises an exception.
 */
#include "App.Presenter.IntegracaoApiFinanceira.h"
#include "App.Service.IntegracaoApiFinanceira.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Runs every test of the shared PresenterContract suite against this presenter type.
INSTANTIATE_TYPED_TEST_SUITE_P(IntegracaoApiFinanceira,
                               PresenterContract,
                               TIntegracaoApiFinanceiraPresenter);

// The message expected whenever the reply status is not 200, for both presenter actions and
// service calls.
const QString kProblema = QStringLiteral(
    "ERROR:Houve um problema e não foi possível retornar a requisição solicitada.");

// One action on integration 7: what it posts to and what the reply's status makes it show.
struct AcaoCase
{
    const char *name;
    // Calls exactly one presenter action; the rows below use id 7, except the row that checks a
    // large id.
    std::function<void(TIntegracaoApiFinanceiraPresenter &)> run;
    const char *path;
    int status;
};

// Lets gtest print a failing row by its name instead of as raw bytes.
std::ostream &operator<<(std::ostream &out, const AcaoCase &row)
{
    return out << row.name;
}

class IntegracaoApiFinanceiraAcaoTest : public ::testing::TestWithParam<AcaoCase>
{
protected:
    // Declared before fake so the backend exists when the connection is built from it, and
    // outlives it on destruction.
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
};

// The id travels in decimal, each flag as "-1" or "0", with no body; a refusal is shown, not
// raised.
TEST_P(IntegracaoApiFinanceiraAcaoTest, PostsToTheActionPathAndShowsTheOutcome)
{
    const AcaoCase &row = GetParam();
    backend.on("POST", row.path, FakeReply::json(R"({"ok":true})", row.status));
    auto presenter = TBasePresenter::Create<TIntegracaoApiFinanceiraPresenter>();

    row.run(*presenter);

    const auto request = backend.last("POST", row.path);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->body.empty()) << request->body;
    // 300000 is the timeout the service applied to the request it just sent.
    EXPECT_EQ(presenter->service().Request().AppliedTimeout(), 300000);
    // Only status 200 gives kSuccess; for example the WebhookRefused row replies 400 and
    // NotificationsOffForAll replies 500, so both expect kProblema.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { row.status == 200 ? kSuccess : kProblema });
}

// The rows show that true travels as -1 and false as 0, one path segment per flag. 5000000000 does
// not fit in 32 bits, so its row checks that the id reaches the path whole.
INSTANTIATE_TEST_SUITE_P(
    Acoes,
    IntegracaoApiFinanceiraAcaoTest,
    ::testing::Values(AcaoCase { "WebhookOff",
                                 [](auto &p) { p.PostConfiguracao(7, false); },
                                 "/integracao-api-financeira/configuracao/7/0",
                                 200 },
                      AcaoCase { "WebhookOn",
                                 [](auto &p) { p.PostConfiguracao(7, true); },
                                 "/integracao-api-financeira/configuracao/7/-1",
                                 200 },
                      AcaoCase { "WebhookRefused",
                                 [](auto &p) { p.PostConfiguracao(7, true); },
                                 "/integracao-api-financeira/configuracao/7/-1",
                                 400 },
                      AcaoCase { "NotificationsOnForActive",
                                 [](auto &p) { p.AtualizarNotificacoes(7, true, true); },
                                 "/integracao-api-financeira/notificacao/7/-1/-1",
                                 200 },
                      AcaoCase { "NotificationsOffForAll",
                                 [](auto &p) { p.AtualizarNotificacoes(7, false, false); },
                                 "/integracao-api-financeira/notificacao/7/0/0",
                                 500 },
                      AcaoCase { "LargeId",
                                 [](auto &p) { p.PostConfiguracao(5000000000LL, false); },
                                 "/integracao-api-financeira/configuracao/5000000000/0",
                                 200 }),
    [](const ::testing::TestParamInfo<AcaoCase> &info) { return std::string(info.param.name); });

class IntegracaoApiFinanceiraServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // Declared last, so it is built after the fake connection and destroyed before it.
    TIntegracaoApiFinanceiraService service;
};

TEST_F(IntegracaoApiFinanceiraServiceTest, RefusedNotificationStillReturnsTheReplyText)
{
    backend.on("POST",
               "/integracao-api-financeira/notificacao/7/-1/0",
               FakeReply::text("falha na API", 500));

    // A 500 reply is not thrown: the call returns the raw reply text and also shows kProblema.
    EXPECT_EQ(service.PostNotificacao(7, true, false), QStringLiteral("falha na API"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kProblema });
}

TEST_F(IntegracaoApiFinanceiraServiceTest, ConfigurationIsReadOrRefusedOnce)
{
    backend.on("GET",
               "/integracao-api-financeira/configuracao/7",
               FakeReply::json(R"({"email":"a@b.c","habilitado":true,"interrompido":false,)"
                               R"("url":"https://x/hook","nome":"HOOK","id":"wh-1"})"));
    const auto configuracao = service.GetRecuperarConfiguracao(7);
    ASSERT_TRUE(configuracao);
    EXPECT_TRUE(configuracao->Habilitado);
    EXPECT_EQ(configuracao->Url, QStringLiteral("https://x/hook"));
    EXPECT_EQ(configuracao->Id, QStringLiteral("wh-1"));
    EXPECT_EQ(service.Request().AppliedTimeout(), 300000);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // The second registration for the same path is what the next call gets, so this read sees 404,
    // returns nullptr and shows kProblema once.
    backend.on("GET",
               "/integracao-api-financeira/configuracao/7",
               FakeReply::json(R"({"message":"não encontrada"})", 404));
    EXPECT_EQ(service.GetRecuperarConfiguracao(7), nullptr);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kProblema });
}

TEST_F(IntegracaoApiFinanceiraServiceTest, ConfigurationThatIsNotJsonRaisesTheStructureError)
{
    backend.on("GET",
               "/integracao-api-financeira/configuracao/7",
               FakeReply::text("<html>ok</html>", 200));
    // If the call returns at all, the test fails. The exception's message keeps its ERROR: prefix.
    try {
        service.GetRecuperarConfiguracao(7);
        FAIL() << "a reply without JSON passed for a configuration";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos."));
    }
}

} // namespace
