/*
 * Checks the client history presenter on one page of five records. It reads
 * /historico-recebimento-selbra/ plus the client id with the paging header, page 1 and limit 100,
 * and fills its table. totalizar then derives four figures from that table. Traced from the rows:
 * the month count is 2, from January and February; the paid total is 40 + 10 = 50; the bonus 15;
 * the cancelled 20. The row without a payment date adds to none of them.
 */
#include "App.Presenter.HistoricoRecebimento.Selbra.h"

#include "MemTable.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace receipts_app_presenter_historicorecebimento_selbra {
namespace {

// APagou adds the date the client paid; without it the row is left unsettled.
QJsonObject registro(int AId, const char *AVencimento, const char *ATipo, double APago, bool APagou)
{
    QJsonObject row { { "idParcela", AId },
                      { "vencimento", AVencimento },
                      { "tipoBaixa", ATipo },
                      { "valorPago", APago } };
    if (APagou)
        row["dataClientePagou"] = "2026-01-05T00:00:00";
    return row;
}

TEST(HistoricoRecebimentoSelbraPresenter, ReadsTheClientsImportedPageAndTotalsItsFourFigures)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    const QJsonArray rows {
        registro(1, "2020-01-10T00:00:00", "DIN", 40, true),
        // Same due date paid again: one month.
        registro(2, "2020-01-10T00:00:00", "DIN", 10, true),
        // A bonus with a payment date counts a month.
        registro(3, "2020-02-10T00:00:00", "BONI", 15, true),
        // A cancellation never counts a month.
        registro(4, "2020-03-10T00:00:00", "CANC", 20, true),
        // Not settled: no total.
        registro(5, "2020-04-10T00:00:00", "", 99, false),
    };
    backend.on(
        "GET",
        "/historico-recebimento-selbra/7",
        FakeReply::json(
            QJsonDocument(QJsonObject { { "listHelper", rows }, { "total", 5 }, { "pages", 1 } })
                .toJson(QJsonDocument::Compact)
                .toStdString()));
    const auto presenter = TBasePresenter::Create<THistoricoRecebimentoSelbraPresenter>();
    presenter->IdCliente = 7;

    presenter->findByFilterToDataSet();
    // totalizar works on the table already loaded, so it must follow findByFilterToDataSet.
    presenter->totalizar();

    const auto request = backend.last("GET", "/historico-recebimento-selbra/7");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 5);
    // The total record count comes from the reply's "total" field.
    EXPECT_EQ(presenter->Paginate.TotalRegistros, 5);
    EXPECT_EQ(presenter->QuantidadeMensalidade, 2);
    EXPECT_DOUBLE_EQ(presenter->TotalBaixado, 50);
    EXPECT_DOUBLE_EQ(presenter->TotalBonificado, 15);
    EXPECT_DOUBLE_EQ(presenter->TotalCancelado, 20);
}

} // namespace
} // namespace receipts_app_presenter_historicorecebimento_selbra
