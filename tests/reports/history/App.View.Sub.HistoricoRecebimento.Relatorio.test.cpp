/*
 * Tests that the receipt and detail buttons on a row of contract 750's receipt history send the
 * row's instalment id to the report paths, and that an id above 32 bits reaches the request whole.
 * SetUp logs in, seeds one extra entry and opens the window for the contract. Each test clicks a
 * row button, drains events with waitIdle, then reads the body of the last GET that the back end
 * recorded for a report path.
 */
#include "App.Adapter.Frame.HistoricoRecebimento.h"
#include "App.View.Sub.HistoricoRecebimento.h"

#include "App.Lib.ForcaSenha.h"

#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "FakeConnection.h"
#include "ScriptedDialogs.h"
#include "WaitIdle.h"

#include "ReportWindowFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace reports_historicorecebimento_relatorio {
namespace {

// The receipt history of the stand-in back end's contract 750 printing a row's receipt and
// detail through the billing report window itself; the stand-in answers reports at "/report".
class HistoricoRecebimentoRelatorioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        // An instalment whose id needs more than 32 bits.
        demo.store().seed(
            QStringLiteral("/historico-recebimento"),
            QJsonArray { QJsonObject { { "id", 5000001405LL },
                                       { "idContrato", 750 },
                                       { "idParcelaTitulo", 5000001205LL },
                                       { "numeroSequencialParcela", 5 },
                                       { "vencimento", "2026-09-10T00:00:00.000Z" },
                                       { "referencia", "09/2026" },
                                       { "formaBaixa", "PIX" },
                                       { "valorPago", 100 },
                                       { "dataRecebimento", "2026-09-10T00:00:00.000Z" } } });
        // The contract id is set before Execute, and AwaitOpening returns only once the window has
        // opened, so the rows exist when a test looks them up.
        form.reset(TFormBase::Create<TFormSubViewHistoricoRecebimento>());
        form->SetIdContrato(750);
        form->Execute();
        form->AwaitOpening();
        // From here on, every message the window shows is answered with 0. The texts are still
        // recorded, so tests can compare them.
        dialogs.onMessage([](const TMessageRequest &) { return 0; });
    }
    void TearDown() override
    {
        // The window is destroyed before events are drained, so work queued by its closing runs
        // here, while dialogs, fake and demo are still alive.
        form.reset();
        waitIdle();
    }
    // qobject_cast skips scroll-box children that are not history rows. The result is nullptr when
    // no row carries the instalment id.
    THistoricoRecebimentoFrameAdapter *linha(std::int64_t AIdParcela) const
    {
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<THistoricoRecebimentoFrameAdapter *>(control);
                row && row->IdParcela == AIdParcela)
                return row;
        return nullptr;
    }
    // An empty object when no such GET was made, so a later value() check fails instead of
    // crashing.
    QJsonObject filtro(const std::string &APath)
    {
        const auto get = demo.backend().last("GET", APath);
        return get ? QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object()
                   : QJsonObject();
    }

    // demo is declared before fake because fake is built from demo.backend(). Members are
    // constructed in declaration order.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubViewHistoricoRecebimento> form;
};

TEST_F(HistoricoRecebimentoRelatorioTest, ARowPrintsItsInstalmentsReceiptAndDetail)
{
    THistoricoRecebimentoFrameAdapter *row = linha(1201);
    ASSERT_NE(row, nullptr);

    row->SpeedButtonImprimirRecibo->click();
    waitIdle();
    const QJsonObject recibo = filtro("/report/cobranca/recibo-cobranca");
    // The instalment id appears twice, joined by '#'.
    EXPECT_EQ(recibo.value("listaParcelaTitulo").toString(), QStringLiteral("1201#1201"));
    EXPECT_EQ(recibo.value("isReciboCobrancaByData").toString(), QStringLiteral("0#0"));

    row->SpeedButtonDetalhamentoHistorico->click();
    waitIdle();
    EXPECT_EQ(filtro("/report/cobranca/detalhamento-historico").value("listaParcelaTitulo"),
              QStringLiteral("1201#1201"));
    // Each click opens one report URL and shows one report-opened message, which gives two of
    // each.
    ASSERT_EQ(dialogs.openedUrls().size(), 2);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { ReportOpenedText(), ReportOpenedText() }));
}

// 5000001205 is more than 4294967296, so if the id were cut to 32 bits the request would name
// 705033909 instead.
TEST_F(HistoricoRecebimentoRelatorioTest, TheDetailOfAnInstalmentAbove32BitsNamesItWhole)
{
    THistoricoRecebimentoFrameAdapter *row = linha(5000001205);
    ASSERT_NE(row, nullptr);
    row->SpeedButtonDetalhamentoHistorico->click();
    waitIdle();
    EXPECT_EQ(filtro("/report/cobranca/detalhamento-historico").value("listaParcelaTitulo"),
              QStringLiteral("5000001205#5000001205"));
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
}

} // namespace
} // namespace reports_historicorecebimento_relatorio
