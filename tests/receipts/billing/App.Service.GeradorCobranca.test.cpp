/*
 * Tests TGeradorCobrancaService against a FakeBackend reached through FakeConnection, where each
 * test scripts replies by method and path, calls the service, and checks the recorded requests,
 * the request settings and the JSON body sent. The fixture logs in during SetUp and then clears
 * the recorded requests, so each test sees only its own traffic, starting with the token request
 * the service makes. A parameterised suite maps each kind of reply to what gerarCobranca returns
 * or to the failure text that FailureOf captures. TearDown waits for the worker threads to finish
 * before the fixture's members, the backend among them, are destroyed.
 */
#include "App.Service.GeradorCobranca.h"

#include "Common.ComplexPost.GeradorCobranca.h"

#include "App.Lib.Contrato.PrevisaoCobranca.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"

#include "RestRequest.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

const char *const kGerador = "/gerador-cobranca";
const char *const kSimplificada = "/gerador-cobranca/simplificada";

// A body that is not a JSON object gives an empty QJsonObject, so lookups on it return defaults
// rather than failing.
QJsonObject corpo(const RecordedRequest &ARequest)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body)).object();
}

class GeradorCobrancaServiceTest : public ::testing::Test
{
protected:
    // The "/acesso" reply is scripted before Logar so the login is answered, and clearRequests
    // afterwards drops the login traffic, so pedidos() starts with the service's own calls.
    void SetUp() override
    {
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        backend.clearRequests();
    }
    // Waits until no worker thread counted by TUtils is running and then drains pending events, so
    // no request from this test is still in flight when backend and fake are destroyed right
    // after.
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }
    // The method and path of every request since the last clearing.
    std::vector<std::string> pedidos() const
    {
        std::vector<std::string> lista;
        for (const RecordedRequest &request : backend.requests())
            lista.push_back(request.method + ' ' + request.path);
        return lista;
    }

    // Declared before fake, which is built from it; members are constructed in declaration order,
    // so swapping the two would hand FakeConnection a backend that is not yet constructed.
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TGeradorCobrancaService service;
};

TEST_F(GeradorCobrancaServiceTest, FullGenerationTakesANewTokenAndSendsTheBodyForDays)
{
    backend.on("POST", kGerador, FakeReply::text("OK"));
    TGeradorCobrancaComplexPost body;
    body.Contratos->push_back(750);
    body.Carteiras->push_back(650);
    *body.PeriodoCompetencia = QStringList { "112024", "122024" };
    body.IsGenerateValoresDependentePlano = false;
    body.DescricaoCobranca = QStringLiteral("MENSALIDADE");
    body.DiaInicial = 5;
    body.GerarCarne = true;

    // An empty result means the "OK" reply left nothing ungenerated.
    EXPECT_EQ(service.gerarCobranca(body), QString());

    // Within this one call a fresh "POST /auth" comes right before the generation post; the login
    // made in SetUp was cleared from the list.
    EXPECT_EQ(pedidos(), (std::vector<std::string> { "POST /auth", "POST /gerador-cobranca" }));
    // The full generation sets its own timeout and keep-alive on the request; the simplified one
    // below expects a different timeout.
    EXPECT_EQ(service.Request().AppliedTimeout(), 999999999);
    EXPECT_TRUE(service.Request().TcpKeepAlive());
    // Every member in declaration order; the flags without the "is" of their properties.
    EXPECT_EQ(
        QString::fromStdString(backend.last("POST", kGerador)->body),
        QStringLiteral(
            R"({"contratos":{"listHelper":[750]},"carteiras":{"listHelper":[650]},)"
            R"("planos":{"listHelper":[]},"generateValoresParcelaPlano":true,)"
            R"("generateValoresServicoContrato":true,"generateValoresDependenteContrato":true,)"
            R"("generateValoresDependentePlano":false,)"
            R"("periodoCompetencia":{"listHelper":["112024","122024"]},)"
            R"("descricaoCobranca":"MENSALIDADE","diaFinal":0,"diaInicial":5,)"
            R"("codigoCobrancaApiFinanceira":"","gerarCarne":true,"valorCobrancaSimplificada":0,)"
            R"("quantidadeMesesCobrancaSimplificada":0,"gerarComValoresAtualizados":false,)"
            R"("previsaoCalculoFinanceiroCarteira":false,"nameClass":"TGeradorCobrancaComplexPost"})"));
}

TEST_F(GeradorCobrancaServiceTest, SimplifiedGenerationTakesANewTokenAndItsOwnPath)
{
    backend.on("POST", kSimplificada, FakeReply::text("qualquer texto"));
    TGeradorCobrancaComplexPost body;
    body.Contratos->push_back(750);
    body.QuantidadeMesesCobrancaSimplificada = 2;
    body.ValorCobrancaSimplificada = 25.5;

    service.gerarCobrancaSimplificada(body);

    EXPECT_EQ(pedidos(),
              (std::vector<std::string> { "POST /auth", "POST /gerador-cobranca/simplificada" }));
    EXPECT_EQ(service.Request().AppliedTimeout(), 360000000);
    const QJsonObject enviado = corpo(*backend.last("POST", kSimplificada));
    EXPECT_EQ(enviado.value("quantidadeMesesCobrancaSimplificada").toInt(), 2);
    EXPECT_EQ(enviado.value("valorCobrancaSimplificada").toDouble(), 25.5);

    // Scripting the same path again gives the next call the new reply; a 400 text reply is raised
    // as the failure verbatim, kind prefix included.
    backend.on("POST", kSimplificada, FakeReply::text("WARNING:Contrato sem parcelas.", 400));
    EXPECT_EQ(FailureOf([&] { service.gerarCobrancaSimplificada(body); }),
              QStringLiteral("WARNING:Contrato sem parcelas."));
}

