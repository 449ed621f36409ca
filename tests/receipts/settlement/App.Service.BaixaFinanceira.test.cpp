/*
 * Tests the service that posts a settlement (TBaixaFinanceiraComplexPost) to /baixa-financeira
 * through a fake backend, and the JSON that body streams to. A fixture builds the backend, a
 * connection over it, scripted dialogs and the service. The tests check the request (query flag,
 * content type, key order and nesting), which replies count as success and what text a failure
 * raises. They also check the 300000 ms timeout used only by the settlement, the text raised when
 * no server answers, and that the record classes can be found by name.
 */
#include "App.Service.BaixaFinanceira.h"
#include "Common.Base.ClassInfo.h"
#include "Common.ComplexPost.BaixaFinanceira.h"

#include "RestRequest.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// Returns an empty object when the body is not a JSON object, so later lookups fail as mismatches
// instead of crashing.
QJsonObject parsed(const std::string &ABody)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ABody)).object();
}

// One paid instalment with a plain payment line, one cancelled, one waived and a received
// cheque: what a receipt of the screen sends.
std::unique_ptr<TBaixaFinanceiraComplexPost> receipt()
{
    auto body = std::make_unique<TBaixaFinanceiraComplexPost>();
    body->IdContrato = 77;
    auto movimento = std::make_unique<TMovimentacaoFinanceiraEntity>();
    movimento->IdParcelaTitulo = 10;
    movimento->Valor = 50;
    movimento->ValorJuros = 2;
    body->MovimentacaoFinanceiras->push_back(std::move(movimento));
    auto linha = std::make_unique<TFormaBaixaFinanceiraEntity>();
    linha->IdContaEntrada = 3;
    linha->ListaFormaPagamento = 21;
    linha->Valor = 52;
    body->FormaBaixaFinanceiras->push_back(std::move(linha));
    auto cancelamento = std::make_unique<TCancelamentoParcelaFormaBaixa>();
    // The nested movement and, below, the cheque's parts are used without being created here, so
    // the record's constructor must build them.
    cancelamento->MovimentacaoFinanceira->IdParcelaTitulo = 11;
    body->CancelamentoParcelas->push_back(std::move(cancelamento));
    auto cheque = std::make_unique<TChequeRecebimentoFormaBaixa>();
    cheque->ChequeRecebimento->Numero = 123;
    cheque->FormaBaixaFinanceira->Valor = 8;
    body->ChequeRecebimentos->push_back(std::move(cheque));
    return body;
}

// Member order matters: fake is built over backend, so backend must be declared first.
class BaixaFinanceiraServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TBaixaFinanceiraService service;
};

TEST_F(BaixaFinanceiraServiceTest, PostsTheBodyWithItsPartsWithoutClassName)
{
    // The reply's text is never checked; the test looks only at what was sent.
    backend.on("POST", "/baixa-financeira", FakeReply::text("not read"));
    const auto body = receipt();

    service.baixaFinanceira(*body);

    const auto request = backend.last("POST", "/baixa-financeira");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("is-zunta-app"), "-1");
    EXPECT_EQ(request->header("Content-Type"), "application/json");
    const QJsonObject sent = parsed(request->body);
    // Ten keys: idContrato, the seven lists, removerParcelasApi and nameClass, as the fresh body
    // below shows.
    EXPECT_EQ(sent.keys().size(), 10);
    // QJsonObject sorts its keys, so the order they were sent in can only be checked against the
    // raw text.
    EXPECT_TRUE(QString::fromStdString(request->body)
                    .startsWith(QStringLiteral(R"({"idContrato":77,"movimentacaoFinanceiras":)")));
    EXPECT_EQ(sent.value("removerParcelasApi"), QJsonValue(false));
    EXPECT_EQ(sent.value("nameClass").toString(), QStringLiteral("TBaixaFinanceiraComplexPost"));
    for (const char *empty :
         { "chequePagamentos", "bonificacaoFinanceiras", "renegociacaoParcelas" })
        EXPECT_EQ(sent.value(QLatin1String(empty)).toObject(),
                  QJsonObject({ { "listHelper", QJsonArray() } }))
            << empty;

    const QJsonObject cancelamento
        = sent["cancelamentoParcelas"].toObject()["listHelper"].toArray().at(0).toObject();
    // Alphabetical because QJsonObject::keys() is sorted, not because of the order they were sent
    // in.
    EXPECT_EQ(cancelamento.keys(),
              (QStringList { "idMotivo", "justificativa", "movimentacaoFinanceira" }));
    // The default of -1 makes a missing key fail, so this proves idMotivo is sent as 0.
    EXPECT_EQ(cancelamento["idMotivo"].toInt(-1), 0);
    // The default "x" tells a missing key apart from an empty string that was sent.
    EXPECT_EQ(cancelamento["justificativa"].toString(QStringLiteral("x")), QString());
    EXPECT_EQ(cancelamento["movimentacaoFinanceira"].toObject()["idParcelaTitulo"].toInt(), 11);

    const QJsonObject cheque
        = sent["chequeRecebimentos"].toObject()["listHelper"].toArray().at(0).toObject();
    EXPECT_EQ(cheque.keys(), (QStringList { "chequeRecebimento", "formaBaixaFinanceira" }));
    EXPECT_EQ(cheque["chequeRecebimento"].toObject()["numero"].toInt(), 123);
    EXPECT_EQ(cheque["formaBaixaFinanceira"].toObject()["nameClass"].toString(),
              QStringLiteral("TFormaBaixaFinanceiraEntity"));

    const QJsonObject linha
        = sent["formaBaixaFinanceiras"].toObject()["listHelper"].toArray().at(0).toObject();
    EXPECT_EQ(linha["idContaEntrada"].toInt(), 3);
    EXPECT_EQ(linha["listaFormaPagamento"].toInt(), 21);
    EXPECT_EQ(linha["tokenCartao"].toString(QStringLiteral("x")), QString());
}

