/*
 * Tests the contract service against a fake back end that answers each path as scripted. A table
 * of cases drives one parameterized test: each case's helper builds a DTO, calls one service
 * method and turns the outcome into text, so booleans, counts, ids and raised exceptions all
 * compare the same way. For each case the test checks that text, the single request sent, its body
 * prefix and headers, the time-out applied and the dialogs shown. Two fixed tests then cover the
 * filtered list, replies that cannot be read, and late or missing replies. Fixture members are
 * declared so the back end exists before the connection built on it, and both before the service.
 */
#include "App.Service.Contrato.h"
#include "Common.ComplexPost.Contrato.h"
#include "Common.Dto.AlterarDataUltimaCobrancaImportacaoContrato.h"
#include "Common.Dto.AlterarMotivoEncerramentoContrato.h"
#include "Common.Dto.AtualizacaoTitularContrato.h"
#include "Common.Dto.Contrato.h"
#include "Common.Dto.InformacoesObitoContrato.h"
#include "Common.Dto.Servico.h"
#include "Common.FilterClass.Contrato.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// The generic text for a refusal that carries no body; the empty 400 case expects it as a dialog,
// and the empty 422 case on the billing-date action expects it raised.
const QString kProblema = QStringLiteral(
    "ERROR:Houve um problema e não foi possível retornar a requisição solicitada.");

// What an action gave back, as one text; the test turns an exception into "raises:" and its text.
using ContratoAction = std::function<QString(TContratoService &)>;

// Reduces a list result to its row count, or to "none" when the result is empty, so that a missing
// list and a filled one compare as text; a list of one gives "1 rows".
QString rowsOf(const auto &AList)
{
    return AList ? QString::number(AList->size()) + QStringLiteral(" rows")
                 : QStringLiteral("none");
}

QString flag(bool AValue)
{
    return AValue ? QStringLiteral("true") : QStringLiteral("false");
}

// Changes the closing reason of contract 7 to reason 3; kMotivoBody expects the occurrence field
// followed by the reason field at the start of the body.
QString alterarMotivo(TContratoService &AService)
{
    TAlterarMotivoEncerramentoContratoDto dto;
    dto.Id = 7;
    dto.OcorrenciaManual = QStringLiteral("Pedido do titular");
    dto.IdMotivo = 3;
    return flag(AService.AlterarMotivoEncerramento(dto));
}

// Sends two rows, ids 5 and 9, with billing orders 50 and 90. Codigo is left unset, and kOrdemBody
// expects the first row to open with "codigo":0.
QString atualizarOrdem(TContratoService &AService)
{
    TObjectList<TContratoDto> rows;
    for (std::int64_t id : { 5, 9 }) {
        rows.push_back(std::make_unique<TContratoDto>());
        rows.back()->Id = id;
        rows.back()->OrdemCobranca = int(id) * 10;
    }
    return flag(AService.AtualizarOrdemContratos(rows));
}

QString atualizarTitular(TContratoService &AService)
{
    TAtualizacaoTitularContratoDto dto;
    dto.Id = 7;
    // This value is above the 32-bit range, so kTitularBody proves the current person id is
    // written as a full 64-bit number.
    dto.IdPessoaAtual = 12345678901;
    dto.IdPessoaNovo = 20;
    dto.Justificativa = QStringLiteral("Óbito");
    return flag(AService.AtualizarTitular(dto));
}

// The service method returns nothing, so success reads as "done"; the cases show that a refusal
// here surfaces only as an exception and never as a dialog.
QString alterarDataUltimaCobranca(TContratoService &AService)
{
    TAlterarDataUltimaCobrancaImportacaoContratoDto dto;
    dto.Id = 7;
    dto.OcorrenciaManual = QStringLiteral("Ajuste");
    AService.AlterarDataUltimaCobrancaImportacao(dto);
    return QStringLiteral("done");
}

// The cases expect 0 when the reply is 304, has an empty body or holds text that is not a number.
QString planoVigente(TContratoService &AService)
{
    return QString::number(AService.findIdPlanoPeriodoContratoVigenteByContrato(7));
}

