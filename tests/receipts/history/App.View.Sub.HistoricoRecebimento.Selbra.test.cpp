/*
 * Tests the form that lists a client's instalment history read from
 * /historico-recebimento-selbra/<id>. Each test registers a canned JSON page on the fake back end,
 * sets the client id, then calls Execute and AwaitOpening. It then checks the paged request sent,
 * the total labels, the rows built in the scroll box and any dialog raised. The fixture logs in
 * before the form is created and destroys the form before waiting for idle work.
 */
#include "App.View.Sub.HistoricoRecebimento.Selbra.h"

#include "App.Adapter.Frame.HistoricoRecebimento.Selbra.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace receipts_app_view_sub_historicorecebimento_selbra {
namespace {

// Builds one record as the back end sends it, with the type deciding the rest. "CANC" gives user
// ADMIN and any other type gives CARLOS. An empty type gives an empty form of payment and
// valorPago 0; any other type gives DINHEIRO and 40. For example, id 3 yields informacaoReinicio
// "3/12".
QJsonObject registro(int AId, const char *AVencimento, const char *ATipo, const char *APagou)
{
    QJsonObject row { { "idParcela", AId },
                      { "vencimento", QLatin1String(AVencimento) + QLatin1String("T00:00:00") },
                      { "tipoBaixa", ATipo },
                      { "informacaoReinicio", QStringLiteral("%1/12").arg(AId) },
                      { "usuarioBaixa", QLatin1String(ATipo) == "CANC" ? "ADMIN" : "CARLOS" },
                      { "formaBaixa", *ATipo ? "DINHEIRO" : "" },
                      { "tipoDocumento", "ESCRITÓRIO" },
                      { "tipoParcela", "MENSALIDADE" },
                      { "horaLancouSistem", "09:42" },
                      { "plano", "PLANO FAMILIAR" },
                      { "valorParcela", 45 },
                      { "valorPago", *ATipo ? 40 : 0 } };
    // An empty payment date leaves dataClientePagou out of the record entirely, which is the
    // never-paid case the first test checks.
    if (*APagou)
        row["dataClientePagou"] = QLatin1String(APagou) + QLatin1String("T00:00:00");
    return row;
}

class SubViewHistoricoRecebimentoSelbraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The /acesso reply must be registered before Logar is called, and the form is created
        // only after the login.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        form.reset(TFormBase::Create<TFormSubViewHistoricoRecebimentoSelbra>());
    }
    void TearDown() override
    {
        // The form is destroyed before waitIdle, so work it queued while closing runs while the
        // application guard still exists.
        form.reset();
        waitIdle();
    }
    QList<THistoricoRecebimentoSelbraFrameAdapter *> linhas() const
    {
        // Pending deletions are flushed first, so frames replaced by a search are not counted.
        FlushDeletes();
        QList<THistoricoRecebimentoSelbraFrameAdapter *> rows;
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<THistoricoRecebimentoSelbraFrameAdapter *>(control))
                rows << row;
        return rows;
    }

    // Declaration order is construction order: the guard exists before everything else, and the
    // back end exists before the connection that is given it.
    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubViewHistoricoRecebimentoSelbra> form;
};

