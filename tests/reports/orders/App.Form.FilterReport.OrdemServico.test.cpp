#include "App.Form.FilterReport.OrdemServico.h"
#include "App.Form.FilterReport.Pessoa.h"

#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Pesquisa.h"
#include "Common.FilterClass.OrdemServico.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "ReportWindowFixture.h"

#include <gtest/gtest.h>

#include <ostream>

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

// A date typed in part would go out as the empty date ("12-30-1899"): nothing is asked.
TEST_F(FormOrdemServicoFilterReportTest, APeriodDateTypedInPartIsRefused)
{
    chooseKind(QStringLiteral("Listagem de Óbitos"));
    form->DateEditPeriodoDataInicial->setFocus();
    form->DateEditPeriodoDataInicial->setCursorPosition(0);
    typeText(form->DateEditPeriodoDataInicial, QStringLiteral("140919"));
    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O campo Período Inicial não possui um valor válido.\r\n") });
    EXPECT_FALSE(demo.backend().last("GET", "/report/ordem-servico/listagem-simples-obito"));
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

// A person's name typed into the lookup edit before "Gerar", with or without Enter: the
// report goes for the person it finds, or is refused; never for no person ("0#MARIA").
struct PessoaDigitadaCase
{
    const char *name;
    const char *digitado;
    bool enter;
    const char *enviado; // the filter sent; null: nothing is asked
    QStringList mensagens;
    bool listaAberta = false; // the lookup's list is left open to choose from
};
void PrintTo(const PessoaDigitadaCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormPessoaFilterReportDigitadaTest : public FormPessoaFilterReportTest,
                                           public ::testing::WithParamInterface<PessoaDigitadaCase>
{
};

TEST_P(FormPessoaFilterReportDigitadaTest, IsLookedUpBeforeTheReportIsAsked)
{
    const PessoaDigitadaCase &row = GetParam();
    chooseKind(QStringLiteral("Listagem Simples"));
    form->EditPessoa->setFocus();
    typeText(form->EditPessoa, QString::fromUtf8(row.digitado));
    if (row.enter)
        pressKey(form->EditPessoa, Qt::Key_Return);
    waitIdle();
    gerar();
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    TPesquisa *aberta = TApplicationZunta::GetInstance().OpenedPesquisa;
    EXPECT_EQ(aberta != nullptr, row.listaAberta);
    if (aberta) {
        EXPECT_TRUE(principal->LayoutApoio->isVisible());
        aberta->FormPesquisa()->SpeedButtonClose->click();
        FlushDeletes();
    }
    const auto asked = demo.backend().last("GET", "/report/pessoa/listagem-simples");
    if (!row.enviado) {
        EXPECT_FALSE(asked);
        return;
    }
    EXPECT_EQ(lastBody("/report/pessoa/listagem-simples").value(QStringLiteral("idPessoa")),
              QString::fromUtf8(row.enviado));
}

const QString kPessoaRecusada
    = QStringLiteral("WARNING:O campo Cliente/Fornecedor não possui um valor válido.\r\n");

const PessoaDigitadaCase kPessoasDigitadas[] = {
    { "TypedWithoutEnterAndFound",
      "maria",
      false,
      "2#MARIA APARECIDA DOS SANTOS",
      { ReportOpenedText() } },
    { "TypedWithEnterAndFound",
      "maria",
      true,
      "2#MARIA APARECIDA DOS SANTOS",
      { ReportOpenedText() } },
    { "TypedWithoutEnterAndNotFound",
      "zuleica",
      false,
      nullptr,
      { QStringLiteral("WARNING:Informações não localizadas."), kPessoaRecusada } },
    // Two people match: the list is left open to choose from.
    { "TypedWithoutEnterMatchingTwo", "santos", false, nullptr, { kPessoaRecusada }, true },
};

INSTANTIATE_TEST_SUITE_P(Pessoas,
                         FormPessoaFilterReportDigitadaTest,
                         ::testing::ValuesIn(kPessoasDigitadas),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
