/*
 * Checks the occurrence presenter and its service against a fake back end. It covers the dataset
 * columns and their display formats, and the ten-minute timeout applied to every request. It
 * covers the POST built for a manual occurrence and the GET, with its filter body, behind
 * pesquisarOcorrencias. It covers how the returned rows are rendered into one text with
 * separators, and how each failed or empty reply is turned into the raised message. The shared
 * presenter contract suite also runs against this presenter type.
 */
#include "App.Presenter.Ocorrencia.h"

#include "App.Service.Ocorrencia.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Entity.Ocorrencia.h"
#include "Common.FilterClass.Ocorrencia.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/FailureOf.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Runs every test of the shared presenter contract with TOcorrenciaPresenter as the type
// parameter.
INSTANTIATE_TYPED_TEST_SUITE_P(Ocorrencia, PresenterContract, TOcorrenciaPresenter);

const QString NotFound = QStringLiteral("WARNING:Informações não localizadas.");

QJsonObject presenterOcorrenciaJsonOf(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

class OcorrenciaPresenterTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    std::unique_ptr<TOcorrenciaPresenter> presenter
        = TBasePresenter::Create<TOcorrenciaPresenter>();
};

TEST_F(OcorrenciaPresenterTest, TableListsTheOccurrenceColumnsWithTheirFormats)
{
    // Each entry is the field name, type, size and display format. ID_OBJETO is the only id column
    // listed without the ten-zero format.
    EXPECT_EQ(describeColumns(presenter->DataSetInfo()),
              (QStringList { "ID LargeInt 0 0000000000",
                             "ID_REGISTRO AutoInc 0 0000000000",
                             "ID_REGISTRO_FK LargeInt 0 0000000000",
                             "ID_OBJETO LargeInt 0",
                             "ID_OWNER LargeInt 0 0000000000",
                             "STATUS_CODE Integer 0",
                             "DATA_CADASTRO DateTime 0 dd/mm/yyyy hh:nn:ss",
                             "OPERACAO String 100",
                             "NOME_CLASSE String 100",
                             "USUARIO String 200",
                             "DESCRICAO_CLASSE String 200",
                             "BODY_REQUISICAO Memo 0",
                             "CONTENT_RESPOSTA Memo 0",
                             "OCORRENCIA Memo 0",
                             "OCORRENCIA_MANUAL Memo 0",
                             "IS_OCORRENCIA_MANUAL Boolean 0",
                             "IS_NOVO_REGISTRO Boolean 0",
                             "IS_REGISTRO_ALTERADO Boolean 0",
                             "IS_REGISTRO_REMOVIDO Boolean 0" }));
    EXPECT_TRUE(
        presenter->DataSetInfo().FieldByName(QStringLiteral("DATA_CADASTRO"))->ZeroDateAsEmpty());
    EXPECT_NE(presenter->filter(), nullptr);
}

// The timeout is read after each kind of call: a find by id, a POST and a list search. It must be
// 600000 ms, ten minutes, each time.
TEST_F(OcorrenciaPresenterTest, EveryCallOfTheServiceWaitsTenMinutes)
{
    backend.on("GET", "/ocorrencia/3", FakeReply::json(R"({"id":3,"idObjeto":5000000000})"));
    backend.on("POST", "/ocorrencia", FakeReply::json(R"({"id":4})"));
    backend.on("GET", "/ocorrencia", FakeReply::json(R"({"listHelper":[]})"));
    TBaseService &service = *presenter->Service();
    EXPECT_EQ(service.ResourceName(), QStringLiteral("/ocorrencia"));

    EXPECT_EQ(service.findById<TOcorrenciaEntity>(3)->IdObjeto, 5000000000);
    EXPECT_EQ(service.Request().AppliedTimeout(), 600000);
    presenter->gravarOcorrenciaManual(1, QStringLiteral("x"), QStringLiteral("TPessoaEntity"));
    EXPECT_EQ(service.Request().AppliedTimeout(), 600000);
    presenter->pesquisarOcorrencias(1, QStringLiteral("TPessoaEntity"));
    EXPECT_EQ(service.Request().AppliedTimeout(), 600000);

    // A service created by its class name must start with the same timeout once its request is
    // cleared. The entity class must also be registered by name.
    auto byName = TBaseService::CreateService(QStringLiteral("TOcorrenciaService"));
    ASSERT_NE(byName, nullptr);
    byName->ClearRequest();
    EXPECT_EQ(byName->Request().Timeout(), 600000);
    EXPECT_NE(TClassRegistry::FindClass(QStringLiteral("TOcorrenciaEntity")), nullptr);
}

