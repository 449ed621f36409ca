/*
 * Tests the contract presenter and the price simulator service against a scripted fake backend.
 * Each fixture builds a FakeBackend, a FakeConnection bound to it and scripted dialogs before the
 * object under test. Replies are registered per method and path with backend.on, and the requests
 * that arrive are read back with count and last. The tests cover several behaviours: the search
 * guard for short texts, the params and body of the list request, reading every page for portfolio
 * order within a page bound, clearing pending lists, death information, the contract total priced
 * from the running plan, and refusals from the simulator service.
 */
#include "App.Presenter.Contrato.h"

#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Service.SimuladorCalculo.h"
#include "Common.Dto.SimuladorCalculo.h"
#include "Common.FilterClass.SimuladorCalculo.h"

#include "DateTime.h"
#include "MemTable.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Runs the shared typed presenter contract suite against TContratoPresenter as well.
INSTANTIATE_TYPED_TEST_SUITE_P(Contrato, PresenterContract, TContratoPresenter);

namespace {

// The exact refusal text, WARNING prefix included, that pesquisar returns whenever the guard
// refuses a search.
const QString kContratoGuarda
    = QStringLiteral("WARNING:Para realizar a pesquisa é necessário 3 letras no mínimo.");

// An unparsable body or one that is not a JSON object yields an empty QJsonObject, so the field
// checks fail instead of crashing.
QJsonObject contratoJsonOf(const std::string &ABody)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ABody)).object();
}

