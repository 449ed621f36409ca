/*
 * Tests the reads of a title's instalments, company shares and chart-of-accounts shares through
 * their services, against a fake backend. A table of cases gives each read its path, its scripted
 * reply and the outcome expected. Every read must ask for a single page: paging header, page 1, a
 * fixed limit (400 for open instalments, 100 for the rest) and no search or filter parameters.
 * Open-instalment reads build rows of TParcelaBaixaDto, which the tests register themselves;
 * without that registration the read refuses, names the class, and sends nothing.
 */
#include "App.Service.EmpresaTitulo.h"
#include "App.Service.ParcelaTitulo.h"
#include "App.Service.PlanoContasTitulo.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Dto.EmpresaTitulo.h"
#include "Common.Dto.ParcelaTitulo.h"
#include "Common.Dto.PlanoContasTitulo.h"

#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// The settlement's open instalment, registered by the tests that need it as the settlement
// subsystem registers its own.
class TParcelaBaixaDto final : public TBaseDto
{
    ZUNTA_CLASS(TParcelaBaixaDto)

    std::int32_t Parcela = 0;
    double Valor = 0;
};
// Describes TBaseDto as the base and Parcela and Valor as members; the row-class test below sees
// them filled from the reply keys "parcela" and "valor".
BOOST_DESCRIBE_STRUCT(TParcelaBaixaDto, (TBaseDto), (Parcela, Valor))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TParcelaBaixaDto)

namespace {

// How many rows a read gave, or "none" for no list.
using ParcelaRead = std::function<QString()>;

// Answers "N rows" for a list that is present, or "none" for a null one; kTwoRows, for example,
// gives "2 rows".
QString rowsOf(const auto &AList)
{
    return AList ? QString::number(AList->size()) + QStringLiteral(" rows")
                 : QStringLiteral("none");
}

// path is where the reply is scripted and the request looked up, result is what read() must answer
// (or "raises:" plus a message), limit the expected page size, and body the expected request body.
struct ParcelaReadCase
{
    const char *name;
    // 0: open instalments by contract, 1: by ids, 2: instalments, 3: company shares,
    // 4: chart-of-accounts shares of a title.
    int read;
    const char *path;
    FakeReply reply;
    QString result;
    const char *limit;
    const char *body = "";
};

// gtest prints only the case name when a check on this row fails.
void PrintTo(const ParcelaReadCase &row, std::ostream *out)
{
    *out << row.name;
}

class ParcelaTituloServiceTest : public ::testing::TestWithParam<ParcelaReadCase>
{
protected:
    // Contract 7 is read with the month flag false, the ID list is {5, 6}, and every other read is
    // for title 9.
    QString read(int AKind)
    {
        switch (AKind) {
        case 0:
            return rowsOf(parcelas.fillParcelasBaixa(std::int64_t(7), false));
        case 1:
            return rowsOf(parcelas.fillParcelasBaixa(TListInt64 { 5, 6 }));
        case 2:
            return rowsOf(parcelas.fillParcelaTitulo(9));
        case 3:
            return rowsOf(empresas.fillEmpresaTitulo(9));
        default:
            return rowsOf(planos.fillPlanoContasTitulo(9));
        }
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TParcelaTituloService parcelas;
    TEmpresaTituloService empresas;
    TPlanoContasTituloService planos;
    // The registration is held for the fixture's lifetime, so open-instalment reads can build
    // their rows.
    TClassRegistration parcelaBaixa { TParcelaBaixaDto::StaticClassInfo() };
};

TEST_P(ParcelaTituloServiceTest, AsksOnePageAndReadsTheRows)
{
    const ParcelaReadCase &row = GetParam();
    backend.on("GET", row.path, row.reply);

    QString result;
    // A raised Exception becomes "raises:" plus its message, so a refusal is compared like any
    // other result.
    try {
        result = read(row.read);
    } catch (const Exception &failure) {
        result = QStringLiteral("raises:") + failure.Message();
    }
    EXPECT_EQ(result, row.result);

    // The request is checked even when the read answered "none" or raised, so each kind of reply
    // still costs exactly one well-formed page request.
    const auto request = backend.last("GET", row.path);
    ASSERT_TRUE(request) << "nothing asked at " << row.path;
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), row.limit);
    EXPECT_FALSE(request->hasParam("search"));
    EXPECT_FALSE(request->hasParam("fix-filter"));
    EXPECT_EQ(request->body, row.body);
    // The flag travels even when false.
    EXPECT_EQ(request->param("somente-ate-o-mes-vigente"),
              row.read == 0 ? std::optional<std::string>("0") : std::nullopt);
}

