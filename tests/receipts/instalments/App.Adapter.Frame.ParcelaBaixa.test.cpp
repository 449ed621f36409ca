/*
 * Checks the rule that keeps an instalment row's interest, fine, discount and settlement total
 * consistent. The rule is tested first on its own through AplicarRegraValorParcela, then through
 * the row frame that applies it. Rule cases feed in the five amounts and the field just changed,
 * then compare describe's one-line summary of what the rule writes back. Frame tests append a row
 * to the presenter's table, build the frame from it and type into its edits. They read the result
 * both from the edits and from ParcelaBaixa(), the record a save takes. Typing alone does not run
 * the rule; Return or a read of the record does.
 */
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.RegraValorParcela.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "Common.Dto.ParcelaBaixa.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace receipts_app_adapter_frame_parcelabaixa {
namespace {

// Warnings the rule gives when a discount exceeds the gross total and when a settlement total
// exceeds the instalment; cases append them to the expected line.
const QString kDesconto
    = QStringLiteral("WARNING:Não pode ser inserido um desconto maior que o valor total bruto.");
const QString kParcial = QStringLiteral(
    "WARNING:Não pode ser inserido um valor de baixa parcial maior que o valor total da parcela.");

// The outcome as one line: each text written ("-" for none), the enabled flags ("-" for
// unchanged) and the message.
QString describe(const TRegraValorParcela &ARegra)
{
    // A text the rule did not write and a flag it left unchanged both show as "-"; a written flag
    // shows as 0 or 1.
    const auto text = [](const std::optional<QString> &AValue) {
        return AValue ? *AValue : QStringLiteral("-");
    };
    const auto flag = [](const std::optional<bool> &AValue) {
        return AValue ? QString::number(*AValue) : QStringLiteral("-");
    };
    // Trimmed so that, with no message, the trailing space of the join goes. A total of 107,00,
    // disabled, with no message reads "- - - 107,00 0 -".
    return QStringList {
        text(ARegra.Juros), text(ARegra.Multa),           text(ARegra.Descontos),
        text(ARegra.Total), flag(ARegra.TotalHabilitado), flag(ARegra.AcrescimosHabilitados),
        ARegra.Mensagem
    }
        .join(u' ')
        .trimmed();
}

// One rule case: the amounts before the change, which field changed, and describe's expected line.
struct RegraCase
{
    const char *name;
    TValoresParcela valores;
    TValorAlterado alterado;
    QString outcome; // juros multa descontos total totalEnabled extrasEnabled message
};

// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const RegraCase &row, std::ostream *out)
{
    *out << row.name;
}

class RegraValorParcelaTest : public ::testing::TestWithParam<RegraCase>
{
};

TEST_P(RegraValorParcelaTest, KeepsTheFourAmountsConsistent)
{
    EXPECT_EQ(describe(AplicarRegraValorParcela(GetParam().valores, GetParam().alterado)),
              GetParam().outcome);
}

// Amounts are value, interest, fine, discount, total. With Multa changed on {100, 5, 2, 0, 100},
// the total is 100 + 5 + 2 - 0 = 107,00, disabled while any extra is non-zero. A discount of 150
// over a value of 100 is written back as 0,00, and the total is recomputed from the rest: 110,00
// when the interest is 10. A total of 60 below the value is a part payment: it clears the non-zero
// interest and discount and disables the extras. 100,004 differs from 100 by less than a cent and
// counts as whole.
const RegraCase regraCases[] = {
    { "InterestAndFineMakeTheTotal",
      { 100, 5, 2, 0, 100 },
      TValorAlterado::Multa,
      "- - - 107,00 0 -" },
    { "ExtrasBackToZeroEnableTheTotal",
      { 100, 0, 0, 0, 107 },
      TValorAlterado::Juros,
      "- - - 100,00 1 -" },
    { "DiscountAboveTheValueIsPutBack",
      { 100, 0, 0, 150, 100 },
      TValorAlterado::Descontos,
      "- - 0,00 100,00 1 - " + kDesconto },
    { "RefusedDiscountGivesBackTheTotalWithoutAnyDiscount",
      { 100, 10, 0, 150, 90 },
      TValorAlterado::Descontos,
      "- - 0,00 110,00 0 - " + kDesconto },
    { "DiscountEqualToTheValueGivesZero",
      { 100, 0, 0, 100, 100 },
      TValorAlterado::Descontos,
      "- - - 0,00 0 -" },
    { "PartTotalDisablesAndClearsTheExtras",
      { 100, 5, 0, 1, 60 },
      TValorAlterado::Total,
      "0,00 - 0,00 - - 0" },
    { "WholeTotalEnablesTheExtras", { 100, 0, 0, 0, 100 }, TValorAlterado::Total, "- - - - - 1" },
    { "TotalAboveTheValueIsPutBack",
      { 100, 0, 0, 0, 120 },
      TValorAlterado::Total,
      "- - - 100,00 - 0 " + kParcial },
    { "LessThanACentIsNoPartPayment",
      { 100, 0, 0, 0, 100.004 },
      TValorAlterado::Total,
      "- - - - - 1" },
    { "ThousandsAreFormatted",
      { 1234.5, 10, 0, 0, 0 },
      TValorAlterado::Juros,
      "- - - 1.244,50 0 -" },
    // No amount below zero: it would settle less than the row shows.
    { "InterestBelowZeroIsPutBack",
      { 1000, -5, 0, 0, 1000 },
      TValorAlterado::Juros,
      "0,00 - - 1.000,00 1 - WARNING:Não é permitido valor negativo no campo juros." },
    { "FineBelowZeroKeepsTheOtherExtras",
      { 100, 5, -2, 0, 100 },
      TValorAlterado::Multa,
      "- 0,00 - 105,00 0 - WARNING:Não é permitido valor negativo no campo multa." },
    { "DiscountBelowZeroIsPutBack",
      { 1000, 0, 0, -10, 1000 },
      TValorAlterado::Descontos,
      "- - 0,00 1.000,00 1 - WARNING:Não é permitido valor negativo no campo descontos." },
    { "TotalBelowZeroGivesBackTheWholeInstalment",
      { 1000, 0, 0, 0, -50 },
      TValorAlterado::Total,
      "- - - 1.000,00 - 1 WARNING:Não é permitido valor negativo no campo baixa." },
};

// Names each instance after its case, so a failure reads as the case's name.
INSTANTIATE_TEST_SUITE_P(Rules,
                         RegraValorParcelaTest,
                         ::testing::ValuesIn(regraCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A row drawn from an open instalment of 100,00.
class ParcelaBaixaFrameTest : public ::testing::Test
{
protected:
    // Each call appends to the same table, creating it on the first call only, and builds a new
    // frame over it. ID and the two other ids lie above 32 bits, so the frame must keep them as
    // 64-bit values to match. TOTAL_BAIXA defaults to the value, a whole payment; a lower total
    // draws a part row.
    TParcelaBaixaFrameAdapter *draw(double AJuros = 0, double ATotal = 100)
    {
        TMemTable &table = presenter->DataSetInfo();
        if (!table.Active())
            table.CreateDataSet();
        table.Append();
        table.FieldByName("ID")->SetAsLargeInt(7000000001LL);
        table.FieldByName("VALOR_PARCELA")->SetAsFloat(100);
        table.FieldByName("VALOR_JUROS")->SetAsFloat(AJuros);
        table.FieldByName("TOTAL_BAIXA")->SetAsFloat(ATotal);
        table.FieldByName("ID_CARTEIRA")->SetAsLargeInt(6000000000LL);
        table.FieldByName("ID_PARCELA_COBRANCA_API")->SetAsLargeInt(5000000000LL);
        table.FieldByName("IS_PARCELA_RENEGOCIACAO")->SetAsBoolean(true);
        table.FieldByName("CARTEIRA")->SetAsString(QStringLiteral("CENTRO"));
        table.FieldByName("VENCIMENTO")->SetAsDateTime(EncodeDate(2025, 3, 5));
        table.Post();
        return TFrameBaseAdapter::New<TParcelaBaixaFrameAdapter>(&owner, table);
    }
    // Selects all first, so the text replaces the "0,00" the edit holds instead of adding to it.
    // Return then confirms the amount, which is what runs the rule.
    static void type(TEdit *AEdit, const QString &AText)
    {
        AEdit->selectAll();
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
    }

    ScriptedDialogs dialogs;
    QWidget owner;
    // The frames read from this presenter's table, and PostDataSet writes a row's record back into
    // it.
    std::unique_ptr<TParcelaBaixaPresenter> presenter
        = TBasePresenter::Create<TParcelaBaixaPresenter>();
};

TEST_F(ParcelaBaixaFrameTest, TypedAmountsFollowTheRuleAndLeaveAsARecord)
{
    TParcelaBaixaFrameAdapter *row = draw();
    // The row's id travels as its TagString, in decimal.
    EXPECT_EQ(row->TagString, QStringLiteral("7000000001"));
    EXPECT_EQ(row->LabelValorParcela->text(), QStringLiteral("100,00"));
    EXPECT_EQ(row->LabelVencimento->text(), QStringLiteral("05/03/2025"));
    EXPECT_EQ(row->LabelCarteira->text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(row->IdCarteira, 6000000000LL);
    EXPECT_EQ(row->IdParcelaCobrancaApi, 5000000000LL);
    EXPECT_TRUE(row->IsRenegociacao);
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("100,00"));

    type(row->EditValorJuros, QStringLiteral("5"));
    type(row->EditValorMulta, QStringLiteral("2"));
    // 100 + 5 + 2 = 107,00; with extras present, the total can no longer be typed.
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("107,00"));
    EXPECT_FALSE(row->EditTotalBaixa->isEnabled());
    const TParcelaBaixaDto &parcela = row->ParcelaBaixa();
    EXPECT_EQ(parcela.Id, 7000000001LL);
    EXPECT_DOUBLE_EQ(parcela.ValorJuros, 5);
    EXPECT_DOUBLE_EQ(parcela.ValorMulta, 2);
    EXPECT_DOUBLE_EQ(parcela.TotalBaixa, 107);
    // ParcelaBaixa() hands back the same object on each call.
    EXPECT_EQ(&row->ParcelaBaixa(), &parcela);

    type(row->EditValorJuros, QStringLiteral("0"));
    type(row->EditValorMulta, QStringLiteral("0"));
    // With the extras back to zero, the total can be typed again.
    EXPECT_TRUE(row->EditTotalBaixa->isEnabled());
    type(row->EditTotalBaixa, QStringLiteral("120"));
    // 120 exceeds the instalment of 100, so it is put back to 100, the extras are locked and the
    // part-payment warning is shown.
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("100,00"));
    EXPECT_FALSE(row->EditValorJuros->isEnabled());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kParcial });

    // Saved into the instalment table, the row's amounts are what the settlement reads.
    type(row->EditTotalBaixa, QStringLiteral("60"));
    presenter->PostDataSet(&row->ParcelaBaixa());
    // The typed 60 reaches the table's TOTAL_BAIXA through PostDataSet.
    EXPECT_EQ(presenter->DataSetInfo().FieldByName("TOTAL_BAIXA")->AsFloat(), 60);
}

