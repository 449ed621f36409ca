// The body of a large contract's save: 200 members, each with two additional services and one
// beneficiary, and three validity periods of two plans each, in the sub-forms' tables.
// BM_BuildAndSerialize builds the aggregate body from the tables and writes its JSON, as every
// save does before the request; BM_SerializeFloor only writes the JSON of the body already built,
// the floor the building is measured against. Both run in one executable so their figures
// compare.

#include "App.Presenter.BeneficiarioDependenteContrato.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Presenter.ServicoDependente.h"
#include "Common.ComplexPost.Contrato.h"
#include "Common.Lib.JSON.h"
#include "DateTime.h"
#include "MemTable.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds, once per benchmark, a contract presenter whose five child tables hold 200 members with
// 400 services and 200 beneficiaries, and 3 periods with 6 plans, then times turning that
// presenter into the aggregate body and its JSON. Contrato's constructor fills each child
// presenter's own table, links every service, beneficiary and plan to its parent row through
// ID_REGISTRO_FK, and only then hands the tables to the contract presenter. BM_BuildAndSerialize
// rebuilds the same body object on every iteration before writing it. BM_SerializeFloor builds it
// once, outside the timed loop, so the gap between the two is the cost of building.
constexpr int kDependentes = 200;
constexpr int kServicosPorDependente = 2;
constexpr int kPeriodos = 3;
constexpr int kPlanosPorPeriodo = 2;

// The contract presenter wired to the child presenters' tables, as the contract window leaves it.
struct Contrato
{
    // Each presenter is held by unique_ptr inside this struct, so the tables abrir returns belong
    // to these presenters and live as long as the Contrato.
    std::unique_ptr<TContratoPresenter> presenter = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TDependenteContratoPresenter> dependentes
        = TBasePresenter::Create<TDependenteContratoPresenter>();
    std::unique_ptr<TServicoDependentePresenter> servicos
        = TBasePresenter::Create<TServicoDependentePresenter>();
    std::unique_ptr<TBeneficiarioDependenteContratoPresenter> beneficiarios
        = TBasePresenter::Create<TBeneficiarioDependenteContratoPresenter>();
    std::unique_ptr<TPeriodoContratoPresenter> periodos
        = TBasePresenter::Create<TPeriodoContratoPresenter>();
    std::unique_ptr<TPlanoPeriodoContratoPresenter> planos
        = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();

