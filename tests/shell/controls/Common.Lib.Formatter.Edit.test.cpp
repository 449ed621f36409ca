#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Memo.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

struct FormatRow
{
    const char *Name;
    TFormatterEdit Type;
    QString Text;
    int Decimals;
    QString Mask;
    QString Expected;
};

void PrintTo(const FormatRow &row, std::ostream *out)
{
    *out << row.Name;
}

const FormatRow formatRows[] = {
    { "CpfFull", TFormatterEdit::CPF, "12345678909", 2, {}, "123.456.789-09" },
    { "CpfThreeDigitsNoSeparatorYet", TFormatterEdit::CPF, "123", 2, {}, "123" },
    { "CpfFourthDigitBringsThePoint", TFormatterEdit::CPF, "1234", 2, {}, "123.4" },
    { "CpfTwelfthDigitDropped", TFormatterEdit::CPF, "123456789091", 2, {}, "123.456.789-09" },
    { "CpfRetypedOverItsMask", TFormatterEdit::CPF, "123.456.7", 2, {}, "123.456.7" },
    { "CnpjFull", TFormatterEdit::CNPJ, "12345678000195", 2, {}, "12.345.678/0001-95" },
    { "CnpjOrCpfElevenDigits", TFormatterEdit::CNPJorCPF, "12345678909", 2, {}, "123.456.789-09" },
    { "CnpjOrCpfTwelveDigits",
      TFormatterEdit::CNPJorCPF,
      "123456789012",
      2,
      {},
      "12.345.678/9012" },
    { "CnpjOrCpfFourteenDigits",
      TFormatterEdit::CNPJorCPF,
      "12345678000195",
      2,
      {},
      "12.345.678/0001-95" },
    { "Celular", TFormatterEdit::Celular, "11987654321", 2, {}, "(11) 98765-4321" },
    { "TelefoneFixo", TFormatterEdit::TelefoneFixo, "11987654321", 2, {}, "(11) 9876-54321" },
    { "TelefoneFixoTwentyDigits",
      TFormatterEdit::TelefoneFixo,
      "123456789012345678901",
      2,
      {},
      "(12) 3456-78901234567890" },
    { "PhoneOneDigitShowsTheOpeningBracket", TFormatterEdit::Celular, "1", 2, {}, "(1" },
    { "Cep", TFormatterEdit::CEP, "12345678", 2, {}, "12.345-678" },
    { "Competencia", TFormatterEdit::Competencia, "032024", 2, {}, "03/2024" },
    { "DataNascimento", TFormatterEdit::DataNascimento, "3112", 2, {}, "31/12" },
    // A separator ends its part, as the colon ends a time's hour: a part typed over its
    // selection with one digit takes its leading zero, a part erased stays blank, and the
    // digits after it keep their place; a value pasted with one-digit parts reads each part on
    // its own.
    { "CompetenciaMonthTypedOverWithOneDigit",
      TFormatterEdit::Competencia,
      "1/2026",
      2,
      {},
      "01/2026" },
    { "CompetenciaMonthErased", TFormatterEdit::Competencia, "/2026", 2, {}, "/2026" },
    { "CompetenciaPastedWithOneDigitMonth",
      TFormatterEdit::Competencia,
      "5/2026",
      2,
      {},
      "05/2026" },
    { "CompetenciaSeparatorTypedAfterOneDigit", TFormatterEdit::Competencia, "5/", 2, {}, "05" },
    { "DataNascimentoDayTypedOverWithOneDigit",
      TFormatterEdit::DataNascimento,
      "1/03",
      2,
      {},
      "01/03" },
    { "DataNascimentoDayErased", TFormatterEdit::DataNascimento, "/03", 2, {}, "/03" },
    { "DataNascimentoPastedWithOneDigitDay",
      TFormatterEdit::DataNascimento,
      "1/05",
      2,
      {},
      "01/05" },
    // The last part has no separator to end it: its digit waits for the next ("01/5", never
    // "15").
    { "DataNascimentoPastedWithOneDigitParts",
      TFormatterEdit::DataNascimento,
      "1/5",
      2,
      {},
      "01/5" },
    { "PersonalizadoWithMask", TFormatterEdit::Personalizado, "a12b3", 2, "#-#.#", "1-2.3" },
    { "PersonalizadoWithoutMaskDigitsAlone", TFormatterEdit::Personalizado, "1-2.3", 2, {}, "123" },
    { "ValorEmptyIsZero", TFormatterEdit::Valor, "", 2, {}, "0,00" },
    { "ValorThousands", TFormatterEdit::Valor, "1234,5", 2, {}, "1.234,50" },
    { "ValorShownRetyped", TFormatterEdit::Valor, "1.234,50", 2, {}, "1.234,50" },
    { "ValorNegative", TFormatterEdit::Valor, "-12", 2, {}, "-12,00" },
    { "ValorMinusNotFirstDropped", TFormatterEdit::Valor, "12-3", 2, {}, "123,00" },
    { "ValorNoDecimals", TFormatterEdit::Valor, "1234,56", 0, {}, "1.235" },
    { "ValorLettersDropped", TFormatterEdit::Valor, "R$ 10", 2, {}, "10,00" },
    { "ValorTypedPointIsTheDecimalComma", TFormatterEdit::Valor, "100.50", 2, {}, "100,50" },
    { "ValorPointBeforeThreeDigitsIsThousands", TFormatterEdit::Valor, "1.234", 2, {}, "1.234,00" },
    { "PesoThreeDecimalsNoSign", TFormatterEdit::Peso, "-2,5", 3, {}, "2,500" },
    { "PesoTypedPointIsTheDecimalComma", TFormatterEdit::Peso, "2.5", 3, {}, "2,500" },
    { "PesoSinglePointBeforeThreeDigitsIsTheComma", TFormatterEdit::Peso, "1.500", 3, {}, "1,500" },
    { "PesoPointsOfThousands", TFormatterEdit::Peso, "1.234.567", 3, {}, "1.234.567,000" },
    { "DatePartial", TFormatterEdit::Date, "0102", 2, {}, "01/02" },
    { "DateComplete", TFormatterEdit::Date, "01022020", 2, {}, "01/02/2020" },
    { "DateOnlyFirstEightDigits", TFormatterEdit::Date, "010220209", 2, {}, "01/02/2020" },
    { "DateInvalidIsEmpty", TFormatterEdit::Date, "31022020", 2, {}, "" },
    { "DateDayTypedOverWithOneDigit", TFormatterEdit::Date, "1/03/2025", 2, {}, "01/03/2025" },
    { "DateMonthErased", TFormatterEdit::Date, "05//2025", 2, {}, "05//2025" },
    { "DateMonthErasedToOneDigit", TFormatterEdit::Date, "05/3/2025", 2, {}, "05/03/2025" },
    { "DatePastedWithOneDigitParts", TFormatterEdit::Date, "5/3/2025", 2, {}, "05/03/2025" },
    { "DatePastedWithOneDigitDayThenDigits",
      TFormatterEdit::Date,
      "5/032025",
      2,
      {},
      "05/03/2025" },
    { "TimeFourDigits", TFormatterEdit::Time, "1230", 2, {}, "12:30" },
    { "TimeFifthDigitDropped", TFormatterEdit::Time, "12305", 2, {}, "12:30" },
    { "TimeSixDigits", TFormatterEdit::Time, "123045", 2, {}, "12:30:45" },
    { "TimeInvalidIsEmpty", TFormatterEdit::Time, "250000", 2, {}, "" },
    { "TimeColonAfterOneDigitOfTheHour", TFormatterEdit::Time, "8:", 2, {}, "08" },
    // The colon ends the hour: the minutes keep their place (a digit erased from the hour of
    // "08:30" is typed on in the edit, which shows the hour as it stands until the caret leaves
    // it).
    { "TimeOneDigitHourBeforeTheMinutes", TFormatterEdit::Time, "8:30", 2, {}, "08:30" },
    { "TimeHourErasedWhole", TFormatterEdit::Time, ":30", 2, {}, ":30" },
    { "TimeHourTypedOverWithOneDigit", TFormatterEdit::Time, "1:30", 2, {}, "01:30" },
    { "InscricaoEstadualSP",
      TFormatterEdit::InscricaoEstadual,
      "110042490114",
      2,
      "SP",
      "110.042.490.114" },
    { "InscricaoEstadualPE",
      TFormatterEdit::InscricaoEstadual,
      "18100100000049",
      2,
      "PE",
      "18.1.001.0000004-9" },
    { "InscricaoEstadualLowerCaseState",
      TFormatterEdit::InscricaoEstadual,
      "110042490114",
      2,
      "sp",
      "110042490114" },
    { "InscricaoEstadualNoState", TFormatterEdit::InscricaoEstadual, "110.042", 2, {}, "110042" },
    { "NonLatinDigitsDropped",
      TFormatterEdit::CPF,
      QStringLiteral(u"1\u0662\u06F33"),
      2,
      {},
      "13" },
    { "NullUnchanged", TFormatterEdit::Null, "abc-1.2", 2, {}, "abc-1.2" },
};

