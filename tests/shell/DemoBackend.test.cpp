/*
 * Checks the demo back end built from the repository's seed file, both through the client library
 * and through its route table. Login, company choice, menus, permissions and generic in-memory
 * resources are exercised as the client uses them. Two tables drive most of the rest:
 * kDemoListRoutes and kDemoRouteCases each name a request and the route expected to answer it,
 * read back from the "Demo-Route" reply header. demoListCases turns both tables into paging cases,
 * and growPastAPage grows a list past 100 rows when its rows can be traced to a seed resource.
 * Further tests check the seed's cross-references, that every declared route is asked by some
 * case, and stateful flows such as settlements. Others restart the separate back end executable on
 * one port and check a non-administrator's permissions.
 */
#include "App.Adapter.Frame.ListaSistema.h"
#include "App.Form.Cadastro.ListaSistema.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Presenter.FormPermission.h"
#include "App.Lib.Presenter.MenuSistema.h"
#include "App.Lib.Service.Login.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.FormPermission.h"
#include "Common.Dto.MenuSistema.h"
#include "Common.Dto.Usuario.h"

#include "Edit.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>

namespace {

// The repository's seed, served as a person runs the client against it (README's demo login).
class DemoBackendTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so each test starts from the seed file with no
    // rows added by another test. fake is declared after demo and members initialise in
    // declaration order, so the connection is built on a constructed backend.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    TLoginService login;

    // Logs in as the seed's demo user with the password digested as the client sends it. Tests
    // that build raw requests call this first, before SetInfoRequest prepares a request from the
    // connection.
    TObjectList<TEmpresaDto> logar()
    {
        return login.Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
    }
};

TEST_F(DemoBackendTest, DemoUserLogsInWithTwoCompaniesMenusAndPermissions)
{
    const TObjectList<TEmpresaDto> empresas = logar();
    // The demo user must see exactly two companies.
    ASSERT_EQ(empresas.size(), 2u);
    EXPECT_FALSE(empresas[0]->Empresa.isEmpty());
    EXPECT_EQ(fake.connection().UsuarioLogado()->Login, QStringLiteral("demo"));

    // Choosing a company makes the connection authenticate again. The last POST to "/auth" must
    // carry the chosen company's id in its "id-empresa" header.
    fake.connection().SetIdEmpresa(empresas[1]->Id);
    EXPECT_EQ(demo.backend().last("POST", "/auth")->header("id-empresa"),
              std::to_string(empresas[1]->Id));

    auto menus = TBasePresenter::Create<TMenuSistemaPresenter>()->getMenuSistema();
    ASSERT_TRUE(menus.has_value());
    ASSERT_FALSE(menus->empty());
    EXPECT_FALSE((*menus)[0]->ClasseFormulario.isEmpty());
    auto superiores = TBasePresenter::Create<TMenuSistemaPresenter>()->getMenuSuperior();
    ASSERT_TRUE(superiores.has_value());
    // The top-level menu list must start with the same MenuSuperior as the first full menu entry.
    EXPECT_EQ((*superiores)[0]->MenuSuperior, (*menus)[0]->MenuSuperior);

    auto permissao = TBasePresenter::Create<TFormPermissionPresenter>()->getFormPermssion(
        QStringLiteral("TFormQualquer"));
    ASSERT_TRUE(permissao);
    EXPECT_TRUE(permissao->Inserir);
    EXPECT_TRUE(permissao->Visualizar);
}

TEST_F(DemoBackendTest, WrongPasswordAndUnknownTokenAreRefused)
{
    // A wrong password must raise Exception with the server's WARNING text; reaching the next line
    // means nothing was thrown.
    try {
        login.Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("errada")));
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("WARNING:Usuário ou senha inválidos."));
    }
    // A request built without the connection carries no session, and "/acesso" must answer 401.
    TRestRequest request;
    request.SetBaseURL(QString::fromStdString(demo.backend().origin()));
    request.SetResource(QStringLiteral("/acesso"));
    EXPECT_EQ(request.Get()->StatusCode, 401);
}

// The user window saves a user with its person: each seeded user has one, named as the user.
TEST_F(DemoBackendTest, EverySeededUserHasAPersonOfItsOwn)
{
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    const QJsonArray usuarios = demo.store().rows(QStringLiteral("/usuario"));
    ASSERT_FALSE(usuarios.isEmpty());
    // For each seeded user, the person named by idPessoa is read and must have the same nome. The
    // ASSERT stops at the first user without a person and reports its login.
    for (const QJsonValue &value : usuarios) {
        const QJsonObject usuario = value.toObject();
        const qint64 idPessoa = qint64(usuario.value(QStringLiteral("idPessoa")).toDouble());
        ASSERT_GT(idPessoa, 0) << usuario.value(QStringLiteral("login")).toString().toStdString();
        request.ClearBody().SetResource(QStringLiteral("/pessoa/%1").arg(idPessoa));
        const QJsonObject pessoa = QJsonDocument::fromJson(request.Get()->RawBytes).object();
        EXPECT_EQ(pessoa.value(QStringLiteral("nome")), usuario.value(QStringLiteral("nome")));
    }
}

TEST_F(DemoBackendTest, AnyResourceIsKeptInMemory)
{
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    request.SetResource(QStringLiteral("/recurso-demo"));
    // A resource the seed never names still answers, with 304 while it holds no rows.
    EXPECT_EQ(request.Get()->StatusCode, 304);

    // Posting a row with id 0 creates it: the reply carries a new positive id, and the next list
    // read reports a total of 1.
    request.AddBody(QStringLiteral(R"({"id":0,"nome":"BANCO DEMO"})"));
    const qint64 id = qint64(QJsonDocument::fromJson(request.Post()->RawBytes)
                                 .object()
                                 .value(QStringLiteral("id"))
                                 .toDouble());
    EXPECT_GT(id, 0);
    request.ClearBody().SetResource(QStringLiteral("/recurso-demo"));
    const QJsonObject page = QJsonDocument::fromJson(request.Get()->RawBytes).object();
    EXPECT_EQ(page.value(QStringLiteral("total")).toInt(), 1);

    // The system list is filtered by type through "search", so only entries of that one type are
    // counted.
    request.SetResource(QStringLiteral("/lista-sistema"))
        .AddParameter(QStringLiteral("search"), QStringLiteral("PARENTESCO"));
    EXPECT_EQ(QJsonDocument::fromJson(request.Get()->RawBytes)
                  .object()
                  .value(QStringLiteral("total"))
                  .toInt(),
              4);

    // The users are listed too, never with their passwords.
    request.ClearBody().SetResource(QStringLiteral("/usuario/pesquisa/1"));
    const QJsonObject usuario = QJsonDocument::fromJson(request.Get()->RawBytes).object();
    EXPECT_EQ(usuario.value(QStringLiteral("login")).toString(), QStringLiteral("demo"));
    EXPECT_FALSE(usuario.contains(QStringLiteral("senha")));
}

// The seed's resources whose list a route of their own answers (the rest the generic store
// does), as the route's "Demo-Route" header names it.
struct DemoListRoute
{
    // The resource path as requested, and the route text expected in "Demo-Route" for its list.
    const char *resource;
    const char *route;
};