// Two rows in listHelper, with totals giving one page.
const char *const kTwoRows = R"({"total":2,"pages":1,"listHelper":[{"id":1},{"id":2}]})";

// A 304 with no body, a non-JSON text and an empty 200 each answer "none" rather than raising. A
// 404 with a text raises that text unchanged. Reading by IDs sends {"listHelper":[5,6]} as the
// body of its GET.
const ParcelaReadCase parcelaReadCases[] = {
    { "OpenByContract",
      0,
      "/parcela-titulo/parcela-baixa/7",
      FakeReply::json(kTwoRows),
      "2 rows",
      "400" },
    { "OpenByIds",
      1,
      "/parcela-titulo/parcela-baixa",
      FakeReply::json(kTwoRows),
      "2 rows",
      "400",
      R"({"listHelper":[5,6]})" },
    { "OpenNotModified",
      0,
      "/parcela-titulo/parcela-baixa/7",
      FakeReply::empty(304),
      "none",
      "400" },
    { "OpenWithoutJson",
      1,
      "/parcela-titulo/parcela-baixa",
      FakeReply::text("sem parcelas"),
      "none",
      "400",
      R"({"listHelper":[5,6]})" },
    { "OpenRefused",
      0,
      "/parcela-titulo/parcela-baixa/7",
      FakeReply::text("WARNING:Contrato inexistente.", 404),
      "raises:WARNING:Contrato inexistente.",
      "400" },
    { "Parcelas", 2, "/parcela-titulo/titulo/9", FakeReply::json(kTwoRows), "2 rows", "100" },
    { "ParcelasNotModified", 2, "/parcela-titulo/titulo/9", FakeReply::empty(304), "none", "100" },
    { "Empresas", 3, "/empresa-titulo/titulo/9", FakeReply::json(kTwoRows), "2 rows", "100" },
    { "EmpresasWithoutJson", 3, "/empresa-titulo/titulo/9", FakeReply::empty(200), "none", "100" },
    { "PlanosContas",
      4,
      "/plano-contas-titulo/titulo/9",
      FakeReply::json(kTwoRows),
      "2 rows",
      "100" },
    { "PlanosContasNotModified",
      4,
      "/plano-contas-titulo/titulo/9",
      FakeReply::empty(304),
      "none",
      "100" },
};

INSTANTIATE_TEST_SUITE_P(Reads,
                         ParcelaTituloServiceTest,
                         ::testing::ValuesIn(parcelaReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With the class registered, each row comes back as a TParcelaBaixaDto filled from the reply, and
// a true flag is sent as "-1", where false is sent as "0".
TEST(ParcelaTituloServiceRowClass, OpenInstalmentsAreRowsOfTheRegisteredClass)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    backend.on("GET",
               "/parcela-titulo/parcela-baixa/7",
               FakeReply::json(R"({"listHelper":[{"id":31,"parcela":2,"valor":45.5}]})"));
    const TClassRegistration parcelaBaixa(TParcelaBaixaDto::StaticClassInfo());
    TParcelaTituloService service;

    const auto rows = service.fillParcelasBaixa(std::int64_t(7), true);

    ASSERT_TRUE(rows && rows->size() == 1);
    const auto *parcela = dynamic_cast<const TParcelaBaixaDto *>(rows->front().get());
    ASSERT_NE(parcela, nullptr);
    EXPECT_EQ(parcela->Id, 31);
    EXPECT_EQ(parcela->Parcela, 2);
    EXPECT_EQ(parcela->Valor, 45.5);
    EXPECT_EQ(
        backend.last("GET", "/parcela-titulo/parcela-baixa/7")->param("somente-ate-o-mes-vigente"),
        "-1");
}

TEST(ParcelaTituloServiceRowClass, WithoutTheRowClassWarnsNamingItAndSendsNothing)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    TParcelaTituloService service;
    const QString expected = QStringLiteral("WARNING:A leitura das parcelas em aberto não está "
                                            "disponível: a classe TParcelaBaixaDto não está "
                                            "registrada.");

    // Both overloads, by contract and by IDs, must refuse with the same message naming the missing
    // class.
    for (const bool porContrato : { true, false }) {
        try {
            if (porContrato)
                service.fillParcelasBaixa(std::int64_t(7), false);
            else
                service.fillParcelasBaixa(TListInt64 { 5 });
            ADD_FAILURE() << "read without a row class";
        } catch (const Exception &failure) {
            EXPECT_EQ(failure.Message(), expected);
        }
    }
    // No request at all: the class check comes before anything is sent.
    EXPECT_TRUE(backend.requests().empty());
}

} // namespace