TEST_F(SubViewHistoricoRecebimentoSelbraTest, ReadsTheClientsImportedRecordsAndTotalsThemInFour)
{
    // Records 1 and 2 share the October due date, 3 is bonified, 4 is cancelled and 5 was never
    // paid.
    const QJsonArray rows { registro(1, "2023-10-05", "PG", "2023-10-04"),
                            registro(2, "2023-10-05", "PG", "2023-10-06"),
                            registro(3, "2023-11-05", "BONI", "2023-11-05"),
                            registro(4, "2023-12-05", "CANC", "2023-12-10"),
                            registro(5, "2024-01-05", "", "") };
    backend.on(
        "GET",
        "/historico-recebimento-selbra/31",
        FakeReply::json(
            QJsonDocument(QJsonObject { { "listHelper", rows }, { "total", 5 }, { "pages", 1 } })
                .toJson(QJsonDocument::Compact)
                .toStdString()));
    form->SetIdCliente(31);
    form->SetNomeTitular(QStringLiteral("1001 - MARIA SOUZA"));
    form->Execute();
    form->AwaitOpening();

    const auto request = backend.last("GET", "/historico-recebimento-selbra/31");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    // Paid months: one per due date with a payment, cancellations left out.
    EXPECT_EQ(form->LabelTotalPago->text(), QStringLiteral("80,00"));
    EXPECT_EQ(form->LabelTotalBonificado->text(), QStringLiteral("40,00"));
    EXPECT_EQ(form->LabelTotalCancelamento->text(), QStringLiteral("40,00"));
    // Traced: records 1 and 2 make one month (October), record 3 makes the second (November), and
    // the cancelled December and unpaid January add nothing, giving 0002.
    EXPECT_EQ(form->LabelQuantidadeMensalidade->text(), QStringLiteral("0002"));
    // This view has no to-receive total, no status combo and no order check box.
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("LabelTotalAReceber")), nullptr);
    EXPECT_EQ(form->findChild<TComboBox *>(), nullptr);
    EXPECT_EQ(form->findChild<TCheckBox *>(), nullptr);
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0001"));

    // In the order the back end sent them.
    const auto shown = linhas();
    ASSERT_EQ(shown.size(), 5);
    const THistoricoRecebimentoSelbraFrameAdapter *first = shown.front();
    EXPECT_EQ(first->IdParcela, 1);
    // The id is padded to ten digits and the reference is the due month. The receipt date is taken
    // from dataClientePagou (04/10), not from the due date (05/10).
    EXPECT_EQ(first->LabelIDParcela->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(first->LabelReferencia->text(), QStringLiteral("10/2023"));
    EXPECT_EQ(first->LabelNumeroParcela->text(), QStringLiteral("1/12"));
    EXPECT_EQ(first->LabelData_Recebimento->text(), QStringLiteral("04/10/2023"));
    EXPECT_EQ(first->LabelHora_Recebimento->text(), QStringLiteral("09:42"));
    EXPECT_EQ(first->LabelVALOR_BAIXADO->text(), QStringLiteral("40,00"));
    EXPECT_EQ(first->LabelValorParcela->text(), QStringLiteral("45,00"));
    EXPECT_EQ(first->LabelTipoDocumento->text(), QStringLiteral("ESCRITÓRIO"));
    EXPECT_EQ(shown.back()->IdParcela, 5);
    // Never paid: no date rather than the empty date's.
    EXPECT_EQ(shown.back()->LabelData_Recebimento->text(), QString());

    // The search keeps the page's records whose searched columns hold the text.
    form->EditPesquisaHistoricoRecebimento->setText(QStringLiteral("ADMIN"));
    // "ADMIN" matches only record 4's user. The totals are recomputed over the match, so the
    // cancellation stays 40,00 and the paid total drops to 0,00, with no second request.
    form->SearchEditButtonPesquisarHistorico->click();
    ASSERT_EQ(linhas().size(), 1);
    EXPECT_EQ(linhas().front()->IdParcela, 4);
    EXPECT_EQ(form->LabelTotalCancelamento->text(), QStringLiteral("40,00"));
    EXPECT_EQ(form->LabelTotalPago->text(), QStringLiteral("0,00"));
    EXPECT_EQ(backend.count("GET", "/historico-recebimento-selbra/31"), 1u);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SubViewHistoricoRecebimentoSelbraTest, AnEmptyHistoryIsToldAndListsNothing)
{
    // An empty list makes the opening warn and build no row.
    backend.on("GET",
               "/historico-recebimento-selbra/31",
               FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})"));
    form->SetIdCliente(31);
    form->Execute();
    form->AwaitOpening();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(SubViewHistoricoRecebimentoSelbraTest, AnImportedInstalmentAbove32BitsShowsItsWholeId)
{
    QJsonObject row = registro(1, "2023-10-05", "PG", "2023-10-04");
    // 5000000951 is above the 32-bit signed limit of 2147483647, so both this id and the client id
    // must be carried whole. The label shows all ten digits with no padding.
    row["idParcela"] = 5000000951LL;
    backend.on("GET",
               "/historico-recebimento-selbra/5000000031",
               FakeReply::json(QJsonDocument(QJsonObject { { "listHelper", QJsonArray { row } },
                                                           { "total", 1 },
                                                           { "pages", 1 } })
                                   .toJson(QJsonDocument::Compact)
                                   .toStdString()));
    form->SetIdCliente(5000000031);
    form->Execute();
    form->AwaitOpening();

    ASSERT_EQ(linhas().size(), 1);
    EXPECT_EQ(linhas().front()->IdParcela, 5000000951);
    EXPECT_EQ(linhas().front()->LabelIDParcela->text(), QStringLiteral("5000000951"));
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace receipts_app_view_sub_historicorecebimento_selbra
