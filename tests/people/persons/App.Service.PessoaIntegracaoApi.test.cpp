/*
 * Tests the person-integration service against the fake back end. SetUp logs in through GET
 * /acesso and then clears the recorded requests, so each test sees only its own calls. The tests
 * check that linking first renews the token, then posts the link body with a one-hour time-out
 * that later calls do not keep. They also check that a refused link raises the reply text, and
 * that a person's links are read as one page, with a 304 meaning none.
 */
#include "App.Service.PessoaIntegracaoApi.h"
#include "Common.ComplexPost.VinculacaoApiFinanceira.h"
#include "Common.Dto.PessoaIntegracaoApi.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class PessoaIntegracaoApiServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The login reads the user record from /acesso, so that reply must exist before Logar is
        // called.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("segredo"));
        // Clearing here keeps the login's requests out of the count, which the two-request check
        // below depends on.
        backend.clearRequests();
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    TPessoaIntegracaoApiService service;
};

TEST_F(PessoaIntegracaoApiServiceTest, LinkingRenewsTheTokenThenPostsTheBodyForAnHour)
{
    backend.on("POST", "/pessoa-integracao-api/vinculacao", FakeReply::text("", 200));
    TVinculacaoApiFinanceiraComplexPost vinculacao;
    vinculacao.IdCarteira = 7;
    vinculacao.VincularClientesCadastrados = true;
    vinculacao.IdMotivo = 3;
    // Above the 32-bit range, so the body check shows the id is sent as a 64-bit number.
    vinculacao.IdIntegracaoApiFinanceira = 5000000000;
    service.GravarVinculacaoApiFinanceira(vinculacao);

    const std::vector<RecordedRequest> requests = backend.requests();
    // Exactly two requests: POST /auth first, even with a valid token, then the link post.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].path, "POST /auth")
        << "a fresh token comes first, though the old one is still valid";
    EXPECT_EQ(requests[1].method + ' ' + requests[1].path,
              "POST /pessoa-integracao-api/vinculacao");
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(requests[1].body)).object();
    EXPECT_EQ(body.value("idCarteira").toInteger(), 7);
    EXPECT_TRUE(body.value("vincularClientesCadastrados").toBool());
    EXPECT_EQ(body.value("idMotivo").toInteger(), 3);
    EXPECT_EQ(body.value("idIntegracaoApiFinanceira").toInteger(), 5000000000);
    // dataInicial is sent although the test never sets it.
    EXPECT_TRUE(body.contains("dataInicial"));
    // One hour in milliseconds.
    EXPECT_EQ(service.Request().AppliedTimeout(), 3600000);

    // The hour belonged to that call alone.
    backend.on("GET", "/pessoa-integracao-api/pessoa/1", FakeReply::empty(304));
    service.fillPessoaIntegracaoApi(1);
    // The next call applies 45 seconds, so the hour was used for the link post only.
    EXPECT_EQ(service.Request().AppliedTimeout(), 45000);
}

TEST_F(PessoaIntegracaoApiServiceTest, RefusedLinkingRaisesTheReplyText)
{
    // The exception message is the reply's text body unchanged.
    backend.on("POST", "/pessoa-integracao-api/vinculacao", FakeReply::text("falhou", 500));
    try {
        service.GravarVinculacaoApiFinanceira(TVinculacaoApiFinanceiraComplexPost());
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("falhou"));
    }
}

TEST_F(PessoaIntegracaoApiServiceTest, LinksOfAPersonAreReadAsOnePageAndA304GivesNone)
{
    backend.on("GET",
               "/pessoa-integracao-api/pessoa/12",
               FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":4,)"
                               R"("idIntegracaoApiFinanceira":2,"idPessoa":12,"idMotivo":0,)"
                               R"("codigoClienteIntegracaoApi":"CUS_1","motivo":""}]})"));
    const auto links = service.fillPessoaIntegracaoApi(12);
    ASSERT_TRUE(links);
    ASSERT_EQ(links->size(), 1u);
    EXPECT_EQ(links->front()->CodigoClienteIntegracaoApi, QStringLiteral("CUS_1"));
    const auto request = backend.last("GET", "/pessoa-integracao-api/pessoa/12");
    ASSERT_TRUE(request);
    // param and header return optional values here, and value_or turns a missing one into an empty
    // string so the comparison fails cleanly.
    EXPECT_EQ(request->param("page").value_or(""), "1");
    EXPECT_EQ(request->param("limit").value_or(""), "100");
    EXPECT_EQ(request->header("X-Paginate").value_or(""), "true");

    backend.on("GET", "/pessoa-integracao-api/pessoa/13", FakeReply::empty(304));
    // A 304 with no body gives an empty result rather than an empty list.
    EXPECT_FALSE(service.fillPessoaIntegracaoApi(13));
}

} // namespace
