/*
 * Exercises the plan presenter and its nine child presenters against a fake backend. Each
 * presenter type first runs the shared presenter contract suite. The save tests wire the children
 * to the plan presenter, fill their tables, call PostComplex and read back the JSON posted to
 * /plano/complex, checking which rows and removed ids travel, how each dependent carries its own
 * extra services, and what survives a refused save. Further suites check that each child service
 * reads page 1 of 100 rows and returns nothing on 304, which display columns a lookup leaves on a
 * saved row, and the one-rule-per-type check for waiting periods.
 */
#include "App.Presenter.AdicionalContratoPlano.h"
#include "App.Presenter.CarenciaPlano.h"
#include "App.Presenter.ConvenioPlano.h"
#include "App.Presenter.DependentePlano.h"
#include "App.Presenter.FaixaEtariaPlano.h"
#include "App.Presenter.Plano.h"
#include "App.Presenter.ServicoDependentePlano.h"
#include "App.Presenter.ServicoPlano.h"
#include "App.Presenter.ValorPlano.h"
#include "App.Presenter.VendedorPlano.h"
#include "App.Service.AdicionalContratoPlano.h"
#include "App.Service.ServicoDependentePlano.h"
#include "Common.Dto.AdicionalContratoPlano.h"
#include "Common.Dto.ServicoDependentePlano.h"

#include "App.Lib.ManagerControls.h"
#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

