/*
 * Checks the bonus and cancellation lists of the receipt screen, each kept by its presenter in a
 * TMemTable, and the frame adapters that draw one row of them. The fixture builds both presenters
 * beside a ScriptedDialogs that records every message and answers the questions put to it. One
 * test copies a fully filled row from the instalment-settlement table into the bonus table and
 * back. The others cover the list totals, deletion by register number, and how a row's date edit
 * writes to, or only shows, the DATA column.
 */
#include "App.Adapter.Frame.BonificacaoFinanceira.h"
#include "App.Adapter.Frame.CancelamentoParcela.h"
#include "App.Presenter.BonificacaoFinanceira.h"
#include "App.Presenter.CancelamentoParcela.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/FailureOf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Recorded once for each press of a row's remove button, whatever the answer given.
const QString kRemover = QStringLiteral("QUESTION:Remover registro?");

// Every column of the current row but ID_REGISTRO, as "NAME=value".
QStringList valuesOf(const TMemTable &ATable)
{
    QStringList values;
    // Reads the columns by position, so the two tables compared need not declare them in the same
    // order.
    for (int index = 0; index < ATable.FieldCount(); ++index) {
        const TField *field = ATable.Fields(index);
        if (field->FieldName() != QLatin1String("ID_REGISTRO"))
            values << field->FieldName() + u'=' + field->AsString();
    }
    // Sorted so that two tables holding the same values compare equal even when their field order
    // differs.
    values.sort();
    return values;
}

// TOTAL_BAIXA is three times the value, so a total that added it would show up: for 10 and 20,55
// it would give 91,65 rather than 30,55.
void appendParcela(TMemTable &ATable, std::int64_t AId, double AValor)
{
    ATable.Append();
    ATable.FieldByName("ID")->SetAsLargeInt(AId);
    ATable.FieldByName("VALOR_PARCELA")->SetAsFloat(AValor);
    ATable.FieldByName("TOTAL_BAIXA")->SetAsFloat(AValor * 3);
    ATable.FieldByName("VENCIMENTO")->SetAsDateTime(EncodeDate(2025, 3, 5));
    // With AId 8000000001 this gives "DOC-8000000001", the document number the bonus row test
    // expects.
    ATable.FieldByName("NUMERO_DOCUMENTO")->SetAsString(QStringLiteral("DOC-%1").arg(AId));
    ATable.Post();
}

class ParcelaListaTest : public ::testing::Test
{
protected:
    // Declared before the presenters; members are destroyed in reverse order, so both presenters
    // go before the dialogs do.
    ScriptedDialogs dialogs;
    std::unique_ptr<TBonificacaoFinanceiraPresenter> bonus
        = TBasePresenter::Create<TBonificacaoFinanceiraPresenter>();
    std::unique_ptr<TCancelamentoParcelaPresenter> cancelamento
        = TBasePresenter::Create<TCancelamentoParcelaPresenter>();
};

// The lists of the receipt screen hold the open instalment's columns: a row moved out and back
// comes back with every value.
TEST_F(ParcelaListaTest, ARowMovedToTheBonusAndBackKeepsEveryColumn)
{
    auto abertas = TBasePresenter::Create<TParcelaBaixaPresenter>();
    TMemTable &origem = abertas->DataSetInfo();
    // The settlement table needs CreateDataSet before Append, while the bonus table is asserted
    // active as the presenter returns it.
    origem.CreateDataSet();
    origem.Append();
    for (int index = 0; index < origem.FieldCount(); ++index) {
        TField *field = origem.Fields(index);
        // Each type gets a value tied to its column index, so two columns of the same type never
        // carry the same value after the round trip.
        switch (field->DataType()) {
        case TFieldType::String:
        case TFieldType::Memo:
            field->SetAsString(field->FieldName().left(8));
            break;
        case TFieldType::Integer:
            field->SetAsInteger(index);
            break;
        case TFieldType::LargeInt:
            // Every value is above the 32-bit range (2147483647), so a copy that passed it through
            // an int would not keep it.
            field->SetAsLargeInt(3000000000LL + index);
            break;
        case TFieldType::Float:
            field->SetAsFloat(index + 0.25);
            break;
        case TFieldType::Boolean:
            field->SetAsBoolean(true);
            break;
        case TFieldType::DateTime:
            // index % 28 + 1 keeps the day within 1..28, which is valid in March for any number of
            // columns.
            field->SetAsDateTime(EncodeDate(2025, 3, index % 28 + 1));
            break;
        default:
            break;
        }
    }
    origem.Post();
    const QStringList antes = valuesOf(origem);

    ASSERT_TRUE(bonus->DataSetInfo().Active());
    TUtils::CopyInfoItemDataSet(origem, bonus->DataSetInfo());
    // The source row is deleted before the copy back, so the last check reads the one row that
    // returned from the bonus table.
    origem.Delete();
    EXPECT_EQ(valuesOf(bonus->DataSetInfo()), antes);
    TUtils::CopyInfoItemDataSet(bonus->DataSetInfo(), origem);
    EXPECT_EQ(valuesOf(origem), antes);
}