class FormatTextByTypeTest : public ::testing::TestWithParam<FormatRow>
{
};

TEST_P(FormatTextByTypeTest, GivesTheDisplayForm)
{
    const FormatRow &row = GetParam();
    EXPECT_EQ(FormatTextByType(row.Text, row.Type, row.Decimals, row.Mask), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Masks,
                         FormatTextByTypeTest,
                         ::testing::ValuesIn(formatRows),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(FormatTextByTypeFailureTest, AmountThatIsNoNumberRaisesConversionError)
{
    for (const QString &text :
         { QStringLiteral("-"), QStringLiteral(","), QStringLiteral("1,2,3") })
        EXPECT_THROW(FormatTextByType(text, TFormatterEdit::Valor, 2), EConvertError)
            << text.toStdString();
    EXPECT_THROW(FormatTextByType(QStringLiteral(","), TFormatterEdit::Peso, 3), EConvertError);
}

TEST(ApplyMaskTest, EmptyMaskOrNoDigitsGiveTheDigits)
{
    EXPECT_EQ(ApplyMask(QString(), QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(ApplyMask(QStringLiteral("(##)"), QString()), QString());
    EXPECT_EQ(ApplyMask(QStringLiteral("##"), QStringLiteral("1234")), QStringLiteral("12"));
}

struct RemoveRow
{
    const char *Name;
    TFormatterEdit Type;
    QString Text;
    QString Expected;
};

void PrintTo(const RemoveRow &row, std::ostream *out)
{
    *out << row.Name;
}

const RemoveRow removeRows[] = {
    { "ValorDropsThousandPoints", TFormatterEdit::Valor, "1.234,50", "1234,50" },
    { "ValorTypedPointIsTheDecimalComma", TFormatterEdit::Valor, "100.5", "100,5" },
    { "ValorPointsOfThousandsDropped", TFormatterEdit::Valor, "1.234.567", "1234567" },
    { "PesoDropsPoints", TFormatterEdit::Peso, "1.000,250", "1000,250" },
    { "Cpf", TFormatterEdit::CPF, "123.456.789-09", "12345678909" },
    { "Phone", TFormatterEdit::Celular, "(11) 98765-4321", "11987654321" },
    { "CnpjSlash", TFormatterEdit::CNPJ, "12.345.678/0001-95", "12345678000195" },
    { "TimeKeepsColon", TFormatterEdit::Time, "12:30", "12:30" },
    { "DateUnchanged", TFormatterEdit::Date, "01/02/2020", "01/02/2020" },
    // A part still being typed is read as leaving the edit shows it.
    { "DatePartsStillTyped", TFormatterEdit::Date, "5/3/2025", "05/03/2025" },
    { "TimeHourStillTyped", TFormatterEdit::Time, "8:30", "08:30" },
    { "CompetenciaMonthStillTyped", TFormatterEdit::Competencia, "1/2026", "012026" },
    { "DataNascimentoDayStillTyped", TFormatterEdit::DataNascimento, "1/05", "0105" },
    { "NullUnchanged", TFormatterEdit::Null, "a.b-c (d)", "a.b-c (d)" },
};

class RemoveMaskByTypeTest : public ::testing::TestWithParam<RemoveRow>
{
};

TEST_P(RemoveMaskByTypeTest, GivesTheStoredForm)
{
    const RemoveRow &row = GetParam();
    EXPECT_EQ(RemoveMaskByType(row.Text, row.Type), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Masks,
                         RemoveMaskByTypeTest,
                         ::testing::ValuesIn(removeRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// A point is a thousands point only where it can be one (exactly three digits after a number that
// groups thousands, and a single one only in a field of fewer than three decimals); any other is
// the decimal comma. The number read is the one the display form shows.
TEST(ValueByTypeTest, ReadsATypedPointByTheFieldsDecimals)
{
    struct
    {
        QString Text;
        int Decimals;
        double Value;
    } const cases[] = {
        { QStringLiteral("50.00"), 2, 50 },
        { QStringLiteral("25.50"), 2, 25.5 },
        { QStringLiteral("0.0125"), 4, 0.0125 },
        { QStringLiteral("0.0125"), 2, 0.01 },
        { QStringLiteral("0.125"), 2, 0.13 },
        { QStringLiteral("4.62"), 1, 4.6 },
        { QStringLiteral("2.55"), 1, 2.6 },
        { QStringLiteral("1.5"), 0, 2 },
        { QStringLiteral("12420.5"), 0, 12421 },
        { QStringLiteral("1234.567"), 2, 1234.57 },
        { QStringLiteral("1.234.567"), 2, 1234567 },
        { QStringLiteral("1.234.5"), 2, 1234.5 },
        { QStringLiteral("2.5"), 1, 2.5 },
        { QStringLiteral("1.234"), 4, 1.234 },
        { QStringLiteral("1.234"), 2, 1234 },
        { QStringLiteral("1.500"), 0, 1500 },
        { QStringLiteral("1.234,567"), 2, 1234.57 },
        { QStringLiteral("1,005"), 2, 1.01 },
        { QStringLiteral("-50.5"), 2, -50.5 },
        { QStringLiteral(""), 2, 0 },
        { QStringLiteral("-"), 2, 0 },
        // Pasted with what the display form drops.
        { QStringLiteral("R$ 1.500,00"), 2, 1500 },
        { QStringLiteral(" 1500.00 "), 2, 1500 },
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(ValueByType(c.Text, TFormatterEdit::Valor, c.Decimals), c.Value)
            << c.Text.toStdString() << " at " << c.Decimals;
        if (!c.Text.isEmpty() && c.Text != u"-")
            EXPECT_EQ(FormatTextByType(c.Text, TFormatterEdit::Valor, c.Decimals),
                      FormatTextByType(FloatToStr(c.Value), TFormatterEdit::Valor, c.Decimals))
                << "shown as read: " << c.Text.toStdString();
    }
    EXPECT_EQ(RemoveMaskByType(QStringLiteral("0.0125"), TFormatterEdit::Valor, 4),
              QStringLiteral("0,0125"));
}

// A stored amount handed over in FloatToStr's scientific form (a residue of the back end's
// arithmetic, or a value beyond fifteen digits) is that number, never its digits run together.
TEST(ValueByTypeTest, ReadsAnAmountInScientificFormWhole)
{
    struct
    {
        double Stored;
        int Decimals;
        QString Shown;
        double Value;
    } const cases[] = {
        { 4.440892098500626e-16, 2, QStringLiteral("0,00"), 0 },
        { -5.551115123125783e-17, 2, QStringLiteral("0,00"), 0 },
        { 1e-6, 4, QStringLiteral("0,0000"), 0 },
        { 1e20, 2, QStringLiteral("100.000.000.000.000.000.000,00"), 1e20 },
    };
    for (const auto &c : cases) {
        const QString text = FloatToStr(c.Stored);
        ASSERT_TRUE(text.contains(u'E')) << text.toStdString();
        EXPECT_EQ(FormatTextByType(text, TFormatterEdit::Valor, c.Decimals), c.Shown)
            << text.toStdString();
        EXPECT_DOUBLE_EQ(ValueByType(text, TFormatterEdit::Valor, c.Decimals), c.Value)
            << text.toStdString();
    }
}

// What typing alone cannot give (a pasted amount, a value set by code) is judged the same way:
// an amount whose points or commas read no number, that keeps decimals its field drops, or that
// its edit could hold only cut into another number, is no valid value; one cut only of a decimal
// zero is.
TEST(ValidTextByTypeTest, AnAmountIsValidWhenItReadsOneNumberThatItsEditHolds)
{
    struct
    {
        QString Text;
        int Decimals;
        int MaxLength;
        bool Valid;
    } const cases[] = {
        { QStringLiteral("1.2.3"), 0, 0, false },
        { QStringLiteral("1.23,5"), 2, 0, false },
        { QStringLiteral("12,5.3"), 2, 0, false },
        { QStringLiteral("1,2,3"), 2, 0, false },
        { QStringLiteral("R$ 1.500,00"), 2, 15, true },
        { QStringLiteral("1234"), 1, 4, false }, // "1.234,0" held as "1.23"
        { QStringLiteral("100"), 2, 5, true }, // "100,00" held as "100,0"
        { QStringLiteral("100,55"), 2, 5, false }, // held as "100,5"
        { QStringLiteral("12345678901,23"), 2, 15, false },
        { QStringLiteral("-"), 2, 0, true }, // reads 0, as leaving shows it
        // A decimal the field does not keep would be dropped from the number: "550,00200" is
        // not 550. Zeros past them drop nothing.
        { QStringLiteral("550,00200"), 2, 0, false },
        { QStringLiteral("1,005"), 2, 15, false },
        { QStringLiteral("0.125"), 2, 0, false }, // the point is its comma
        { QStringLiteral("12420,5"), 0, 0, false },
        { QStringLiteral("120,000"), 2, 0, true },
        { QStringLiteral("120,00"), 0, 0, true },
        { QStringLiteral("1.234,5600"), 4, 0, true },
        { QStringLiteral("1.500"), 0, 0, true }, // a thousands point
        { QStringLiteral("4,44089209850063E-16"), 2, 0, true }, // a number code hands on, whole
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValidTextByType(c.Text, TFormatterEdit::Valor, c.Decimals, c.MaxLength), c.Valid)
            << c.Text.toStdString() << " at " << c.Decimals << ", " << c.MaxLength;
    EXPECT_THROW(FormatTextByType(QStringLiteral("1.2.3"), TFormatterEdit::Valor, 0),
                 EConvertError);
}

TEST(FormatEditByTypeTest, FormatsAnEditAndSetsTheLengthOfFixedKinds)
{
    TEdit edit;
    edit.setText(QStringLiteral("12345678"));
    FormatEditByType(&edit, TFormatterEdit::CEP);
    EXPECT_EQ(edit.text(), QStringLiteral("12.345-678"));
    EXPECT_EQ(edit.maxLength(), 10);

    struct
    {
        TFormatterEdit Type;
        int Length;
    } const lengths[] = { { TFormatterEdit::Date, 10 },
                          { TFormatterEdit::Time, 5 },
                          { TFormatterEdit::DataNascimento, 5 },
                          { TFormatterEdit::Competencia, 7 } };
    for (const auto &row : lengths) {
        TEdit other;
        FormatEditByType(&other, row.Type);
        EXPECT_EQ(other.maxLength(), row.Length);
    }

    TEdit amount;
    amount.setMaxLength(15);
    amount.setText(QStringLiteral("1234,5"));
    FormatEditByType(&amount, TFormatterEdit::Valor);
    EXPECT_EQ(amount.text(), QStringLiteral("1.234,50")) << "two decimals when none are given";
    EXPECT_EQ(amount.maxLength(), 15);
}

TEST(FormatEditByTypeTest, LeavesOtherControlsAlone)
{
    TMemo memo;
    memo.setText(QStringLiteral("12345678"));
    FormatEditByType(&memo, TFormatterEdit::CEP);
    EXPECT_EQ(memo.text(), QStringLiteral("12345678"));

    TDateEdit dateEdit;
    dateEdit.setDate(EncodeDate(2024, 5, 31));
    FormatEditByType(&dateEdit, TFormatterEdit::CPF);
    EXPECT_EQ(dateEdit.text(), QStringLiteral("31/05/2024"));

    FormatEditByType(nullptr, TFormatterEdit::CPF);
}

} // namespace