#include "ServicoChildPresenterTest.h"
#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/TestTexts.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The shared contract suite runs once for each of the ten presenter types below, under the given
// prefix.
INSTANTIATE_TYPED_TEST_SUITE_P(Plano, PresenterContract, TPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ValorPlano, PresenterContract, TValorPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(DependentePlano, PresenterContract, TDependentePlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ServicoDependentePlano,
                               PresenterContract,
                               TServicoDependentePlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(CarenciaPlano, PresenterContract, TCarenciaPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ServicoPlano, PresenterContract, TServicoPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(FaixaEtariaPlano, PresenterContract, TFaixaEtariaPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(AdicionalContratoPlano,
                               PresenterContract,
                               TAdicionalContratoPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ConvenioPlano, PresenterContract, TConvenioPlanoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(VendedorPlano, PresenterContract, TVendedorPlanoPresenter);

// Appends one row, sets only the named columns and posts it, so columns left out keep whatever
// value a new row has.
void addPlanoRow(TMemTable &ATable,
                 std::initializer_list<std::pair<const char *, TFieldValue>> AValues)
{
    ATable.Append();
    for (const auto &[column, value] : AValues)
        ATable.FieldByName(QLatin1String(column))->SetValue(value);
    ATable.Post();
}

// The eight top-level child lists of the save body; the extra services of dependents are not among
// them because they travel inside each dependent.
const char *const kChildLists[]
    = { "valorPlanos",       "servicoPlanos",           "dependentePlanos", "carenciaPlanos",
        "faixaEtariaPlanos", "adicionalContratoPlanos", "convenioPlanos",   "vendedorPlanos" };
// The matching remove lists, in the same order; removals of a dependent's services also travel
// inside a dependent.
const char *const kRemoveLists[]
    = { "removeValorPlanos",    "removeServicoPlanos",     "removeDependentePlanos",
        "removeCarenciaPlanos", "removeFaixaEtariaPlanos", "removeAdicionalContratoPlanos",
        "removeConvenioPlanos", "removeVendedorPlanos" };

// The plan presenter wired to the nine child presenters as the plan window wires them.
class PlanoSaveTest : public ::testing::Test
{
protected:
    // Answers the routes registered with on and keeps the requests that last returns; the
    // FakeConnection built over it is what the presenters' calls reach.
    FakeBackend backend;
    FakeConnection fake { backend };
    // The children below are owned here and handed to this presenter as raw pointers in SetUp.
    std::unique_ptr<TPlanoPresenter> presenter = TBasePresenter::Create<TPlanoPresenter>();
    std::unique_ptr<TServicoDependentePlanoPresenter> servicosDependente
        = TBasePresenter::Create<TServicoDependentePlanoPresenter>();
    std::unique_ptr<TDependentePlanoPresenter> dependentes
        = TBasePresenter::Create<TDependentePlanoPresenter>();
    std::unique_ptr<TCarenciaPlanoPresenter> carencias
        = TBasePresenter::Create<TCarenciaPlanoPresenter>();
    std::unique_ptr<TServicoPlanoPresenter> servicos
        = TBasePresenter::Create<TServicoPlanoPresenter>();
    std::unique_ptr<TValorPlanoPresenter> valores = TBasePresenter::Create<TValorPlanoPresenter>();
    std::unique_ptr<TFaixaEtariaPlanoPresenter> faixas
        = TBasePresenter::Create<TFaixaEtariaPlanoPresenter>();
    std::unique_ptr<TAdicionalContratoPlanoPresenter> adicionais
        = TBasePresenter::Create<TAdicionalContratoPlanoPresenter>();
    std::unique_ptr<TConvenioPlanoPresenter> convenios
        = TBasePresenter::Create<TConvenioPlanoPresenter>();
    std::unique_ptr<TVendedorPlanoPresenter> vendedores
        = TBasePresenter::Create<TVendedorPlanoPresenter>();
    // Stands in for the window's description field; save types the plan name into it.
    std::unique_ptr<TEdit> editDescricao
        = std::make_unique<TEdit>(nullptr, QStringLiteral("EditDescricao"));

    void SetUp() override
    {
        // The children must be connected before any save, since PostComplex draws the child lists
        // from these presenters.
        presenter->ConnectChildren({ servicosDependente.get(),
                                     dependentes.get(),
                                     carencias.get(),
                                     servicos.get(),
                                     valores.get(),
                                     faixas.get(),
                                     adicionais.get(),
                                     convenios.get(),
                                     vendedores.get() });
        // Binding the edit under the description caption and then setting the control properties
        // lets PostComplex read the typed name as descricao.
        presenter->ManagerControls().Bind(editDescricao.get(), QStringLiteral("Descrição"));
        presenter->ManagerControls().setPropertiesControls();
        // Default reply for every save; its id 90 is what the first test expects the plan entity
        // to take.
        backend.on(
            "POST", "/plano/complex", FakeReply::json(R"({"id":90,"descricao":"PLANO OURO"})"));
    }

    // Opens the tables of the given child presenters, as a sub-form does when it is shown.
    static void open(std::initializer_list<TBasePresenter *> APresenters)
    {
        // Clear(true, false) is the call that opens a child's table; a table never opened here
        // sends no rows on save.
        for (TBasePresenter *child : APresenters)
            child->Clear(true, false);
    }

    // Types the name, posts the whole plan and returns the body of the last POST to /plano/complex
    // as JSON, or an empty object when none was sent; an exception from PostComplex passes through
    // to the caller.
    QJsonObject save()
    {
        editDescricao->setText(QStringLiteral("PLANO OURO"));
        presenter->PostComplex();
        const auto request = backend.last("POST", "/plano/complex");
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }
};

TEST_F(PlanoSaveTest, WithNoChildTableOpenedEveryListTravelsEmpty)
{
    const QJsonObject body = save();
    EXPECT_EQ(body.value(QStringLiteral("descricao")), QJsonValue(QStringLiteral("PLANO OURO")));
    // Every list member is present even with nothing to send, as an object holding the list that
    // listOf takes out.
    for (const char *member : kChildLists) {
        ASSERT_TRUE(body.value(QLatin1String(member)).isObject()) << member;
        EXPECT_TRUE(listOf(body, member).isEmpty()) << member;
    }
    for (const char *member : kRemoveLists) {
        ASSERT_TRUE(body.value(QLatin1String(member)).isObject()) << member;
        EXPECT_TRUE(listOf(body, member).isEmpty()) << member;
    }
    // The id from the reply is written back into the plan entity.
    EXPECT_EQ(presenter->entity()->Id, 90);
}

// A table never shown sends no rows, but the ids of removed children always travel, an
// unreadable line as 0; the removed extra services have no dependent to travel in.
TEST_F(PlanoSaveTest, ClosedTablesSendNoRowsButTheirRemovedIds)
{
    // The unreadable "abc" travels as 0, after 11.
    presenter->ListRemoveValorPlano << QStringLiteral("11") << QStringLiteral("abc");
    presenter->ListRemoveCarenciaPlano << QStringLiteral("12");
    presenter->ListRemoveDependentePlano << QStringLiteral("13");
    presenter->ListRemoveServicoPlano << QStringLiteral("14");
    presenter->ListRemoveFaixaEtariaPlano << QStringLiteral("15");
    presenter->ListRemoveAdicionalContratoPlano << QStringLiteral("16");
    // An empty id also travels as 0.
    presenter->ListRemoveConvenioPlano << QString();
    presenter->ListRemoveVendedorPlano << QStringLiteral("18");
    // 19 has no dependent row to carry it, so the last check finds it nowhere in the body.
    presenter->ListRemoveServicoDependentePlano << QStringLiteral("19");
    const QJsonObject body = save();
    EXPECT_EQ(listOf(body, "removeValorPlanos"), (QJsonArray { 11, 0 }));
    EXPECT_EQ(listOf(body, "removeCarenciaPlanos"), (QJsonArray { 12 }));
    EXPECT_EQ(listOf(body, "removeDependentePlanos"), (QJsonArray { 13 }));
    EXPECT_EQ(listOf(body, "removeServicoPlanos"), (QJsonArray { 14 }));
    EXPECT_EQ(listOf(body, "removeFaixaEtariaPlanos"), (QJsonArray { 15 }));
    EXPECT_EQ(listOf(body, "removeAdicionalContratoPlanos"), (QJsonArray { 16 }));
    EXPECT_EQ(listOf(body, "removeConvenioPlanos"), (QJsonArray { 0 }));
    EXPECT_EQ(listOf(body, "removeVendedorPlanos"), (QJsonArray { 18 }));
    // Nothing was opened, so every row list stays empty despite the removals.
    for (const char *member : kChildLists)
        EXPECT_TRUE(listOf(body, member).isEmpty()) << member;
    EXPECT_FALSE(QJsonDocument(body).toJson().contains("19"));
}

TEST_F(PlanoSaveTest, EachDependentCarriesItsOwnServicesAndTheFirstAllRemovedServices)
{
    open({ dependentes.get(), servicosDependente.get(), carencias.get(), convenios.get() });
    // Dependent 1 is new (ID 0) and dependent 44 is stored; ID_REGISTRO is the local key that
    // services point to through ID_REGISTRO_FK.
    TMemTable &dependente = dependentes->DataSetInfo();
    addPlanoRow(
        dependente,
        { { "ID", 0 }, { "ID_REGISTRO", 1 }, { "LISTA_PARENTESCO", 3 }, { "FAIXA_ETARIA", 21 } });
    addPlanoRow(
        dependente,
        { { "ID", 44 }, { "ID_REGISTRO", 2 }, { "LISTA_PARENTESCO", 4 }, { "FAIXA_ETARIA", 99 } });
    TMemTable &servico = servicosDependente->DataSetInfo();
    // Services 10 and 12 belong to dependent 2 and service 11 to dependent 1, so the second
    // dependent must get idServico 7 then 9 in table order, and the first only 8.
    addPlanoRow(
        servico,
        { { "ID_REGISTRO", 10 }, { "ID_REGISTRO_FK", 2 }, { "ID_SERVICO", 7 }, { "INDICE", 1.5 } });
    addPlanoRow(servico, { { "ID_REGISTRO", 11 }, { "ID_REGISTRO_FK", 1 }, { "ID_SERVICO", 8 } });
    addPlanoRow(servico, { { "ID_REGISTRO", 12 }, { "ID_REGISTRO_FK", 2 }, { "ID_SERVICO", 9 } });
    // The list shows the first dependent's services when the plan is saved.
    servico.SetFilter(QStringLiteral("ID_REGISTRO_FK = 1"));
    servico.SetFiltered(true);
    // These removed service ids are tied to no row; only the first dependent sent carries them.
    presenter->ListRemoveServicoDependentePlano << QStringLiteral("61") << QStringLiteral("62");
    addPlanoRow(carencias->DataSetInfo(), { { "ID", 5 }, { "ID_CARENCIA", 3 } });
    // Open carencia and convenio rows check that other children travel beside the dependents.
    addPlanoRow(convenios->DataSetInfo(), { { "ID_CONVENIO", 600 } });

    const QJsonObject body = save();

    const QJsonArray sent = listOf(body, "dependentePlanos");
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject primeiro = sent.at(0).toObject();
    EXPECT_EQ(primeiro.value(QStringLiteral("listaParentesco")).toInt(), 3);
    EXPECT_EQ(primeiro.value(QStringLiteral("faixaEtaria")).toInt(), 21);
    EXPECT_EQ(listOf(primeiro, "removeServicoDependentePlanos"), (QJsonArray { 61, 62 }));
    const QJsonArray servicosPrimeiro = listOf(primeiro, "servicoDependentePlanos");
    ASSERT_EQ(servicosPrimeiro.size(), 1);
    EXPECT_EQ(servicosPrimeiro.at(0)[QStringLiteral("idServico")].toInt(), 8);

    const QJsonObject segundo = sent.at(1).toObject();
    EXPECT_EQ(segundo.value(QStringLiteral("id")).toInt(), 44);
    // The second dependent gets an empty removal list, not a copy of 61 and 62.
    EXPECT_TRUE(listOf(segundo, "removeServicoDependentePlanos").isEmpty());
    const QJsonArray servicosSegundo = listOf(segundo, "servicoDependentePlanos");
    ASSERT_EQ(servicosSegundo.size(), 2);
    EXPECT_EQ(servicosSegundo.at(0)[QStringLiteral("idServico")].toInt(), 7);
    // The index set on the row travels as indice, unchanged.
    EXPECT_DOUBLE_EQ(servicosSegundo.at(0)[QStringLiteral("indice")].toDouble(), 1.5);
    EXPECT_EQ(servicosSegundo.at(1)[QStringLiteral("idServico")].toInt(), 9);

    EXPECT_EQ(listOf(body, "carenciaPlanos").at(0)[QStringLiteral("idCarencia")].toInt(), 3);
    EXPECT_EQ(listOf(body, "convenioPlanos").at(0)[QStringLiteral("idConvenio")].toInt(), 600);
    // The list the window shows is as it was.
    EXPECT_EQ(servico.Filter(), QStringLiteral("ID_REGISTRO_FK = 1"));
    // Only service 11 passes the filter, so a count of 1 shows the filter still applies after the
    // save sent rows from all three.
    EXPECT_EQ(servico.RecordCount(), 1);
}

// A refused save raises the reply and keeps every table and removed id for the next try.
TEST_F(PlanoSaveTest, RefusedSaveKeepsTheTablesAndRemovedIds)
{
    // One value row is opened and filled so its survival across the refused save can be seen.
    open({ valores.get() });
    addPlanoRow(valores->DataSetInfo(), { { "VALOR", 100.0 }, { "VALOR_PARCELA", 50.0 } });
    presenter->ListRemoveVendedorPlano << QStringLiteral("18");
    // A 400 reply with a text body turns into an Exception carrying that text as its message.
    backend.on("POST",
               "/plano/complex",
               FakeReply::text("WARNING:A informação não pode ser duplicada.", 400));
    try {
        save();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("WARNING:A informação não pode ser duplicada."));
    }
    // Neither the row nor the removed id 18 is dropped by the failure, as the retry below also
    // shows.
    EXPECT_EQ(valores->DataSetInfo().RecordCount(), 1);
    // A successful reply for the retry, which must send the same row and id.
    backend.on("POST", "/plano/complex", FakeReply::json(R"({"id":90})"));
    const QJsonObject body = save();
    EXPECT_EQ(listOf(body, "valorPlanos").size(), 1);
    EXPECT_EQ(listOf(body, "removeVendedorPlanos"), (QJsonArray { 18 }));

    // Clearing the plan empties every remove list.
    presenter->Clear(false, false);
    // Clear(false, false) on the plan presenter resets the remove lists, so the next save sends
    // vendor removals empty.
    EXPECT_TRUE(listOf(save(), "removeVendedorPlanos").isEmpty());
}

// Removing a dependent row takes its extra services with it; the stored ones' ids go to the plan
// presenter's list.
TEST_F(PlanoSaveTest, RemovingADependentRemovesItsServices)
{
    open({ dependentes.get(), servicosDependente.get() });
    addPlanoRow(dependentes->DataSetInfo(), { { "ID", 44 }, { "ID_REGISTRO", 2 } });
    TMemTable &servico = servicosDependente->DataSetInfo();
    // Service 70 is stored and the one with ID 0 is new, both under dependent 2; service 71
    // belongs to another dependent and must stay.
    addPlanoRow(servico, { { "ID", 70 }, { "ID_REGISTRO", 10 }, { "ID_REGISTRO_FK", 2 } });
    addPlanoRow(servico, { { "ID", 0 }, { "ID_REGISTRO", 11 }, { "ID_REGISTRO_FK", 2 } });
    addPlanoRow(servico, { { "ID", 71 }, { "ID_REGISTRO", 12 }, { "ID_REGISTRO_FK", 3 } });
    // Delete is given the dependent's ID_REGISTRO, 2; only its stored id 44 and its stored service
    // id 70 reach the plan presenter's lists, the new service leaving no id.
    ASSERT_TRUE(dependentes->Delete(2));
    EXPECT_EQ(presenter->ListRemoveDependentePlano, QStringList { QStringLiteral("44") });
    EXPECT_EQ(presenter->ListRemoveServicoDependentePlano, QStringList { QStringLiteral("70") });
    // The filter is lifted so the count covers every dependent's rows; only service 71 is left.
    servico.SetFiltered(false);
    EXPECT_EQ(servico.RecordCount(), 1);
}

// The nine child reads of an opened plan, the add-on read contracts rely on and the included
// services of the plans of a contract, by its number.
struct PlanoChildRead
{
    // Becomes the test name suffix.
    const char *name;
    // The route the read must request, always for id 5.
    const char *path;
    // Runs one fill call and tells whether it returned a value.
    std::function<bool()> read;
};

class PlanoChildReadTest : public ::testing::TestWithParam<PlanoChildRead>
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
};

// The reply holds one page; the request must ask for pagination through the X-Paginate header,
// with page 1 and limit 100.
TEST_P(PlanoChildReadTest, ReadsTheFirstPageOfThePlanAndNoListFor304)
{
    backend.on("GET",
               GetParam().path,
               FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":1}]})"));
    EXPECT_TRUE(GetParam().read());
    const auto request = backend.last("GET", GetParam().path);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    // A 304 reply on the same route makes the fill return no value.
    backend.on("GET", GetParam().path, FakeReply::empty(304));
    EXPECT_FALSE(GetParam().read());
}

// Builds the read for one service: a fresh TService is made on each call and its member Fill is
// invoked with 5, the result reduced to whether it holds a value.
template<class TService, auto Fill>
std::function<bool()> reads()
{
    return [] { return (TService().*Fill)(5).has_value(); };
}

// Ten reads: the nine children of a plan plus the included services looked up by contract number,
// which uses its own route with 5 as the number.
INSTANTIATE_TEST_SUITE_P(
    Children,
    PlanoChildReadTest,
    ::testing::Values(
        PlanoChildRead { "Valor",
                         "/valor-plano/plano/5",
                         reads<TValorPlanoService, &TValorPlanoService::fillValorPlano>() },
        PlanoChildRead {
            "Dependente",
            "/dependente-plano/plano/5",
            reads<TDependentePlanoService, &TDependentePlanoService::fillDependentePlano>() },
        PlanoChildRead { "ServicoDependente",
                         "/servico-dependente-plano/plano/5",
                         reads<TServicoDependentePlanoService,
                               &TServicoDependentePlanoService::fillServicoDependentePlano>() },
        PlanoChildRead {
            "Carencia",
            "/carencia-plano/plano/5",
            reads<TCarenciaPlanoService, &TCarenciaPlanoService::fillCarenciaPlano>() },
        PlanoChildRead { "Servico",
                         "/servico-plano/plano/5",
                         reads<TServicoPlanoService, &TServicoPlanoService::fillServicoPlano>() },
        PlanoChildRead { "ServicoByNumeroContrato",
                         "/servico-plano/numero-contrato/5",
                         reads<TServicoPlanoService,
                               &TServicoPlanoService::fillServicoPlanoByNumeroContrato>() },
        PlanoChildRead {
            "FaixaEtaria",
            "/faixa-etaria-plano/plano/5",
            reads<TFaixaEtariaPlanoService, &TFaixaEtariaPlanoService::fillFaixaEtariaPlano>() },
        PlanoChildRead { "AdicionalContrato",
                         "/adicional-contrato-plano/plano/5",
                         reads<TAdicionalContratoPlanoService,
                               &TAdicionalContratoPlanoService::fillAdicionalContratoPlano>() },
        PlanoChildRead {
            "Convenio",
            "/convenio-plano/plano/5",
            reads<TConvenioPlanoService, &TConvenioPlanoService::fillConvenioPlano>() },
        PlanoChildRead {
            "Vendedor",
            "/vendedor-plano/plano/5",
            reads<TVendedorPlanoService, &TVendedorPlanoService::fillVendedorPlano>() }),
    [](const auto &AInfo) { return std::string(AInfo.param.name); });

// The display columns a saved row takes from its lookups (set here as a lookup leaves them); a
// lookup that left a part of its other information out gives 0 or an empty text, not a failure.
struct ConvenioOtherInfo
{
    const char *name;
    // The text the lookup leaves: the discount, then after ';' the segment.
    const char *otherInfo;
    // Expected discount, read from the first part with a decimal comma, so "1.234,50" gives
    // 1234.5.
    double desconto;
    // Expected segment; empty when the text has no second part.
    const char *segmento;
};

// Joins the shared child-presenter fixture with a row of other information.
class ConvenioPlanoColumnsTest : public ServicoChildPresenterTest<TConvenioPlanoPresenter>,
                                 public ::testing::WithParamInterface<ConvenioOtherInfo>
{
};

TEST_P(ConvenioPlanoColumnsTest, SavedRowTakesNameDiscountAndSegment)
{
    // The plan's child read returns an empty page, so the row saved below is the only one in the
    // table.
    prepare(5,
            "/convenio-plano/plano/5",
            R"({"total":0,"pages":0,"listHelper":[]})",
            QStringLiteral("EditConvenio"),
            QStringLiteral("Convênio"),
            QStringLiteral("TPesquisaConvenio"));
    presenter->Clear(false, false);
    // Convenio 600 is chosen with its name and the case's other information, as a lookup would
    // leave them.
    choose(600, QStringLiteral("CLÍNICA VIDA"), QString::fromUtf8(GetParam().otherInfo));
    presenter->Post();
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 1);
    // Id and name come straight from the choice; the discount and segment are read from the other
    // information.
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_CONVENIO"))->AsLargeInt(), 600);
    EXPECT_EQ(table.FieldByName(QStringLiteral("CONVENIO"))->AsString(),
              QStringLiteral("CLÍNICA VIDA"));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("DESCONTO_CONVENIO"))->AsFloat(),
                     GetParam().desconto);
    EXPECT_EQ(table.FieldByName(QStringLiteral("SEGMENTO"))->AsString(),
              QString::fromUtf8(GetParam().segmento));
}