// One row per kind of reply; both strings empty means the call returned an empty text and raised
// nothing.
struct RespostaCase
{
    const char *name;
    FakeReply reply;
    // What the generation gives back, or the failure it raises.
    QString naoGerados;
    QString falha;
};

// gtest prints parameters through PrintTo, so a failure shows the row's name instead of raw bytes
// of FakeReply.
void PrintTo(const RespostaCase &row, std::ostream *out)
{
    *out << row.name;
}

class GeradorCobrancaRespostaTest : public GeradorCobrancaServiceTest,
                                    public ::testing::WithParamInterface<RespostaCase>
{
};

TEST_P(GeradorCobrancaRespostaTest, ReplyGivesWhatWasNotGenerated)
{
    backend.on("POST", kGerador, GetParam().reply);
    QString naoGerados;
    // FailureOf runs the lambda and returns its failure text, empty in the rows that raise
    // nothing; when the call raises, naoGerados is never assigned and stays empty.
    const QString falha
        = FailureOf([&] { naoGerados = service.gerarCobranca(TGeradorCobrancaComplexPost()); });
    EXPECT_EQ(falha, GetParam().falha);
    EXPECT_EQ(naoGerados, GetParam().naoGerados);
}

// "ok" in lower case counts like "OK", a JSON reply yields its corpoMensagem, any other text or an
// empty 200 counts as done, and a 400 raises its text.
const RespostaCase kRespostas[] = {
    { "OkInAnyLetterCase", FakeReply::text("ok"), {}, {} },
    { "MessageGivesItsBody",
      FakeReply::json(R"({"id":0,"corpoMensagem":"CONTRATO 1850: SEM CARTEIRA."})"),
      QStringLiteral("CONTRATO 1850: SEM CARTEIRA."),
      {} },
    { "OtherTextCountsAsDone", FakeReply::text("GERADO"), {}, {} },
    { "EmptyReplyCountsAsDone", FakeReply::empty(200), {}, {} },
    { "RefusalRaisesItsText",
      FakeReply::text("WARNING:Competência já gerada.", 400),
      {},
      QStringLiteral("WARNING:Competência já gerada.") },
};

// The last argument names each generated test after its row, e.g.
// Replies/GeradorCobrancaRespostaTest.ReplyGivesWhatWasNotGenerated/OkInAnyLetterCase.
INSTANTIATE_TEST_SUITE_P(Replies,
                         GeradorCobrancaRespostaTest,
                         ::testing::ValuesIn(kRespostas),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeradorCobrancaServiceTest, NoServerRaisesTheUnavailableText)
{
    // The backend is destroyed while the FakeConnection built on it stays alive, so the service
    // constructed afterwards has no server to reach; only the start of the failure text is
    // checked.
    auto gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    TGeradorCobrancaService semServidor;
    EXPECT_TRUE(FailureOf([&] {
                    semServidor.gerarCobranca(TGeradorCobrancaComplexPost());
                }).startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.")));
}

// The contract window's forecast after a save reaches this service by its class name.
TEST_F(GeradorCobrancaServiceTest, ContractForecastPostsItsOneContractAndAFailureShowsNothing)
{
    backend.on("POST", kGerador, FakeReply::text("OK"));
    TPrevisaoCobrancaContrato previsao;
    // Gerar returns at once and the post runs in the background, hence the wait on
    // IsGerandoCobrancas before the requests are read.
    ASSERT_TRUE(previsao.Gerar(750));
    ASSERT_TRUE(waitFor([&] { return !previsao.IsGerandoCobrancas(); }));
    ASSERT_EQ(backend.count("POST", kGerador), 1u);
    const QJsonObject enviado = corpo(*backend.last("POST", kGerador));
    // The forecast sends only the one contract, with the forecast flag set and an empty list of
    // competences.
    EXPECT_EQ(listOf(enviado, "contratos"), QJsonArray { 750 });
    EXPECT_TRUE(enviado.value("previsaoCalculoFinanceiroCarteira").toBool());
    EXPECT_EQ(listOf(enviado, "periodoCompetencia"), QJsonArray());

    // A 500 on the second run: waitIdle lets any queued dialog appear, and the empty message list
    // shows that the forecast reports nothing to the clerk.
    backend.on("POST", kGerador, FakeReply::text("ERROR:Falha interna.", 500));
    ASSERT_TRUE(previsao.Gerar(751));
    ASSERT_TRUE(waitFor([&] { return !previsao.IsGerandoCobrancas(); }));
    waitIdle();
    EXPECT_EQ(backend.count("POST", kGerador), 2u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
