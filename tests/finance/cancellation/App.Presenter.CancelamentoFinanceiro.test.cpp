/*
 * Exercises the presenter that cancels titles in a batch, checked here against a fake back end. It
 * runs the shared presenter contract, then checks the list's last two columns. It checks the JSON
 * body and request settings of the batch POST, and how a refusal or a missing body surfaces as an
 * exception. It also checks the months PeriodoCompetencia lists between two months written as
 * MMYYYY.
 */
#include "App.Presenter.CancelamentoFinanceiro.h"

#include "MemTable.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

// Runs the shared presenter contract tests against this presenter.
INSTANTIATE_TYPED_TEST_SUITE_P(CancelamentoFinanceiro,
                               PresenterContract,
                               TCancelamentoFinanceiroPresenter);

namespace {

// backend is declared before fake because the connection is built with a reference to it, and
// members are built in declaration order.
class CancelamentoFinanceiroPresenterTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TCancelamentoFinanceiroPresenter> presenter
        = TBasePresenter::Create<TCancelamentoFinanceiroPresenter>();
};

TEST_F(CancelamentoFinanceiroPresenterTest, ListHoldsTheTitleAndItsDescription)
{
    // Skips the first three columns and checks only the last two: the title id and a description
    // of size 500.
    EXPECT_EQ(describeColumns(presenter->DataSetInfo()).mid(3),
              (QStringList { "ID_TITULO LargeInt 0", "DESCRICAO String 500" }));
}

TEST_F(CancelamentoFinanceiroPresenterTest, BatchPostsTheWholeBodyAndRaisesARefusal)
{
    TCancelamentoFinanceiroComplexPost body;
    body.Titulos->push_back(41);
    body.Observacao = QStringLiteral("Título removido");
    // Routes the batch POST to a plain-text reply so the sent request can be read back.
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::text("ignored"));

    presenter->postCancelamentoFinanceiroEmLote(&body);

    const auto request = backend.last("POST", "/cancelamento-financeiro/complex");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("Content-Type"), "application/json");
    EXPECT_EQ(presenter->service().Request().AppliedTimeout(), 30000000);
    const QJsonObject sent
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    EXPECT_EQ(listOf(sent, "titulos"), QJsonArray { 41 });
    // Fields the test never set still go out: idTitulo as 0 and naoVerificarRegraParcelas as
    // false, with toBool's true default making an absent key fail.
    EXPECT_EQ(sent.value("idTitulo").toInt(), 0);
    EXPECT_FALSE(sent.value("naoVerificarRegraParcelas").toBool(true));
    EXPECT_EQ(sent.value("observacao").toString(), QStringLiteral("Título removido"));
    // A batch that goes through shows no message.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // With a 400 reply the same call throws an Exception whose message is the reply's text.
    backend.on("POST",
               "/cancelamento-financeiro/complex",
               FakeReply::text("WARNING:Título já cancelado.", 400));
    try {
        presenter->postCancelamentoFinanceiroEmLote(&body);
        FAIL() << "a refused batch passed for done";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("WARNING:Título já cancelado."));
    }
}

TEST_F(CancelamentoFinanceiroPresenterTest, MissingBodyIsRefusedAndNothingIsSent)
{
    try {
        // A null body is refused with a warning before any request is made, so the back end
        // records nothing.
        presenter->postCancelamentoFinanceiroEmLote(nullptr);
        FAIL() << "a missing body was accepted";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("WARNING:Não foi possível gerar o cancelamento do financeiro."));
    }
    EXPECT_TRUE(backend.requests().empty());
}

// One period: a name for the test, the first and last month as MMYYYY text, and the months
// expected between them.
struct PeriodoCase
{
    const char *name;
    const char *inicial;
    const char *final;
    QStringList meses;
};

// Lets gtest print a case by its name.
void PrintTo(const PeriodoCase &row, std::ostream *out)
{
    *out << row.name;
}

class PeriodoCompetenciaTest : public ::testing::TestWithParam<PeriodoCase>
{
};

TEST_P(PeriodoCompetenciaTest, ListsEveryMonthInclusiveAndInOrder)
{
    EXPECT_EQ(TCancelamentoFinanceiroPresenter::PeriodoCompetencia(
                  QLatin1String(GetParam().inicial), QLatin1String(GetParam().final)),
              GetParam().meses);
}

// NovemberToFebruary lists 112024 and 122024, then rolls the year to 012025 and 022025, giving
// four months with both ends included.
const PeriodoCase periodoCases[] = {
    { "OneMonth", "032025", "032025", { "032025" } },
    { "AcrossTheYear", "122024", "012025", { "122024", "012025" } },
    { "NovemberToFebruary", "112024", "022025", { "112024", "122024", "012025", "022025" } },
};

// Names each instance after its case, as in
// Periods/PeriodoCompetenciaTest.ListsEveryMonthInclusiveAndInOrder/AcrossTheYear.
INSTANTIATE_TEST_SUITE_P(Periods,
                         PeriodoCompetenciaTest,
                         ::testing::ValuesIn(periodoCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