// "150" typed in the discount passes through 1 and 15: the rule waits for the amount the clerk
// finished typing, refuses it and gives the total back without it, whether the clerk confirms it
// or a save reads the row first.
TEST_F(ParcelaBaixaFrameTest, TheRuleDecidesOnTheAmountTheClerkFinishedTyping)
{
    TParcelaBaixaFrameAdapter *confirmado = draw();
    confirmado->EditValorDesconto->selectAll();
    typeText(confirmado->EditValorDesconto, QStringLiteral("150"));
    // Typing alone runs nothing: the total still shows 100,00 and no message has appeared.
    EXPECT_EQ(confirmado->EditTotalBaixa->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    pressKey(confirmado->EditValorDesconto, Qt::Key_Return);
    // Return judges 150 as a whole, refusing it once, not 1 or 15 along the way.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kDesconto });
    EXPECT_EQ(confirmado->EditValorDesconto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(confirmado->EditTotalBaixa->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(confirmado->EditTotalBaixa->isEnabled());

    // A discount of 20,00 confirmed, then 150 typed over it and the row saved at once.
    dialogs.clearMessages();
    TParcelaBaixaFrameAdapter *lido = draw();
    type(lido->EditValorDesconto, QStringLiteral("20"));
    ASSERT_EQ(lido->EditTotalBaixa->text(), QStringLiteral("80,00"));
    lido->EditValorDesconto->selectAll();
    typeText(lido->EditValorDesconto, QStringLiteral("150"));
    // Reading the record judges the pending 150 there and then. The save therefore gets no
    // discount and the full 100, neither the confirmed 20 nor the refused 150.
    const TParcelaBaixaDto &parcela = lido->ParcelaBaixa();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kDesconto });
    EXPECT_DOUBLE_EQ(parcela.ValorDescontos, 0);
    EXPECT_DOUBLE_EQ(parcela.TotalBaixa, 100);
    EXPECT_EQ(lido->EditTotalBaixa->text(), QStringLiteral("100,00"));

    // A discount typed and read at once counts too.
    dialogs.clearMessages();
    TParcelaBaixaFrameAdapter *desconto = draw();
    desconto->EditValorDesconto->selectAll();
    typeText(desconto->EditValorDesconto, QStringLiteral("15"));
    // 15 is within the value, so the read applies it without a message: 100 - 15 = 85.
    EXPECT_DOUBLE_EQ(desconto->ParcelaBaixa().TotalBaixa, 85);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// "150.75" typed in the discount: the point shown as the comma is still typing, so the rule runs
// once, on 150,75, refusing it; it never refuses 150 halfway and leaves the "75" typed after
// the message to be read as a discount of 75,00.
TEST_F(ParcelaBaixaFrameTest, ADiscountTypedWithAPointIsJudgedWhenTheClerkConfirmsIt)
{
    TParcelaBaixaFrameAdapter *row = draw();
    // The point is taken as the decimal separator. The amount judged is 150,75, above 100, so the
    // whole field resets to 0,00.
    type(row->EditValorDesconto, QStringLiteral("150.75"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kDesconto });
    EXPECT_EQ(row->EditValorDesconto->text(), QStringLiteral("0,00"));
    const TParcelaBaixaDto &parcela = row->ParcelaBaixa();
    EXPECT_DOUBLE_EQ(parcela.ValorDescontos, 0);
    EXPECT_DOUBLE_EQ(parcela.TotalBaixa, 100);
}

// Interest pasted as a document writes it ("R$ 60,50") and the row saved at once, the edit not
// left: read as the edit shows it once left, never as 0.
TEST_F(ParcelaBaixaFrameTest, AnAmountPastedWithItsCurrencyIsReadAsItWillShow)
{
    TParcelaBaixaFrameAdapter *row = draw();
    row->EditValorJuros->selectAll();
    // insert places the text without key events, as a paste does. The read still parses "R$ 60,50
    // " as 60,5, giving 100 + 60,5 = 160,5.
    row->EditValorJuros->insert(QStringLiteral("R$ 60,50 "));
    const TParcelaBaixaDto &parcela = row->ParcelaBaixa();
    EXPECT_DOUBLE_EQ(parcela.ValorJuros, 60.5);
    EXPECT_DOUBLE_EQ(parcela.TotalBaixa, 160.5);
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("160,50"));
}

// Interest stored as a residue of the back end's arithmetic (4,44E-16) shows and is saved as
// 0,00, never as 4,44 read from the digits of its scientific form.
TEST_F(ParcelaBaixaFrameTest, AResidueStoredAsInterestShowsAndSavesAsNone)
{
    // 4.44e-16 is a floating residue near zero. Shown with two decimals it is 0,00, and the record
    // must carry 0, not the digits before its exponent.
    TParcelaBaixaFrameAdapter *row = draw(4.440892098500626e-16);
    EXPECT_EQ(row->EditValorJuros->text(), QStringLiteral("0,00"));
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("100,00"));
    const TParcelaBaixaDto &parcela = row->ParcelaBaixa();
    EXPECT_DOUBLE_EQ(parcela.ValorJuros, 0);
    EXPECT_DOUBLE_EQ(parcela.TotalBaixa, 100);
}