INSTANTIATE_TEST_SUITE_P(
    Lookup,
    ConvenioPlanoColumnsTest,
    ::testing::Values(ConvenioOtherInfo { "Both", "1.234,50;SAÚDE", 1234.5, "SAÚDE" },
                      ConvenioOtherInfo { "NoSegment", "15,00", 15, "" },
                      ConvenioOtherInfo { "Nothing", "", 0, "" }),
    [](const auto &AInfo) { return std::string(AInfo.param.name); });

struct ServicoOtherInfo
{
    const char *name;
    // The lookup's text; part 1, after ';', is the price.
    const char *otherInfo;
    // Expected VALOR, 0 when the text has no price part.
    double valor;
};

class ServicoPlanoColumnsTest : public ServicoChildPresenterTest<TServicoPlanoPresenter>,
                                public ::testing::WithParamInterface<ServicoOtherInfo>
{
};

TEST_P(ServicoPlanoColumnsTest, SavedRowTakesTheServicesNameAndPrice)
{
    prepare(5,
            "/servico-plano/plano/5",
            R"({"total":0,"pages":0,"listHelper":[]})",
            QStringLiteral("EditServico"),
            QStringLiteral("Serviço"),
            QStringLiteral("TPesquisaServico"));
    presenter->Clear(false, false);
    // Service 7 is chosen; its name becomes SERVICO and part 1 of its other information becomes
    // VALOR.
    choose(7, QStringLiteral("CONSULTA"), QString::fromUtf8(GetParam().otherInfo));
    presenter->Post();
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldByName(QStringLiteral("SERVICO"))->AsString(), QStringLiteral("CONSULTA"));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("VALOR"))->AsFloat(), GetParam().valor);
}

