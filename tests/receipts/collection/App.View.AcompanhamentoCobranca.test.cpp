/*
 * Tests the collection follow-up list: each row's contract state, and a footer that sums only the
 * rows of the page shown (settled value, open value, open charges). Further cases check how a
 * failed search or page, filter changes, the search box, the today button and the map option leave
 * the list and the footer. Replies come from the fake backend's seed unless a test installs its
 * own with demo.backend().on. rodape() reads the three footer labels in that order for comparison
 * with zerado.
 */
#include "App.View.AcompanhamentoCobranca.h"

#include "App.Adapter.Frame.AcompanhamentoCobranca.h"
#include "App.Lib.ItemControl.h"
#include "HistoricoAgendamento.Teste.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"
#include "DateEdit.h"
#include "FormatSettings.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The seed: three contracts with 10,00, 20,50 and nothing open (1, 2 and 0 charges) and
// 1.798,00, 719,20 and nothing settled.
class FormViewAcompanhamentoCobrancaTest
    : public RegistrationWindowFixture<TFormViewAcompanhamentoCobranca,
                                       TAcompanhamentoCobrancaFrameAdapter>
{
protected:
    FormViewAcompanhamentoCobrancaTest()
        : RegistrationWindowFixture("TFormViewAcompanhamentoCobranca", "/acompanhamento-cobranca")
    { }
    void TearDown() override
    {
        fecharMenusHistorico();
        RegistrationWindowFixture::TearDown();
    }

    // Footer order: settled total, open total, count of open charges.
    QStringList rodape() const
    {
        return { form->LabelTotalValorBaixado->text(),
                 form->LabelTotalValorAberto->text(),
                 form->LabelTotalQuantidade->text() };
    }
    // Finds the row whose holder label reads the UTF-8 name, or null.
    TAcompanhamentoCobrancaFrameAdapter *linha(const char *ATitular) const
    {
        return frameOf(&TAcompanhamentoCobrancaFrameAdapter::LabelNomeTitular,
                       QString::fromUtf8(ATitular));
    }
    // The footer with no rows: both values R$ 0,00 and no charges.
    const QStringList zerado { QStringLiteral("R$ 0,00"),
                               QStringLiteral("R$ 0,00"),
                               QStringLiteral("0") };
};

TEST_F(FormViewAcompanhamentoCobrancaTest, FooterSumsThePageAndShowsEachContractsState)
{
    EXPECT_EQ(rodape(), zerado);
    EXPECT_FALSE(form->SpeedButtonNovo->isVisibleTo(form));
    search();
    ASSERT_EQ(frames().size(), 3);
    // Seed sums: settled 1.798,00 + 719,20 = 2.517,20; open 10,00 + 20,50 = 30,50; charges 1 + 2 +
    // 0 = 3.
    EXPECT_EQ(rodape(),
              (QStringList { QStringLiteral("R$ 2.517,20"),
                             QStringLiteral("R$ 30,50"),
                             QStringLiteral("3") }));

    const auto request = demo.backend().last("GET", "/acompanhamento-cobranca");
    ASSERT_TRUE(request);
    // The list is read 100 rows at a time.
    EXPECT_EQ(request->param("limit").value_or(""), "100");
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    const QDate hoje = QDate::currentDate();
    const QString inicio
        = QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("MM-dd-yyyy"));
    // The period start holds the month's first day twice around '#', in MM-dd-yyyy.
    EXPECT_EQ(filtro.value("periodoInicial").toString(), inicio + u'#' + inicio);

    const TAcompanhamentoCobrancaFrameAdapter *maria = linha("MARIA APARECIDA SOUZA");
    ASSERT_NE(maria, nullptr);
    EXPECT_EQ(maria->LabelContrato->text(), QStringLiteral("1001"));
    EXPECT_EQ(maria->LabelCarteira->text(), QStringLiteral("CARTEIRA CENTRO"));
    EXPECT_EQ(maria->LabelCobrador->text(), QStringLiteral("CARLOS EDUARDO LIMA"));
    EXPECT_EQ(maria->LabelUltimoAgendamento->text(), QStringLiteral("15/12/2026 09:00"));
    EXPECT_EQ(maria->LabelUltimoVencimentoAberto->text(), QStringLiteral("10/12/2026"));
    EXPECT_EQ(maria->LabelQuantidadeCobrancasAbertas->text(), QStringLiteral("1"));
    EXPECT_EQ(maria->LabelValorTotalAberto->text(), QStringLiteral("10,00"));
    EXPECT_EQ(maria->LabelUltimaParcelaPaga->text(), QStringLiteral("10/11/2026"));
    EXPECT_EQ(maria->LabelValorUltimaParcelaPaga->text(), QStringLiteral("89,90"));
    EXPECT_EQ(maria->LabelValorTotalBaixados->text(), QStringLiteral("1.798,00"));
    EXPECT_EQ(maria->IdPessoa, 2);
}

