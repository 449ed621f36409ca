/*
 * Tests the title filter report window: which numbered lines each report kind shows, the flags
 * each kind sends, the required start date, and the logged-in user's account in the account edit.
 * The fixture sets that account in the fake connection through beforeOpen, from m_conta, which the
 * account subclass sets to 1050 in its constructor. Each print is checked through the body of the
 * last GET on "/report/titulo/<resource>", read with sent(). Kind cases are parameterised, and the
 * test names are built from their titles.
 */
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
#include <iterator>
#include <string>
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
    // Runs on the fake connection's logged-in user; m_conta must already hold its value, which a
    // subclass constructor ensures.
    void beforeOpen() override { fake.connection().UsuarioLogado()->IdConta = m_conta; }

    // Returns one member of the last request body for the resource as a string: sent("baixado",
    // "idConta") gives "1050#CAIXA GERAL" in the account test.
    QString sent(const char *AResource, const char *AMember)
    {
        return lastBody(std::string("/report/titulo/") + AResource)
            .value(QLatin1String(AMember))
            .toString();
    }
};

// A report kind's title and the line numbers it must show, in the order shownLines returns them.
struct TituloKindCase
{
    const char *title;
    std::vector<int> lines;
};

// Lets gtest print a failing case by its title.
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
                             // Keeps only bytes that are ASCII letters or digits in the C locale;
                             // the UTF-8 bytes of accented letters are not. "Títulos à Vencer"
                             // becomes "TtulosVencer", a name gtest accepts.
                             std::string name;
                             for (const char c : std::string(info.param.title))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Printed one after the other in one window, each kind sends both flags of its own: a statement
// left the reversals asked for every later kind, and movements took the settled flag of the kind
// printed before.
TEST_F(FormTituloFilterReportTest, EachKindSendsItsOwnFlagsWhateverWasPrintedBefore)
{
    struct Pedido
    {
        const char *kind;
        const char *resource;
        const char *apenasBaixado;
        const char *mostrarEstornos;
    };
    // The kinds repeat in varied orders so that each kind follows a different one. Every row lists
    // the pair of flags it must send whatever came before.
    const Pedido pedidos[] = {
        { "Títulos à Vencer", "pagar-receber", "0#0", "0#0" },
        { "Títulos Baixados", "baixado", "-1#-1", "0#0" },
        { "Extratos Financeiros", "extrato-financeiro", "-1#-1", "-1#-1" },
        { "Títulos à Vencer", "pagar-receber", "0#0", "0#0" },
        { "Extratos Financeiros", "extrato-financeiro", "-1#-1", "-1#-1" },
        { "Títulos Baixados", "baixado", "-1#-1", "0#0" },
        { "Movimentações Financeiras", "movimentacao-financeira", "0#0", "0#0" },
        { "Extratos Financeiros", "extrato-financeiro", "-1#-1", "-1#-1" },
        { "Cancelamento Financeiro", "cancelamento-financeiro", "-1#-1", "0#0" },
        { "Listagem de Despesas", "listagem-despesas", "-1#-1", "0#0" },
    };
    for (const Pedido &pedido : pedidos) {
        SCOPED_TRACE(pedido.kind);
        chooseKind(QString::fromUtf8(pedido.kind));
        // A statement hides "Forma de Baixa"; the kind after it shows it again.
        if (std::string(pedido.resource) == "extrato-financeiro")
            EXPECT_FALSE(form->EditListaFormaBaixa->Visible());
        if (std::string(pedido.resource) == "pagar-receber")
            EXPECT_TRUE(form->EditListaFormaBaixa->Visible());
        gerar();
        EXPECT_EQ(sent(pedido.resource, "apenasBaixado"), QLatin1String(pedido.apenasBaixado));
        EXPECT_EQ(sent(pedido.resource, "mostrarEstornos"), QLatin1String(pedido.mostrarEstornos));
    }
    // One opened file per print; the last one must be the expenses list.
    ASSERT_EQ(dialogs.openedUrls().size(), int(std::size(pedidos)));
    const QString text = PdfText(dialogs.openedUrls().last().toLocalFile());
    EXPECT_TRUE(text.contains(QStringLiteral("titulo/listagem-despesas"))) << text.toStdString();
}

TEST_F(FormTituloFilterReportTest, ThePeriodIsRequired)
{
    chooseKind(QStringLiteral("Listagem de Despesas"));
    // Clearing the start date stops the print with a single warning and no request.
    form->DateEditDataInicial->setIsEmpty(true);
    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:O campo Data Inicial não possui um valor válido.\r\n" });
    EXPECT_EQ(demo.backend().count("GET", "/report/titulo/listagem-despesas"), 0u);
}

class FormTituloFilterReportContaTest : public FormTituloFilterReportTest
{
protected:
    // Set before the fixture opens the window, so beforeOpen gives the user account 1050.
    FormTituloFilterReportContaTest() { m_conta = 1050; }
};

TEST_F(FormTituloFilterReportContaTest, TheAccountGoesWhileTheFirstLineShowedAndComesBackAfter)
{
    // On opening, the account edit already holds the user's account, by id and by name.
    EXPECT_EQ(item(form->EditConta).Id, 1050);
    EXPECT_EQ(form->EditConta->text(), QStringLiteral("CAIXA GERAL"));
    chooseKind(QStringLiteral("Listagem de Despesas"));
    waitIdle();
    // The expenses list clears the account; "Títulos Baixados" fills it again from the user, and
    // it is sent as id#name.
    EXPECT_EQ(item(form->EditConta).Id, 0);
    EXPECT_TRUE(form->EditConta->text().isEmpty());
    chooseKind(QStringLiteral("Títulos Baixados"));
    waitIdle();
    EXPECT_EQ(item(form->EditConta).Id, 1050);
    gerar();
    EXPECT_EQ(sent("baixado", "idConta"), QStringLiteral("1050#CAIXA GERAL"));
}

} // namespace
