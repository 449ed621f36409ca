#include "App.Presenter.HistoricoRecebimento.h"

#include "App.Base.Form.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "Common.FilterClass.Cobranca.h"
#include "MemTable.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace receipts_app_presenter_historicorecebimento {
namespace {

QJsonObject parcela(int AId, const char *AVencimento)
{
    return { { "idParcelaTitulo", AId },
             { "vencimento", AVencimento },
             { "referencia", QStringLiteral("REF %1").arg(AId) },
             { "formaBaixa", "" },
             { "valorPago", 0 },
             { "valorSaldoFim", 0 } };
}

// Wraps rows in the page shape the presenter reads: listHelper, total and pages.
std::string pagina(const QJsonArray &ARows, int ATotal, int APages)
{
    return QJsonDocument(
               QJsonObject { { "listHelper", ARows }, { "total", ATotal }, { "pages", APages } })
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

class HistoricoRecebimentoPresenterTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<THistoricoRecebimentoPresenter> owned
        = TBasePresenter::Create<THistoricoRecebimentoPresenter>();
    THistoricoRecebimentoPresenter &presenter = *owned;

    void carregar(const QJsonArray &ARows, int ATotal = 0, int APages = 1)
    {
        backend.on("GET",
                   "/historico-recebimento/42",
                   FakeReply::json(pagina(ARows, ATotal ? ATotal : int(ARows.size()), APages)));
        presenter.IdContrato = 42;
        presenter.findByFilterToDataSet();
    }
};

TEST_F(HistoricoRecebimentoPresenterTest, ReadsOnePageOfTheContractAlwaysAHundredAtATime)
{
    QJsonArray rows;
    for (int i = 1; i <= 100; ++i)
        rows.append(parcela(i, "2026-01-10T00:00:00"));
    int filtros = 0;
    // Page 0 and limit 20 are preset to show that the presenter ignores them and sends page 1 and
    // limit 100.
    presenter.ExecuteFiltros = [&filtros] { ++filtros; };
    presenter.Paginate.Page = 0;
    presenter.Paginate.Limit = 20;

    carregar(rows, 250, 3);

    const auto request = backend.last("GET", "/historico-recebimento/42");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    // No search parameter is sent when nothing narrows the read.
    EXPECT_FALSE(request->hasParam("search"));
    EXPECT_EQ(presenter.DataSetInfo().RecordCount(), 100);
    // Page is reset to 1, while pages and total (3 and 250) come from the reply, not from the 100
    // rows received.
    EXPECT_EQ(presenter.Paginate.Page, 1);
    EXPECT_EQ(presenter.Paginate.TotalPages, 3);
    EXPECT_EQ(presenter.Paginate.TotalRegistros, 250);
    // ExecuteFiltros runs once after the load.
    EXPECT_EQ(filtros, 1);
}

TEST_F(HistoricoRecebimentoPresenterTest, ANullListLeavesTheTableAsItWas)
{
    carregar({ parcela(1, "2026-01-10T00:00:00") });
    // A null listHelper leaves the one-row table from the first load in place.
    backend.on("GET", "/historico-recebimento/42", FakeReply::json(R"({"listHelper":null})"));
    presenter.findByFilterToDataSet();
    EXPECT_EQ(presenter.DataSetInfo().RecordCount(), 1);
}

TEST_F(HistoricoRecebimentoPresenterTest, TotalsCountPaidMonthsOnceAndSortAmountsByState)
{
    QJsonArray rows;
    // Two paid on the same due date: one month, both in the paid total.
    QJsonObject pago1 = parcela(1, "2026-01-10T00:00:00");
    pago1["formaBaixa"] = "PIX";
    pago1["valorPago"] = 50;
    pago1["dataRecebimento"] = "2026-01-09T00:00:00";
    QJsonObject pago2 = pago1;
    pago2["idParcelaTitulo"] = 2;
    pago2["valorPago"] = 25;
    // Cancelled with a settlement date: no month, its value cancelled.
    QJsonObject cancelada = parcela(3, "2026-02-10T00:00:00");
    cancelada["isCancelamento"] = true;
    cancelada["formaBaixa"] = "DINHEIRO";
    cancelada["valorPago"] = 30;
    cancelada["dataRecebimento"] = "2026-02-09T00:00:00";
    // Bonified with a settlement date: a month and the bonified total.
    QJsonObject bonificada = parcela(4, "2026-03-10T00:00:00");
    bonificada["isBonificacao"] = true;
    bonificada["valorPago"] = 12;
    bonificada["dataRecebimento"] = "2026-03-09T00:00:00";
    // Open: its balance to receive.
    QJsonObject aberta = parcela(5, "2026-04-10T00:00:00");
    aberta["valorSaldoFim"] = 80;
    // Trace: months are January (rows 1 and 2 together) and March (bonified) = 2, with cancelled
    // February left out; paid 50 + 25 = 75; cancelled 30; bonified 12; open 80.
    rows = { pago1, pago2, cancelada, bonificada, aberta };
    carregar(rows);

    presenter.totalizar();

    EXPECT_EQ(presenter.QuantidadeMensalidade, 2);
    EXPECT_DOUBLE_EQ(presenter.TotalBaixado, 75);
    EXPECT_DOUBLE_EQ(presenter.TotalCancelado, 30);
    EXPECT_DOUBLE_EQ(presenter.TotalBonificado, 12);
    EXPECT_DOUBLE_EQ(presenter.TotalAberto, 80);

    // Again from zero, over the view the filter leaves.
    presenter.DataSetInfo().SetFilter(QStringLiteral("VALOR_SALDO_FIM > 0"));
    presenter.DataSetInfo().SetFiltered(true);
    presenter.totalizar();
    EXPECT_EQ(presenter.QuantidadeMensalidade, 0);
    EXPECT_DOUBLE_EQ(presenter.TotalBaixado, 0);
    EXPECT_DOUBLE_EQ(presenter.TotalAberto, 80);
}

std::vector<std::pair<QString, QString>> &impressoes()
{
    static std::vector<std::pair<QString, QString>> lista;
    return lista;
}

// The billing report window as this test registers it: it records each print with the
// instalment list of its filter.
class TFormCobrancaFilterReportHistoricoRecebimentoTeste final : public TFormBase,
                                                                 public IFormCobrancaFilterReport
{
public:
    explicit TFormCobrancaFilterReportHistoricoRecebimentoTeste(QWidget *AParent)
        : TFormBase(QStringLiteral("TFormCobrancaFilterReport"), AParent)
    { }
    bool IgnorePermission() override { return true; }
    TBaseFilterClass &ReportFilter() override { return m_filter; }
    void PrintReportByResource(const QString &AResource) override
    {
        // Records the filter's instalment list as the presenter filled it before printing.
        impressoes().emplace_back(AResource, m_filter.ListaParcelaTitulo);
    }

private:
    TCobrancaFilterClass m_filter;
};

TEST_F(HistoricoRecebimentoPresenterTest,
       TheDetailReportPrintsThatInstalmentThroughTheBillingWindow)
{
    impressoes().clear();
    // The registration lasts for this test's scope only.
    const TClassRegistration relatorio(
        QStringLiteral("TFormCobrancaFilterReport"),
        TFormFactory([](QWidget *AParent) -> TFormBase * {
            return TFormBase::Create<TFormCobrancaFilterReportHistoricoRecebimentoTeste>(AParent);
        }));

    // An id past the 32-bit range, so it must reach the filter unchanged.
    presenter.PrintReportDetalhamentoHistorico(5000000314);

    ASSERT_EQ(impressoes().size(), 1U);
    EXPECT_EQ(impressoes()[0].first, QStringLiteral("detalhamento-historico"));
    // The filter's list holds the id twice, joined by '#'.
    EXPECT_EQ(impressoes()[0].second, QStringLiteral("5000000314#5000000314"));
}

} // namespace
} // namespace receipts_app_presenter_historicorecebimento