TEST_F(ParcelaListaTest, TotalsAddTheInstalmentValuesOnly)
{
    EXPECT_EQ(bonus->GetTotalBonificacaoFinanceira(), 0);
    appendParcela(bonus->DataSetInfo(), 1, 10);
    appendParcela(bonus->DataSetInfo(), 2, 20.55);
    // EXPECT_DOUBLE_EQ allows a few ULPs, since 10 + 20,55 need not equal the literal 30.55
    // exactly.
    EXPECT_DOUBLE_EQ(bonus->GetTotalBonificacaoFinanceira(), 30.55);
    appendParcela(cancelamento->DataSetInfo(), 3, 7.5);
    EXPECT_DOUBLE_EQ(cancelamento->GetTotalCancelamentoParcela(), 7.5);
}

TEST_F(ParcelaListaTest, DeleteTakesTheRowByItsRegisterAndRefusesAnUnknownOne)
{
    TMemTable &table = cancelamento->DataSetInfo();
    appendParcela(table, 1, 10);
    appendParcela(table, 2, 20);
    int reloads = 0;
    // Counts reloads, so the test can show that a refused delete triggers none and a successful
    // one triggers exactly one.
    cancelamento->ProcReloadDados = [&reloads] { ++reloads; };
    table.Last();
    const std::int64_t idRegistro = table.FieldByName("ID_REGISTRO")->AsLargeInt();

    // No row holds a register 100 below the last one. The delete fails with this warning, and both
    // rows stay.
    EXPECT_EQ(FailureOf([&] { cancelamento->Delete(idRegistro - 100); }),
              QStringLiteral("WARNING:Informações não localizadas."));
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(reloads, 0);

    // Deleting the last row's register leaves the first appended row, the one with ID 1.
    EXPECT_TRUE(cancelamento->Delete(idRegistro));
    EXPECT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FieldByName("ID")->AsLargeInt(), 1);
    EXPECT_EQ(reloads, 1);
}

TEST_F(ParcelaListaTest, ABonusRowKeepsItsDateOnlyWhenSaved)
{
    TMemTable &table = bonus->DataSetInfo();
    // An ID above the 32-bit range, which the row's tag and ID label must show whole.
    appendParcela(table, 8000000001LL, 10);
    QWidget owner;
    TFrameBaseAdapter *returned = nullptr;
    auto *row = TBonificacaoFinanceiraFrameAdapter::New(
        &owner, *bonus, [&returned](TFrameBaseAdapter *AFrame) { returned = AFrame; });

    EXPECT_EQ(row->TagString, QStringLiteral("8000000001"));
    EXPECT_EQ(row->LabelID->text(), QStringLiteral("8000000001"));
    // Dates appear as dd/mm/yyyy and amounts with a decimal comma.
    EXPECT_EQ(row->LabelVencimento->text(), QStringLiteral("05/03/2025"));
    EXPECT_EQ(row->LabelValorParcela->text(), QStringLiteral("10,00"));
    EXPECT_EQ(row->LabelNumeroDocumento->text(), QStringLiteral("DOC-8000000001"));
    EXPECT_EQ(row->IdParcelaCobrancaApi(), 0);
    EXPECT_EQ(row->DateEditData->date(), Date());
    EXPECT_TRUE(row->DateEditData->isEnabled());

    // Changing the date edit alone does not touch DATA; only the save button writes it.
    row->DateEditData->setDate(EncodeDate(2025, 4, 1));
    EXPECT_TRUE(table.FieldByName("DATA")->IsNull());
    row->SpeedButtonSalvar->click();
    // Each of the two saves shows its own success message, as the check against two kSuccess texts
    // below requires.
    row->SpeedButtonSalvar->click();
    EXPECT_EQ(table.FieldByName("DATA")->AsDateTime(), EncodeDate(2025, 4, 1));
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, kSuccess));

    // A row drawn again shows the saved date.
    auto *again = TBonificacaoFinanceiraFrameAdapter::New(&owner, *bonus, {});
    EXPECT_EQ(again->DateEditData->date(), EncodeDate(2025, 4, 1));

    dialogs.clearMessages();
    // The first remove is answered no and the callback stays unset; the second is answered yes and
    // receives the row itself.
    dialogs.answerQuestions({ kNo, kYes });
    row->SpeedButtonRemove->click();
    EXPECT_EQ(returned, nullptr);
    row->SpeedButtonRemove->click();
    EXPECT_EQ(returned, row);
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, kRemover));
}

TEST_F(ParcelaListaTest, ACancellationRowKeepsTheDateOfItsMove)
{
    TMemTable &table = cancelamento->DataSetInfo();
    appendParcela(table, 5, 10);
    // DATA and ID_PARCELA_COBRANCA_API are stored before the row is built, so the row draws them
    // from the table.
    table.Edit();
    table.FieldByName("DATA")->SetAsDateTime(EncodeDate(2025, 2, 10));
    table.FieldByName("ID_PARCELA_COBRANCA_API")->SetAsLargeInt(4000000000LL);
    table.Post();
    QWidget owner;

    auto *row = TCancelamentoParcelaFrameAdapter::New(&owner, *cancelamento, {});

    // With a stored date, the cancellation row shows it in a disabled date edit, writes nothing
    // back to DATA, and shows no message.
    EXPECT_FALSE(row->DateEditData->isEnabled());
    EXPECT_EQ(row->DateEditData->date(), EncodeDate(2025, 2, 10));
    EXPECT_EQ(row->IdParcelaCobrancaApi(), 4000000000LL);
    EXPECT_EQ(table.FieldByName("DATA")->AsDateTime(), EncodeDate(2025, 2, 10));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