class ContratoPresenterTest : public ::testing::Test
{
protected:
    // The default list reply has zero total and zero pages, so any accepted search succeeds with
    // no rows; Page 1 and Limit 100 are the params the search test expects to see.
    void SetUp() override
    {
        backend.on("GET", "/contrato", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
        presenter->Paginate.Page = 1;
        presenter->Paginate.Limit = 100;
    }

    // The list load as the row list runs it; the refusal's text, or empty when it ran.
    QString pesquisar(const QString &ATexto)
    {
        presenter->TextSearch = ATexto;
        // Any Exception, whether a refusal or a failed request, comes back as its message text, so
        // callers compare one string and an empty one means the load ran without throwing.
        try {
            presenter->findByFilterToDataSet();
        } catch (const Exception &failure) {
            return failure.Message();
        }
        return QString();
    }

    // Members initialise in declaration order, so the connection already wraps the backend when
    // the presenter is created last.
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // Created through TBasePresenter::Create; each test gets a fresh presenter with the Page and
    // Limit that SetUp sets.
    std::unique_ptr<TContratoPresenter> presenter = TBasePresenter::Create<TContratoPresenter>();
};

// One row of the guard table: prepare may be empty, and accepted means both no refusal text and
// exactly one GET to /contrato.
struct ContratoGuardaCase
{
    const char *name;
    const char *search;
    std::function<void(TContratoPresenter &)> prepare;
    bool accepted;
};

// Prints only the row name, so gtest failure messages name the case instead of dumping the
// struct's bytes.
void PrintTo(const ContratoGuardaCase &ARow, std::ostream *AOut)
{
    *AOut << ARow.name;
}

class ContratoGuardaTest : public ContratoPresenterTest,
                           public ::testing::WithParamInterface<ContratoGuardaCase>
{
};

TEST_P(ContratoGuardaTest, RefusesShortTextsWithoutCriteriaBeforeAnyRequest)
{
    const ContratoGuardaCase &row = GetParam();
    // Criteria are set before the search so the guard sees them when it decides.
    if (row.prepare)
        row.prepare(*presenter);

    const QString refusal = pesquisar(QString::fromUtf8(row.search));

    EXPECT_EQ(refusal, row.accepted ? QString() : kContratoGuarda);
    // A refused search must send no request at all, which shows the guard runs before the backend
    // is reached; an accepted one sends exactly one.
    EXPECT_EQ(backend.count("GET", "/contrato"), row.accepted ? 1U : 0U);
}

// Two letters alone are refused, two digits or three letters pass; a portfolio or seller criterion
// lets "ab" through, but active-only or members-only does not; portfolio order accepts even empty
// text.
const ContratoGuardaCase contratoGuardaCases[] = {
    { "TwoLettersAlone", "ab", {}, false },
    { "EmptyAlone", "", {}, false },
    { "TwoDigitsAreANumber", "12", {}, true },
    { "ThreeLetters", "abc", {}, true },
    { "TwoLettersWithPortfolio",
      "ab",
      [](TContratoPresenter &p) { p.filter()->IdCarteira = QStringLiteral("4#CENTRO"); },
      true },
    { "TwoLettersWithSellerOnly",
      "ab",
      [](TContratoPresenter &p) { p.filter()->IdVendedor = QStringLiteral("2#ANA"); },
      true },
    { "TwoLettersWithOnlyActiveContracts",
      "ab",
      [](TContratoPresenter &p) { p.SetFiltrarApenasAtivo(true); },
      false },
    { "TwoLettersSearchingMembersOnly",
      "ab",
      [](TContratoPresenter &p) { p.filter()->PesquisarPorDependentes = QStringLiteral("-1#SIM"); },
      false },
    { "EmptyInCollectionOrder",
      "",
      [](TContratoPresenter &p) { p.OrdenacaoCarteira = true; },
      true },
};
// Each instance is named after the row's name field, so names must stay unique and be valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Contrato,
                         ContratoGuardaTest,
                         ::testing::ValuesIn(contratoGuardaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ContratoPresenterTest, SearchSendsTheTextAndTheFilterBodyWithTheLongTimeOut)
{
    presenter->SetFiltrarApenasAtivo(true);
    // ASSERT stops the test if the search was refused, since every later check reads the request
    // it should have sent.
    ASSERT_EQ(pesquisar(QStringLiteral("abc")), QString());

    const auto request = backend.last("GET", "/contrato");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(request->param("search"), "abc");
    const QJsonObject body = contratoJsonOf(request->body);
    // SetFiltrarApenasAtivo(true) reaches the body as the text "-1#SIM", while an untouched
    // portfolio stays empty.
    EXPECT_EQ(body.value("apenasContratosAtivos").toString(), QStringLiteral("-1#SIM"));
    EXPECT_EQ(body.value("idCarteira").toString(), QString());
    // The list search applies the contract service's own timeout instead of the base default.
    EXPECT_EQ(presenter->service().Request().AppliedTimeout(), TContratoService::ContratoTimeOut);
}

TEST_F(ContratoPresenterTest, OnlyTrueRestrictsToActiveContracts)
{
    // False leaves the field empty rather than storing a negative value.
    presenter->SetFiltrarApenasAtivo(false);
    EXPECT_EQ(presenter->filter()->ApenasContratosAtivos, QString());
    // Without a filter object the restriction creates one.
    presenter->SetFilterClass(nullptr);
    // With the filter object removed, setting true must create a new one holding "-1#SIM".
    presenter->SetFiltrarApenasAtivo(true);
    ASSERT_NE(presenter->filter(), nullptr);
    EXPECT_EQ(presenter->filter()->ApenasContratosAtivos, QStringLiteral("-1#SIM"));
}

TEST_F(ContratoPresenterTest, PortfolioOrderReadsEveryPageAndStoresEveryRowsOrder)
{
    // The order view knows the presenter only through its interface.
    auto *ordem = dynamic_cast<IOrdemContratoCarteiraContratoPresenter *>(presenter.get());
    // The interface is reached by dynamic_cast, so ASSERT guards against a presenter that no
    // longer implements it.
    ASSERT_NE(ordem, nullptr);
    // Two pages of one contract each: the order covers both, whatever page the list was on.
    backend.on("GET", "/contrato", [](const RecordedRequest &request) {
        return request.param("page") == "2"
            ? FakeReply::json(R"({"total":2,"pages":2,"listHelper":[{"id":6,"ordemCobranca":1}]})")
            : FakeReply::json(R"({"total":2,"pages":2,"listHelper":[{"id":5,"ordemCobranca":2}]})");
    });
    // Limit 1 makes two pages. Starting at Page 2 still yields 2 requests and 2 rows, because the
    // order read covers every page.
    presenter->Paginate.Limit = 1;
    presenter->Paginate.Page = 2;
    ordem->SetOrdenacaoCarteira(true);
    EXPECT_EQ(pesquisar(QStringLiteral("A")), QString());
    EXPECT_EQ(backend.count("GET", "/contrato"), 2U);
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 2);
    // The first row's ORDEM_COBRANCA is edited to 3, so the posted body must carry the edited
    // value, not the one read.
    table.First();
    table.Edit();
    table.FieldByName(QStringLiteral("ORDEM_COBRANCA"))->SetAsInteger(3);
    table.Post();