// The footer is the page's: a page of three rows the test answers, whatever the total says.
TEST_F(FormViewAcompanhamentoCobrancaTest, FooterCountsOnlyThePageShown)
{
    // Rows without totalValorBaixado add nothing, so settled is 0,00; open is 10 + 20.5 = 30,50;
    // charges are 1 + 4 = 5; the total of 250 does not reach the footer.
    demo.backend().on(
        "GET",
        "/acompanhamento-cobranca",
        FakeReply::json(
            R"({"total":250,"pages":3,"listHelper":[)"
            R"({"id":1,"nomeTitular":"A","totalValorAberto":10,"quantidadeCobrancasAbertas":1},)"
            R"({"id":2,"nomeTitular":"B","totalValorAberto":20.5,"quantidadeCobrancasAbertas":4},)"
            R"({"id":3,"nomeTitular":"C","totalValorAberto":0}]})"));
    search();
    ASSERT_EQ(frames().size(), 3);
    EXPECT_EQ(rodape(),
              (QStringList {
                  QStringLiteral("R$ 0,00"), QStringLiteral("R$ 30,50"), QStringLiteral("5") }));
}

// A search or a page that fails leaves no row, and the footer sums none: it never keeps the
// figures of the rows before.
TEST_F(FormViewAcompanhamentoCobrancaTest, AFailedSearchOrPageLeavesTheFooterAtZero)
{
    // Row A has 10 open and 1 charge, row B has 20.5 settled and 4 charges, so the footer reads R$
    // 20,50, R$ 10,00 and 5.
    const char *const pagina
        = R"({"total":250,"pages":3,"listHelper":[)"
          R"({"id":1,"nomeTitular":"A","totalValorAberto":10,"quantidadeCobrancasAbertas":1},)"
          R"({"id":2,"nomeTitular":"B","totalValorBaixado":20.5,"quantidadeCobrancasAbertas":4}]})";
    // Runs twice: the failure comes once from a new search and once from the next page, and the
    // good page is installed again each round.
    for (const bool proximaPagina : { false, true }) {
        SCOPED_TRACE(proximaPagina ? "next page" : "search");
        demo.backend().on("GET", "/acompanhamento-cobranca", FakeReply::json(pagina));
        search();
        ASSERT_EQ(frames().size(), 2);
        ASSERT_EQ(rodape(),
                  (QStringList { QStringLiteral("R$ 20,50"),
                                 QStringLiteral("R$ 10,00"),
                                 QStringLiteral("5") }));
        demo.backend().on(
            "GET", "/acompanhamento-cobranca", FakeReply::text("ERROR:Falha interna.", 500));
        // Clears earlier messages so the check below sees the failure's own message.
        dialogs.clearMessages();
        if (proximaPagina) {
            form->SpeedButtonNext->click();
            waitIdle();
        } else {
            search();
        }
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(rodape(), zerado);
        EXPECT_FALSE(dialogs.messageTexts().isEmpty());
    }
}

TEST_F(FormViewAcompanhamentoCobrancaTest, AFilterOrSearchChangeEmptiesListAndFooter)
{
    search();
    ASSERT_EQ(frames().size(), 3);
    // Setting the collector filter through its item control empties the list and footer before any
    // new search.
    form->Presenter()
        ->FindItemFilterControl(form->EditFilterColaborador->objectName())
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(rodape(), zerado);

    search();
    ASSERT_EQ(frames().size(), 3);
    const auto request = demo.backend().last("GET", "/acompanhamento-cobranca");
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    // idColaborador starts with 500# followed by the collector's text.
    EXPECT_TRUE(filtro.value("idColaborador").toString().startsWith(QStringLiteral("500#")));

    // Typing in the search box empties them too, with no wait.
    typeText(form->EditPesquisar, QStringLiteral("X"));
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(rodape(), zerado);
}

// A portfolio typed into its filter without Enter is looked up before the search: the search
// goes for it, never for every portfolio.
TEST_F(FormViewAcompanhamentoCobrancaTest, APortfolioTypedWithoutEnterIsSearchedFor)
{
    form->SpeedButtonFiltro->click();
    typeText(form->EditFilterCarteira, QStringLiteral("CARTEIRA CENTRO"));
    search();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    const auto request = demo.backend().last("GET", "/acompanhamento-cobranca");
    ASSERT_TRUE(request);
    // The typed portfolio resolves to id 650 and is sent as 650#CARTEIRA CENTRO.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(request->body))
                  .object()
                  .value("idCarteira")
                  .toString(),
              QStringLiteral("650#CARTEIRA CENTRO"));
}

TEST_F(FormViewAcompanhamentoCobrancaTest, TodayButtonAndMapArea)
{
    search();
    form->SpeedButtonAgendamentoDiaAtual->click();
    waitIdle();
    // The today button sets both period bounds to today and empties the list.
    EXPECT_EQ(form->DateEditFilterPeriodoInicial->text(), DateToStr(Date()));
    EXPECT_EQ(form->DateEditFilterPeriodoFinal->text(), DateToStr(Date()));
    EXPECT_TRUE(frames().isEmpty());

    EXPECT_FALSE(form->LayoutMapa->isVisibleTo(form));
    form->CheckBoxVisualizarMapa->click();
    EXPECT_TRUE(form->LayoutMapa->isVisibleTo(form));
    // The map's width is 42% of the filter background's width, rounded to the nearest whole
    // number: 1000 gives 420.
    EXPECT_EQ(form->LayoutMapa->width(),
              std::lround(form->RectangleBackgroundFiltro->width() * 0.42));
    form->CheckBoxVisualizarMapa->click();
    EXPECT_FALSE(form->LayoutMapa->isVisibleTo(form));
}

// The print itself goes through the billing report window: tests/reports/collection.

} // namespace