TEST_F(BaixaFinanceiraServiceTest, AFreshBodyCarriesEveryListEmptyAndTheApiSwitchOff)
{
    // The exact text fixes both the key order and every default of an empty body.
    EXPECT_EQ(
        TBaixaFinanceiraComplexPost().AsJson(),
        QStringLiteral(
            R"({"idContrato":0,"movimentacaoFinanceiras":{"listHelper":[]},"chequePagamentos":{"listHelper":[]},)"
            R"("formaBaixaFinanceiras":{"listHelper":[]},"chequeRecebimentos":{"listHelper":[]},)"
            R"("bonificacaoFinanceiras":{"listHelper":[]},"cancelamentoParcelas":{"listHelper":[]},)"
            R"("renegociacaoParcelas":{"listHelper":[]},"removerParcelasApi":false,)"
            R"("nameClass":"TBaixaFinanceiraComplexPost"})"));
}

// An empty failure means the call must not raise at all.
struct ReplyCase
{
    const char *name;
    FakeReply reply;
    QString failure;
};

// Lets gtest print the row by its name instead of dumping its bytes.
void PrintTo(const ReplyCase &row, std::ostream *out)
{
    *out << row.name;
}

class BaixaFinanceiraReplyTest : public BaixaFinanceiraServiceTest,
                                 public ::testing::WithParamInterface<ReplyCase>
{
};

// Only 200 settles; anything else is the reply's own message, and the body can be sent again.
TEST_P(BaixaFinanceiraReplyTest, OnlyStatus200Succeeds)
{
    backend.on("POST", "/baixa-financeira", GetParam().reply);
    const auto body = receipt();
    // A snapshot of the body, compared after the call to show that a failed post leaves it ready
    // to send again.
    const QString before = body->AsJson();

    EXPECT_EQ(FailureOf([&] { service.baixaFinanceira(*body); }), GetParam().failure);
    // 300000 ms is five minutes, whatever the reply was.
    EXPECT_EQ(service.Request().AppliedTimeout(), 300000);
    EXPECT_EQ(body->AsJson(), before);
    // The failure is raised to the caller, never shown in a dialog here.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// With status 200 the body is ignored even when it reads like an error. A 201 fails with its own
// text, an empty 204 gets a fixed no-response text, and a 400 JSON reply yields its message field.
const ReplyCase replyCases[] = {
    { "Ok", FakeReply::text("ERROR:not read"), QString() },
    { "OkEmpty", FakeReply::empty(200), QString() },
    { "Created",
      FakeReply::text("WARNING:Baixa registrada em outra rotina.", 201),
      QStringLiteral("WARNING:Baixa registrada em outra rotina.") },
    { "NoContent", FakeReply::empty(204), QStringLiteral("ERROR:Sem resposta do servidor.") },
    { "Refused",
      FakeReply::json(R"({"message":"WARNING:Parcela já baixada."})", 400),
      QStringLiteral("WARNING:Parcela já baixada.") },
};

// Each instance takes the row's name, e.g. Replies/BaixaFinanceiraReplyTest.Refused/4.
INSTANTIATE_TEST_SUITE_P(Replies,
                         BaixaFinanceiraReplyTest,
                         ::testing::ValuesIn(replyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BaixaFinanceiraServiceTest, TheLongTimeOutHoldsForTheSettlementOnly)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    service.baixaFinanceira(TBaixaFinanceiraComplexPost());
    EXPECT_EQ(service.Request().AppliedTimeout(), 300000);

    backend.on("POST", "/baixa-financeira/outra", FakeReply::empty(200));
    // After ClearRequest a plain ExecutePost gets 45000 ms, so the longer timeout comes from
    // baixaFinanceira itself.
    service.ClearRequest();
    service.ExecutePost(QStringLiteral("/baixa-financeira/outra"));
    EXPECT_EQ(service.Request().AppliedTimeout(), 45000);
}

TEST_F(BaixaFinanceiraServiceTest, NoServerRaisesTheUnavailableText)
{
    // The backend behind this connection is destroyed before the call, so no server answers. Only
    // the start of the text is checked because more may follow it.
    auto gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    EXPECT_TRUE(FailureOf([&] {
                    service.baixaFinanceira(TBaixaFinanceiraComplexPost());
                }).startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.")));
}

TEST(BaixaFinanceiraClassesTest, TheFourRecordsAreRegisteredByName)
{
    // The streamed name tells which lookup failed.
    for (const char *name : { "TFormaBaixaFinanceiraEntity",
                              "TMovimentacaoFormaBaixaEntity",
                              "TBonificacaoFinanceiraEntity",
                              "TCancelamentoParcelaEntity",
                              "TBaixaFinanceiraComplexPost" })
        EXPECT_TRUE(TClassRegistry::FindClass(QLatin1String(name))) << name;
}

} // namespace