    backend.on("POST", "/contrato/atualizar-ordem-cobranca", FakeReply::empty(200));
    // The POST replies 200 with an empty body; success is expected to return true and show exactly
    // one kSuccess message.
    EXPECT_TRUE(ordem->AtualizarOrdemContratos(table));
    const auto post = backend.last("POST", "/contrato/atualizar-ordem-cobranca");
    ASSERT_TRUE(post);
    EXPECT_NE(post->body.find(R"("id":5)"), std::string::npos) << post->body;
    EXPECT_NE(post->body.find(R"("ordemCobranca":3)"), std::string::npos) << post->body;
    EXPECT_NE(post->body.find(R"("id":6)"), std::string::npos) << post->body;
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
}

// A reply that announces more pages than it has: the read ends at the first empty page; one
// whose pages never end stops at the bound of pages with its error, where it sent a request for
// every page announced (two billion here).
TEST_F(ContratoPresenterTest, PortfolioOrderEndsAtAnEmptyPageAndNeverPassesTheBoundOfPages)
{
    auto *ordem = dynamic_cast<IOrdemContratoCarteiraContratoPresenter *>(presenter.get());
    ASSERT_NE(ordem, nullptr);
    // A 304 past a few pages more than the read may take ends a read that went on regardless.
    const auto pageOf = [](const RecordedRequest &ARequest, bool AEndsAtThree) {
        // A request without a page param counts as page 1.
        const std::string page = ARequest.param("page").value_or("1");
        if (std::stoi(page) > TBaseService::MaxPagesRead + 5)
            return FakeReply::empty(304);
        const std::string rows
            = AEndsAtThree && page == "3" ? "" : R"({"id":)" + page + R"(,"ordemCobranca":1})";
        return FakeReply::json(R"({"total":2147483647,"pages":2147483647,"listHelper":[)" + rows
                               + "]}");
    };
    backend.on("GET", "/contrato", [pageOf](const RecordedRequest &ARequest) {
        return pageOf(ARequest, true);
    });
    presenter->Paginate.Limit = 1;
    ordem->SetOrdenacaoCarteira(true);
    EXPECT_EQ(pesquisar(QStringLiteral("A")), QString());
    EXPECT_EQ(backend.count("GET", "/contrato"), 3U);
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 2);

    // The second handler never returns an empty page, so only the bound of pages can stop the
    // read.
    backend.on("GET", "/contrato", [pageOf](const RecordedRequest &ARequest) {
        return pageOf(ARequest, false);
    });
    // Cleared so the count below covers only the second search.
    backend.clearRequests();
    EXPECT_EQ(pesquisar(QStringLiteral("A")),
              QStringLiteral("ERROR:A lista do servidor passa de %1 páginas.")
                  .arg(TBaseService::MaxPagesRead));
    // Exactly MaxPagesRead requests are sent before the error, never the announced page count.
    EXPECT_EQ(backend.count("GET", "/contrato"), std::size_t(TBaseService::MaxPagesRead));
}

TEST_F(ContratoPresenterTest, ClearingForgetsRemovedChildrenPasswordResetsAndTheOccurrence)
{
    // Puts "41" in every removal list, then adds a password reset id and an occurrence text, so
    // Clear(true, false) must empty each of them.
    for (QStringList *list : { &presenter->ListRemoveEndereco,
                               &presenter->ListRemoveContato,
                               &presenter->ListRemovePessoaIntegracaoApi,
                               &presenter->ListRemoveDependenteContrato,
                               &presenter->ListRemoveServicoContrato,
                               &presenter->ListRemovePeriodoContrato,
                               &presenter->ListRemovePlanoPeriodoContrato,
                               &presenter->ListRemoveServicoDependente,
                               &presenter->ListRemoveBeneficiarioDependenteContrato,
                               &presenter->ListRemoveAssinaturaContratoIntegracao,
                               &presenter->ListRemovePlanoDependenteContrato })
        *list << QStringLiteral("41");
    presenter->ListResetarSenhasWebContatos.push_back(9);
    presenter->OcorrenciaManual = QStringLiteral("PLANO CANCELADO A PEDIDO\r\n");

    presenter->Clear(true, false);

    for (const QStringList *list : { &presenter->ListRemoveEndereco,
                                     &presenter->ListRemoveContato,
                                     &presenter->ListRemovePessoaIntegracaoApi,
                                     &presenter->ListRemoveDependenteContrato,
                                     &presenter->ListRemoveServicoContrato,
                                     &presenter->ListRemovePeriodoContrato,
                                     &presenter->ListRemovePlanoPeriodoContrato,
                                     &presenter->ListRemoveServicoDependente,
                                     &presenter->ListRemoveBeneficiarioDependenteContrato,
                                     &presenter->ListRemoveAssinaturaContratoIntegracao,
                                     &presenter->ListRemovePlanoDependenteContrato })
        EXPECT_TRUE(list->isEmpty());
    EXPECT_TRUE(presenter->ListResetarSenhasWebContatos.empty());
    EXPECT_EQ(presenter->OcorrenciaManual, QString());
}