TEST_F(OcorrenciaPresenterTest, ManualOccurrenceIsPostedAsAPostWithStatus200)
{
    // The id has more than 32 bits, so the check below proves that it travels whole in the JSON
    // body.
    backend.on("POST", "/ocorrencia", FakeReply::json(R"({"id":88,"idObjeto":5000000001})"));
    presenter->gravarOcorrenciaManual(5000000001,
                                      QStringLiteral("Cliente pediu a exclusão.\r\nSegunda linha"),
                                      QStringLiteral("TContratoComplexPost"));

    const QJsonObject body = presenterOcorrenciaJsonOf(backend.last("POST", "/ocorrencia")->body);
    EXPECT_EQ(body.value("idObjeto").toInteger(), 5000000001);
    EXPECT_EQ(body.value("nomeClasse").toString(), QStringLiteral("TContratoComplexPost"));
    // A manual occurrence is recorded as a POST with status 200. The text goes in ocorrenciaManual
    // with its CRLF intact, and bodyRequisicao stays empty.
    EXPECT_EQ(body.value("operacao").toString(), QStringLiteral("POST"));
    EXPECT_EQ(body.value("statusCode").toInt(), 200);
    EXPECT_EQ(body.value("isOcorrenciaManual").toBool(false), true);
    EXPECT_EQ(body.value("ocorrenciaManual").toString(),
              QStringLiteral("Cliente pediu a exclusão.\r\nSegunda linha"));
    EXPECT_EQ(body.value("bodyRequisicao").toString(), QString());
    EXPECT_EQ(body.value("nameClass").toString(), QStringLiteral("TOcorrenciaEntity"));
}

TEST_F(OcorrenciaPresenterTest, RefusedManualOccurrenceRaisesTheReply)
{
    // A 400 reply with a plain-text body must surface as exactly that text, with no prefix or
    // wrapping.
    backend.on("POST", "/ocorrencia", FakeReply::text("ERROR:Objeto inexistente.", 400));
    EXPECT_EQ(FailureOf([&] {
                  presenter->gravarOcorrenciaManual(1, QStringLiteral("x"), QStringLiteral("T"));
              }),
              QStringLiteral("ERROR:Objeto inexistente."));
}