// Each entry becomes a paging case in demoListCases and is counted as asked in
// EveryRouteIsAskedByACase. Each resource must also be seeded, which
// EverySeedResourceListsItsRowsThroughItsRoute checks.
const DemoListRoute kDemoListRoutes[] = {
    { "/unidade-federativa", "GET /unidade-federativa/**" },
    { "/municipio", "GET /municipio/**" },
    { "/bairro", "GET /bairro/**" },
    { "/logradouro", "GET /logradouro/**" },
    { "/usuario", "GET /usuario/**" },
    { "/colaborador", "GET /colaborador/**" },
    { "/colaborador-empresa", "GET /colaborador-empresa/**" },
    { "/funcao-colaborador-empresa", "GET /funcao-colaborador-empresa/**" },
    { "/equipe-colaborador-empresa", "GET /equipe-colaborador-empresa/**" },
    { "/colaborador-equipe", "GET /colaborador-equipe/**" },
    { "/motivo", "GET /motivo/**" },
    { "/carteira", "GET /carteira/**" },
    { "/colaborador-carteira", "GET /colaborador-carteira/**" },
    { "/bairro-carteira", "GET /bairro-carteira/**" },
    { "/faixa-comissao", "GET /faixa-comissao/**" },
    { "/comissao-funcao", "GET /comissao-funcao/**" },
    { "/tipo-comissao-funcao", "GET /tipo-comissao-funcao/**" },
    { "/faixa-parcela-tipo-comissao", "GET /faixa-parcela-tipo-comissao/**" },
    { "/servico", "GET /servico/**" },
    { "/valor-servico", "GET /valor-servico/**" },
    { "/item-kit-servico", "GET /item-kit-servico/**" },
    { "/convenio", "GET /convenio" },
    { "/profissional-convenio", "GET /profissional-convenio/**" },
    { "/especialidade-profissional-convenio", "GET /especialidade-profissional-convenio/**" },
    { "/servico-convenio", "GET /servico-convenio/**" },
    { "/plano", "GET /plano" },
    { "/valor-plano", "GET /valor-plano/**" },
    { "/dependente-plano", "GET /dependente-plano/**" },
    { "/servico-dependente-plano", "GET /servico-dependente-plano/**" },
    { "/carencia-plano", "GET /carencia-plano/**" },
    { "/servico-plano", "GET /servico-plano/**" },
    { "/faixa-etaria-plano", "GET /faixa-etaria-plano/**" },
    { "/adicional-contrato-plano", "GET /adicional-contrato-plano/**" },
    { "/convenio-plano", "GET /convenio-plano/**" },
    { "/vendedor-plano", "GET /vendedor-plano/**" },
    { "/lote-envio-seguradora", "GET /lote-envio-seguradora/**" },
    { "/recibo-avulso", "GET /recibo-avulso/**" },
    { "/titulo", "GET /titulo" },
    { "/cemiterio-bloco", "GET /cemiterio-bloco/**" },
    { "/cemiterio-local", "GET /cemiterio-local/**" },
    { "/entradas-estoque", "GET /entradas-estoque/**" },
    { "/mensagem", "GET /mensagem/**" },
    { "/agenda-cobranca", "GET /agenda-cobranca/**" },
    { "/ordem-servico", "GET /ordem-servico/**" },
    { "/obito-ordem-servico", "GET /obito-ordem-servico/**" },
    { "/item-ordem-servico", "GET /item-ordem-servico/**" },
};

// One request that only its route answers as asked.
struct DemoRouteCase
{
    // Used as the gtest parameter name, so it must be unique within the table and contain only
    // letters, digits or underscores.
    const char *name;
    const char *method;
    const char *path;
    // Split at '&', then each pair at its first '='. A pair such as "search=" sends an empty
    // value, and an empty string sends no parameters.
    const char *query; // "name=value&name=value"
    // An empty string sends no body. Some GET cases carry a JSON body, as the client sends it.
    const char *body;
    int status;
    const char *route; // as its "Demo-Route" header names it
    // When true, the case is also paged by DemoListPagingTest, so the route must list at least two
    // rows once grown.
    bool list = false; // answers a page of rows
};

