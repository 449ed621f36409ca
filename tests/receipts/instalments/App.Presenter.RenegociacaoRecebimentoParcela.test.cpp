/*
 * Drives the renegotiation dialog through a long split and checks the instalments it stores. With
 * 180 months and 5,00, the even-cent share is 500 / 180 ≈ 2,78 cents, rounded to 3 cents. The
 * shares therefore have to make up for the surplus, and the test checks that none of them goes
 * below 0,02 and that they add up to 500 cents.
 */
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"

#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"

#include "App.Lib.Exception.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"

#include "support/ApplicationGuard.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// 5,00 in 180 months: rounded to the even cent each is 0,03, and 179 of them pass the total; the
// dialog's new instalments stay at or above zero and add up to the total.
TEST(RenegociacaoRecebimentoParcelaSplitTest, ALongSplitOfTheDialogNeverGoesBelowZero)
{
    ApplicationGuard application;
    ScriptedDialogs dialogs;
    const auto renegociadas
        = TBasePresenter::Create<RecebimentoContrato::TRenegociacaoParcelaPresenter>();
    const auto baixa = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    const std::unique_ptr<TFormSubViewRenegociacaoParcela> dialog(
        TFormBase::Create<TFormSubViewRenegociacaoParcela>());
    // The setters chain, and Execute comes last, after the contract, person and both presenters
    // are set.
    dialog->SetIdContrato(77)
        .SetIdPessoa(5)
        .SetPresenterRenegociacaoParcela(renegociadas.get())
        .SetBaixaFinanceiraPresenter(baixa.get())
        .Execute();
    dialog->EditQuantidadeMeses->setText(QStringLiteral("180"));
    dialog->EditValor->setText(QStringLiteral("5,00"));
    dialog->DateEditVencimento->setDate(EncodeDate(2025, 1, 10));
    // Months, value and first due date are set before the save click, which generates the
    // instalments from them.
    TDravikHandleException::Guard([&dialog] { dialog->SpeedButtonSalvarClick(); });

    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    TMemTable &table = dialog->Presenter().DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 180);
    std::int64_t centavos = 0;
    // Starts at 1, above any share of a 5,00 total split 180 ways, so the first row read lowers
    // it.
    double menor = 1;
    for (table.First(); !table.Eof(); table.Next()) {
        const double valor = table.FieldByName(QStringLiteral("VALOR"))->AsFloat();
        menor = std::min(menor, valor);
        // Summed in rounded cents, so the binary error of 180 doubles cannot move the total away
        // from 500.
        centavos += std::llround(valor * 100);
    }
    EXPECT_GE(menor, 0.02);
    EXPECT_EQ(centavos, 500);
}

} // namespace