    Contrato()
    {
        TMemTable &dependenteTable = abrir(*dependentes);
        TMemTable &servicoTable = abrir(*servicos);
        TMemTable &beneficiarioTable = abrir(*beneficiarios);
        TMemTable &periodoTable = abrir(*periodos);
        TMemTable &planoTable = abrir(*planos);
        // Member 0 alone gets kinship code 01 (TITULAR) and the other 199 get 03 (FILHO). Birth
        // years cycle over 40 and months over 12, so i = 45 is born 1985-10-01.
        for (int i = 0; i < kDependentes; ++i) {
            dependenteTable.Append();
            set(dependenteTable, "ID", std::int64_t { 1000 + i });
            set(dependenteTable, "ID_PESSOA", std::int64_t { 5000 + i });
            set(dependenteTable, "PESSOA", QStringLiteral("DEPENDENTE %1").arg(i));
            set(dependenteTable,
                "CODIGO_PARENTESCO",
                i == 0 ? QStringLiteral("01") : QStringLiteral("03"));
            set(dependenteTable,
                "PARENTESCO",
                i == 0 ? QStringLiteral("TITULAR") : QStringLiteral("FILHO"));
            set(dependenteTable, "CPF_CNPJ", QStringLiteral("123.456.789-09"));
            set(dependenteTable, "DATA_NASCIMENTO", EncodeDate(1980 + i % 40, 1 + i % 12, 1));
            set(dependenteTable, "DATA_FILIACAO", EncodeDate(2020, 1, 15));
            dependenteTable.Post();
            // This is read after Post, from the record just posted; the value ties the two
            // services and the beneficiary below to this member.
            const std::int64_t idRegistro
                = dependenteTable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
            // Two services per member, valued 35.9 and 36.9, make 400 service rows in all.
            for (int s = 0; s < kServicosPorDependente; ++s) {
                servicoTable.Append();
                set(servicoTable, "ID_REGISTRO_FK", idRegistro);
                set(servicoTable, "ID_SERVICO", std::int64_t { 10 + s });
                set(servicoTable, "SERVICO", QStringLiteral("SERVIÇO %1").arg(s));
                set(servicoTable, "VALOR", 35.9 + s);
                set(servicoTable, "INDICE", 1.0);
                set(servicoTable, "DATA", EncodeDate(2020, 1, 15));
                set(servicoTable, "PARCELAS", std::int64_t { 12 });
                set(servicoTable, "PRIMEIRO_VENCIMENTO", EncodeDate(2020, 2, 10));
                servicoTable.Post();
            }
            beneficiarioTable.Append();
            set(beneficiarioTable, "ID_REGISTRO_FK", idRegistro);
            set(beneficiarioTable, "ID_PESSOA", std::int64_t { 9000 + i });
            set(beneficiarioTable, "PESSOA", QStringLiteral("BENEFICIÁRIO %1").arg(i));
            set(beneficiarioTable, "PERCENTUAL_PARTICIPACAO", 100.0);
            set(beneficiarioTable, "DATA_INICIAL", EncodeDate(2020, 1, 15));
            beneficiarioTable.Post();
        }
        // Periods start in 2020, 2021 and 2022, and each gets two plans keyed to its ID_REGISTRO,
        // making six plan rows in all.
        for (int p = 0; p < kPeriodos; ++p) {
            periodoTable.Append();
            set(periodoTable, "DATA_CONTRATO", EncodeDate(2020 + p, 1, 15));
            periodoTable.Post();
            const std::int64_t idRegistro
                = periodoTable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
            for (int q = 0; q < kPlanosPorPeriodo; ++q) {
                planoTable.Append();
                set(planoTable, "ID_REGISTRO_FK", idRegistro);
                set(planoTable, "ID_PLANO", std::int64_t { 20 + q });
                set(planoTable, "PLANO", QStringLiteral("PLANO %1").arg(q));
                set(planoTable, "VALOR_PLANO", 1200.0);
                set(planoTable, "VALOR_PARCELA", 100.0);
                set(planoTable, "PRIMEIRO_VENCIMENTO", EncodeDate(2020 + p, 2, 10));
                planoTable.Post();
            }
        }
        // The contract presenter is given the tables last, after every Post, so each table it
        // holds is already complete.
        presenter->SetChildDataSet<TDependenteContratoPresenter>(&dependenteTable);
        presenter->SetChildDataSet<TServicoDependentePresenter>(&servicoTable);
        presenter->SetChildDataSet<TBeneficiarioDependenteContratoPresenter>(&beneficiarioTable);
        presenter->SetChildDataSet<TPeriodoContratoPresenter>(&periodoTable);
        presenter->SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planoTable);
    }

    // Opens the table the presenter's DataSetInfo gives and returns it by reference; the presenter
    // keeps ownership.
    static TMemTable &abrir(TBasePresenter &APresenter)
    {
        TMemTable &table = APresenter.DataSetInfo();
        table.Open();
        return table;
    }
    // Column names are Latin-1 literals turned into QString. The braced std::int64_t values at the
    // call sites keep identifiers typed as 64-bit integers rather than int when they convert to
    // TFieldValue.
    static void set(TMemTable &ATable, const char *AColumn, const TFieldValue &AValue)
    {
        ATable.FieldByName(QString::fromLatin1(AColumn))->SetValue(AValue);
    }
};

void BM_BuildAndSerialize(benchmark::State &state)
{
    Contrato contrato;
    // A single body object is reused across iterations and filled anew by each build.
    TContratoComplexPost body;
    for (auto _ : state) {
        MontarContratoComplexPost(*contrato.presenter, body);
        benchmark::DoNotOptimize(TDravikJson::ObjectToJson(body));
    }
}
BENCHMARK(BM_BuildAndSerialize)->Unit(benchmark::kMillisecond);

void BM_SerializeFloor(benchmark::State &state)
{
    Contrato contrato;
    TContratoComplexPost body;
    // The body is built once, before the timed loop, so the iterations measure only ObjectToJson.
    MontarContratoComplexPost(*contrato.presenter, body);
    for (auto _ : state)
        benchmark::DoNotOptimize(TDravikJson::ObjectToJson(body));
    // This is computed after the loop, outside the timed part, and gives the size of the JSON text
    // each iteration produced.
    state.counters["json_chars"] = double(TDravikJson::ObjectToJson(body).size());
}
BENCHMARK(BM_SerializeFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