// Each case expects one status and one route. 304 marks a route with nothing to list for the asked
// id, and 400 a POST whose list of rows is empty. Several cases send the same path with different
// bodies to reach both outcomes.
const DemoRouteCase kDemoRouteCases[] = {
    { "CallersAccess", "GET", "/acesso", "", "", 200, "GET /acesso" },
    { "QuickSettlementInstalment",
      "GET",
      "/parcela-baixa-simplificada/pesquisa/1221",
      "search=",
      "",
      200,
      "GET /parcela-baixa-simplificada/**" },
    { "CallersCompanies", "GET", "/acesso/1/empresa", "", "", 200, "GET /acesso/*/empresa" },
    { "TopMenus",
      "GET",
      "/menu-sistema/menu-superior",
      "",
      "",
      200,
      "GET /menu-sistema/menu-superior",
      true },
    { "WindowPermission",
      "GET",
      "/form-permission",
      "form-class=TFormQualquer",
      "",
      200,
      "GET /form-permission" },
    { "ProfileWindows",
      "GET",
      "/formulario-perfil-permissao/perfil-permissao/1",
      "",
      "",
      200,
      "GET /formulario-perfil-permissao/perfil-permissao/*",
      true },
    { "PasswordChange",
      "POST",
      "/usuario/modify-password/2",
      "senha=abc",
      "",
      200,
      "POST /usuario/modify-password/*" },
    { "SystemListEntryByCode",
      "GET",
      "/lista-sistema/pesquisa/0",
      "search=01&fix-filter=PARENTESCO",
      "",
      200,
      "GET /lista-sistema/pesquisa/0" },
    { "SystemListOfOneType",
      "GET",
      "/lista-sistema",
      "fix-filter=PARENTESCO",
      "",
      200,
      "GET /lista-sistema",
      true },
    { "PostalCode", "GET", "/ws/30130010/json/", "", "", 200, "GET /ws/*/json" },
    { "StateBySign",
      "GET",
      "/unidade-federativa/pesquisa-sigla/",
      "search=SP",
      "",
      200,
      "GET /unidade-federativa/pesquisa-sigla" },
    { "CityByName",
      "GET",
      "/municipio/pesquisa-municipio/",
      "search=CAMPINAS,SP",
      "",
      200,
      "GET /municipio/pesquisa-municipio" },
    { "NeighbourhoodByName",
      "GET",
      "/bairro/pesquisa-bairro/",
      "search=BELA VISTA,SÃO PAULO,SP",
      "",
      200,
      "GET /bairro/pesquisa-bairro" },
    { "StreetByPostalCode",
      "GET",
      "/logradouro/pesquisa-logradouro/",
      "search=01310100",
      "",
      200,
      "GET /logradouro/pesquisa-logradouro" },
    { "CityOfCompany", "GET", "/municipio/empresa/1", "", "", 200, "GET /municipio/empresa/*" },
    { "CityOfPerson", "GET", "/municipio/pessoa/2", "", "", 200, "GET /municipio/pessoa/*" },
    { "AddressesOfPerson",
      "GET",
      "/endereco/pessoa/1",
      "",
      "",
      200,
      "GET /endereco/pessoa/*",
      true },
    { "ContactsOfPerson", "GET", "/contato/pessoa/1", "", "", 200, "GET /contato/pessoa/*", true },
    { "CompanySettings",
      "POST",
      "/empresa",
      "",
      R"({"id":1,"observacao":"DEMO"})",
      200,
      "POST /empresa" },
    { "PasswordReset", "POST", "/usuario/reset/3", "", "", 200, "POST /usuario/reset/*" },
    { "UsersCompanies",
      "GET",
      "/usuario-empresa/usuario/1",
      "",
      "",
      200,
      "GET /usuario-empresa/usuario/*",
      true },
    { "UsersProfiles",
      "GET",
      "/usuario-empresa-perfil-permissao",
      "",
      "",
      200,
      "GET /usuario-empresa-perfil-permissao/**",
      true },
    { "UsersAccounts", "GET", "/usuario-conta", "", "", 304, "GET /usuario-conta/**" },
    { "UsersSettlementAccounts",
      "GET",
      "/usuario-forma-baixa-conta",
      "",
      "",
      200,
      "GET /usuario-forma-baixa-conta/**",
      true },
    { "CallersMethodOfAnAccount",
      "GET",
      "/usuario-forma-baixa-conta/forma-baixa/1050",
      "",
      "",
      200,
      "GET /usuario-forma-baixa-conta/forma-baixa/*" },
    { "CallersAccountOfAMethod",
      "GET",
      "/usuario-forma-baixa-conta/conta/51",
      "",
      "",
      304,
      "GET /usuario-forma-baixa-conta/conta/*" },
    { "WaitingPeriodItems",
      "GET",
      "/item-carencia/carencia/1",
      "",
      "",
      200,
      "GET /item-carencia/carencia/*",
      true },
    { "WaitingPeriodSave",
      "POST",
      "/carencia/complex",
      "",
      R"({"id":0,"descricao":"NOVA","itemCarencias":{"listHelper":[]}})",
      200,
      "POST /carencia/complex" },
    { "ServiceStock", "GET", "/servico-estoque/404", "", "", 200, "GET /servico-estoque/*", true },
    { "ServiceWaitingPeriods",
      "GET",
      "/carencia-servico",
      "",
      "",
      304,
      "GET /carencia-servico/**" },
    { "AgreementRecord", "GET", "/convenio/600", "", "", 200, "GET /convenio/**" },
    { "PlanRecord", "GET", "/plano/700", "", "", 200, "GET /plano/**" },
    { "PlansCurrentValues",
      "GET",
      "/atualizacao-valores/planos",
      "",
      "",
      200,
      "GET /atualizacao-valores/planos",
      true },
    { "PlanCurrentValues",
      "GET",
      "/atualizacao-valores/planos/700",
      "",
      "",
      200,
      "GET /atualizacao-valores/planos/*" },
    { "ServicesCurrentValues",
      "GET",
      "/atualizacao-valores/servicos",
      "",
      "",
      200,
      "GET /atualizacao-valores/servicos",
      true },
    { "ServiceCurrentValues",
      "GET",
      "/atualizacao-valores/servicos/401",
      "",
      "",
      200,
      "GET /atualizacao-valores/servicos/*" },
    { "CollectionOrderKept",
      "POST",
      "/contrato/atualizar-ordem-cobranca",
      "",
      R"({"listHelper":[{"id":750,"ordemCobranca":3}]})",
      200,
      "POST /contrato/atualizar-ordem-cobranca" },
    { "CollectionOrderWithoutRows",
      "POST",
      "/contrato/atualizar-ordem-cobranca",
      "",
      R"({"listHelper":[]})",
      400,
      "POST /contrato/atualizar-ordem-cobranca" },
    { "PlansPriceUpdate",
      "POST",
      "/atualizacao-valores/planos",
      "",
      R"({"listHelper":[{"id":700}]})",
      200,
      "POST /atualizacao-valores/planos" },
    { "ServicesPriceUpdateWithoutRows",
      "POST",
      "/atualizacao-valores/servicos",
      "",
      R"({"listHelper":[]})",
      400,
      "POST /atualizacao-valores/servicos" },
    { "SendBatchSave",
      "POST",
      "/lote-envio-seguradora/complex",
      "",
      R"({"id":0,"ano":2026,"sequencial":0})",
      200,
      "POST /lote-envio-seguradora/complex" },
    { "FreeDrawNumbers",
      "GET",
      "/layout-mapfre/quantidade-numeros-sorteio",
      "",
      "",
      200,
      "GET /layout-mapfre/quantidade-numeros-sorteio" },
    { "BillingWorkbook",
      "GET",
      "/layout-mapfre/excel/01/12/2026",
      "",
      "",
      200,
      "GET /layout-mapfre/excel/*/*/*",
      true },
    { "InsurerFileOfBatch",
      "GET",
      "/layout-mapfre/new/1357",
      "",
      "",
      200,
      "GET /layout-mapfre/*/*",
      true },
    { "ContractSave",
      "POST",
      "/contrato/complex",
      "",
      R"({"id":0,"codigo":0})",
      200,
      "POST /contrato/complex" },
    { "ContractAction", "POST", "/contrato/motivo", "", "{}", 200, "POST /contrato/*" },
    { "ActiveMembers",
      "GET",
      "/dependente-contrato/ativo/750",
      "",
      "",
      200,
      "GET /dependente-contrato/ativo/*",
      true },
    { "MembersOfContract",
      "GET",
      "/dependente-contrato/contrato/750",
      "",
      "",
      200,
      "GET /dependente-contrato/contrato/*",
      true },
    { "PlansOfContract",
      "GET",
      "/plano-periodo-contrato/contrato/750",
      "",
      "",
      200,
      "GET /plano-periodo-contrato/contrato/*",
      true },
    // Contract 750 has no member-plan links in the seed.
    { "MemberPlanLinksOfContract",
      "GET",
      "/plano-dependente-contrato/contrato/750",
      "",
      "",
      304,
      "GET /plano-dependente-contrato/**" },
    { "PriceSimulation",
      "GET",
      "/simulador-calculo",
      "",
      R"({"idPlano":700})",
      200,
      "GET /simulador-calculo" },
    { "BoletoIssue",
      "POST",
      "/titulo/gerar-boleto/1202",
      "",
      "",
      200,
      "POST /titulo/gerar-boleto/*" },
    { "BoletoLink", "GET", "/titulo/link-boleto/1202", "", "", 200, "GET /titulo/link-boleto/*" },
    { "ChargeGeneration",
      "POST",
      "/gerador-cobranca",
      "",
      R"({"contratos":{"listHelper":[750]}})",
      200,
      "POST /gerador-cobranca" },
    { "SimplifiedCharges",
      "POST",
      "/gerador-cobranca/simplificada",
      "",
      "{}",
      200,
      "POST /gerador-cobranca/simplificada" },
    { "BatchCancellation",
      "POST",
      "/cancelamento-financeiro/complex",
      "",
      "{}",
      200,
      "POST /cancelamento-financeiro/complex" },
    { "MovementTotals",
      "GET",
      "/movimentacao-financeira/totalizadores",
      "",
      "",
      200,
      "GET /movimentacao-financeira/totalizadores" },
    { "PaymentLineCheck",
      "GET",
      "/movimentacao-financeira/movimentacao-forma-baixa/1",
      "",
      "",
      200,
      "GET /movimentacao-financeira/movimentacao-forma-baixa/*" },
    { "BalanceTransfer",
      "POST",
      "/movimentacao-financeira/transferencia-saldo",
      "",
      R"({"contaOrigem":1050,"contaDestino":1051,"valor":10})",
      200,
      "POST /movimentacao-financeira/transferencia-saldo" },
    { "MovementReversal",
      "POST",
      "/estorno-movimentacao-financeira/complex",
      "",
      R"({"id":0,"idMovimentacaoFinanceira":1250})",
      200,
      "POST /estorno-movimentacao-financeira/complex" },
    { "PaymentApiSettings",
      "GET",
      "/integracao-api-financeira/configuracao/1050",
      "",
      "",
      200,
      "GET /integracao-api-financeira/configuracao/*" },
    { "PaymentApiSettingsSave",
      "POST",
      "/integracao-api-financeira/configuracao/1050/1",
      "",
      "{}",
      200,
      "POST /integracao-api-financeira/configuracao/*/*" },
    { "PaymentApiNotification",
      "POST",
      "/integracao-api-financeira/notificacao/1050/1/2",
      "",
      "{}",
      200,
      "POST /integracao-api-financeira/notificacao/*/*/*" },
    { "WebhookCancellation",
      "POST",
      "/status-log-webhook/cancelamento",
      "",
      "{}",
      200,
      "POST /status-log-webhook/cancelamento" },
    { "WebhookReprocessing",
      "POST",
      "/status-log-webhook/reprocessa-webhook",
      "",
      "{}",
      200,
      "POST /status-log-webhook/reprocessa-webhook" },
    { "PaymentApiLinking",
      "POST",
      "/pessoa-integracao-api/vinculacao",
      "",
      "{}",
      200,
      "POST /pessoa-integracao-api/vinculacao" },
    { "StockEntryItems",
      "GET",
      "/itens-entrada-estoque/entradas_estoque/8570",
      "",
      "",
      200,
      "GET /itens-entrada-estoque/entradas_estoque/*",
      true },
    { "StockEntrySave",
      "POST",
      "/entradas-estoque/complex",
      "",
      R"({"idPessoa":1,"itensEntradasEstoque":{"listHelper":[{"idServico":404,"quantidade":1}]}})",
      200,
      "POST /entradas-estoque/complex" },
    { "KitMembers",
      "GET",
      "/servico/servico-kit/401",
      "",
      "",
      200,
      "GET /servico/servico-kit/*",
      true },
    { "ServiceOrderClosing",
      "POST",
      "/ordem-servico/fechamento",
      "",
      R"({"idOrdemServico":8700,"idPessoaFalecido":1570})",
      200,
      "POST /ordem-servico/fechamento" },
    { "ServiceOrderCancellation",
      "POST",
      "/ordem-servico/cancelamento",
      "",
      R"({"idOrdemServico":8700,"justificativa":"  DUPLICADA  "})",
      200,
      "POST /ordem-servico/cancelamento" },
    { "DeceasedIsAHolder",
      "GET",
      "/dependente-contrato/is-titular/1570",
      "",
      "",
      200,
      "GET /dependente-contrato/is-titular/*" },
    { "ServicesOfADeceasedsPlans",
      "GET",
      "/servico-ordem-servico/falecido/1570",
      "",
      "",
      200,
      "GET /servico-ordem-servico/falecido/*",
      true },
    { "CollectorsOfAContract",
      "GET",
      "/colaborador",
      "fix-filter=750",
      "",
      200,
      "GET /colaborador",
      true },
    { "RenegotiationCancellation",
      "POST",
      "/renegociacao-parcela/cancelamento",
      "",
      R"({"id":2110,"descricao":"DESISTIU\r\n"})",
      204,
      "POST /renegociacao-parcela/cancelamento" },
    { "SettlementInstalmentsByIds",
      "GET",
      "/parcela-titulo/parcela-baixa",
      "",
      R"({"listHelper":[1202,1211,1221]})",
      200,
      "GET /parcela-titulo/parcela-baixa",
      true },
    { "ContractOpenInstalments",
      "GET",
      "/parcela-titulo/parcela-baixa/750",
      "somente-ate-o-mes-vigente=0",
      "",
      200,
      "GET /parcela-titulo/parcela-baixa/*",
      true },
    { "ContractWaitingPeriodNote",
      "GET",
      "/carencia/texto-carencia/750",
      "is-by-pessoa=0",
      "",
      200,
      "GET /carencia/texto-carencia/*" },
    { "ContractSettlement",
      "POST",
      "/baixa-financeira",
      "is-zunta-app=-1",
      R"({"idContrato":750,"movimentacaoFinanceiras":{"listHelper":[]}})",
      200,
      "POST /baixa-financeira" },
    { "ContractElectronicCharges",
      "GET",
      "/cobranca-eletronica/contrato/750",
      "",
      "",
      200,
      "GET /cobranca-eletronica/*/*",
      true },
    { "ContractReceiptHistory",
      "GET",
      "/historico-recebimento/750",
      "page=1&limit=100",
      "",
      200,
      "GET /historico-recebimento/*",
      true },
    { "EarlierSystemReceiptHistory",
      "GET",
      "/historico-recebimento-selbra/750",
      "page=1&limit=100",
      "",
      200,
      "GET /historico-recebimento-selbra/*",
      true },
    { "Report", "GET", "/report/cobranca/carne", "", "{}", 200, "GET /report/**" },
    { "ServiceOrderContractAtTheRoot",
      "GET",
      "/ordem-servico/contrato-prestacao-servico",
      "",
      R"({"idOrdemServico":"8700#8700"})",
      200,
      "GET /ordem-servico/contrato-prestacao-servico" },
    { "ServiceOrderAuthorisationAtTheRoot",
      "GET",
      "/ordem-servico/autorizacao-servico-clinico",
      "",
      R"({"idOrdemServico":"8700#8700"})",
      200,
      "GET /ordem-servico/autorizacao-servico-clinico" },
    { "ReceiptAtTheRoot",
      "GET",
      "/cobranca/recibo-cobranca",
      "",
      R"({"listaParcelaTitulo":"1202,1203#1202,1203"})",
      200,
      "GET /cobranca/recibo-cobranca" },
    { "MembersOfAPlan",
      "GET",
      "/dependente-contrato/contrato/750/plano/700",
      "",
      "",
      200,
      "GET /dependente-contrato/contrato/*/plano/*",
      true },
    { "MembersCardValidity",
      "POST",
      "/dependente-contrato/validade-cartao",
      "",
      R"({"dataValidadeCartao":"2027-12-12T00:00:00.000Z",)"
      R"("listDependenteContrato":{"listHelper":["1100"]}})",
      200,
      "POST /dependente-contrato/validade-cartao" },
    { "ReportsOfAType",
      "GET",
      "/relatorio",
      "fix-filter=CONTRATO_PROPRIO_DEPENDENTE_CONTRATO",
      "",
      200,
      "GET /relatorio",
      true },
    { "MemberAppToken",
      "GET",
      "/token-acesso/app-associado",
      "",
      "",
      200,
      "GET /token-acesso/app-associado" },
    { "TokenIssue",
      "POST",
      "/token-acesso/token-user",
      "",
      R"({"idUsuario":1,"idEmpresa":1})",
      200,
      "POST /token-acesso/token-user" },
    { "ProcessingLogsOfAStatus",
      "GET",
      "/log-processamento",
      "",
      R"({"listaStatus":"7311#PENDENTE"})",
      200,
      "GET /log-processamento",
      true },
    { "ProcessingLogCancellation",
      "POST",
      "/log-processamento/cancelamento/7351",
      "",
      "",
      200,
      "POST /log-processamento/cancelamento/*" },
    { "ReprocessingStatus",
      "GET",
      "/log-processamento/status-reprocessamento",
      "",
      "",
      200,
      "GET /log-processamento/status-reprocessamento" },
    { "ImportProcessing",
      "POST",
      "/processamento-importacao",
      "",
      "{}",
      200,
      "POST /processamento-importacao" },
};