// An amount typed with a point ("60.50") is read as its edit reads it, 60,50, not as 6.050,00,
// and one pasted with its currency ("R$ 10,00") as 10,00, not as nothing: by the rule when the
// clerk confirms it, and by a save that reads the row at once.
TEST_F(ParcelaBaixaFrameTest, AnAmountTypedWithAPointIsReadAsItsEditReadsIt)
{
    // Each case names the edit by object name, gives the keys sent and whether Return follows, and
    // lists the record expected. Colado switches from typing to pasting.
    struct Caso
    {
        const char *Edit;
        const char *Digitado;
        bool Confirmado;
        TValoresParcela Esperado; // the instalment's value, interest, fine, discount, total
        bool Colado = false; // pasted, else typed
    };
    const Caso casos[] = {
        { "EditValorJuros", "60.50", true, { 100, 60.5, 0, 0, 160.5 } },
        { "EditValorMulta", "5.5", false, { 100, 0, 5.5, 0, 105.5 } },
        { "EditValorDesconto", "7.25", true, { 100, 0, 0, 7.25, 92.75 } },
        { "EditTotalBaixa", "60.50", false, { 100, 0, 0, 0, 60.5 } },
        // Typed over the "0,00" the edit holds, the first key a comma or a point.
        { "EditValorDesconto", ".5", true, { 100, 0, 0, 0.5, 99.5 } },
        { "EditValorJuros", ",75", false, { 100, 0.75, 0, 0, 100.75 } },
        { "EditValorDesconto", "R$ 10,00", false, { 100, 0, 0, 10, 90 }, true },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.Edit) + ' ' + c.Digitado);
        // A new frame per case, so no amount typed in one case carries into the next.
        TParcelaBaixaFrameAdapter *row = draw();
        // findChild looks the edit up by its object name, so a renamed edit fails the ASSERT here.
        auto *edit = row->findChild<TEdit *>(QLatin1String(c.Edit));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        if (c.Colado)
            pasteText(edit, QString::fromLatin1(c.Digitado));
        else
            typeText(edit, QString::fromLatin1(c.Digitado));
        if (c.Confirmado)
            pressKey(edit, Qt::Key_Return);
        const TParcelaBaixaDto &parcela = row->ParcelaBaixa();
        EXPECT_DOUBLE_EQ(parcela.ValorJuros, c.Esperado.Juros);
        EXPECT_DOUBLE_EQ(parcela.ValorMulta, c.Esperado.Multa);
        EXPECT_DOUBLE_EQ(parcela.ValorDescontos, c.Esperado.Descontos);
        EXPECT_DOUBLE_EQ(parcela.TotalBaixa, c.Esperado.Total);
    }
    // None of these amounts is refused, so no message may appear in any case.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(ParcelaBaixaFrameTest, ARowLoadedWithInterestComputesItsTotalAndAPartRowLocksTheExtras)
{
    // 100 + 4 = 104 with interest present, so the total loads locked.
    TParcelaBaixaFrameAdapter *juros = draw(4, 104);
    EXPECT_EQ(juros->EditValorJuros->text(), QStringLiteral("4,00"));
    EXPECT_EQ(juros->EditTotalBaixa->text(), QStringLiteral("104,00"));
    EXPECT_FALSE(juros->EditTotalBaixa->isEnabled());

    // A stored total of 30, below the value of 100, loads as a part payment: the extras are locked
    // and the row comes ticked.
    TParcelaBaixaFrameAdapter *parcial = draw(0, 30);
    EXPECT_EQ(parcial->EditTotalBaixa->text(), QStringLiteral("30,00"));
    EXPECT_FALSE(parcial->EditValorMulta->isEnabled());
    EXPECT_TRUE(parcial->CheckBoxSelectParcela->isChecked());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(ParcelaBaixaFrameTest, ButtonsAskUnlessToldNotToAndDoNothingWithoutAHandler)
{
    // With no handlers set, the clicks neither ask nor act.
    TParcelaBaixaFrameAdapter *row = draw();
    row->SpeedButtonRemover->click();
    row->SpeedButtonRetirar->click();
    row->SpeedButtonGravar->click();
    row->SpeedButtonMenuLateral->click();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    QStringList feito;
    row->ProcRemover = [&feito](TFrameBaseAdapter *) { feito << "remover"; };
    row->ProcRetirar = [&feito](TFrameBaseAdapter *) { feito << "retirar"; };
    row->ProcSalvar = [&feito](TFrameBaseAdapter *) { feito << "salvar"; };
    row->ProcMenuLateral = [&feito](TFrameBaseAdapter *) { feito << "menu"; };
    row->ProcSelectParcela = [&feito, row](TFrameBaseAdapter *) {
        feito << (row->CheckBoxSelectParcela->isChecked() ? "marcada" : "desmarcada");
    };
    // Two No answers: both questions are asked and refused, so no handler runs yet.
    dialogs.answerQuestions({ kNo, kNo });
    row->SpeedButtonRemover->click();
    row->SpeedButtonRetirar->click();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  QStringLiteral("QUESTION:Após a confirmação, a parcela selecionada será excluída "
                                 "do sistema.\r\nDeseja remover o registro?"),
                  QStringLiteral("QUESTION:Deseja retirar a parcela da lista de cobranças?") }));
    // With messages off, the buttons act at once without asking.
    row->MostrarMensagens = false;
    row->SpeedButtonRemover->click();
    row->SpeedButtonRetirar->click();
    row->SpeedButtonGravar->click();
    row->SpeedButtonMenuLateral->click();
    // Unticking the box calls ProcSelectParcela after the change, so the handler reads the box as
    // unticked.
    row->CheckBoxSelectParcela->setChecked(false);
    EXPECT_EQ(feito, (QStringList { "remover", "retirar", "salvar", "menu", "desmarcada" }));
    // Still only the two questions from before: nothing was asked with messages off.
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
}

} // namespace
} // namespace receipts_app_adapter_frame_parcelabaixa