QString informacoesObito(TContratoService &AService)
{
    return rowsOf(AService.findInformacoesObito(7));
}

QString servicosDoContrato(TContratoService &AService)
{
    return rowsOf(AService.findServicosByNumeroContrato(1234));
}

// The case checks that the class name travels in the name_class header and the id list in a
// {"listHelper":[7]} body.
QString excluir(TContratoService &AService)
{
    return flag(AService.deleteItems(TListInt64 { 7 }, QStringLiteral("TContratoComplexPost")));
}

QString salvarAgregado(TContratoService &AService)
{
    TContratoComplexPost contrato;
    contrato.Codigo = 101;
    // The id in the saved contract's reply is what the case compares, so a 64-bit id sent back by
    // the server must come through intact.
    return QString::number(AService.postComplex(contrato)->Id);
}

// One row of the action table: which helper runs, which request it must send, what the fake
// answers and what must come of it.
struct ContratoActionCase
{
    const char *name;
    ContratoAction action;
    const char *method;
    const char *path;
    FakeReply reply;
    // The time-out the service must have applied for this action; the table uses 30000, 3000000 or
    // 600000 according to the action.
    int timeOut;
    QString result;
    // Dialog texts in the order shown; empty when the action must show nothing.
    QStringList messages;
    // The start of the body sent; null when the request must carry none.
    const char *bodyStart = nullptr;
};

// Lets gtest print a case by its name alone instead of dumping the struct's bytes when a test
// fails.
void PrintTo(const ContratoActionCase &row, std::ostream *out)
{
    *out << row.name;
}

class ContratoActionTest : public ::testing::TestWithParam<ContratoActionCase>
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TContratoService service;
};

TEST_P(ContratoActionTest, SendsTheRequestAndHandlesTheReply)
{
    const ContratoActionCase &row = GetParam();
    // The reply is registered before the action runs, because the action sends its request as soon
    // as it is called.
    backend.on(row.method, row.path, row.reply);
    // A short time-out left by an earlier call must not reach the action.
    service.SetTimeOut(5);

    QString result;
    // Catching the exception here lets a refusing action be a plain table row whose expected
    // result reads "raises:" followed by the message.
    try {
        result = row.action(service);
    } catch (const Exception &failure) {
        result = QStringLiteral("raises:") + failure.Message();
    }
    EXPECT_EQ(result, row.result);

    const auto request = backend.last(row.method, row.path);
    // Stops the test before the request is dereferenced when nothing reached this path.
    ASSERT_TRUE(request) << "nothing asked at " << row.path;
    // Exactly one request: the action must neither retry nor send a second call to the same path.
    EXPECT_EQ(backend.count(row.method, row.path), 1u);
    // Because a time-out of 5 was set beforehand, matching the table proves the action set its own
    // time-out.
    EXPECT_EQ(service.Request().AppliedTimeout(), row.timeOut);
    EXPECT_EQ(dialogs.messageTexts(), row.messages);
    // Only the start of the body is compared, since later fields such as dates vary; a body that
    // is sent must also be marked as JSON.
    if (row.bodyStart) {
        EXPECT_TRUE(request->body.starts_with(row.bodyStart)) << request->body;
        EXPECT_EQ(request->header("Content-Type"), "application/json");
    } else {
        EXPECT_TRUE(request->body.empty()) << request->body;
    }
    // Every GET lookup is expected to go out paged as page 1 of 100 rows, with neither a search
    // text nor a fixed filter.
    if (std::string(row.method) == "GET") {
        EXPECT_EQ(request->header("X-Paginate"), "true");
        EXPECT_EQ(request->param("page"), "1");
        EXPECT_EQ(request->param("limit"), "100");
        EXPECT_FALSE(request->hasParam("search"));
        EXPECT_FALSE(request->hasParam("fix-filter"));
    }
    if (std::string(row.method) == "DELETE") {
        EXPECT_EQ(request->header("name_class"), "TContratoComplexPost");
    }
}

