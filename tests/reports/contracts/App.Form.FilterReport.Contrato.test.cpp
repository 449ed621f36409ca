/*
 * Tests the contract filter report window, where each report kind chosen shows its own numbered
 * lines of filters in a fixed order. A fixture opens the window, optionally with the logged-in
 * user as a staff member. Other tests check which lookup and check-box values survive a change of
 * kind, what body "Gerar" sends and what the opened PDF holds. Two print paths that skip the
 * window's controls are also covered: the contract actions' print by resource name, and a view
 * created by class name. Values in the sent filter are strings of the form value#shown text.
 */
#include "App.Form.FilterReport.Contrato.h"
#include "App.Presenter.Report.Contrato.h"

#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Service.Connection.h"
#include "Common.Dto.Usuario.h"
#include "Common.FilterClass.Contrato.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"

#include "ReportWindowFixture.h"

#include <QFileInfo>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace {

class FormContratoFilterReportTest : public ReportWindowFixture<TFormContratoFilterReport>
{
protected:
    FormContratoFilterReportTest()
        : ReportWindowFixture("TFormContratoFilterReport")
    { }

    // The staff member the logged-in user is; none for 0.
    std::int64_t m_colaborador = 0;
    // Runs before the window opens, so the window reads this staff id when it loads. Subclasses
    // set m_colaborador in their constructor, which has finished by the time this runs.
    void beforeOpen() override { fake.connection().UsuarioLogado()->IdColaborador = m_colaborador; }
};

// One row of the kind table: the kind's title as the window lists it, and the line numbers
// expected to be visible, in order.
struct ContratoKindCase
{
    const char *title;
    std::vector<int> lines;
};

// Lets gtest print a failing row by its title instead of dumping its bytes.
void PrintTo(const ContratoKindCase &row, std::ostream *os)
{
    *os << row.title;
}

class FormContratoFilterReportKindTest : public FormContratoFilterReportTest,
                                         public ::testing::WithParamInterface<ContratoKindCase>
{
};

TEST_P(FormContratoFilterReportKindTest, AKindShowsItsLinesInItsOrder)
{
    chooseKind(QString::fromUtf8(GetParam().title));
    EXPECT_EQ(shownLines(), GetParam().lines);
}

// Visible lines for each kind. Each list follows the window's own order, so a reordered layout
// fails even when the same lines show.
const ContratoKindCase contratoKindCases[] = {
    { "Listagem Simples", { 1, 2, 3, 4, 5, 6, 7, 9, 11, 17, 18, 19 } },
    { "Cadastros Incompletos", { 1, 2, 3, 4, 5, 6, 7, 11 } },
    { "Vendas de Contratos", { 1, 5, 6, 7, 11, 12, 15, 20, 21 } },
    { "Listagem de Contratos em Carência", { 5, 12, 16 } },
    { "Informações de Contato", { 1, 3, 5, 7, 9, 11 } },
    { "Listagem de Segurados", { 1, 5, 7, 8, 9, 11 } },
    { "Listagem View MAPFRE", { 2 } },
    { "Adicionais de Contrato", { 1, 3, 5 } },
    { "Serviços Adicionais Gerados", { 1, 5, 13, 14 } },
    { "Ficha Cadastral", { 1 } },
    { "Emissão de Cartões", { 5, 10, 22 } },
    { "Termo de Carência", { 1 } },
    { "Termo de Suspensão", { 10 } },
    { "Termo de Alteração de Dependentes", { 1 } },
    { "Termo de Cancelamento do Contrato", { 10 } },
};

