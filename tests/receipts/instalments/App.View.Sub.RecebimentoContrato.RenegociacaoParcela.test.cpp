/*
 * Tests GerarParcelasRenegociacao as a free function and the renegotiation dialog that uses it.
 * The parameterised table sets a count, a day, a first due date, a total and a today, and compares
 * the formatted instalments it gets back. The dialog fixture puts one 300,00 instalment in the
 * renegotiation list, then opens the dialog over it with both presenters set. Its tests go through
 * the dialog's inputs: generating, editing and removing rows, the checks made before saving, and
 * closing.
 */
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"

#include "App.Adapter.Frame.RenegociacaoRecebimentoParcela.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"

#include "App.Lib.Exception.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include "support/ApplicationGuard.h"
#include "support/FailureOf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <ostream>
#include <vector>

namespace receipts_app_view_sub_recebimentocontrato_renegociacaoparcela {
namespace {

// The warning the dialog gives when the inputs needed for an instalment are missing or not valid.
const QString kPreencha = QStringLiteral("WARNING:Preencha corretamente as informações.");

// The instalments as "value on dd/mm/yyyy".
QStringList textos(const std::vector<TParcelaRenegociada> &AParcelas)
{
    // FormatFloat follows the active format settings, and the expected strings below use a decimal
    // comma.
    QStringList out;
    for (const TParcelaRenegociada &parcela : AParcelas)
        out << FormatFloat(QStringLiteral("0.00"), parcela.Valor) + QStringLiteral(" on ")
                + FormatDateTime(QStringLiteral("dd/mm/yyyy"), parcela.Vencimento);
    return out;
}

// Vencimento zero means no first due date; Dia is then the due day, and Hoje is the date counted
// from.
struct TGeracao
{
    const char *Name;
    int Numero;
    int Dia;
    TDateTime Vencimento;
    double Valor;
    TDateTime Hoje;
    QStringList Parcelas;
};

// Lets gtest name a failing parameter by its Name rather than dump its bytes.
void PrintTo(const TGeracao &AGeracao, std::ostream *AOut)
{
    *AOut << AGeracao.Name;
}

class GeracaoRenegociacaoTest : public ::testing::TestWithParam<TGeracao>
{
};

// The shares are rounded half to even, and the last instalment takes the rest. For 100 in three:
// 33,33 twice, then 100 − 66,66 = 33,34. For 3,03 in two: 1,515 becomes 1,52, leaving 1,51. For
// 0,05: 0,025 becomes 0,02, leaving 0,03.
const TGeracao kGeracoes[] = {
    { "ThirdsTakeTheRestOnTheLast",
      3,
      0,
      EncodeDate(2025, 1, 10),
      100,
      EncodeDate(2025, 1, 1),
      { "33,33 on 10/01/2025", "33,33 on 10/02/2025", "33,34 on 10/03/2025" } },
    { "DayThirtyOneFallsOnEachMonthsLastDay",
      3,
      5,
      EncodeDate(2025, 1, 31),
      100,
      EncodeDate(2025, 1, 1),
      { "33,33 on 31/01/2025", "33,33 on 28/02/2025", "33,34 on 31/03/2025" } },
    { "HalvesGoToTheEvenCent",
      2,
      0,
      EncodeDate(2025, 1, 10),
      0.05,
      EncodeDate(2025, 1, 1),
      { "0,02 on 10/01/2025", "0,03 on 10/02/2025" } },
    { "AHalfAboveAnOddCentGoesUp",
      2,
      0,
      EncodeDate(2025, 1, 10),
      3.03,
      EncodeDate(2025, 1, 1),
      { "1,52 on 10/01/2025", "1,51 on 10/02/2025" } },
    { "AHalfAboveAnEvenCentStays",
      2,
      0,
      EncodeDate(2025, 1, 10),
      3.05,
      EncodeDate(2025, 1, 1),
      { "1,52 on 10/01/2025", "1,53 on 10/02/2025" } },
    { "LeftoverCentsAreSpreadOverTheInstalments",
      3,
      0,
      EncodeDate(2025, 1, 10),
      200,
      EncodeDate(2025, 1, 1),
      { "66,67 on 10/01/2025", "66,67 on 10/02/2025", "66,66 on 10/03/2025" } },
    { "WithoutADueDateTheDayOfTheMonthThirtyThreeDaysAhead",
      2,
      5,
      TDateTime(0),
      200,
      EncodeDate(2025, 6, 20),
      { "100,00 on 05/07/2025", "100,00 on 05/08/2025" } },
};

TEST_P(GeracaoRenegociacaoTest, SplitsTheTotalOverTheMonths)
{
    const TGeracao &g = GetParam();
    EXPECT_EQ(textos(GerarParcelasRenegociacao(g.Numero, g.Dia, g.Vencimento, g.Valor, g.Hoje)),
              g.Parcelas);
}

// The lambda uses each case's Name as its test name.
INSTANTIATE_TEST_SUITE_P(Geracoes,
                         GeracaoRenegociacaoTest,
                         ::testing::ValuesIn(kGeracoes),
                         [](const auto &info) { return std::string(info.param.Name); });

// The due-date path moves day 31 to the month's last day, but a Dia that the month 33 days ahead
// lacks raises EConvertError instead.
TEST(GeracaoRenegociacao, ADayTheMonthAheadLacksFailsWithTheConversionError)
{
    // 33 days after 20/03/2025 is in April, which has no day 31.
    EXPECT_THROW(GerarParcelasRenegociacao(2, 31, TDateTime(0), 100, EncodeDate(2025, 3, 20)),
                 EConvertError);
}

// The dialog over a receipt screen's renegotiation list holding one instalment of 300,00.
class RenegociacaoParcelaDialogTest : public ::testing::Test
{
protected:
    // The list row is posted before the dialog is created, so the dialog opens over one instalment
    // of 300,00.
    void SetUp() override
    {
        TMemTable &table = renegociadas->DataSetInfo();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(21);
        table.FieldByName(QStringLiteral("VALOR_PARCELA"))->SetAsFloat(300);
        table.FieldByName(QStringLiteral("TOTAL_BAIXA"))->SetAsFloat(300);
        table.Post();
        dialog.reset(TFormBase::Create<TFormSubViewRenegociacaoParcela>());
        // Counts closes, so tests can tell a declined close (count unchanged) from an accepted
        // one.
        dialog->ProcCloseForm = [this] { ++fechou; };
        dialog->SetIdContrato(77)
            .SetIdPessoa(5)
            .SetNomeTitular(QStringLiteral("MARIA SOUZA"))
            .SetPresenterRenegociacaoParcela(renegociadas.get())
            .SetBaixaFinanceiraPresenter(baixa.get())
            .Execute();
    }