TEST_F(OcorrenciaPresenterTest, OccurrencesOfARecordAreAskedByIdAndClassAndRenderedAsOneText)
{
    backend.on(
        "GET",
        "/ocorrencia",
        FakeReply::json(R"({"total":3,"pages":1,"listHelper":[)"
                        R"({"id":1,"dataCadastro":"2024-03-15T09:05:07.000Z","usuario":"ANA",)"
                        R"("ocorrencia":"Registro criado","ocorrenciaManual":"nunca mostrado"},)"
                        R"({"id":2,"dataCadastro":"2024-03-16T18:30:00.000Z","usuario":"BIA",)"
                        R"("ocorrencia":"Motivo: pedido\r\ndo cliente","isOcorrenciaManual":true},)"
                        R"({"id":3,"dataCadastro":"2024-12-01T00:00:59.000Z","usuario":"CAIO",)"
                        R"("ocorrencia":"Removido"}]})"));

    // The two arguments become the filter: each is repeated on both sides of '#' in idObjeto and
    // idNomeClasse, as checked below.
    const QString text = presenter->pesquisarOcorrencias(42, QStringLiteral("TPessoaEntity"));

    const RecordedRequest get = *backend.last("GET", "/ocorrencia");
    EXPECT_EQ(get.param("page"), "1");
    EXPECT_EQ(get.param("limit"), "100");
    EXPECT_FALSE(get.hasParam("search"));
    EXPECT_FALSE(get.hasParam("fix-filter"));
    const QJsonObject filter = presenterOcorrenciaJsonOf(get.body);
    EXPECT_EQ(filter.value("idObjeto").toString(), QStringLiteral("42#42"));
    EXPECT_EQ(filter.value("idNomeClasse").toString(),
              QStringLiteral("TPessoaEntity#TPessoaEntity"));

    // Blocks are joined by CRLF, 52 dashes and CRLF. Each block shows the ocorrencia field, never
    // ocorrenciaManual, and "Manual?" follows isOcorrenciaManual, reading Não when the flag is
    // absent.
    const QString dashes(52, u'-');
    EXPECT_EQ(text,
              QStringLiteral("Data e horário da ocorrência: 15/03/2024 09:05:07\r\n"
                             "Usuário: ANA\r\n"
                             "Manual? Não\r\n"
                             "********OCORRÊNCIA********\r\n"
                             "Registro criado\r\n")
                  + dashes
                  + QStringLiteral("\r\n"
                                   "Data e horário da ocorrência: 16/03/2024 18:30:00\r\n"
                                   "Usuário: BIA\r\n"
                                   "Manual? Sim\r\n"
                                   "********OCORRÊNCIA********\r\n"
                                   "Motivo: pedido\r\ndo cliente\r\n")
                  + dashes
                  + QStringLiteral("\r\n"
                                   "Data e horário da ocorrência: 01/12/2024 00:00:59\r\n"
                                   "Usuário: CAIO\r\n"
                                   "Manual? Não\r\n"
                                   "********OCORRÊNCIA********\r\n"
                                   "Removido"));
    // Three blocks give exactly two separators, and the last block has no trailing CRLF.
    EXPECT_EQ(text.count(QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n")), 2);
}

TEST_F(OcorrenciaPresenterTest, OneOccurrenceHasNoSeparatorAndAnEmptyListGivesAnEmptyText)
{
    backend.on("GET",
               "/ocorrencia",
               FakeReply::json(R"({"listHelper":[{"id":1,"usuario":"ANA","ocorrencia":"Um"}]})"));
    // A single row gives one block with no dashes, ending with the header and its text. The row
    // has no date, so only the ending is compared.
    const QString one = presenter->pesquisarOcorrencias(1, QStringLiteral("T"));
    EXPECT_FALSE(one.contains(u'-')) << one.toStdString();
    EXPECT_TRUE(one.endsWith(QStringLiteral("********OCORRÊNCIA********\r\nUm")));

    backend.on("GET", "/ocorrencia", FakeReply::json(R"({"total":0,"listHelper":[]})"));
    // An empty listHelper yields an empty text, not the not-found warning that a 304 raises.
    EXPECT_EQ(presenter->pesquisarOcorrencias(1, QStringLiteral("T")), QString());
}

// One failing reply, given by status and body, and the exact message the search must raise.
struct SearchFailureCase
{
    const char *name;
    int status;
    const char *body;
    const char *message; // what the search raises
};

void PrintTo(const SearchFailureCase &row, std::ostream *os)
{
    *os << row.name;
}

class OcorrenciaSearchFailureTest : public OcorrenciaPresenterTest,
                                    public ::testing::WithParamInterface<SearchFailureCase>
{
};

// No list is nothing to show; a read that fails is told in its own words, never as nothing found.
TEST_P(OcorrenciaSearchFailureTest, NoListIsNotFoundAndAFailureIsToldAsItself)
{
    const SearchFailureCase &row = GetParam();
    backend.on("GET", "/ocorrencia", FakeReply::json(row.body, row.status));
    EXPECT_EQ(FailureOf([&] { presenter->pesquisarOcorrencias(1, QStringLiteral("T")); }),
              QString::fromUtf8(row.message));
}

// Traced: 304 with no body raises the not-found warning; a 500 text body and a 403 JSON message
// are raised as they are. A non-JSON 200 names its status, a reply without listHelper fails the
// structure check, and an object where a date belongs fails conversion with the member's name.
const SearchFailureCase searchFailureCases[] = {
    { "NotModified", 304, "", "WARNING:Informações não localizadas." },
    { "ErrorStatus", 500, "ERROR:Falha interna.", "ERROR:Falha interna." },
    { "Forbidden", 403, R"({"message":"WARNING:Acesso negado."})", "WARNING:Acesso negado." },
    { "ReplyNotJson",
      200,
      "<html>proxy</html>",
      "ERROR:Resposta inválida do servidor (status 200)." },
    { "NoListHelper", 200, R"({"total":0})", "ERROR:Estrutura do JSON não obedece os requisitos." },
    { "WrongMemberType",
      200,
      R"({"listHelper":[{"dataCadastro":{"x":1}}]})",
      "'{object}' is not a valid value for dataCadastro (TDateTime)" },
};

INSTANTIATE_TEST_SUITE_P(Replies,
                         OcorrenciaSearchFailureTest,
                         ::testing::ValuesIn(searchFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The backend lives in a unique_ptr so that it can be destroyed while the connection object still
// holds it.
TEST(OcorrenciaSearchTransportTest, UnreachableServerIsToldAsUnavailable)
{
    auto backend = std::make_unique<FakeBackend>();
    FakeConnection fake(*backend);
    auto presenter = TBasePresenter::Create<TOcorrenciaPresenter>();
    // A token first, so that the search itself is what meets the closed port.
    TServiceConnection::GetInstance().ForceNewTokenAuthentication();
    // With the backend gone, the search meets a closed port. The raised text starts with the
    // unavailable-server message followed by "IDU:".
    backend.reset();
    EXPECT_TRUE(FailureOf([&] {
                    presenter->pesquisarOcorrencias(1, QStringLiteral("T"));
                }).startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.IDU:")));
}

TEST_F(OcorrenciaPresenterTest, ListRowsLandInTheTableWithTheirBigIdsAndTheFilterAsBody)
{
    backend.on(
        "GET",
        "/ocorrencia",
        FakeReply::json(
            R"({"total":1,"pages":1,"listHelper":[{"id":9,"idObjeto":5000000000,)"
            R"("idOwner":3000000000,"statusCode":204,"dataCadastro":"2024-03-15T09:05:07.000Z",)"
            R"("operacao":"DELETE","nomeClasse":"TPessoaEntity","usuario":"ANA",)"
            R"("descricaoClasse":"Pessoas","ocorrencia":"Removido","isRegistroRemovido":true}]})"));
    // The delete-only flag is set on the filter class directly, without a form, and must reach the
    // GET body unchanged.
    static_cast<TOcorrenciaFilterClass *>(presenter->FilterClass())->SomenteDelete
        = QStringLiteral("-1#SIM");
    presenter->Paginate = { 0, 0, 0, 1, 100 };
    presenter->findByFilterToDataSet();

    EXPECT_EQ(presenterOcorrenciaJsonOf(backend.last("GET", "/ocorrencia")->body)
                  .value("somenteDelete")
                  .toString(),
              QStringLiteral("-1#SIM"));
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    // Ids past 32 bits must land whole in the LargeInt columns. ID_OWNER's display format still
    // shows all ten digits.
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_OBJETO"))->AsLargeInt(), 5000000000);
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_OWNER"))->AsLargeInt(), 3000000000);
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_OWNER"))->DisplayText(),
              QStringLiteral("3000000000"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("STATUS_CODE"))->AsLargeInt(), 204);
    EXPECT_EQ(table.FieldByName(QStringLiteral("DATA_CADASTRO"))->DisplayText(),
              QStringLiteral("15/03/2024 09:05:07"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("DESCRICAO_CLASSE"))->AsString(),
              QStringLiteral("Pessoas"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("OCORRENCIA"))->AsString(),
              QStringLiteral("Removido"));
    EXPECT_TRUE(table.FieldByName(QStringLiteral("IS_REGISTRO_REMOVIDO"))->AsBoolean());
    // A flag missing from the reply row reads as false in its Boolean column.
    EXPECT_FALSE(table.FieldByName(QStringLiteral("IS_NOVO_REGISTRO"))->AsBoolean());
}

struct ReasonCase
{
    const char *name;
    const char *text;
    bool accepted;
};

void PrintTo(const ReasonCase &row, std::ostream *os)
{
    *os << row.name;
}

class ManualReasonTest : public ::testing::TestWithParam<ReasonCase>
{
};

TEST_P(ManualReasonTest, AReasonMustSaySomething)
{
    const ReasonCase &row = GetParam();
    // FailureOf yields an empty string when validation raises nothing, so accepted texts compare
    // against an empty QString.
    const QString message = FailureOf(
        [&] { TOcorrenciaPresenter::validarOcorrenciaManual(QString::fromUtf8(row.text)); });
    if (row.accepted)
        EXPECT_EQ(message, QString());
    else
        EXPECT_EQ(message,
                  QStringLiteral("WARNING:É necessário preencher o campo ocorrência manual para "
                                 "prosseguir."));
}

// Traced: empty text, blanks, blank lines, and tabs mixed with blank lines are all refused. Any
// visible character is accepted, even when surrounded by blanks.
const ReasonCase reasonCases[] = {
    { "Empty", "", false },
    { "Blanks", "    ", false },
    { "EmptyLines", "\r\n\r\n", false },
    { "TabsAndBlankLines", " \t\r\n \r\n", false },
    { "Text", "Cliente desistiu", true },
    { "TextAmongBlanks", "\r\n  ok  \r\n", true },
};

INSTANTIATE_TEST_SUITE_P(Texts,
                         ManualReasonTest,
                         ::testing::ValuesIn(reasonCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
