#include "App.Form.FilterReport.OrdemServico.h"
#include "App.Form.FilterReport.Pessoa.h"

#include "App.Lib.CreateView.h"
#include "Common.FilterClass.OrdemServico.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"

#include "ReportWindowFixture.h"

#include <gtest/gtest.h>

namespace {

class FormOrdemServicoFilterReportTest : public ReportWindowFixture<TFormOrdemServicoFilterReport>
{
protected:
    FormOrdemServicoFilterReportTest()
        : ReportWindowFixture("TFormOrdemServicoFilterReport")
    { }
};

TEST_F(FormOrdemServicoFilterReportTest, TheServiceContractSendsWhetherToShowTheServices)
{
    chooseKind(QStringLiteral("Listagem de Óbitos"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 5 }));
    chooseKind(QStringLiteral("Contrato de Prestação de Serviço"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    gerar();
    EXPECT_TRUE(lastBody("/report/ordem-servico/contrato-prestacao-servico")
                    .value(QStringLiteral("mostrarServicos"))
                    .toString()
                    .startsWith(QStringLiteral("-1#")));
    form->CheckBoxMostrarServicos->click();
    gerar();
    EXPECT_TRUE(lastBody("/report/ordem-servico/contrato-prestacao-servico")
                    .value(QStringLiteral("mostrarServicos"))
                    .toString()
                    .startsWith(QStringLiteral("0#")));
    // Another kind ticks it again.
    chooseKind(QStringLiteral("Listagem de Serviços"));
    EXPECT_TRUE(form->CheckBoxMostrarServicos->isChecked());
}

TEST_F(FormOrdemServicoFilterReportTest, AnOrdersServiceContractPrintsByResource)
{
    {
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormOrdemServicoFilterReport"), false);
        static_cast<TOrdemServicoFilterClass &>(report->ReportFilter()).IdOrdemServico
            = QStringLiteral("42#42");
        report->PrintReportByResource(QStringLiteral("contrato-prestacao-servico"));
    }
    const QJsonObject body = lastBody("/report/ordem-servico/contrato-prestacao-servico");
    EXPECT_EQ(body.value(QStringLiteral("idOrdemServico")).toString(), QStringLiteral("42#42"));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

class FormPessoaFilterReportTest : public ReportWindowFixture<TFormPessoaFilterReport>
{
protected:
    FormPessoaFilterReportTest()
        : ReportWindowFixture("TFormPessoaFilterReport")
    { }
};

TEST_F(FormPessoaFilterReportTest, ABirthdayLetterHidesThePlaceAndForgetsThePerson)
{
    chooseKind(QStringLiteral("Listagem Simples"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2 }));
    EXPECT_FALSE(form->CheckBoxSemIntegracao->Visible());
    item(form->EditPessoa).SetValueControl(QStringLiteral("2"));
    waitIdle();
    ASSERT_EQ(item(form->EditPessoa).Id, 2);

    chooseKind(QStringLiteral("Carta de Aniversário"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(item(form->EditPessoa).Id, 0);
    EXPECT_TRUE(form->EditPessoa->text().isEmpty());
    typeText(form->EditDataNascimentoInicial, QStringLiteral("0103"));
    typeText(form->EditDataNascimentoFinal, QStringLiteral("3103"));
    gerar();
    const QJsonObject body = lastBody("/report/pessoa/carta-aniversario");
    EXPECT_EQ(body.value(QStringLiteral("dataNascimentoInicial")).toString(),
              QStringLiteral("0103#01/03"));
    EXPECT_EQ(body.value(QStringLiteral("idPessoa")).toString(), QString());
}

TEST_F(FormPessoaFilterReportTest, OnlyThePaymentApiListOffersClientsWithoutLink)
{
    chooseKind(QStringLiteral("Integração API"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1 }));
    EXPECT_TRUE(form->CheckBoxSemIntegracao->Visible());
    form->CheckBoxSemIntegracao->click();
    gerar();
    EXPECT_TRUE(lastBody("/report/pessoa/listagem-integracao")
                    .value(QStringLiteral("semIntegracao"))
                    .toString()
                    .startsWith(QStringLiteral("-1#")));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    const QString text = PdfText(dialogs.openedUrls().first().toLocalFile());
    EXPECT_TRUE(text.contains(QStringLiteral("pessoa/listagem-integracao"))) << text.toStdString();

    chooseKind(QStringLiteral("Listagem de Aniversariantes"));
    EXPECT_FALSE(form->CheckBoxSemIntegracao->Visible());
    EXPECT_FALSE(form->CheckBoxSemIntegracao->isChecked());
}

} // namespace