    void gerar(const QString &AMeses, const QString &AValor, TDateTime AVencimento)
    {
        dialog->EditQuantidadeMeses->setText(AMeses);
        dialog->EditValor->setText(AValor);
        // A zero date stands for an empty due date, which is set with setIsEmpty rather than a
        // date.
        if (AVencimento.Value() == 0)
            dialog->DateEditVencimento->setIsEmpty(true);
        else
            dialog->DateEditVencimento->setDate(AVencimento);
        TDravikHandleException::Guard([this] { dialog->SpeedButtonSalvarClick(); });
    }
    // Only frame adapters count as rows, in the scroll box's control order, which is also the
    // order shown.
    QList<TRenegociacaoRecebimentoParcelaFrameAdapter *> linhas() const
    {
        QList<TRenegociacaoRecebimentoParcelaFrameAdapter *> rows;
        for (QWidget *control : dialog->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TRenegociacaoRecebimentoParcelaFrameAdapter *>(control))
                rows << row;
        return rows;
    }

    ApplicationGuard application;
    ScriptedDialogs dialogs;
    std::unique_ptr<RecebimentoContrato::TRenegociacaoParcelaPresenter> renegociadas
        = TBasePresenter::Create<RecebimentoContrato::TRenegociacaoParcelaPresenter>();
    std::unique_ptr<TBaixaFinanceiraPresenter> baixa
        = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    // Declared after the presenters, whose raw pointers it holds, so it is destroyed before them.
    std::unique_ptr<TFormSubViewRenegociacaoParcela> dialog;
    int fechou = 0;
};

TEST_F(RenegociacaoParcelaDialogTest, GeneratesStoresAndRefusesWhatIsMissing)
{
    EXPECT_EQ(dialog->LabelTitular->text(), QStringLiteral("77 - MARIA SOUZA"));
    // No months and no date: the dialog refuses with the warning and generates nothing.
    gerar(QString(), QStringLiteral("50,00"), TDateTime(0));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPreencha });
    EXPECT_FALSE(dialog->ExistsRenegociacoesGeradas());