// Body prefixes; kDataBody stops at "data": because the date it carries varies from run to run.
const char *const kMotivoBody = R"({"ocorrenciaManual":"Pedido do titular","idMotivo":3,)";
const char *const kTitularBody = R"({"idPessoaAtual":12345678901,)";
const char *const kOrdemBody = R"({"listHelper":[{"codigo":0,)";
const char *const kDataBody = R"({"ocorrenciaManual":"Ajuste","data":)";
// Death information reply with one row; the table expects "1 rows" only when it arrives with
// status 200.
const char *const kObito
    = R"({"listHelper":[{"pessoaFalecido":"JOSÉ","idOrdemServico":4,"parentesco":"PAI"}]})";
const char *const kServicos = R"({"total":1,"pages":1,"listHelper":[{"id":3,"valor":300.5}]})";

// Worked cases: the same death JSON sent with status 206 gives "none", so only a plain success is
// read; an HTML error page with status 500 becomes a message that names the status; a 304 on the
// plan lookup gives 0.
const ContratoActionCase contratoActionCases[] = {
    { "MotivoAccepted",
      alterarMotivo,
      "POST",
      "/contrato/alterar-motivo-encerramento",
      FakeReply::empty(200),
      30000,
      "true",
      { kSuccess },
      kMotivoBody },
    { "MotivoRefusedWithoutBody",
      alterarMotivo,
      "POST",
      "/contrato/alterar-motivo-encerramento",
      FakeReply::empty(400),
      30000,
      "false",
      { kProblema },
      kMotivoBody },
    { "MotivoRefusedWithText",
      alterarMotivo,
      "POST",
      "/contrato/alterar-motivo-encerramento",
      FakeReply::text("WARNING:Contrato já encerrado.", 422),
      30000,
      "false",
      { "WARNING:Contrato já encerrado." },
      kMotivoBody },
    { "OrdemAccepted",
      atualizarOrdem,
      "POST",
      "/contrato/atualizar-ordem-cobranca",
      FakeReply::empty(200),
      30000,
      "true",
      { kSuccess },
      kOrdemBody },
    { "OrdemRefusedWithAnErrorPage",
      atualizarOrdem,
      "POST",
      "/contrato/atualizar-ordem-cobranca",
      FakeReply::html("<html><body>Internal Server Error</body></html>", 500),
      30000,
      "false",
      { "ERROR:Resposta inválida do servidor (status 500)." },
      kOrdemBody },
    { "TitularAccepted",
      atualizarTitular,
      "POST",
      "/contrato/atualizar-titular",
      FakeReply::empty(200),
      3000000,
      "true",
      { kSuccess },
      kTitularBody },
    { "TitularRefusedWithJsonMessage",
      atualizarTitular,
      "POST",
      "/contrato/atualizar-titular",
      FakeReply::json(R"({"message":"WARNING:O novo titular já é titular de outro contrato."})",
                      400),
      3000000,
      "false",
      { "WARNING:O novo titular já é titular de outro contrato." },
      kTitularBody },
    { "DataUltimaCobrancaAccepted",
      alterarDataUltimaCobranca,
      "POST",
      "/contrato/alterar-data-ultima-cobranca-importacao",
      FakeReply::empty(200),
      30000,
      "done",
      {},
      kDataBody },
    { "DataUltimaCobrancaRefusedRaisesTheText",
      alterarDataUltimaCobranca,
      "POST",
      "/contrato/alterar-data-ultima-cobranca-importacao",
      FakeReply::text("WARNING:X", 422),
      30000,
      "raises:WARNING:X",
      {},
      kDataBody },
    { "DataUltimaCobrancaRefusedWithoutBody",
      alterarDataUltimaCobranca,
      "POST",
      "/contrato/alterar-data-ultima-cobranca-importacao",
      FakeReply::empty(422),
      30000,
      "raises:" + kProblema,
      {},
      kDataBody },
    { "PlanoVigente",
      planoVigente,
      "GET",
      "/contrato/plano_periodo_contrato/7",
      FakeReply::text("12345678901"),
      600000,
      "12345678901",
      {} },
    { "PlanoVigente304",
      planoVigente,
      "GET",
      "/contrato/plano_periodo_contrato/7",
      FakeReply::empty(304),
      600000,
      "0",
      {} },
    { "PlanoVigenteEmpty",
      planoVigente,
      "GET",
      "/contrato/plano_periodo_contrato/7",
      FakeReply::empty(200),
      600000,
      "0",
      {} },
    { "PlanoVigenteNotANumber",
      planoVigente,
      "GET",
      "/contrato/plano_periodo_contrato/7",
      FakeReply::text("abc"),
      600000,
      "0",
      {} },
    { "PlanoVigenteErrorRaises",
      planoVigente,
      "GET",
      "/contrato/plano_periodo_contrato/7",
      FakeReply::text("ERROR:Falha.", 500),
      600000,
      "raises:ERROR:Falha.",
      {} },
    { "InformacoesObito",
      informacoesObito,
      "GET",
      "/contrato/informacoes-obito/7",
      FakeReply::json(kObito),
      600000,
      "1 rows",
      {} },
    { "InformacoesObitoOtherStatusEvenWithJson",
      informacoesObito,
      "GET",
      "/contrato/informacoes-obito/7",
      FakeReply::json(kObito, 206),
      600000,
      "none",
      {} },
    { "InformacoesObitoNone",
      informacoesObito,
      "GET",
      "/contrato/informacoes-obito/7",
      FakeReply::text("WARNING:Informações não localizadas.", 404),
      600000,
      "none",
      {} },
    { "InformacoesObitoFailedReadRaises",
      informacoesObito,
      "GET",
      "/contrato/informacoes-obito/7",
      FakeReply::text("ERROR:Falha.", 500),
      600000,
      "raises:ERROR:Falha.",
      {} },
    { "InformacoesObitoWithoutListHelper",
      informacoesObito,
      "GET",
      "/contrato/informacoes-obito/7",
      FakeReply::json(R"({"total":0})"),
      600000,
      "none",
      {} },
    { "ServicosDoContrato",
      servicosDoContrato,
      "GET",
      "/contrato/servicos/1234",
      FakeReply::json(kServicos),
      600000,
      "1 rows",
      {} },
    { "ServicosDoContrato304",
      servicosDoContrato,
      "GET",
      "/contrato/servicos/1234",
      FakeReply::empty(304),
      600000,
      "none",
      {} },
    { "ServicosDoContratoNotJson",
      servicosDoContrato,
      "GET",
      "/contrato/servicos/1234",
      FakeReply::text("sem serviços"),
      600000,
      "none",
      {} },
    { "Excluir",
      excluir,
      "DELETE",
      "/contrato",
      FakeReply::empty(204),
      600000,
      "true",
      {},
      R"({"listHelper":[7]})" },
    { "SalvarAgregado",
      salvarAgregado,
      "POST",
      "/contrato/complex",
      FakeReply::json(R"({"id":12345678901,"codigo":101})"),
      600000,
      "12345678901",
      {},
      R"({"isAtualizaValoresContrato":false,)" },
};