// Each test name is the title with every byte that is not an ASCII letter or digit dropped, so
// "Listagem Simples" becomes "ListagemSimples". In the C locale the UTF-8 bytes of "ê" or "ç" fail
// isalnum and are dropped as well.
INSTANTIATE_TEST_SUITE_P(Kinds,
                         FormContratoFilterReportKindTest,
                         ::testing::ValuesIn(contratoKindCases),
                         [](const auto &info) {
                             std::string name;
                             for (const char c : std::string(info.param.title))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(FormContratoFilterReportTest, TheInsurersViewShowsOnlyTheMembershipDates)
{
    chooseKind(QStringLiteral("Listagem View MAPFRE"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 2 }));
    EXPECT_FALSE(form->DateEditDataContratoInicial->Visible());
    EXPECT_FALSE(form->LabelDataContratoFinal->Visible());
    EXPECT_TRUE(form->DateEditDataFiliacaoInicial->Visible());
    EXPECT_TRUE(form->LabelDataFiliacaoFinal->Visible());
}

TEST_F(FormContratoFilterReportTest, AKindKeepsTheWaitingPeriodTypeButNotThePlan)
{
    chooseKind(QStringLiteral("Listagem Simples"));
    // Both lookups are set by id; waitIdle lets their find requests answer before the ids are
    // checked.
    item(form->EditListaCarencia).SetValueControl(QStringLiteral("40"));
    item(form->EditPlano).SetValueControl(QStringLiteral("700"));
    waitIdle();
    ASSERT_EQ(item(form->EditListaCarencia).Id, 40);
    ASSERT_EQ(item(form->EditPlano).Id, 700);

    // The new kind keeps waiting-period type 40 together with its shown name, but clears plan 700
    // back to id 0 and empty text.
    chooseKind(QStringLiteral("Listagem de Contratos em Carência"));
    EXPECT_EQ(item(form->EditListaCarencia).Id, 40);
    EXPECT_EQ(form->EditListaCarencia->text(), QStringLiteral("PLANO FUNERAL"));
    EXPECT_EQ(item(form->EditPlano).Id, 0);
    EXPECT_TRUE(form->EditPlano->text().isEmpty());
}

TEST_F(FormContratoFilterReportTest, ACheckBoxAKindHidesStaysHiddenWithItsValueForTheNextKind)
{
    // This kind hides the active-contracts box unchecked. The next kind hides it too, but its
    // clear step has checked it, so a hidden box still carries a value.
    chooseKind(QStringLiteral("Listagem de Segurados"));
    EXPECT_FALSE(form->CheckBoxApenasContratosAtivos->Visible());
    EXPECT_FALSE(form->CheckBoxApenasContratosAtivos->isChecked());
    chooseKind(QStringLiteral("Adicionais de Contrato"));
    EXPECT_FALSE(form->CheckBoxApenasContratosAtivos->Visible());
    EXPECT_TRUE(form->CheckBoxApenasContratosAtivos->isChecked()) << "the clear step's default";
    EXPECT_FALSE(form->GroupBoxPeriodoBaixaContrato->isHidden());
}

TEST_F(FormContratoFilterReportTest, GerarSendsTheFilterAndOpensThePdf)
{
    chooseKind(QStringLiteral("Vendas de Contratos"));
    EXPECT_TRUE(form->GroupBoxPeriodoBaixaContrato->isHidden());
    EXPECT_FALSE(form->EditListaFormaRecebimento->Visible());
    typeText(form->EditOrdemParcelaPaga, QStringLiteral("3"));
    form->RadioButtonContratosSemPagamentos->click();
    gerar();

    const QJsonObject body = lastBody("/report/contrato/contrato-vendas");
    // Typed 3 goes out as "3#3". The picked radio goes as "-1#SIM" and its unpicked partner as
    // "0#NÃO", and the empty seller goes as an empty string.
    EXPECT_EQ(body.value(QStringLiteral("ordemParcelaPaga")).toString(), QStringLiteral("3#3"));
    EXPECT_EQ(body.value(QStringLiteral("contratosSemPagamentos")).toString(),
              QStringLiteral("-1#SIM"));
    EXPECT_EQ(body.value(QStringLiteral("contratosComApenasUmPagamento")).toString(),
              QStringLiteral("0#NÃO"));
    EXPECT_EQ(body.value(QStringLiteral("ordenarPorNumeroContrato")).toString(),
              QStringLiteral("-1#SIM"));
    EXPECT_EQ(body.value(QStringLiteral("apenasTitularContrato")).toString(),
              QStringLiteral("0#NÃO"));
    EXPECT_EQ(body.value(QStringLiteral("idVendedor")).toString(), QString());
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    // The opened file's text must hold both the report path and a sent value, which ties the PDF
    // to this request.
    const QString text = PdfText(dialogs.openedUrls().first().toLocalFile());
    EXPECT_TRUE(text.contains(QStringLiteral("contrato/contrato-vendas"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3#3"))) << text.toStdString();

    // Limpar empties the payment choice again.
    form->RectangleLimpar->click();
    // Clicking the clear control unchecks the radio picked before.
    EXPECT_FALSE(form->RadioButtonContratosSemPagamentos->isChecked());
}

class FormContratoFilterReportVendedorTest : public FormContratoFilterReportTest
{
protected:
    // Set in the constructor so that beforeOpen, which the fixture runs later, makes the user
    // staff member 500.
    FormContratoFilterReportVendedorTest() { m_colaborador = 500; }
};

TEST_F(FormContratoFilterReportVendedorTest, AUserWhoIsAStaffMemberFindsHimselfAsTheSeller)
{
    // The seller lookup starts on the user's own staff id. Clearing it and then changing the kind
    // puts it back, and the body sends it as "500#" followed by the shown name.
    EXPECT_EQ(item(form->EditVendedor).Id, 500);
    item(form->EditVendedor).Clear();
    chooseKind(QStringLiteral("Vendas de Contratos"));
    EXPECT_EQ(item(form->EditVendedor).Id, 500);
    EXPECT_FALSE(form->EditVendedor->text().isEmpty());
    gerar();
    EXPECT_EQ(
        lastBody("/report/contrato/contrato-vendas").value(QStringLiteral("idVendedor")).toString(),
        QStringLiteral("500#") + form->EditVendedor->text());
}

TEST_F(FormContratoFilterReportTest, TheContractsSideMenuPrintsTheWaitingPeriodTerm)
{
    // The window printing by code is freed, with its file, once the person has read the message.
    QString shown;
    dialogs.onMessage([this, &shown](const TMessageRequest &) {
        if (!dialogs.openedUrls().isEmpty())
            shown = PdfText(dialogs.openedUrls().first().toLocalFile());
        return 0;
    });
    // Prints through the contract actions with only a contract id and no filter window; the id
    // goes out as "750#750".
    TContratoAcoesContexto contexto;
    contexto.IdContrato = 750;
    TContratoAcoes(contexto).ImprimirRelatorioContrato(QStringLiteral("termo-carencia"));
    EXPECT_EQ(
        lastBody("/report/contrato/termo-carencia").value(QStringLiteral("idContrato")).toString(),
        QStringLiteral("750#750"));
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("contrato/termo-carencia"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("750#750"))) << shown.toStdString();
}

TEST_F(FormContratoFilterReportTest, TheMembersTermOfChangePrintsByResource)
{
    {
        // The view is created by class name with false as the second argument. Its filter property
        // is set through the class info before the print by resource, and the inner scope destroys
        // the view before the body is read.
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormContratoFilterReport"), false);
        TBaseFilterClass &filter = report->ReportFilter();
        filter.ClassInfo()
            .FindProperty(u"IdDependenteContrato")
            ->SetValue(filter, TValue(QStringLiteral("1100#1100")));
        report->PrintReportByResource(QStringLiteral("alteracao-dependentes"));
    }
    const QJsonObject body = lastBody("/report/contrato/alteracao-dependentes");
    EXPECT_EQ(body.value(QStringLiteral("idDependenteContrato")).toString(),
              QStringLiteral("1100#1100"));
    // Only the property set by code is filled, so the active-contracts flag goes out as an empty
    // string.
    EXPECT_EQ(body.value(QStringLiteral("apenasContratosAtivos")).toString(), QString());
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
}

} // namespace