    // Two months of 100,00 from 10/01 give 50,00 on 10/01 and 10/02. The next call has empty
    // months and adds a single 50,00 on 20/01.
    gerar(QStringLiteral("2"), QStringLiteral("100,00"), EncodeDate(2025, 1, 10));
    gerar(QString(), QStringLiteral("50,00"), EncodeDate(2025, 1, 20));
    ASSERT_EQ(linhas().size(), 3);
    // Shown by due date; each row carries the contract and the holder.
    QStringList vistos;
    for (auto *row : linhas())
        vistos << row->LabelValor->text() + u' ' + row->LabelVencimento->text();
    EXPECT_EQ(vistos, (QStringList { "50,00 10/01/2025", "50,00 20/01/2025", "50,00 10/02/2025" }));
    // Each row shows its number, in the order the rows were made.
    QStringList numeros;
    for (auto *row : linhas())
        numeros << row->LabelID->text();
    // Numbers follow creation order: 20/01 was made third, so the order by date reads 1, 3, 2.
    EXPECT_EQ(numeros, (QStringList { "0000000001", "0000000003", "0000000002" }));
    TMemTable &table = dialog->Presenter().DataSetInfo();
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_CONTRATO"))->AsLargeInt(), 77);
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt(), 5);
    // After generating, the value and due date inputs are cleared for the next instalment.
    EXPECT_TRUE(dialog->EditValor->text().isEmpty());
    EXPECT_EQ(dialog->DateEditVencimento->date(), Date());
}

// A number of months that is no whole number ("2a", "-") is refused naming the field, never read as
// none: no instalment is made.
TEST_F(RenegociacaoParcelaDialogTest, MonthsThatAreNoWholeNumberAreRefusedNamingTheField)
{
    // Both texts fail the whole-number check and produce the warning that names the field, not
    // kPreencha.
    for (const QString &meses : { QStringLiteral("2a"), QStringLiteral("-") }) {
        dialogs.clearMessages();
        gerar(meses, QStringLiteral("100,00"), EncodeDate(2025, 1, 10));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { "WARNING:O campo Quantidade de Meses não possui um valor válido." })
            << meses.toStdString();
    }
    EXPECT_FALSE(dialog->ExistsRenegociacoesGeradas());
}

TEST_F(RenegociacaoParcelaDialogTest, AnEditKeepsItsRowAndNeverStoresAnEmptyDueDate)
{
    gerar(QStringLiteral("2"), QStringLiteral("100,00"), EncodeDate(2025, 1, 10));
    ASSERT_EQ(linhas().size(), 2);
    // Editing loads the row's 50,00 into the inputs and locks the months field.
    linhas().at(0)->SpeedButtonEdit->click();
    EXPECT_FALSE(dialog->EditQuantidadeMeses->isEnabled());
    EXPECT_EQ(dialog->EditValor->text(), QStringLiteral("50,00"));
    dialog->EditQuantidadeMeses->setText(QStringLiteral("5"));
    dialog->EditDiaVencimento->setText(QStringLiteral("10"));
    // An edit with an empty due date is refused and changes no row.
    gerar(QStringLiteral("5"), QStringLiteral("60,00"), TDateTime(0));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPreencha });
    EXPECT_EQ(linhas().size(), 2);

    // The edit overwrites row 0 instead of adding a third row, and the months field is enabled
    // again.
    gerar(QStringLiteral("5"), QStringLiteral("60,00"), EncodeDate(2025, 1, 15));
    ASSERT_EQ(linhas().size(), 2);
    EXPECT_EQ(linhas().at(0)->LabelValor->text(), QStringLiteral("60,00"));
    EXPECT_EQ(linhas().at(0)->LabelVencimento->text(), QStringLiteral("15/01/2025"));
    EXPECT_TRUE(dialog->EditQuantidadeMeses->isEnabled());

    // The first removal is answered no, so the row stays; the second is answered yes.
    dialogs.answerQuestions({ kNo, kYes });
    linhas().at(1)->SpeedButtonRemove->click();
    EXPECT_EQ(linhas().size(), 2);
    linhas().at(1)->SpeedButtonRemove->click();
    EXPECT_EQ(linhas().size(), 1);
}