TEST_F(ContratoPresenterTest, DeathInformationIsOneLinePerDeceasedInTheReplyOrder)
{
    // The first id, 5000000001, exceeds 32-bit range, so the text must show it whole; lines are
    // joined by CRLF with none after the last.
    backend.on(
        "GET",
        "/contrato/informacoes-obito/7",
        FakeReply::json(
            R"({"listHelper":[{"pessoaFalecido":"JOSÉ DA SILVA","idOrdemServico":5000000001,"parentesco":"PAI"},)"
            R"({"pessoaFalecido":"MARIA","idOrdemServico":12,"parentesco":"MÃE"}]})"));

    EXPECT_EQ(presenter->findInformacoesObito(7),
              QStringLiteral("JOSÉ DA SILVA - PAI: está como falecido na ordem de serviço em "
                             "aberto: 5000000001\r\n"
                             "MARIA - MÃE: está como falecido na ordem de serviço em aberto: 12"));
}

// No deceased member is the empty text; a read that failed raises its message, never taken for a
// contract without deceased members.
TEST_F(ContratoPresenterTest, DeathInformationIsEmptyOnlyForNoneAndAFailedReadRaises)
{
    // An empty list, a 304 and a 404 carrying a warning all count as no deceased member and give
    // empty text.
    for (const FakeReply &nenhuma :
         { FakeReply::json(R"({"listHelper":[]})"),
           FakeReply::empty(304),
           FakeReply::text("WARNING:Informações não localizadas.", 404) }) {
        backend.on("GET", "/contrato/informacoes-obito/7", nenhuma);
        EXPECT_EQ(presenter->findInformacoesObito(7), QString()) << nenhuma.status;
    }
    // A 500 must throw with the server's own text rather than return empty.
    backend.on("GET",
               "/contrato/informacoes-obito/7",
               FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    try {
        presenter->findInformacoesObito(7);
        ADD_FAILURE() << "a failed read taken for no deceased member";
    } catch (const Exception &falha) {
        EXPECT_EQ(falha.Message(), QStringLiteral("ERROR:Falha ao consultar o banco."));
    }

    std::unique_ptr<FakeBackend> gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    // A connection whose backend has been destroyed is expected to raise the HTTP client exception
    // itself.
    EXPECT_THROW(presenter->findInformacoesObito(7), ENetHTTPClientException);
    // None of these reads shows a dialog; reporting is left to the caller.
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

// The plans of a period as the plan sub-form keeps them: one ended yesterday, one open, one
// ending later, shown through a filter of the window's own.
class ContratoTotalTest : public ContratoPresenterTest
{
protected:
    // Plans carry ID, ID_PLANO and DATA_FINAL and are attached as the plan child dataset;
    // IdRegistro is above 32-bit range so the body must carry it whole.
    void SetUp() override
    {
        ContratoPresenterTest::SetUp();
        planos.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
        planos.AddField(QStringLiteral("ID_PLANO"), TFieldType::LargeInt);
        planos.AddField(QStringLiteral("DATA_FINAL"), TFieldType::DateTime);
        planos.CreateDataSet();
        presenter->SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planos);
        presenter->IdRegistro = 5000000001;
    }

    void plano(std::int64_t AId, std::int64_t AIdPlano, TDateTime ADataFinal)
    {
        // Appends and posts one plan row; an empty TDateTime stands for a plan with no end.
        planos.Append();
        planos.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        planos.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(AIdPlano);
        planos.FieldByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(ADataFinal);
        planos.Post();
    }

    QJsonObject simulacao() const
    {
        // Returns an empty object when no price request was sent, so idPlano then reads as 0.
        const auto request = backend.last("GET", "/simulador-calculo");
        return request ? contratoJsonOf(request->body) : QJsonObject();
    }

    TMemTable planos { QStringLiteral("plano_periodo_contrato") };
};

TEST_F(ContratoTotalTest, PricesTheRunningPlanAndAddsTheFourParts)
{
    backend.on("GET",
               "/simulador-calculo",
               FakeReply::json(R"({"valorPlano":100,"valorDependentesAdicionais":20,)"
                               R"("valorServicosAdicionaisContrato":5.5,)"
                               R"("valorServicosAdicionaisDependentesContrato":4.5})"));
    // Plan 1 ended yesterday, plan 2 has no end date, and plan 3 ends in 30 days but is hidden by
    // the filter ID < 3.
    plano(1, 5, TDateTime(Date().Value() - 1));
    plano(2, 7, TDateTime());
    plano(3, 9, TDateTime(Date().Value() + 30));
    planos.SetFilter(QStringLiteral("ID < 3"));
    planos.SetFiltered(true);

    // Four parts add up as 100 + 20 + 5.5 + 4.5 = 130.
    EXPECT_DOUBLE_EQ(presenter->TotalizarValorContrato(), 130.0);

    const QJsonObject body = simulacao();
    // The plan priced is 7, the plan of the open row 2.
    EXPECT_EQ(body.value("idPlano").toInteger(), 7);
    EXPECT_EQ(body.value("idContrato").toInteger(), 5000000001);
    // The window's table shows what it showed before.
    EXPECT_EQ(planos.Filter(), QStringLiteral("ID < 3"));
    EXPECT_TRUE(planos.Filtered());
    EXPECT_EQ(planos.RecordCount(), 2);
}

TEST_F(ContratoTotalTest, AContractWhosePlansAllEndedIsPricedWithoutPlan)
{
    backend.on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":0})"));
    plano(1, 5, TDateTime(Date().Value() - 1));
    plano(2, 6, TDateTime(Date().Value() - 200));

    presenter->TotalizarValorContrato();

    // When every plan has ended the request carries idPlano 0, and the table is left unfiltered
    // with both rows.
    EXPECT_EQ(simulacao().value("idPlano").toInteger(), 0);
    EXPECT_FALSE(planos.Filtered());
    EXPECT_EQ(planos.RecordCount(), 2);
}

