#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"

#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ModalScript.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QStyle>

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
    ASSERT_TRUE(form->FormFinanceiro->SpeedButtonGerarParcelas->isVisible());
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

// Whether the whole of the control lies inside every widget it lies in, up to the window: the
// person can see and reach all of it.
bool inteiroNaJanela(const QWidget *AControl, const QWidget *AJanela)
{
    QRect area = AControl->rect();
    for (const QWidget *filho = AControl; filho != AJanela; filho = filho->parentWidget()) {
        if (!filho->parentWidget())
            return false;
        area.translate(filho->pos());
        if (!filho->parentWidget()->rect().contains(area))
            return false;
    }
    return true;
}

struct BotaoCase
{
    const char *Name;
    bool OrdemAberta; // the seed's order 8700 (an urn of 850,00) opened, else a new order
    const char *Proposto; // what the plan window proposes
};

// The service order window at the office's screen size, listing the seed's open order 8700.
class OrdemServicoJanelaTest
    : public RegistrationWindowFixture<TFormCadastroOrdemServico, TOrdemServicoFrameAdapter>
{
protected:
    OrdemServicoJanelaTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServico", "/ordem-servico/complex")
    { }
    // Lists order 8700 and opens it from its row's button (edit or view).
    void abrirOrdemAberta(TSpeedButton *TOrdemServicoFrameAdapter::*ABotao)
    {
        principal->resize(1366, 768);
        demo.backend().on("GET",
                          "/ordem-servico",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                          R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                          R"("codigoStatus":"A","status":"ABERTA"}]})"));
        search();
        ASSERT_EQ(frames().size(), 1);
        (frames().first()->*ABotao)->click();
        waitIdle();
    }
};

class BotaoGerarParcelasTest : public OrdemServicoJanelaTest,
                               public ::testing::WithParamInterface<BotaoCase>
{
};

// "Gerar Parcelas" stands beside the payment lines, on screen and enabled on an office's
// 1366 x 768 screen, for a new order and for an open one; the clerk's click on it opens the plan
// window, proposing what the lines do not cover, and the plan becomes the order's lines.
TEST_P(BotaoGerarParcelasTest, IsOnScreenBesideTheLinesAndMakesThePlan)
{
    const BotaoCase &c = GetParam();
    if (c.OrdemAberta) {
        ASSERT_NO_FATAL_FAILURE(abrirOrdemAberta(&TOrdemServicoFrameAdapter::SpeedButtonEdit));
    } else {
        principal->resize(1366, 768);
        form->SpeedButtonNovo->click();
        waitIdle();
    }
    showGroup(form, QStringLiteral("Financeiro"));
    RealignAll(principal.get());
    TFormSubCadastroFinanceiroOrdemServico *financeiro = form->FormFinanceiro;
    TSpeedButton *botao = financeiro->SpeedButtonGerarParcelas;
    ASSERT_TRUE(botao->isVisible());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(inteiroNaJanela(botao, principal.get()));
    // Beside "+", over neither it nor the window's title.
    EXPECT_TRUE(financeiro->SpeedButtonNovo->isVisible());
    EXPECT_FALSE(botao->geometry().intersects(financeiro->SpeedButtonNovo->geometry()));
    const TLabel *titulo = financeiro->LabelTitleForm;
    ASSERT_EQ(titulo->parentWidget(), botao->parentWidget());
    const QRect textoDoTitulo = QStyle::alignedRect(Qt::LeftToRight,
                                                    Qt::AlignCenter,
                                                    titulo->fontMetrics().size(0, titulo->text()),
                                                    titulo->geometry());
    EXPECT_FALSE(botao->geometry().intersects(textoDoTitulo));

    QString proposto;
    ModalScript script;
    script.thenView<TFormSubViewFinanceiroOrdemServicoGeradorParcela>(
        [&proposto](TFormSubViewFinanceiroOrdemServicoGeradorParcela &AView, TFormContainer &) {
            proposto = AView.EditValorTotal->text();
            if (proposto.isEmpty())
                typeText(AView.EditValorTotal, QStringLiteral("100,00"));
            AView.DateEditPrimeiroVencimento->setDate(EncodeDate(2025, 1, 10));
            AView.EditQuantidade->setText(QStringLiteral("2"));
            AView.SpeedButtonGerarParcelas->click();
            AView.SpeedButtonClose->click();
        });
    clickAt(botao, botao->rect().center());
    waitIdle();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(proposto, QString::fromUtf8(c.Proposto));
    TMemTable &linhas = financeiro->DataSetSubCadastro();
    QStringList valores;
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        valores << linhas.FieldByName(QStringLiteral("VALOR"))->DisplayText();
    const QStringList plano
        = c.OrdemAberta ? QStringList { "425,00", "425,00" } : QStringList { "50,00", "50,00" };
    EXPECT_EQ(valores, plano);
}

INSTANTIATE_TEST_SUITE_P(Estados,
                         BotaoGerarParcelasTest,
                         ::testing::Values(BotaoCase { "NewOrder", false, "" },
                                           BotaoCase { "OpenOrder", true, "850,00" }),
                         [](const auto &info) { return std::string(info.param.Name); });

class BotaoGerarParcelasViewTest : public OrdemServicoJanelaTest
{
};

// An order opened only to view takes no payment line: "Gerar Parcelas" is hidden with "+", and
// its handler, reached anyway, opens no plan window and adds nothing.
TEST_F(BotaoGerarParcelasViewTest, AnOrderOnlyViewedMakesNoPlan)
{
    ASSERT_NO_FATAL_FAILURE(abrirOrdemAberta(&TOrdemServicoFrameAdapter::SpeedButtonView));
    showGroup(form, QStringLiteral("Financeiro"));
    TFormSubCadastroFinanceiroOrdemServico *financeiro = form->FormFinanceiro;
    EXPECT_FALSE(financeiro->SpeedButtonGerarParcelas->isVisible());
    const int antes = financeiro->DataSetSubCadastro().RecordCount();
    ModalScript script;
    script.thenView<TFormSubViewFinanceiroOrdemServicoGeradorParcela>(
        [](TFormSubViewFinanceiroOrdemServicoGeradorParcela &, TFormContainer &AContainer) {
            AContainer.CloseForm();
        });
    dialogs.clearMessages();
    financeiro->SpeedButtonGerarParcelasClick();
    waitIdle();
    EXPECT_FALSE(script.done()) << "no plan window opens for an order only viewed";
    EXPECT_EQ(financeiro->DataSetSubCadastro().RecordCount(), antes);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
