#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"

#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ModalScript.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlanoJanelaCase
{
    const char *name;
    const char *total;
    const char *quantidade;
    QStringList valores; // of the instalments, in due-date order
    const char *recusa = nullptr; // the warning of a plan refused; none for a plan made
};

void PrintTo(const PlanoJanelaCase &c, std::ostream *os)
{
    *os << c.name;
}

QStringList planoJanelaValores(int AVezes, const QString &AValor, const QString &AUltimo = {})
{
    QStringList valores;
    for (int i = 0; i < AVezes; ++i)
        valores << AValor;
    if (!AUltimo.isEmpty())
        valores << AUltimo;
    return valores;
}

const PlanoJanelaCase kPlanoJanelaCases[] = {
    // Each instalment as ",0.00" shows 1,00 / 8 = 0,125: an exact half cent goes up.
    { "HalfACentGoesUp", "1,00", "8", planoJanelaValores(7, "0,13", "0,09") },
    { "LastTakesTheRounding", "100,00", "3", planoJanelaValores(2, "33,33", "33,34") },
    // 40 instalments of 0,03 would leave -0,17 for the last: the cents are spread instead.
    { "NoneBelowZero",
      "1,00",
      "40",
      planoJanelaValores(20, "0,02") + planoJanelaValores(20, "0,03") },
    { "ACentEach", "0,08", "8", planoJanelaValores(8, "0,01") },
    // 0,05 in 8 made three instalments of 0,00.
    { "NoneBelowACent",
      "0,05",
      "8",
      {},
      "WARNING:O valor 0,05 não pode ser dividido em 8 parcelas: cada parcela deve ser de no "
      "mínimo R$ 0,01." },
};

// The payment plan as the clerk makes it: the order window's "Financeiro" group, its "Gerar
// Parcelas" button and the plan window it hosts.
class GeradorParcelaOrdemServicoTest
    : public RegistrationWindowFixture<TFormCadastroOrdemServico, TOrdemServicoFrameAdapter>,
      public ::testing::WithParamInterface<PlanoJanelaCase>
{
protected:
    GeradorParcelaOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServico", "/ordem-servico/complex")
    { }
};

TEST_P(GeradorParcelaOrdemServicoTest, PlanAppendsInstalmentsThatAddUpNoneBelowACent)
{
    const PlanoJanelaCase &c = GetParam();
    form->SpeedButtonNovo->click();
    waitIdle();
    showGroup(form, QStringLiteral("Financeiro"));
    ModalScript script;
    script.thenView<TFormSubViewFinanceiroOrdemServicoGeradorParcela>(
        [&c](TFormSubViewFinanceiroOrdemServicoGeradorParcela &AView, TFormContainer &) {
            AView.EditValorTotal->setText(QString::fromLatin1(c.total));
            AView.DateEditPrimeiroVencimento->setDate(EncodeDate(2025, 1, 10));
            AView.EditQuantidade->setText(QString::fromLatin1(c.quantidade));
            AView.SpeedButtonGerarParcelas->click();
            AView.SpeedButtonClose->click();
        });
    form->FormFinanceiro->SpeedButtonGerarParcelas->click();
    waitIdle();

    EXPECT_TRUE(script.done());
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { c.recusa ? QString::fromUtf8(c.recusa) : kSuccess });
    TMemTable &linhas = form->FormFinanceiro->DataSetSubCadastro();
    linhas.SetIndexFieldNames(QStringLiteral("VENCIMENTO"));
    QStringList valores;
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        valores << linhas.FieldByName(QStringLiteral("VALOR"))->DisplayText();
    EXPECT_EQ(valores, c.valores);
}

INSTANTIATE_TEST_SUITE_P(Plano,
                         GeradorParcelaOrdemServicoTest,
                         ::testing::ValuesIn(kPlanoJanelaCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