// "2;150,5" gives 150.5 and "2" alone gives 0, as in the helper test.
INSTANTIATE_TEST_SUITE_P(Lookup,
                         ServicoPlanoColumnsTest,
                         ::testing::Values(ServicoOtherInfo { "BaseAndPrice", "2;150,5", 150.5 },
                                           ServicoOtherInfo { "NoPrice", "2", 0 }),
                         [](const auto &AInfo) { return std::string(AInfo.param.name); });

// A plan holds at most one waiting-period rule of each type; the row holding it may be saved
// again.
class CarenciaPlanoPresenterTest : public ServicoChildPresenterTest<TCarenciaPlanoPresenter>
{
};

TEST_F(CarenciaPlanoPresenterTest, SecondRuleOfATypeIsRefusedAndItsOwnRowIsAccepted)
{
    // The plan already holds stored rule 9, carencia 3 of type CONSULTAS.
    prepare(5,
            "/carencia-plano/plano/5",
            R"({"total":1,"pages":1,"listHelper":[{"id":9,"idCarencia":3,)"
            R"("carencia":"CARÊNCIA CONSULTAS","tipo":"CONSULTAS","codigoTipo":1}]})",
            QStringLiteral("EditCarencia"),
            QStringLiteral("Carência"),
            QStringLiteral("TPesquisaCarencia"));
    presenter->Clear(false, false);
    // Carencia 4 of type CONSULTAS clashes with rule 9, so validation reports the message below.
    choose(4, QStringLiteral("OUTRA"), QStringLiteral("CONSULTAS"));
    EXPECT_EQ(validationFailure(),
              QStringLiteral("WARNING:Já existe um item de carência do tipo\r\nCONSULTAS e outro "
                             "não pode ser inserido."));
    // The same carencia with type EXAMES has no clash and passes.
    choose(4, QStringLiteral("OUTRA"), QStringLiteral("EXAMES"));
    EXPECT_EQ(validationFailure(), QString());

    TMemTable &table = presenter->DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(9))));
    // Pointing IdRegistro at rule 9's own ID_REGISTRO makes it the row being edited, so choosing a
    // CONSULTAS rule again clashes only with itself and passes.
    presenter->IdRegistro = table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    choose(3, QStringLiteral("CARÊNCIA CONSULTAS"), QStringLiteral("CONSULTAS"));
    EXPECT_EQ(validationFailure(), QString());
    // The check leaves the table unfiltered afterwards.
    EXPECT_FALSE(table.Filtered());
}

} // namespace