// An instalment typed into the inputs and not yet added stays typed when another one is removed:
// "+" then adds it. An edit left open ends with a removal, its inputs with it.
TEST_F(RenegociacaoParcelaDialogTest, ARemovalKeepsTheNewInstalmentBeingTyped)
{
    // Three instalments of 50,00 from 10/01. An instalment of 70,00 on 20/01 is then typed but not
    // added.
    gerar(QStringLiteral("3"), QStringLiteral("150,00"), EncodeDate(2025, 1, 10));
    ASSERT_EQ(linhas().size(), 3);
    dialog->EditValor->setText(QStringLiteral("70,00"));
    dialog->DateEditVencimento->setDate(EncodeDate(2025, 1, 20));
    dialogs.answerQuestion(kYes);
    linhas().at(2)->SpeedButtonRemove->click();
    ASSERT_EQ(linhas().size(), 2);
    EXPECT_EQ(dialog->EditValor->text(), QStringLiteral("70,00"));
    EXPECT_EQ(dialog->DateEditVencimento->date(), EncodeDate(2025, 1, 20));
    // "+" adds the typed instalment, which sorts second by its date of 20/01.
    TDravikHandleException::Guard([this] { dialog->SpeedButtonSalvarClick(); });
    ASSERT_EQ(linhas().size(), 3);
    EXPECT_EQ(linhas().at(1)->LabelValor->text(), QStringLiteral("70,00"));
    EXPECT_EQ(linhas().at(1)->LabelVencimento->text(), QStringLiteral("20/01/2025"));

    // Row 0 is put into edit, then a different row is removed: the edit ends, its inputs clear,
    // and months is enabled again.
    linhas().at(0)->SpeedButtonEdit->click();
    ASSERT_FALSE(dialog->EditQuantidadeMeses->isEnabled());
    dialogs.answerQuestion(kYes);
    linhas().at(2)->SpeedButtonRemove->click();
    ASSERT_EQ(linhas().size(), 2);
    EXPECT_TRUE(dialog->EditValor->text().isEmpty());
    EXPECT_TRUE(dialog->EditQuantidadeMeses->isEnabled());
}

TEST_F(RenegociacaoParcelaDialogTest, GravarAsksWhenTheNewTotalIsLowerAndNeedsADescription)
{
    const QString menor = QStringLiteral(
        "QUESTION:O valor total de renegociação de parcelas está menor do que o valor total das "
        "parcelas a serem renegociadas.\r\nDeseja continuar?");
    const QString descricao
        = QStringLiteral("WARNING:É necessário preencher o campo descrição para prosseguir.");
    // Two instalments totalling 250,00, against 300,00 in the list, make the total lower.
    gerar(QStringLiteral("2"), QStringLiteral("250,00"), EncodeDate(2025, 1, 10));
    // Answered no, saving stops at the question, before the description is checked.
    dialogs.answerQuestion(kNo);
    dialog->RectangleGravarClick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { menor });
    dialogs.answerQuestion(kYes);
    // Answered yes, saving goes on and stops at the empty description, without closing the dialog.
    dialog->RectangleGravarClick();
    EXPECT_EQ(dialogs.messageTexts().last(), descricao);
    EXPECT_EQ(fechou, 0);

    // 350,00 against 300,00 saves without asking.
    gerar(QString(), QStringLiteral("100,00"), EncodeDate(2025, 3, 10));
    dialogs.clearMessages();
    dialog->EditDescricao->setText(QStringLiteral("  ACORDO DE MARÇO  "));
    dialog->RectangleGravarClick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // The description is stored trimmed of its surrounding spaces.
    EXPECT_EQ(baixa->DescricaoRenegociacao, QStringLiteral("ACORDO DE MARÇO"));
    EXPECT_TRUE(dialog->Salvo());
    EXPECT_EQ(fechou, 1);
}

TEST_F(RenegociacaoParcelaDialogTest, ClosingUnsavedInstalmentsAsksAndAfterGravarClosesAtOnce)
{
    const QString sair = QStringLiteral("QUESTION:Você não salvou a renegociação. Confirma sair?");
    gerar(QStringLiteral("3"), QStringLiteral("300,00"), EncodeDate(2025, 1, 10));
    dialogs.answerQuestion(kNo);
    // Unsaved instalments make closing ask first; a no leaves the dialog open.
    dialog->SpeedButtonClose->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { sair });
    EXPECT_EQ(fechou, 0);
    dialogs.answerQuestion(kYes);
    dialog->SpeedButtonClose->click();
    EXPECT_EQ(fechou, 1);

    dialog->EditDescricao->setText(QStringLiteral("ACORDO"));
    // After the save, the dialog closes on its own (count 2), and a later close asks nothing
    // (count 3).
    dialog->RectangleGravarClick();
    dialogs.clearMessages();
    dialog->SpeedButtonClose->click();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(fechou, 3);
}

