/*
 * Tests how an order's payment total is split into instalments and how the order window's payment
 * block behaves. A table of cases calls GerarPlanoParcelas directly from a first due date of
 * 10/01/2025 and compares each instalment's value and date. A fixture then opens a new test order
 * and sets the services' net total through the ValorTotalLiquido callback. Lines are appended
 * straight through the presenter, so the tests can check what "+" proposes, the cheque block's
 * demands, and the plan window appending its instalments.
 */
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"

#include "App.Adapter.Frame.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "OrdemServicoTeste.h"
#include "support/FailureOf.h"
#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the shared PresenterContract typed suite against the payment presenter.
INSTANTIATE_TYPED_TEST_SUITE_P(FinanceiroOrdemServico,
                               PresenterContract,
                               TFinanceiroOrdemServicoPresenter);

struct PlanoCase
{
    const char *name;
    double total;
    int numero;
    // Each expected instalment is its value in ",0.00" form, a space, then its DateToStr due date.
    std::vector<const char *> parcelas; // "value due"
    // Null means the plan must be made without any failure text.
    const char *recusa = nullptr; // the warning of a plan refused
};

// Due dates step 31 days: 10/01 + 31 is 10/02, and 10/02 + 31 crosses February's 28 days to 13/03.
// The last instalment takes the rounding: for 100 in 3 it is 100 − 2 × 33,33 = 33,34. A zero
// quantity or a zero total gives an empty plan with no warning.
const PlanoCase kPlanoCases[] = {
    { "LastTakesTheRounding",
      100,
      3,
      { "33,33 10/01/2025", "33,33 10/02/2025", "33,34 13/03/2025" } },
    { "Thousand", 1000, 3, { "333,33 10/01/2025", "333,33 10/02/2025", "333,34 13/03/2025" } },
    { "EqualQuarters",
      10,
      4,
      { "2,50 10/01/2025", "2,50 10/02/2025", "2,50 13/03/2025", "2,50 13/04/2025" } },
    { "One", 50, 1, { "50,00 10/01/2025" } },
    { "NoQuantity", 100, 0, {} },
    { "NoTotal", 0, 3, {} },
    { "BelowACentEach",
      0.05,
      8,
      {},
      "WARNING:O valor 0,05 não pode ser dividido em 8 parcelas: cada parcela deve ser de no "
      "mínimo R$ 0,01." },
    // 0,14 / 8 shows 0,02: seven of them would leave the last 0,00.
    { "NoneLeftWithoutACent",
      0.14,
      8,
      { "0,01 10/01/2025",
        "0,01 10/02/2025",
        "0,02 13/03/2025",
        "0,02 13/04/2025",
        "0,02 14/05/2025",
        "0,02 14/06/2025",
        "0,02 15/07/2025",
        "0,02 15/08/2025" } },
};

class PlanoParcelasTest : public ::testing::TestWithParam<PlanoCase>
{
};

TEST_P(PlanoParcelasTest, SplitsTheTotalEvery31Days)
{
    const PlanoCase &c = GetParam();
    QStringList esperadas;
    for (const char *parcela : c.parcelas)
        esperadas << QString::fromUtf8(parcela);
    QStringList geradas;
    // FailureOf runs the lambda and returns the text of any failure raised, empty when none. A
    // refused plan therefore also leaves geradas empty, matching its empty case list.
    const QString recusa = FailureOf([&] {
        for (const TParcelaPlano &parcela :
             GerarPlanoParcelas(c.total, c.numero, EncodeDate(2025, 1, 10)))
            geradas << FormatFloat(QStringLiteral(",0.00"), parcela.Valor) + u' '
                    + DateToStr(parcela.Vencimento);
    });
    EXPECT_EQ(recusa, c.recusa ? QString::fromUtf8(c.recusa) : QString());
    EXPECT_EQ(geradas, esperadas);
}

// Names each instance after its case, for example
// Plano/PlanoParcelasTest.SplitsTheTotalEvery31Days/Thousand.
INSTANTIATE_TEST_SUITE_P(Plano,
                         PlanoParcelasTest,
                         ::testing::ValuesIn(kPlanoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlanoParcelasSemDataTest, WithoutAFirstDateThereIsNoPlan)
{
    // A default TDateTime as the first date yields an empty plan rather than dates counted from
    // it.
    EXPECT_TRUE(GerarPlanoParcelas(100, 3, TDateTime()).empty());
}

// The small order window with a new order; its services block is left aside, the net total of
// the services is given by hand.
class FinanceiroOrdemServicoTest : public RegistrationWindowFixture<TFormCadastroOrdemServicoTeste,
                                                                    TOrdemServicoTesteFrameAdapter>
{
protected:
    FinanceiroOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServicoTeste",
                                    "/ordem-servico-teste/complex")
    { }

    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        if (!form)
            return;
        financeiro = form->Financeiro;
        // The lambda reads liquido at every call, so a test that changes liquido after SetUp, as
        // the 60,60 case does, is seen by the block.
        financeiro->ValorTotalLiquido = [this] { return liquido; };
        form->SpeedButtonNovo->click();
        waitIdle();
        showGroup(form, QStringLiteral("Financeiro"));
    }
    TFinanceiroOrdemServicoPresenter &presenter() const
    {
        // Presenter() gives a base pointer; the cast relies on this block's presenter being the
        // payment presenter.
        return *static_cast<TFinanceiroOrdemServicoPresenter *>(financeiro->Presenter());
    }
    void addLine(double AValor)
    {
        // Bypasses the line form; every line added this way is due on 10/01/2025.
        presenter().AppendParcelas({ { AValor, EncodeDate(2025, 1, 10) } });
    }

    TFormSubCadastroFinanceiroOrdemServico *financeiro = nullptr;
    double liquido = 1000;
};