TEST_F(ContratoTotalTest, APlanEndingTodayStillPricesTheContract)
{
    backend.on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":50})"));
    plano(1, 5, TDateTime(Date().Value() - 1));
    // A plan ending today still counts as running, so its plan 8 is priced.
    plano(2, 8, Date());

    EXPECT_DOUBLE_EQ(presenter->TotalizarValorContrato(), 50.0);

    EXPECT_EQ(simulacao().value("idPlano").toInteger(), 8);
}

// A refused price is no price of 0: it raises its message, for the window to tell.
TEST_F(ContratoTotalTest, ARefusedPriceRaisesItsMessage)
{
    plano(2, 7, TDateTime());
    // A refusal carrying JSON is no price with a success look.
    backend.on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":80})", 400));
    EXPECT_ANY_THROW(presenter->TotalizarValorContrato());
    backend.on(
        "GET", "/simulador-calculo", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    // A 500 with text must raise exactly that text.
    try {
        presenter->TotalizarValorContrato();
        ADD_FAILURE() << "a refused price taken for 0";
    } catch (const Exception &falha) {
        EXPECT_EQ(falha.Message(), QStringLiteral("ERROR:Falha ao consultar o banco."));
    }
    // No dialog appears; the window is left to show the message.
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST_F(ContratoTotalTest, AClosedPlansTableFailsWithItsFilterPutBack)
{
    // The filter is set and the table closed, so pricing fails; the filter must come back
    // unchanged and no request may be sent.
    planos.SetFilter(QStringLiteral("ID < 3"));
    planos.Close();
    EXPECT_ANY_THROW(presenter->TotalizarValorContrato());
    EXPECT_EQ(planos.Filter(), QStringLiteral("ID < 3"));
    EXPECT_EQ(backend.count("GET", "/simulador-calculo"), 0U);
}

TEST_F(ContratoPresenterTest, LastPlanIsTheFirstPlanOfTheContractsFirstPeriod)
{
    TMemTable periodos(QStringLiteral("periodo_contrato"));
    periodos.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
    periodos.AddField(QStringLiteral("ID_CONTRATO"), TFieldType::LargeInt);
    periodos.CreateDataSet();
    TMemTable planos(QStringLiteral("plano_periodo_contrato"));
    planos.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
    planos.AddField(QStringLiteral("ID_PERIODO_CONTRATO"), TFieldType::LargeInt);
    planos.CreateDataSet();
    const auto linha
        = [](TMemTable &ATable, const char *AColumn, std::int64_t AId, std::int64_t AFk) {
              ATable.Append();
              ATable.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
              ATable.FieldByName(QLatin1String(AColumn))->SetAsLargeInt(AFk);
              ATable.Post();
          };
    // Contract 7 owns periods 31 and 32, and contract 8 owns period 30. Period 31 holds plans
    // 5000000041 then 42, so contract 7's first plan is 5000000041.
    linha(periodos, "ID_CONTRATO", 30, 8);
    linha(periodos, "ID_CONTRATO", 31, 7);
    linha(periodos, "ID_CONTRATO", 32, 7);
    linha(planos, "ID_PERIODO_CONTRATO", 40, 30);
    linha(planos, "ID_PERIODO_CONTRATO", 5000000041, 31);
    linha(planos, "ID_PERIODO_CONTRATO", 42, 31);

    // Before the child datasets are attached, the lookup gives 0 rather than failing.
    EXPECT_EQ(presenter->getLastIdPlanoPeriodoContrato(7), 0) << "without the tables";
    presenter->SetChildDataSet<TPeriodoContratoPresenter>(&periodos);
    presenter->SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planos);
    EXPECT_EQ(presenter->getLastIdPlanoPeriodoContrato(7), 5000000041);
    // A contract with no period, and a closed plans table, both give 0.
    EXPECT_EQ(presenter->getLastIdPlanoPeriodoContrato(9), 0);
    planos.Close();
    EXPECT_EQ(presenter->getLastIdPlanoPeriodoContrato(7), 0);
}

