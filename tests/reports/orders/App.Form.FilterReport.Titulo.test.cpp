#include "App.Form.FilterReport.Titulo.h"
#include "App.Presenter.Report.Titulo.h"

#include "App.Lib.Service.Connection.h"
#include "Common.Dto.Usuario.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"

#include "ReportWindowFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace {

class FormTituloFilterReportTest : public ReportWindowFixture<TFormTituloFilterReport>
{
protected:
    FormTituloFilterReportTest()
        : ReportWindowFixture("TFormTituloFilterReport")
    { }

    // The account of the logged-in user; none for 0.
    std::int64_t m_conta = 0;
    void beforeOpen() override { fake.connection().UsuarioLogado()->IdConta = m_conta; }

    QString sent(const char *AResource, const char *AMember)
    {
        return lastBody(std::string("/report/titulo/") + AResource)
            .value(QLatin1String(AMember))
            .toString();
    }
};

struct TituloKindCase
{
    const char *title;
    std::vector<int> lines;
};

void PrintTo(const TituloKindCase &row, std::ostream *os)
{
    *os << row.title;
}

class FormTituloFilterReportKindTest : public FormTituloFilterReportTest,
                                       public ::testing::WithParamInterface<TituloKindCase>
{
};

TEST_P(FormTituloFilterReportKindTest, AKindShowsItsLinesInItsOrder)
{
    chooseKind(QString::fromUtf8(GetParam().title));
    EXPECT_EQ(shownLines(), GetParam().lines);
}

const TituloKindCase tituloKindCases[] = {
    { "Títulos à Vencer", { 1, 3, 4, 5, 7 } },
    { "Títulos Baixados", { 1, 2, 4, 7, 9 } },
    { "Extratos Financeiros", { 2, 4 } },
    { "Cancelamento Financeiro", { 1, 4 } },
    { "Movimentações Financeiras", { 1, 2, 4, 6, 9 } },
    { "Listagem de Despesas", { 4, 8 } },
};

INSTANTIATE_TEST_SUITE_P(Kinds,
                         FormTituloFilterReportKindTest,
                         ::testing::ValuesIn(tituloKindCases),
                         [](const auto &info) {
                             std::string name;
                             for (const char c : std::string(info.param.title))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(FormTituloFilterReportTest, TheKindDecidesTheSettledFlagAndAStatementAsksForReversals)
{
    chooseKind(QStringLiteral("Títulos à Vencer"));
    gerar();
    EXPECT_EQ(sent("pagar-receber", "apenasBaixado"), QStringLiteral("0#0"));
    EXPECT_EQ(sent("pagar-receber", "mostrarEstornos"), QString());

    chooseKind(QStringLiteral("Títulos Baixados"));
    gerar();
    EXPECT_EQ(sent("baixado", "apenasBaixado"), QStringLiteral("-1#-1"));
    EXPECT_EQ(sent("baixado", "mostrarEstornos"), QString());

    chooseKind(QStringLiteral("Extratos Financeiros"));
    EXPECT_FALSE(form->EditListaFormaBaixa->Visible());
    EXPECT_FALSE(form->LabelListaTipoTitulo->Visible());
    gerar();
    EXPECT_EQ(sent("extrato-financeiro", "apenasBaixado"), QStringLiteral("-1#-1"));
    EXPECT_EQ(sent("extrato-financeiro", "mostrarEstornos"), QStringLiteral("-1#-1"));

    // Kept as the window has always done: the reversals stay asked for.
    chooseKind(QStringLiteral("Títulos à Vencer"));
    EXPECT_TRUE(form->EditListaFormaBaixa->Visible());
    gerar();
    EXPECT_EQ(sent("pagar-receber", "apenasBaixado"), QStringLiteral("0#0"));
    EXPECT_EQ(sent("pagar-receber", "mostrarEstornos"), QStringLiteral("-1#-1"));

    // Movements keep the settled flag of the request before.
    chooseKind(QStringLiteral("Movimentações Financeiras"));
    gerar();
    EXPECT_EQ(sent("movimentacao-financeira", "apenasBaixado"), QStringLiteral("0#0"));
    ASSERT_EQ(dialogs.openedUrls().size(), 5);
    const QString text = PdfText(dialogs.openedUrls().last().toLocalFile());
    EXPECT_TRUE(text.contains(QStringLiteral("titulo/movimentacao-financeira")))
        << text.toStdString();
}

TEST_F(FormTituloFilterReportTest, ThePeriodIsRequired)
{
    chooseKind(QStringLiteral("Listagem de Despesas"));
    form->DateEditDataInicial->setIsEmpty(true);
    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:O campo Data Inicial não possui um valor válido.\r\n" });
    EXPECT_EQ(demo.backend().count("GET", "/report/titulo/listagem-despesas"), 0u);
}

class FormTituloFilterReportContaTest : public FormTituloFilterReportTest
{
protected:
    FormTituloFilterReportContaTest() { m_conta = 1050; }
};

TEST_F(FormTituloFilterReportContaTest, TheAccountGoesWhileTheFirstLineShowedAndComesBackAfter)
{
    EXPECT_EQ(item(form->EditConta).Id, 1050);
    EXPECT_EQ(form->EditConta->text(), QStringLiteral("CAIXA GERAL"));
    chooseKind(QStringLiteral("Listagem de Despesas"));
    waitIdle();
    EXPECT_EQ(item(form->EditConta).Id, 0);
    EXPECT_TRUE(form->EditConta->text().isEmpty());
    chooseKind(QStringLiteral("Títulos Baixados"));
    waitIdle();
    EXPECT_EQ(item(form->EditConta).Id, 1050);
    gerar();
    EXPECT_EQ(sent("baixado", "idConta"), QStringLiteral("1050#CAIXA GERAL"));
}

} // namespace