// Each test takes its case's name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Contrato,
                         ContratoActionTest,
                         ::testing::ValuesIn(contratoActionCases),
                         [](const auto &info) { return std::string(info.param.name); });

class ContratoServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TContratoService service;
};

// The list and the lookup read rows of TContratoDto with the filter as the GET body.
TEST_F(ContratoServiceTest, ListSendsTheFilterAndReadsContractRows)
{
    // The ids in this reply exceed the 32-bit range (3000000000 is above 2147483647), so reading
    // them back checks that 64-bit fields are parsed without truncation.
    backend.on("GET",
               "/contrato",
               FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":12345678901,)"
                               R"("codigo":101,"titular":"MARIA","idTitular":3000000000,)"
                               R"("isSuspenso":true,"diasParcelasEmAberto":95}]})"));
    TContratoFilterClass filter;
    filter.ApenasContratosAtivos = QStringLiteral("-1#SIM");
    // Asks for page 1 of 20 rows with a search text and the filter; the filter travels in the GET
    // body and the search text as the "search" parameter.
    const auto rows
        = service.findByFilter<TContratoDto>(QStringLiteral("MARIA"), {}, 1, 20, &filter);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    const TContratoDto &row = *rows->front();
    EXPECT_EQ(row.Id, 12345678901);
    EXPECT_EQ(row.Codigo, 101);
    EXPECT_EQ(row.Titular, QStringLiteral("MARIA"));
    EXPECT_EQ(row.IdTitular, 3000000000);
    EXPECT_TRUE(row.IsSuspenso);
    EXPECT_EQ(row.DiasParcelasEmAberto, 95);
    const auto request = backend.last("GET", "/contrato");
    // The filter field has to reach the server under its camel-case JSON name, with its value
    // unchanged.
    EXPECT_NE(request->body.find(R"("apenasContratosAtivos":"-1#SIM")"), std::string::npos);
    EXPECT_EQ(request->param("search"), "MARIA");
    EXPECT_EQ(service.Request().AppliedTimeout(), TContratoService::ContratoTimeOut);
    // The service can also be created from its class name, and it serves the /contrato resource.
    EXPECT_EQ(TBaseService::CreateService(QStringLiteral("TContratoService"))->ResourceName(),
              QStringLiteral("/contrato"));
}

TEST_F(ContratoServiceTest, BadRepliesRaiseTheirTexts)
{
    // Returns the message of the exception the action raises, or an empty text when it raises
    // none.
    const auto failureOf = [&](const std::function<void()> &AAction) {
        try {
            AAction();
        } catch (const Exception &failure) {
            return failure.Message();
        }
        return QString();
    };
    // A list reply that is not JSON is no page.
    backend.on("GET", "/contrato", FakeReply::text("<html>proxy</html>"));
    // Any message passes here; the point is that an unreadable page raises instead of returning an
    // empty list.
    EXPECT_FALSE(failureOf([&] { service.findByFilter<TContratoDto>({}, {}, 1, 20); }).isEmpty());
    // An array where the saved contract is due: sent, but its reply gives no contract back.
    backend.on("POST", "/contrato/complex", FakeReply::json("[1,2]"));
    EXPECT_EQ(failureOf([&] { service.postComplex(TContratoComplexPost()); }),
              QStringLiteral(
                  "WARNING:O registro foi enviado, mas a resposta do servidor não pôde ser lida."));
    // Both failures were raised, so neither of them may also have shown a dialog.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A late or missing reply raises, even in the actions that report a refusal with a message:
// nothing was refused, nothing may read as answered. A late one had been sent, so its outcome is
// unknown; a missing one is the transport failure.
TEST_F(ContratoServiceTest, NoReplyRaisesTheServerUnavailableText)
{
    FakeReply late = FakeReply::empty(200);
    // The reply is held for 1000 ms against a 100 ms time-out, so the post goes out but is not
    // answered in time, and the test expects EPostOutcomeUnknown.
    late.delay = std::chrono::milliseconds(1000);
    backend.on("POST", "/contrato/alterar-motivo-encerramento", late);
    service.ClearRequest();
    service.SetTimeOut(100);
    EXPECT_THROW(service.ExecutePost(QStringLiteral("/contrato/alterar-motivo-encerramento")),
                 EPostOutcomeUnknown);

    // A second connection is set up on a back end that is then destroyed, so the service has
    // nowhere to send, and the transport failure text is expected.
    std::unique_ptr<FakeBackend> gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    TAlterarMotivoEncerramentoContratoDto dto;
    try {
        service.AlterarMotivoEncerramento(dto);
        FAIL() << "no exception";
    } catch (const Exception &failure) {
        EXPECT_TRUE(
            failure.Message().startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.")))
            << failure.Message().toStdString();
    }
    // Both failures are raised only, never shown as dialogs.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