// The price request itself.
class SimuladorCalculoServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    // The service is used directly, with a filter left at defaults apart from IdContrato.
    TSimuladorCalculoService service;
    TSimuladorCalculoFilterClass calculo;
};

TEST_F(SimuladorCalculoServiceTest, AsksWithTheFilterAsBodyAndReadsThePrice)
{
    backend.on("GET",
               "/simulador-calculo",
               FakeReply::json(
                   R"({"valorPlano":59.9,"descricaoPlano":"OURO","quantidadeParcelasPlano":12})"));
    calculo.IdContrato = 5000000001;

    const auto valores = service.GetValoresContrato(calculo);

    EXPECT_DOUBLE_EQ(valores->ValorPlano, 59.9);
    EXPECT_EQ(valores->DescricaoPlano, QStringLiteral("OURO"));
    EXPECT_EQ(valores->QuantidadeParcelasPlano, 12);
    const auto request = backend.last("GET", "/simulador-calculo");
    ASSERT_TRUE(request);
    // Even a single price read is sent as a paginated request with page 1, limit 100 and the
    // default timeout.
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(service.Request().AppliedTimeout(), TBaseService::DefaultTimeOut);
    const QJsonObject body = contratoJsonOf(request->body);
    EXPECT_EQ(body.value("idContrato").toInteger(), 5000000001);
    EXPECT_EQ(body.value("idPlano").toInteger(), 0);
    // Each of the three nested lists is an object holding a listHelper array, even when no rows
    // were added.
    for (const char *lista :
         { "listServicoDependente", "listServicoContrato", "listDependenteContrato" })
        EXPECT_TRUE(body.value(QLatin1String(lista)).toObject().value("listHelper").isArray())
            << lista;
    EXPECT_FALSE(body.value("isBaixaReprocessamento").toBool());
}

TEST_F(SimuladorCalculoServiceTest, ARefusalRaisesItsTextInsteadOfReadingAPrice)
{
    // A text 500, a JSON message with 400, and plain text under status 200 are all refusals whose
    // text must be raised.
    const struct
    {
        FakeReply reply;
        QString message;
    } cases[] = {
        { FakeReply::text("WARNING:Contrato sem plano.", 500),
          QStringLiteral("WARNING:Contrato sem plano.") },
        { FakeReply::json(R"({"message":"WARNING:Plano inválido."})", 400),
          QStringLiteral("WARNING:Plano inválido.") },
        { FakeReply::text("WARNING:Sem cálculo.", 200), QStringLiteral("WARNING:Sem cálculo.") },
    };
    for (const auto &row : cases) {
        backend.on("GET", "/simulador-calculo", row.reply);
        try {
            service.GetValoresContrato(calculo);
            ADD_FAILURE() << "no exception for " << row.message.toStdString();
        } catch (const Exception &failure) {
            EXPECT_EQ(failure.Message(), row.message);
        }
    }
}

} // namespace