// gtest calls this to print a failing case as "METHOD path" instead of dumping the struct's bytes.
void PrintTo(const DemoRouteCase &c, std::ostream *os)
{
    *os << c.method << ' ' << c.path;
}

class DemoRouteTest : public DemoBackendTest, public ::testing::WithParamInterface<DemoRouteCase>
{
};

TEST_P(DemoRouteTest, IsAnsweredByItsRoute)
{
    const DemoRouteCase &c = GetParam();
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    request.SetResource(QString::fromUtf8(c.path));
    // section(u'=', 1) keeps everything after the first '=', so values with commas or spaces such
    // as "BELA VISTA,..." pass unchanged.
    for (const QString &pair : QString::fromUtf8(c.query).split(u'&', Qt::SkipEmptyParts))
        request.AddParameter(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    // Tests the first character only: an empty body string sends no body.
    if (*c.body)
        request.AddBody(QString::fromUtf8(c.body));
    // Only "POST" selects Post; any other method text is sent as a GET.
    const auto response
        = request.Execute(QByteArray(c.method) == "POST" ? TRestMethod::Post : TRestMethod::Get);
    // On a status mismatch the raw reply body is printed, which carries the back end's error text.
    EXPECT_EQ(response->StatusCode, c.status) << response->RawBytes.toStdString();
    EXPECT_EQ(response->Header(QStringLiteral("Demo-Route")), QString::fromUtf8(c.route));
}

// The case's own name becomes the test name, e.g.
// "Routes/DemoRouteTest.IsAnsweredByItsRoute/CallersAccess".
INSTANTIATE_TEST_SUITE_P(Routes,
                         DemoRouteTest,
                         ::testing::ValuesIn(kDemoRouteCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One list read as the client reads it: a seed resource's own list, or a route's list.
struct DemoListCase
{
    std::string name;
    QString path;
    // page and limit are left out here because ask() adds its own.
    QString query; // "name=value&name=value", paging aside
    // Sent only when not empty.
    QString body;
};

void PrintTo(const DemoListCase &c, std::ostream *os)
{
    *os << c.path.toStdString();
}

// Every list route of the stand-in: each seed resource's list and each list the route table
// asks for with rows to list. The connection reads the caller's companies whole, asking no page.
std::vector<DemoListCase> demoListCases()
{
    std::vector<DemoListCase> cases;
    for (const DemoListRoute &list : kDemoListRoutes) {
        std::string name = "List";
        bool upper = true;
        // Builds the case name from the resource, skipping its leading '/' and capitalising after
        // each '-'. For example, "/faixa-comissao" gives "ListFaixaComissao".
        for (const char *c = list.resource + 1; *c; ++c) {
            if (*c == '-') {
                upper = true;
                continue;
            }
            name += upper ? char(std::toupper(*c)) : *c;
            upper = false;
        }
        // Resource cases send no query and no body.
        cases.push_back({ name, QString::fromUtf8(list.resource), QString(), QString() });
    }
    for (const DemoRouteCase &c : kDemoRouteCases) {
        // Only route cases flagged as lists are paged.
        if (!c.list)
            continue;
        QStringList query;
        // Any page and limit a case carries are dropped, so the paging test controls them alone.
        for (const QString &pair : QString::fromUtf8(c.query).split(u'&', Qt::SkipEmptyParts))
            if (!pair.startsWith(QLatin1String("page="))
                && !pair.startsWith(QLatin1String("limit=")))
                query << pair;
        cases.push_back(
            { c.name, QString::fromUtf8(c.path), query.join(u'&'), QString::fromUtf8(c.body) });
    }
    return cases;
}

// The routes that list rows made of another resource's: the collectors of a contract come of
// its portfolio's links, the services of a deceased's plans of the plans' service rows.
const std::map<std::string, const char *> kGrownThrough {
    { "CollectorsOfAContract", "/colaborador-carteira" },
    { "ServicesOfADeceasedsPlans", "/servico-plano" },
};

class DemoListPagingTest : public DemoBackendTest,
                           public ::testing::WithParamInterface<DemoListCase>
{
protected:
    // The list asked for page APage of ALimit rows, or whole ("X-Paginate" "false") without a
    // page.
    std::shared_ptr<TRestResponse> ask(int APage = 0, int ALimit = 0)
    {
        // Each call builds a fresh request, so parameters and headers from an earlier page never
        // leak into the next.
        const DemoListCase &c = GetParam();
        TRestRequest request;
        fake.connection().SetInfoRequest(request);
        request.SetResource(c.path);
        for (const QString &pair : c.query.split(u'&', Qt::SkipEmptyParts))
            request.AddParameter(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        // "X-Paginate" is "false" when no page is asked, and then neither page nor limit is sent,
        // so the whole list comes back.
        request.AddHeader(QStringLiteral("X-Paginate"),
                          APage > 0 ? QStringLiteral("true") : QStringLiteral("false"));
        if (APage > 0)
            request.AddParameter(QStringLiteral("page"), QString::number(APage))
                .AddParameter(QStringLiteral("limit"), QString::number(ALimit));
        if (!c.body.isEmpty())
            request.AddBody(c.body);
        return request.Get();
    }

    static QJsonObject replyOf(const std::shared_ptr<TRestResponse> &AResponse)
    {
        // A reply that is not a JSON object yields an empty object, so later lookups read
        // undefined values.
        return QJsonDocument::fromJson(AResponse->RawBytes).object();
    }

    // Copies with new ids of the rows a list is made of, in the seed resource that holds them
    // all (each a row whose members the listed row shows as stored) or the one kGrownThrough
    // names, until the list passes a page of 100 rows; false when no resource holds them.
    bool growPastAPage(const QJsonArray &AListed)
    {
        QString resource;
        QJsonArray held;
        // The routes in kGrownThrough grow from a named resource, copying all of its stored rows.
        if (const auto through = kGrownThrough.find(GetParam().name);
            through != kGrownThrough.end()) {
            resource = QString::fromUtf8(through->second);
            held = demo.store().rows(resource);
        } else {
            // Any other list grows from whichever resource heldIn finds holding every listed row.
            resource = heldIn(AListed, held);
        }
        // An empty resource means the list's rows come from nowhere the seed holds. The list is
        // then paged as it is.
        if (resource.isEmpty())
            return false;
        QJsonArray copies;
        qint64 next = 9000000;
        // Adds copies of all held rows while (copy + 1) × listed ≤ 100, which takes one listed and
        // one held row past 100. For 3 listed rows, copies 0 to 32 give 33 × 3 = 99 new rows, so
        // the list reaches 102. AListed must not be empty, since with zero rows the bound never
        // fails; the test asserts this first.
        for (qsizetype copy = 0; (copy + 1) * AListed.size() <= 100; ++copy)
            for (const QJsonValue &row : std::as_const(held)) {
                QJsonObject copied = row.toObject();
                // Each copy gets the next consecutive id, so no two copies share an id.
                copied.insert(QStringLiteral("id"), double(next++));
                copies.append(copied);
            }
        // seed adds to the rows already stored, so the original rows stay listed along with the
        // copies.
        demo.store().seed(resource, copies);
        return true;
    }

    // The resource whose stored rows AListed shows (into AHeld), the list's own first; empty
    // when none.
    QString heldIn(const QJsonArray &AListed, QJsonArray &AHeld)
    {
        // Resource names come from the "recursos" object of the seed file. If the file cannot be
        // read, the result is empty and the list is not grown.
        QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList resources = QJsonDocument::fromJson(file.readAll())
                                    .object()
                                    .value(QStringLiteral("recursos"))
                                    .toObject()
                                    .keys();
        // The list's own resource first, seeded or made at login.
        const QString own = u'/' + GetParam().path.section(u'/', 1, 1);
        // Removed before prepending, so the list's own resource is not tried twice.
        resources.removeAll(own);
        resources.prepend(own);
        // A listed row shows a stored row when their ids are equal and every member present in
        // both has the same value. Members found on only one side are ignored, so listed rows may
        // add joined fields.
        const auto shows = [](const QJsonObject &AListed, const QJsonObject &AStored) {
            for (auto member = AStored.begin(); member != AStored.end(); ++member)
                if (AListed.contains(member.key()) && AListed.value(member.key()) != member.value())
                    return false;
            return AListed.value(QStringLiteral("id")) == AStored.value(QStringLiteral("id"));
        };
        for (const QString &resource : std::as_const(resources)) {
            const QJsonArray stored = demo.store().rows(resource);
            // Cleared for each resource tried, so a partial match from an earlier resource never
            // carries over.
            AHeld = QJsonArray();
            for (const QJsonValue &listed : AListed)
                for (const QJsonValue &row : stored)
                    if (shows(listed.toObject(), row.toObject())) {
                        AHeld.append(row);
                        // Each listed row takes the first stored row it shows. Two listed rows may
                        // therefore pick the same stored row, which is then copied twice.
                        break;
                    }
            // A resource qualifies only when every listed row was found in it.
            if (AHeld.size() == AListed.size())
                return resource;
        }
        return {};
    }
};

// The stand-in pages every list as the back end does: "limit" rows of page "page", with the
// "total" and "pages" of the whole list, so that a list longer than a page (more than 100 plans)
// reads as the client reads it, page after page, and no page holds more than it asked for.
TEST_P(DemoListPagingTest, HonoursLimitAndPageAndTellsTotalAndPages)
{
    logar();
    // The whole list on one page large enough for it.
    constexpr int OnePage = 10000;
    // A single page of 10000 rows is taken as the whole list.
    QJsonObject whole = replyOf(ask(1, OnePage));
    ASSERT_TRUE(whole.value(QStringLiteral("listHelper")).isArray());
    ASSERT_FALSE(whole.value(QStringLiteral("listHelper")).toArray().isEmpty());
    // Past a page of the client's 100 rows where the rows are a seed resource's; with fewer
    // rows, pages of fewer.
    if (growPastAPage(whole.value(QStringLiteral("listHelper")).toArray()))
        whole = replyOf(ask(1, OnePage));
    const QJsonArray rows = whole.value(QStringLiteral("listHelper")).toArray();
    const int total = int(rows.size());
    // Fewer than two rows cannot be split into more than one page.
    ASSERT_GE(total, 2) << "too few rows to page";
    EXPECT_EQ(whole.value(QStringLiteral("total")).toInt(), total);
    EXPECT_EQ(whole.value(QStringLiteral("pages")).toInt(), 1);
    // A read that asks for no paging has every row.
    EXPECT_EQ(replyOf(ask()).value(QStringLiteral("listHelper")).toArray(), rows);
    // With more than 100 rows, pages hold 100. With fewer rows the limit is (total − 1) / 2, at
    // least 1: 2 rows give limit 1 and 2 pages, 5 rows give limit 2 and 3 pages. 102 rows give
    // limit 100 and 2 pages, the last holding 2.
    const int limit = total > 100 ? 100 : std::max(1, (total - 1) / 2);
    // Ceiling division: (5 + 2 − 1) / 2 = 3.
    const int pages = (total + limit - 1) / limit;

    QJsonArray paged;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const auto response = ask(page, limit);
        ASSERT_EQ(response->StatusCode, 200);
        const QJsonObject reply = replyOf(response);
        // toInt(-1) turns a missing or non-numeric total into −1, which fails the check instead of
        // passing as 0.
        EXPECT_EQ(reply.value(QStringLiteral("total")).toInt(-1), total);
        EXPECT_EQ(reply.value(QStringLiteral("pages")).toInt(-1), pages);
        const QJsonArray pageRows = reply.value(QStringLiteral("listHelper")).toArray();
        // Every page but the last is full. The last holds the remainder, e.g. 5 − 2 × 2 = 1.
        EXPECT_EQ(pageRows.size(), page < pages ? limit : total - (pages - 1) * limit);
        for (const QJsonValue &row : pageRows)
            paged.append(row);
    }
    // The pages joined in order must give back the whole list row for row, so paging keeps a
    // stable order.
    EXPECT_EQ(paged, rows);
    // One page past the last answers 304, as an empty list does.
    EXPECT_EQ(ask(pages + 1, limit)->StatusCode, 304);
}

// demoListCases() runs once when the suite is registered, so the case set follows the two tables
// above.
INSTANTIATE_TEST_SUITE_P(Lists,
                         DemoListPagingTest,
                         ::testing::ValuesIn(demoListCases()),
                         [](const auto &info) { return info.param.name; });

// A page or limit past the int range is read as the number it is, never as one left out: a page
// too far is past the end (304) as any page past the end, and a limit too large lists every row.
struct DemoPageNumberCase
{
    const char *name;
    const char *page;
    const char *limit;
    // Expected HTTP status.
    int status;
    // Expected listed row count.
    int rows; // -1: every bank
};

void PrintTo(const DemoPageNumberCase &c, std::ostream *os)
{
    *os << c.name;
}

class DemoPageNumberTest : public DemoBackendTest,
                           public ::testing::WithParamInterface<DemoPageNumberCase>
{
};

TEST_P(DemoPageNumberTest, IsReadAsTheNumberItIs)
{
    const DemoPageNumberCase &c = GetParam();
    logar();
    // More banks than the page of 100 a missing limit gives.
    QJsonArray mais;
    // Adds 100 banks, each with an id counted up from the same start and a distinct code and name.
    for (int i = 0; i < 100; ++i)
        mais.append(QJsonObject { { "id", 9000000 + i },
                                  { "codigo", QString::number(900 + i) },
                                  { "nome", QStringLiteral("BANCO %1").arg(i) } });
    demo.store().seed(QStringLiteral("/banco"), mais);
    const QJsonArray bancos = demo.store().rows(QStringLiteral("/banco"));
    // More than 100 rows, so a limit read as missing would list only a page and differ from "every
    // bank".
    ASSERT_GT(bancos.size(), 100);
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    // Page and limit are sent as raw text, so values past int and 64-bit range reach the back end
    // unchanged.
    request.SetResource(QStringLiteral("/banco"))
        .AddHeader(QStringLiteral("X-Paginate"), QStringLiteral("true"))
        .AddParameter(QStringLiteral("page"), QLatin1String(c.page))
        .AddParameter(QStringLiteral("limit"), QLatin1String(c.limit));
    const auto response = request.Get();
    EXPECT_EQ(response->StatusCode, c.status);
    const QJsonArray listed = QJsonDocument::fromJson(response->RawBytes)
                                  .object()
                                  .value(QStringLiteral("listHelper"))
                                  .toArray();
    EXPECT_EQ(listed.size(), c.rows < 0 ? bancos.size() : qsizetype(c.rows));
    // With limit 1, page 2 holds the second stored bank, at index 1.
    if (c.rows == 1)
        EXPECT_EQ(listed.first(), bancos.at(1));
}

// "PagePastInt" is one more than the largest int and must still be past the end (304).
// "SecondPageOfAHugeLimit" is 304 because its first page already holds every row.
INSTANTIATE_TEST_SUITE_P(
    Banco,
    DemoPageNumberTest,
    ::testing::Values(
        DemoPageNumberCase { "LastIntPage", "2147483647", "1", 304, 0 },
        DemoPageNumberCase { "PagePastInt", "2147483648", "1", 304, 0 },
        DemoPageNumberCase { "PageOfFourteenDigits", "99999999999999", "1", 304, 0 },
        DemoPageNumberCase { "PagePastSixtyFourBits", "999999999999999999999999", "1", 304, 0 },
        DemoPageNumberCase { "LimitPastInt", "1", "2147483648", 200, -1 },
        DemoPageNumberCase { "LimitOfFourteenDigits", "1", "99999999999999", 200, -1 },
        DemoPageNumberCase { "SecondPageOfAHugeLimit", "2", "99999999999999", 304, 0 },
        DemoPageNumberCase { "SecondPageOfOne", "2", "1", 200, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// A merge that drops a route fails here: each seed resource lists every seeded row, through its
// own route where it has one.
TEST_F(DemoBackendTest, EverySeedResourceListsItsRowsThroughItsRoute)
{
    // The seed file is read directly, so the check follows whatever the seed holds.
    QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject recursos = seed.value(QStringLiteral("recursos")).toObject();
    // Users, companies and menus sit under their own keys in the seed. They are added under their
    // resource paths so they are listed and checked too.
    recursos.insert(QStringLiteral("/usuario"), seed.value(QStringLiteral("usuarios")));
    recursos.insert(QStringLiteral("/empresa"), seed.value(QStringLiteral("empresas")));
    recursos.insert(QStringLiteral("/menu-sistema"), seed.value(QStringLiteral("menus")));
    QMap<QString, QString> routes;
    for (const DemoListRoute &list : kDemoListRoutes)
        routes.insert(QString::fromUtf8(list.resource), QString::fromUtf8(list.route));
    // Every resource with a route in kDemoListRoutes must be seeded, or its route would never be
    // checked with rows.
    for (auto it = routes.begin(); it != routes.end(); ++it)
        EXPECT_TRUE(recursos.contains(it.key())) << it.key().toStdString() << " is not seeded";

    logar();
    for (auto it = recursos.begin(); it != recursos.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        TRestRequest request;
        fake.connection().SetInfoRequest(request);
        // Page 1 of 10000 rows lists each resource whole.
        request.SetResource(it.key())
            .AddParameter(QStringLiteral("page"), QStringLiteral("1"))
            .AddParameter(QStringLiteral("limit"), QStringLiteral("10000"));
        const auto response = request.Get();
        const QJsonArray seeded = it.value().toArray();
        // An empty seeded resource must answer 304; a non-empty one must answer 200.
        ASSERT_EQ(response->StatusCode, seeded.isEmpty() ? 304 : 200);
        // The route header is checked only for resources that have a route of their own.
        if (routes.contains(it.key())) {
            EXPECT_EQ(response->Header(QStringLiteral("Demo-Route")), routes.value(it.key()));
        }
        QSet<qint64> listed;
        for (const QJsonValue &row : QJsonDocument::fromJson(response->RawBytes)
                                         .object()
                                         .value(QStringLiteral("listHelper"))
                                         .toArray())
            listed.insert(qint64(row.toObject().value(QStringLiteral("id")).toDouble()));
        // Only that each seeded id is listed is checked. Extra rows, such as those made at login,
        // are allowed.
        for (const QJsonValue &row : seeded) {
            const qint64 id = qint64(row.toObject().value(QStringLiteral("id")).toDouble());
            EXPECT_TRUE(listed.contains(id)) << "row " << id << " is not listed";
        }
    }
}

// A seed row that names another seeded resource's row by its member "idXxx" (the resource
// "/xxx") names a row the seed holds: a window that reads it after a save finds it.
TEST(DemoSeedTest, EveryIdASeedRowNamesIsARowOfTheSeed)
{
    QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject recursos = seed.value(QStringLiteral("recursos")).toObject();
    recursos.insert(QStringLiteral("/usuario"), seed.value(QStringLiteral("usuarios")));
    recursos.insert(QStringLiteral("/empresa"), seed.value(QStringLiteral("empresas")));
    QMap<QString, QSet<qint64>> ids;
    // Collects, per resource, the ids of its seeded rows. Only these sets are compared below.
    for (auto it = recursos.begin(); it != recursos.end(); ++it)
        for (const QJsonValue &row : it.value().toArray())
            ids[it.key()].insert(row.toObject().value(QStringLiteral("id")).toInteger());
    // The receipt history lists a contract's past instalments, which the seed keeps no rows of:
    // their ids only travel back in the history's report filters.
    const QSet<QString> semLinhas { QStringLiteral("/historico-recebimento idParcelaTitulo") };
    int conferidos = 0;
    for (auto it = recursos.begin(); it != recursos.end(); ++it) {
        for (const QJsonValue &value : it.value().toArray()) {
            const QJsonObject row = value.toObject();
            for (auto member = row.begin(); member != row.end(); ++member) {
                const QString &name = member.key();
                // A member is checked when it is "id" followed by an upper-case letter, holds a
                // non-zero number, and is not exempted. "idPessoa" qualifies; "idade" and "id" do
                // not.
                if (name.size() < 3 || !name.startsWith(QLatin1String("id"))
                    || !name.at(2).isUpper() || !member.value().isDouble()
                    || member.value().toInteger() == 0
                    || semLinhas.contains(it.key() + u' ' + name))
                    continue;
                // "idPlanoContas" names "/plano-contas".
                QString resource = QStringLiteral("/");
                for (const QChar c : name.mid(2)) {
                    // resource.size() > 1 keeps the first capital from adding a dash right after
                    // the leading '/'.
                    if (c.isUpper() && resource.size() > 1)
                        resource += u'-';
                    resource += c.toLower();
                }
                // Names whose resource the seed does not hold are skipped, so only links into
                // seeded resources are checked.
                if (!ids.contains(resource))
                    continue;
                ++conferidos;
                EXPECT_TRUE(ids.value(resource).contains(member.value().toInteger()))
                    << it.key().toStdString() << " row " << row.value("id").toInteger() << " "
                    << name.toStdString() << " " << member.value().toInteger() << " is no row of "
                    << resource.toStdString();
            }
        }
    }
    // At least one link must be checked, so a broken name conversion cannot pass by checking
    // nothing.
    EXPECT_GT(conferidos, 0);
}

// Each route is asked by a case above, so that dropping it fails one of them.
TEST_F(DemoBackendTest, EveryRouteIsAskedByACase)
{
    QSet<QString> asked;
    for (const DemoListRoute &list : kDemoListRoutes)
        asked.insert(QString::fromUtf8(list.route));
    for (const DemoRouteCase &c : kDemoRouteCases)
        asked.insert(QString::fromUtf8(c.route));
    // Every route the back end declares must appear in one of the two tables. A route added
    // without a case fails here.
    for (const QString &route : demo.routes())
        EXPECT_TRUE(asked.contains(route)) << route.toStdString() << " is asked by no case";
}

} // namespace

namespace {

// The open instalments of contract 750 as the receipt screen reads them.
QList<qint64> abertasDoContrato750(TRestRequest &ARequest)
{
    // ClearBody runs first, so the shared request carries nothing from the previous call. The ids
    // come back in the order listed.
    ARequest.ClearBody().SetResource(QStringLiteral("/parcela-titulo/parcela-baixa/750"));
    QList<qint64> ids;
    for (const QJsonValue &row : QJsonDocument::fromJson(ARequest.Get()->RawBytes)
                                     .object()
                                     .value(QStringLiteral("listHelper"))
                                     .toArray())
        ids << qint64(row.toObject().value(QStringLiteral("id")).toDouble());
    return ids;
}

} // namespace

// A portfolio's contracts renumbered: the list read back shows each contract's new order, and
// the contract keeps what else it held.
TEST_F(DemoBackendTest, ACollectionOrderIsKeptForTheListReadBack)
{
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    const auto contrato = [&request] {
        request.ClearBody().SetResource(QStringLiteral("/contrato/750"));
        return QJsonDocument::fromJson(request.Get()->RawBytes).object();
    };
    // A snapshot of contract 750 taken before renumbering, compared against the contract
    // afterwards.
    const QJsonObject antes = contrato();
    request.ClearBody()
        .SetResource(QStringLiteral("/contrato/atualizar-ordem-cobranca"))
        .AddBody(QStringLiteral(R"({"listHelper":[{"id":750,"ordemCobranca":3}]})"));
    ASSERT_EQ(request.Post()->StatusCode, 200);
    QJsonObject depois = contrato();
    EXPECT_EQ(depois.value(QStringLiteral("ordemCobranca")).toInt(), 3);
    // Puts back the old order, so the comparison shows that no member other than ordemCobranca
    // changed.
    depois.insert(QStringLiteral("ordemCobranca"), antes.value(QStringLiteral("ordemCobranca")));
    EXPECT_EQ(depois, antes);
}

TEST_F(DemoBackendTest, ASettlementTakesItsInstalmentsOffTheOpenListAndRecordsThem)
{
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    const QList<qint64> antes = abertasDoContrato750(request);
    ASSERT_TRUE(antes.contains(1202) && antes.contains(1203)) << antes.size();

    // Pays instalment 1202 in cash and grants 1203 as a bonus, through the bonificacao list's own
    // movement.
    const QString baixa = QStringLiteral(
        R"({"idContrato":750,"movimentacaoFinanceiras":{"listHelper":[{"idParcelaTitulo":1202,)"
        R"("valor":100,"valorJuros":0,"valorMulta":0,"valorDesconto":0}]},)"
        R"("formaBaixaFinanceiras":{"listHelper":[{"formaPagamento":"DINHEIRO"}]},)"
        R"("bonificacaoFinanceiras":{"listHelper":[{"movimentacaoFinanceira":)"
        R"({"idParcelaTitulo":1203,"valor":100}}]}})");
    request.ClearBody().SetResource(QStringLiteral("/baixa-financeira")).AddBody(baixa);
    EXPECT_EQ(request.Post()->StatusCode, 200);
    const QList<qint64> depois = abertasDoContrato750(request);
    EXPECT_FALSE(depois.contains(1202) || depois.contains(1203));
    // Exactly the two settled instalments leave the open list, no more.
    EXPECT_EQ(depois.size(), antes.size() - 2);

    const QJsonArray recebimentos = demo.recebimentosDoContrato(750);
    // One receipt per instalment: the paid one first, then the bonus with nothing paid.
    ASSERT_EQ(recebimentos.size(), 2);
    const QJsonObject paga = recebimentos.at(0).toObject();
    EXPECT_EQ(paga.value(QStringLiteral("idParcelaTitulo")).toInteger(), 1202);
    EXPECT_DOUBLE_EQ(paga.value(QStringLiteral("valorPago")).toDouble(), 100);
    EXPECT_EQ(paga.value(QStringLiteral("formaBaixa")).toString(), QStringLiteral("DINHEIRO"));
    EXPECT_FALSE(paga.value(QStringLiteral("isBonificacao")).toBool());
    const QJsonObject bonificada = recebimentos.at(1).toObject();
    EXPECT_TRUE(bonificada.value(QStringLiteral("isBonificacao")).toBool());
    EXPECT_DOUBLE_EQ(bonificada.value(QStringLiteral("valorPago")).toDouble(), 0);

    // The contract's receipt history lists them, settled.
    request.ClearBody().SetResource(QStringLiteral("/historico-recebimento/750"));
    QList<qint64> historico;
    for (const QJsonValue &row : QJsonDocument::fromJson(request.Get()->RawBytes)
                                     .object()
                                     .value(QStringLiteral("listHelper"))
                                     .toArray())
        if (row.toObject().value(QStringLiteral("dataRecebimento")).isString())
            historico << qint64(row.toObject().value(QStringLiteral("idParcelaTitulo")).toDouble());
    EXPECT_TRUE(historico.contains(1202) && historico.contains(1203));

    // Settled once only: the same settlement again is refused and keeps nothing.
    request.ClearBody().SetResource(QStringLiteral("/baixa-financeira")).AddBody(baixa);
    // The same settlement posted again must be refused with 400 and add no receipt.
    EXPECT_EQ(request.Post()->StatusCode, 400);
    EXPECT_EQ(demo.recebimentosDoContrato(750).size(), 2);

    // Two months of fees open two instalments.
    request.ClearBody()
        .SetResource(QStringLiteral("/gerador-cobranca/simplificada"))
        .AddBody(QStringLiteral(R"({"contratos":{"listHelper":[750]},)"
                                R"("quantidadeMesesCobrancaSimplificada":2})"));
    EXPECT_EQ(request.Post()->StatusCode, 200);
    // Two months of simplified charges add exactly two open instalments to what the settlement
    // left.
    EXPECT_EQ(abertasDoContrato750(request).size(), depois.size() + 2);
}

// The road of a simplified title answered "Sim" to its settlement: its first instalment is read,
// found by the quick settlement's lookup with its person and type, settled, and then offered no
// more.
TEST_F(DemoBackendTest, AnInstalmentOfATitleSavedSinceIsFoundAndSettledByTheQuickSettlement)
{
    logar();
    TRestRequest request;
    fake.connection().SetInfoRequest(request);
    // Runs the shared request and returns its status together with the reply parsed as a JSON
    // object.
    const auto json = [&request](TRestMethod AMethod) {
        const auto response = request.Execute(AMethod);
        return std::make_pair(response->StatusCode,
                              QJsonDocument::fromJson(response->RawBytes).object());
    };
    // A new title (id 0) for person 2 with two instalments of 40. The reply gives the id assigned
    // to it.
    request.ClearBody()
        .SetResource(QStringLiteral("/titulo/complex"))
        .AddBody(QStringLiteral(
            R"({"id":0,"idPessoa":2,"listaTipoTitulo":1054,"numeroDocumento":"TS-1","valor":80,)"
            R"("parcelaTitulos":{"listHelper":[{"id":0,"parcela":1,"numeroDocumento":"TS-1",)"
            R"("vencimento":"2027-03-10T00:00:00.000Z","valor":40,"possuiBaixa":0},)"
            R"({"id":0,"parcela":2,"numeroDocumento":"TS-1","vencimento":"2027-04-10T00:00:00.000Z",)"
            R"("valor":40,"possuiBaixa":0}]}})"));
    const auto [salvo, titulo] = json(TRestMethod::Post);
    ASSERT_EQ(salvo, 200);
    const qint64 idTitulo = qint64(titulo.value(QStringLiteral("id")).toDouble());

    request.ClearBody().SetResource(QStringLiteral("/parcela-titulo/titulo/%1").arg(idTitulo));
    const auto [lidas, parcelas] = json(TRestMethod::Get);
    ASSERT_EQ(lidas, 200);
    // Takes the first instalment listed for the new title.
    const qint64 primeira = qint64(parcelas.value(QStringLiteral("listHelper"))
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value(QStringLiteral("id"))
                                       .toDouble());

    const QString pesquisa
        = QStringLiteral("/parcela-baixa-simplificada/pesquisa/%1").arg(primeira);
    // The quick-settlement lookup is sent with an empty "search", as the lookup sends it.
    request.ClearBody().SetResource(pesquisa).AddParameter(QStringLiteral("search"), QString());
    const auto [achada, parcela] = json(TRestMethod::Get);
    ASSERT_EQ(achada, 200);
    EXPECT_EQ(parcela.value(QStringLiteral("idTitulo")).toInteger(), idTitulo);
    EXPECT_DOUBLE_EQ(parcela.value(QStringLiteral("valor")).toDouble(), 40);
    EXPECT_EQ(parcela.value(QStringLiteral("nome")).toString(),
              QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    // The lookup joins the instalment with its title, its person's name and the title type.
    EXPECT_EQ(parcela.value(QStringLiteral("tipoTitulo")).toString(), QStringLiteral("R"));

    // Settles the instalment with idContrato 0 and one payment method of the same value.
    request.ClearBody()
        .SetResource(QStringLiteral("/baixa-financeira"))
        .AddBody(QStringLiteral(R"({"idContrato":0,"movimentacaoFinanceiras":{"listHelper":[)"
                                R"({"idParcelaTitulo":%1,"valor":40}]},)"
                                R"("formaBaixaFinanceiras":{"listHelper":[{"valor":40}]}})")
                     .arg(primeira));
    EXPECT_EQ(json(TRestMethod::Post).first, 200);
    // The stored instalment is read straight from the store; possuiBaixa must now be 1.
    EXPECT_EQ(demo.store()
                  .find(QStringLiteral("/parcela-titulo"), primeira)
                  ->value(QStringLiteral("possuiBaixa"))
                  .toInt(),
              1);

    // Settled, it is offered no more, and settled once only.
    request.ClearBody().SetResource(pesquisa).AddParameter(QStringLiteral("search"), QString());
    // Once settled, the lookup finds the instalment no more and answers 404.
    EXPECT_EQ(json(TRestMethod::Get).first, 404);
    request.ClearBody()
        .SetResource(QStringLiteral("/baixa-financeira"))
        .AddBody(QStringLiteral(R"({"movimentacaoFinanceiras":{"listHelper":[)"
                                R"({"idParcelaTitulo":%1,"valor":40}]}})")
                     .arg(primeira));
    // Settling it again, even without idContrato, is refused with 400.
    EXPECT_EQ(json(TRestMethod::Post).first, 400);
}

namespace {

// The stand-in's own executable, started as a person starts it, on a port of its own; stopped as
// the person stops it (SIGTERM) when the object goes.
class StandInProcess
{
public:
    // Runs the back end executable whose path is compiled in as ZUNTA_FAKE_BACKEND, passing
    // "--port" and then any extra arguments.
    explicit StandInProcess(unsigned short APort, const QStringList &AMore = {})
    {
        m_process.start(QStringLiteral(ZUNTA_FAKE_BACKEND),
                        QStringList { QStringLiteral("--port"), QString::number(APort) } + AMore);
    }
    // terminate sends SIGTERM on Unix. The wait is capped at 10 seconds, so a hung process cannot
    // stall the test forever.
    ~StandInProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }
    // The object owns its process, so copying is disabled.
    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;

    // The line it prints once it listens ("port 41234"); empty when it ended first.
    QString listening()
    {
        // Polls in 200 ms steps until a whole line is ready or the process has stopped. readLine
        // then returns what is buffered, which is empty if the process ended without printing.
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(200);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};

// The client reads its configuration from the folder (ZUNTA_HOME) afresh, once, for the object's
// life.
class ClientConfiguration
{
public:
    // Saves the caller's ZUNTA_HOME, points it at a new temporary folder, and resets the
    // connection singleton. The next GetInstance then reads configuration from that folder.
    ClientConfiguration()
        : m_previousHome(qgetenv("ZUNTA_HOME"))
    {
        qputenv("ZUNTA_HOME", m_folder.path().toUtf8());
        TServiceConnection::ResetInstance();
    }
    // Resets the singleton before restoring the environment, so no later test keeps a connection
    // set up from the temporary folder. A previous value that was empty is unset rather than
    // restored.
    ~ClientConfiguration()
    {
        TServiceConnection::ResetInstance();
        if (m_previousHome.isEmpty())
            qunsetenv("ZUNTA_HOME");
        else
            qputenv("ZUNTA_HOME", m_previousHome);
    }
    ClientConfiguration(const ClientConfiguration &) = delete;
    ClientConfiguration &operator=(const ClientConfiguration &) = delete;

    QString folder() const { return m_folder.path(); }

private:
    QByteArray m_previousHome;
    // Declared last, so the folder is removed only after the destructor body has run and the
    // singleton has been reset.
    QTemporaryDir m_folder;
};

} // namespace

// A stand-in stopped and started again during a session, on the port it had, is reached again by
// the running client, which read its configuration at the start only.
TEST(DemoBackendPortTest, StartedAgainOnItsPortTheStandInIsReachedByTheRunningClient)
{
    unsigned short port = 0;
    {
        // A FakeBackend in an inner scope picks a port that is free at that moment. Leaving the
        // scope releases the port for the executable.
        const FakeBackend free;
        port = free.port();
    }
    const QString listening = QStringLiteral("port %1").arg(port);
    ClientConfiguration client;
    {
        // The first process is pointed at the client's configuration folder. The login and menu
        // read below reach it through the connection singleton.
        StandInProcess first(port, { QStringLiteral("--config-folder"), client.folder() });
        ASSERT_EQ(first.listening(), listening);
        TServiceConnection::GetInstance().Logar(QStringLiteral("demo"),
                                                DigestSenha(QStringLiteral("demo1234")));
        ASSERT_TRUE(TBasePresenter::Create<TMenuSistemaPresenter>()->getMenuSistema());
    }
    // The second process gets only the port. The client, which read its configuration once, must
    // reach it on that port and read the menus again.
    StandInProcess again(port);
    ASSERT_EQ(again.listening(), listening);
    const auto menus = TBasePresenter::Create<TMenuSistemaPresenter>()->getMenuSistema();
    ASSERT_TRUE(menus.has_value());
    EXPECT_FALSE(menus->empty());
}

namespace {

// The seed's clerk, who is no administrator: the profile the seed gives it refuses the
// occurrences and lets it only see the system lists, in its windows as it opens them.
class DemoAtendenteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logs in as the seed's clerk and picks company 1 before the main window is created and
        // installed, so the windows it opens use that session.
        fake.connection().Logar(QStringLiteral("atendente"),
                                DigestSenha(QStringLiteral("atendente1234")));
        fake.connection().SetIdEmpresa(1);
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    void TearDown() override
    {
        // Lets pending work finish before the application singleton is reset. Deferred deletions
        // then run before the main window is released.
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
};

// The refusal text shown each time the clerk asks for an action its profile denies.
const QString kSemPermissaoRecurso
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");

} // namespace

TEST_F(DemoAtendenteTest, TheOccurrencesAreRefusedOutright)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.OpenForm(nullptr, QStringLiteral("TFormCadastroOcorrencia"));
    // waitFor polls the condition, running deferred deletions each time, until the refused window
    // is no longer open.
    EXPECT_TRUE(waitFor([&] {
        FlushDeletes();
        return !application.FormOpened(QStringLiteral("TFormCadastroOcorrencia"));
    }));
    // The refusal names the window's caption and contains a CRLF, so the whole text is compared.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Seu usuário não possui permissão de "
                                           "acesso\r\nneste formulário (OCORRÊNCIAS).") });
}

TEST_F(DemoAtendenteTest, TheSystemListsAreShownButNeitherAddedNorEdited)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.OpenForm(nullptr, QStringLiteral("TFormCadastroListaSistema"));
    auto *form = dynamic_cast<TFormCadastroListaSistema *>(
        application.FormOpened(QStringLiteral("TFormCadastroListaSistema")));
    ASSERT_NE(form, nullptr);
    // Searching is allowed and must list at least one row frame before the refused actions are
    // tried.
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    const auto rows = form->VertScrollBoxDados->findChildren<TListaSistemaFrameAdapter *>();
    ASSERT_FALSE(rows.isEmpty());

    // Both New and Edit are refused with one message each. The window stays on the search tab.
    form->SpeedButtonNovo->click();
    rows.first()->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSemPermissaoRecurso, kSemPermissaoRecurso }));
    EXPECT_EQ(form->TabControlCadastro->activeTab(), form->TabItemPesquisa);

    // Viewing is allowed: it opens the edit tab, adds no message, and no POST reaches
    // "/lista-sistema".
    rows.first()->SpeedButtonView->click();
    waitIdle();
    EXPECT_EQ(form->TabControlCadastro->activeTab(), form->TabItemEdicao);
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_FALSE(demo.backend().last("POST", "/lista-sistema"));
}
