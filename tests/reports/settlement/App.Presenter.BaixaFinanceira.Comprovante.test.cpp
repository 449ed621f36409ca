/*
 * Checks that printing a settlement's receipt voucher posts the expected body to the billing
 * receipt endpoint, opens exactly one PDF and then deletes that file. The voucher goes through the
 * billing report window, which the fixture opens by class name. Because the file is gone once the
 * print call returns, the test reads the PDF's text inside the message callback that tells the
 * clerk the report has been opened.
 */
#include "App.Form.FilterReport.Cobranca.h"
#include "App.Presenter.BaixaFinanceira.h"

#include "ReportWindowFixture.h"

#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace receipts_comprovante_recebimento {
namespace {

// The billing report window as the menu opens it; the settlement presenter prints the receipt
// voucher through a window of its own, created by class name.
class ComprovanteRecebimentoTest : public ReportWindowFixture<TFormCobrancaFilterReport>
{
protected:
    ComprovanteRecebimentoTest()
        : ReportWindowFixture("TFormCobrancaFilterReport")
    { }
};

TEST_F(ComprovanteRecebimentoTest, TheVoucherOfASettlementPrintsThroughTheBillingWindow)
{
    QString shown;
    // The PDF text must be captured here, while the "report opened" message is up; by the time the
    // print call returns the file no longer exists, which the last assertions check.
    dialogs.onMessage([this, &shown](const TMessageRequest &) {
        if (!dialogs.openedUrls().isEmpty())
            shown = PdfText(dialogs.openedUrls().first().toLocalFile());
        return 0;
    });
    const auto baixa = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    baixa->ListaParcelaTitulo = QStringList { "10", "11" };

    baixa->PrintReportComprovanteRecebimento(true);

    const QJsonObject body = lastBody("/report/cobranca/recibo-cobranca");
    // The two selected instalments are expected comma-joined and written twice, either side of
    // '#'.
    EXPECT_EQ(body.value(QStringLiteral("listaParcelaTitulo")).toString(),
              QStringLiteral("10,11#10,11"));
    EXPECT_EQ(body.value(QStringLiteral("isComprovanteCobranca")).toString(),
              QStringLiteral("TRUE"));
    EXPECT_EQ(body.value(QStringLiteral("isReciboCobrancaByData")).toString(),
              QStringLiteral("-1#-1"));
    // Exactly one URL is opened, so the callback above read that one file.
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("recibo-cobranca"))) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dialogs.openedUrls().first().toLocalFile()));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

} // namespace
} // namespace receipts_comprovante_recebimento