TEST_F(FinanceiroOrdemServicoTest, NewLineProposesWhatTheLinesDoNotCover)
{
    addLine(300);
    addLine(200);
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    // The proposal is 1000 − (300 + 200) = 500, due today.
    EXPECT_EQ(financeiro->EditValor->text(), QStringLiteral("500,00"));
    EXPECT_EQ(financeiro->DateEditVencimento->date(), Date());
    financeiro->SpeedButtonRetornar->click();
    waitIdle();

    addLine(500);
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    // 300 + 200 + 500 covers the 1000, so nothing is proposed.
    EXPECT_TRUE(financeiro->EditValor->text().isEmpty());
}

// Lines summed as floating numbers fall short of the total they cover (10.10 + 20.20 + 30.30 gives
// 60.599999999999994) and a new line was offered "0,00".
TEST_F(FinanceiroOrdemServicoTest, LinesThatCoverTheTotalToTheCentLeaveNothingToPropose)
{
    liquido = 60.60;
    for (const double valor : { 10.10, 20.20, 30.30 })
        addLine(valor);
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_TRUE(financeiro->EditValor->text().isEmpty())
        << financeiro->EditValor->text().toStdString();
}

TEST_F(FinanceiroOrdemServicoTest, ChequeShowsItsBlockAndDemandsItsData)
{
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_FALSE(financeiro->RectangleChequeRecebimento->isVisible());
    TItemControl *forma
        = financeiro->Presenter()->FindItemControl(QStringLiteral("EditListaFormaPagamento"));
    // Choosing payment form 02 is what shows the cheque block in this test.
    forma->SetValueTyped(QStringLiteral("02"));
    waitIdle();
    EXPECT_TRUE(financeiro->RectangleChequeRecebimento->isVisible());
    typeText(financeiro->EditValor, QStringLiteral("100"));
    // Clears earlier messages so only the save's validation texts are read.
    dialogs.clearMessages();
    financeiro->SpeedButtonSalvar->click();
    waitIdle();
    const QString mensagens = dialogs.messageTexts().join(QString());
    EXPECT_TRUE(mensagens.contains(QStringLiteral("O campo Banco não possui")));
    EXPECT_TRUE(mensagens.contains(QStringLiteral("O campo Proprietário Cheque não possui")));

    forma->Clear();
    waitIdle();
    EXPECT_FALSE(financeiro->RectangleChequeRecebimento->isVisible());
}

TEST_F(FinanceiroOrdemServicoTest, PlanWindowProposesTheRestAndAppendsTheInstalments)
{
    addLine(400);
    // Create returns a raw pointer; the unique_ptr deletes the window when the test ends.
    auto *gerador = TFormBase::Create<TFormSubViewFinanceiroOrdemServicoGeradorParcela>();
    const std::unique_ptr<TFormSubViewFinanceiroOrdemServicoGeradorParcela> dono(gerador);
    gerador->SetValorTotalServico(1000);
    gerador->SetPresenterFinanceiroOrdemServico(&presenter());
    // The plan window proposes 1000 − 400 = 600.
    EXPECT_EQ(gerador->EditValorTotal->text(), QStringLiteral("600,00"));

    dialogs.clearMessages();
    gerador->SpeedButtonGerarParcelasClick();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Campo valor, primeiro vencimento ou "
                                           "quantidade não preenchido.") });
    // The refused click appends nothing, so the planned total stays at the single 400 line.
    EXPECT_DOUBLE_EQ(presenter().ValorPlanejado(), 400);

    dialogs.clearMessages();
    gerador->DateEditPrimeiroVencimento->setDate(EncodeDate(2025, 1, 10));
    gerador->EditQuantidade->setText(QStringLiteral("3"));
    gerador->SpeedButtonGerarParcelasClick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_DOUBLE_EQ(presenter().ValorPlanejado(), 1000);
    EXPECT_TRUE(gerador->EditValorTotal->text().isEmpty());
    // Flushing pending deletions lets the count see only live frames: the 400 line plus three
    // instalments make 4.
    FlushDeletes();
    EXPECT_EQ(
        gerador->VertScrollBoxDados->findChildren<TFinanceiroOrdemServicoFrameAdapter *>().size(),
        4);
}

} // namespace