// The amounts shown in cents.
std::vector<std::int64_t>
centavosDe(const QList<TRenegociacaoRecebimentoParcelaFrameAdapter *> &ARows)
{
    std::vector<std::int64_t> centavos;
    for (auto *row : ARows)
        centavos.push_back(row->LabelValor->text().remove(u'.').remove(u',').toLongLong());
    return centavos;
}

TEST_F(RenegociacaoParcelaDialogTest, SplitsTheAmountIntoSharesThatDifferByACentAtMost)
{
    // 200,00 in three gives 66,67, 66,67 and 66,66: a sum of 20000 cents, with shares that differ
    // by at most one cent.
    gerar(QStringLiteral("3"), QStringLiteral("200,00"), EncodeDate(2025, 1, 10));
    const std::vector<std::int64_t> centavos = centavosDe(linhas());
    ASSERT_EQ(centavos.size(), 3u);
    EXPECT_EQ(std::accumulate(centavos.begin(), centavos.end(), std::int64_t(0)), 20000);
    const auto [menor, maior] = std::minmax_element(centavos.begin(), centavos.end());
    EXPECT_LE(*maior - *menor, 1);
}

// A tie splits to the even cent in the dialog too, and no instalment is edited to nothing or to
// less than nothing.
TEST_F(RenegociacaoParcelaDialogTest, TiesGoToTheEvenCentAndAnEditNeedsAValueAboveZero)
{
    gerar(QStringLiteral("2"), QStringLiteral("3,05"), EncodeDate(2025, 1, 10));
    ASSERT_EQ(linhas().size(), 2);
    // 3,05 splits as 1,525, rounded to the even 1,52, leaving 1,53, as in the table case of the
    // free function.
    EXPECT_EQ(centavosDe(linhas()), (std::vector<std::int64_t> { 152, 153 }));

    // Each value is refused with kPreencha, leaving both rows as they were, the first still due on
    // 10/01.
    for (const char *valor : { "-10,00", "0,00" }) {
        SCOPED_TRACE(valor);
        dialogs.clearMessages();
        linhas().at(0)->SpeedButtonEdit->click();
        gerar(QString(), QString::fromLatin1(valor), EncodeDate(2025, 1, 15));
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kPreencha });
        ASSERT_EQ(linhas().size(), 2);
        EXPECT_EQ(centavosDe(linhas()), (std::vector<std::int64_t> { 152, 153 }));
        EXPECT_EQ(linhas().at(0)->LabelVencimento->text(), QStringLiteral("10/01/2025"));
    }
    // Checks the stored VALOR column too, not only what the labels show.
    TMemTable &table = dialog->Presenter().DataSetInfo();
    for (table.First(); !table.Eof(); table.Next())
        EXPECT_GT(table.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 0);
}

// Three instalments of 79,90 renegotiated into one of 239,70: the same total, so nothing is
// asked about a lower one.
TEST_F(RenegociacaoParcelaDialogTest, EqualTotalsInCentsAskNothing)
{
    TMemTable &table = renegociadas->DataSetInfo();
    // The fixture's single row is swapped for three instalments of 79,90.
    table.EmptyDataSet();
    for (const std::int64_t id : { 21, 22, 23 }) {
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        table.FieldByName(QStringLiteral("VALOR_PARCELA"))->SetAsFloat(79.9);
        table.FieldByName(QStringLiteral("TOTAL_BAIXA"))->SetAsFloat(79.9);
        table.Post();
    }
    // The three 79,90 added as doubles need not come out exactly as 239,70, yet the total counts
    // as equal: no question, one success, and the dialog closes.
    gerar(QString(), QStringLiteral("239,70"), EncodeDate(2025, 1, 10));
    dialog->EditDescricao->setText(QStringLiteral("ACORDO"));
    dialog->RectangleGravarClick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(fechou, 1);
}

} // namespace
} // namespace receipts_app_view_sub_recebimentocontrato_renegociacaoparcela
