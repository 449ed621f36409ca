/*
 * Checks the TUtils helpers through GoogleTest: property, column and resource name forms; date
 * steps and month counts; tolerant reading of numbers and dates; rounding, cent splitting and
 * amounts in words; text cleanup; credential, ini and picture helpers; SQL literals; and the
 * worker-thread runner. Most groups are value-parameterised suites whose case struct carries a
 * name that PrintTo and the instantiation lambda turn into the test name. The worker tests share a
 * fixture: each worker logs its steps into a StepLog tagged with the thread they ran on, the test
 * polls with waitFor until the termination step has run, and TearDown waits for every worker and
 * restores the handler and acceptance state, so the next test starts clean.
 */
#include "Common.Lib.Utils.h"

#include "Base64.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Seconds and milliseconds are fixed at zero, so dates built here compare exactly with what the
// helpers return when the values are compared as doubles.
TDateTime date(int year, int month, int day, int hour = 0, int minute = 0)
{
    return EncodeDateTime(year, month, day, hour, minute, 0, 0);
}

// --- Name rules --------------------------------------------------------------------------------

struct NameCase
{
    // The name becomes part of the generated test name through the instantiation lambda, so it
    // must be a valid GoogleTest identifier and unique within its suite; value is the input and
    // expected the output, both read as UTF-8.
    const char *name;
    const char *value;
    const char *expected;
};

// GoogleTest calls this to show a parameter in failure messages, so a failing case is shown by its
// name rather than by the raw bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class PropertyToColumnTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PropertyToColumnTest, GivesTheSnakeForm)
{
    // A capital after the first letter opens a new word, so "AB" gives "a_b" and an acronym splits
    // letter by letter; a digit opens no word, and an accented capital such as "Á" is not treated
    // as a capital, so "IdÁrea" stays one word.
    EXPECT_EQ(TUtils::convertClassPropToTableField(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    PropertyToColumnTest,
    ::testing::Values(NameCase { "Empty", "", "" },
                      NameCase { "OneLetter", "A", "a" },
                      NameCase { "TwoCapitals", "AB", "a_b" },
                      NameCase { "TwoWords", "IdPessoa", "id_pessoa" },
                      NameCase { "DigitStartsNoWord", "PermissaoExtra1", "permissao_extra1" },
                      NameCase { "AcronymLetterByLetter",
                                 "AtualizarVinculacaoAPI",
                                 "atualizar_vinculacao_a_p_i" },
                      NameCase { "AccentedCapitalUntouched", "IdÁrea", "idÁrea" }),
    [](const auto &info) { return std::string(info.param.name); });

class ColumnToPropertyTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ColumnToPropertyTest, GivesThePropertyName)
{
    // Quotes around the column are dropped and each piece between underscores is capitalised;
    // doubled or trailing underscores add no empty piece, and one-letter pieces rejoin, so "A_P_I"
    // gives "API".
    EXPECT_EQ(TUtils::convertTableFieldToClassProp(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ColumnToPropertyTest,
    ::testing::Values(NameCase { "TwoWords", "ID_PESSOA", "IdPessoa" },
                      NameCase { "Digit", "PERMISSAO_EXTRA1", "PermissaoExtra1" },
                      NameCase { "Quoted", "\"ID_REGISTRO_FK\"", "IdRegistroFk" },
                      NameCase {
                          "Acronym", "ATUALIZAR_VINCULACAO_A_P_I", "AtualizarVinculacaoAPI" },
                      NameCase { "DoubledAndTrailingUnderscore", "ID__PESSOA_", "IdPessoa" },
                      NameCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

class ResourceNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ResourceNameTest, GivesTheKebabForm)
{
    // Each capital after the first opens a new lower-case word joined by a hyphen:
    // "IntegracaoApiFinanceira" gives "integracao-api-financeira".
    EXPECT_EQ(TUtils::convertNameToResource(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ResourceNameTest,
    ::testing::Values(NameCase { "TwoWords", "UnidadeFederativa", "unidade-federativa" },
                      NameCase {
                          "ThreeWords", "IntegracaoApiFinanceira", "integracao-api-financeira" },
                      NameCase { "OneWord", "Banco", "banco" },
                      NameCase { "Report", "OrdemServico", "ordem-servico" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NameRulesTest, ReadingIgnoresUnderscoresQuotesAndCaseButWritingNeedsTheSnakeForm)
{
    // columnMatchesProperty is the lenient reader: underscores, enclosing quotes, surrounding
    // blanks and case are ignored, so "IDPESSOA" and " ID_PESSOA " both match, while the extra
    // "_FK" piece still breaks the match.
    for (const char *column :
         { "ID_PESSOA", "IDPESSOA", "id_pessoa", "\"ID_PESSOA\"", " ID_PESSOA " })
        EXPECT_TRUE(TUtils::columnMatchesProperty(QString::fromUtf8(column), "IdPessoa")) << column;
    EXPECT_FALSE(TUtils::columnMatchesProperty("ID_PESSOA_FK", "IdPessoa"));

    EXPECT_TRUE(TUtils::propertyMatchesColumn("IdPessoa", "ID_PESSOA"));
    EXPECT_TRUE(TUtils::propertyMatchesColumn("IdPessoa", "id_pessoa"));
    // propertyMatchesColumn needs the underscores where the snake form puts them, so "IDPESSOA"
    // fails here though the lenient reader accepts it.
    EXPECT_FALSE(TUtils::propertyMatchesColumn("IdPessoa", "IDPESSOA"));
    // The same answer as comparing the written-out name, for names that end short or run on.
    for (const auto &[property, column] :
         std::initializer_list<std::pair<const char *, const char *>> {
             { "IdPessoa", "ID_PESSOA_FK" },
             { "IdPessoa", "ID_PESSOA_" },
             { "IdPessoa", "ID_PESS" },
             { "ValorIOF", "VALOR_I_O_F" },
             { "ValorIOF", "VALOR_IOF" },
             { "Id", "ID" },
             { "Id", "" },
             { "", "" },
             { "CodigoAção", "CODIGO_AÇÃO" } }) {
        const QString p = QString::fromUtf8(property);
        const QString c = QString::fromUtf8(column);
        // For each pair the strict matcher must agree with converting the property and comparing
        // case-insensitively; e.g. "ValorIOF" converts to "valor_i_o_f", so "VALOR_I_O_F" matches
        // and "VALOR_IOF" does not, and the accented pair checks that case folding reaches beyond
        // ASCII.
        EXPECT_EQ(TUtils::propertyMatchesColumn(p, c),
                  TUtils::convertClassPropToTableField(p).compare(c, Qt::CaseInsensitive) == 0)
            << property << " " << column;
    }
}

TEST(NameRulesTest, ColumnRuleIsTheInverseOfThePropertyRule)
{
    for (const char *property :
         { "IdPessoa", "PermissaoExtra1", "AtualizarVinculacaoAPI", "NameClass" }) {
        // The round trip holds because one-letter pieces rejoin: "AtualizarVinculacaoAPI" goes to
        // "ATUALIZAR_VINCULACAO_A_P_I" and back to the same property name.
        const QString column = TUtils::convertClassPropToTableField(property).toUpper();
        EXPECT_EQ(TUtils::convertTableFieldToClassProp(column), QString::fromUtf8(property));
    }
}

// --- Dates -------------------------------------------------------------------------------------

struct PeriodCase
{
    const char *name;
    TDateTime value;
    const char *code;
    // An expected value of 0.0 marks a code for which the helper gives no date at all.
    TDateTime expected;
};

void PrintTo(const PeriodCase &c, std::ostream *os)
{
    *os << c.name;
}

class PeriodTest : public ::testing::TestWithParam<PeriodCase>
{
};

TEST_P(PeriodTest, AddsThePeriodOfTheCode)
{
    // Both sides are compared as their double value, the day count with the time as fraction, so a
    // wrong time of day fails as well as a wrong date.
    EXPECT_EQ(double(TUtils::CaclularDataPorPeriodo(GetParam().value, GetParam().code)),
              double(GetParam().expected));
}

// Codes "01" to "07" add a day, a week, one, two, three and six months and a year, keeping the
// time; month steps clamp to the last day of a shorter month, e.g. 31/01/2024 plus one month gives
// 29/02/2024 and 30/11/2024 plus three months gives 28/02/2025. The code must be exactly two
// characters: "3" gives zero like the unknown "08".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    PeriodTest,
    ::testing::Values(
        PeriodCase { "Day", date(2024, 2, 28, 10), "01", date(2024, 2, 29, 10) },
        PeriodCase { "Week", date(2024, 2, 26), "02", date(2024, 3, 4) },
        PeriodCase { "MonthIntoShortFebruary", date(2024, 1, 31, 10), "03", date(2024, 2, 29, 10) },
        PeriodCase { "TwoMonths", date(2024, 1, 15), "04", date(2024, 3, 15) },
        PeriodCase { "ThreeMonths", date(2024, 11, 30), "05", date(2025, 2, 28) },
        PeriodCase { "SixMonths", date(2024, 8, 31), "06", date(2025, 2, 28) },
        PeriodCase { "Year", date(2024, 2, 29), "07", date(2025, 2, 28) },
        PeriodCase { "CodeWithoutZero", date(2024, 1, 31), "3", 0.0 },
        PeriodCase { "UnknownCode", date(2024, 1, 31), "08", 0.0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct MonthsCase
{
    const char *name;
    TDateTime start;
    TDateTime end;
    int expected;
};

void PrintTo(const MonthsCase &c, std::ostream *os)
{
    *os << c.name;
}

class MonthsBetweenTest : public ::testing::TestWithParam<MonthsCase>
{
};

TEST_P(MonthsBetweenTest, CountsWholeMonths)
{
    // The count goes by calendar months rather than elapsed days: 31/01/2024 to 01/02/2024 already
    // counts one, and 10/01 to 25/01 counts none.
    EXPECT_EQ(TUtils::CalcularMesesEntreDatas(GetParam().start, GetParam().end),
              GetParam().expected);
}

// An end before the start yields a positive count rather than a negative one, and an end of zero
// yields 0 instead of counting up to the current date.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    MonthsBetweenTest,
    ::testing::Values(MonthsCase { "TwoMonths", date(2024, 1, 15), date(2024, 3, 20), 2 },
                      MonthsCase { "NextMonthCountsOne", date(2024, 1, 31), date(2024, 2, 1), 1 },
                      MonthsCase { "SameMonth", date(2024, 1, 10), date(2024, 1, 25), 0 },
                      MonthsCase { "OneYear", date(2024, 1, 1), date(2025, 1, 1), 12 },
                      MonthsCase { "FinalBeforeStart", date(2024, 5, 10), date(2024, 2, 10), 2 },
                      MonthsCase { "NoFinalDate", date(2024, 1, 10), 0.0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DatesTest, StartOfZeroMeansNow)
{
    // Only the start stands for the current moment when it is zero; thirteen months after now
    // counts 13.
    EXPECT_EQ(TUtils::CalcularMesesEntreDatas(0.0, IncMonth(Now(), 13)), 13);
}

TEST(DatesTest, FirstLastAndPreviousMonthDropTheTime)
{
    // The last day comes back at midnight and follows leap years: February 2024 ends on the 29th.
    EXPECT_EQ(double(TUtils::UltimoDiaMes(date(2024, 2, 10, 15, 30))), double(date(2024, 2, 29)));
    EXPECT_EQ(double(TUtils::UltimoDiaMes(date(2023, 12, 31, 23, 59))), double(date(2023, 12, 31)));
    EXPECT_EQ(double(TUtils::PrimeiroDiaMes(date(2024, 2, 10, 15, 30))), double(date(2024, 2, 1)));
    EXPECT_EQ(double(TUtils::DataMesAnterior(date(2024, 3, 15, 8))), double(date(2024, 2, 15)));
    // The previous month keeps the day and crosses the year: 31/01/2024 gives 31/12/2023 with the
    // time removed.
    EXPECT_EQ(double(TUtils::DataMesAnterior(date(2024, 1, 31))), double(date(2023, 12, 31)));
}

TEST(DatesTest, PreviousMonthWithoutTheDayRaises)
{
    try {
        // Unlike the period steps this helper does not clamp: 31/03 would need 31/02, which does
        // not exist, so an EConvertError with a day-first message is raised.
        TUtils::DataMesAnterior(date(2024, 3, 31));
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'31/02/2024' is not a valid date"));
    }
}

TEST(DatesTest, ListsTheWeekdaysOfTheMonth)
{
    // The number picks the weekday with Sunday as 1: 6 gives the Fridays of February 2024 as
    // day-first text, and the time of the given date plays no part.
    EXPECT_EQ(TUtils::ListDayOfWeek(date(2024, 2, 17, 9), 6),
              QStringList({ "02/02/2024", "09/02/2024", "16/02/2024", "23/02/2024" }));
    // Thursday, numbered 5, falls five times in February 2024: 1, 8, 15, 22 and 29.
    EXPECT_EQ(TUtils::ListDayOfWeek(date(2024, 2, 1), 5).size(), 5); // 29/02/2024 is a Thursday
    // A weekday number past 7 matches no day, so the list comes back empty.
    EXPECT_TRUE(TUtils::ListDayOfWeek(date(2024, 2, 1), 8).isEmpty());
}

// --- Tolerant conversions ----------------------------------------------------------------------

struct FloatTextCase
{
    const char *name;
    const char *text;
    double expected;
};

void PrintTo(const FloatTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class StrEmptyToFloatTest : public ::testing::TestWithParam<FloatTextCase>
{
};

TEST_P(StrEmptyToFloatTest, ReadsTypedAmounts)
{
    // The comma is the decimal separator and points are dropped as thousands separators, so "12.5"
    // reads as 125; empty or non-numeric text gives 0 instead of raising.
    EXPECT_EQ(TUtils::StrEmptyToFloat(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         StrEmptyToFloatTest,
                         ::testing::Values(FloatTextCase { "ThousandsPoint", "1.234,56", 1234.56 },
                                           FloatTextCase { "DecimalPointIsDropped", "12.5", 125 },
                                           FloatTextCase { "Negative", "-3,5", -3.5 },
                                           FloatTextCase { "Empty", "", 0 },
                                           FloatTextCase { "NotANumber", "abc", 0 }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConversionsTest, IntegersAndDatesGiveZeroInsteadOfFailing)
{
    // The 64-bit reader trims blanks and takes values past the 32-bit range.
    EXPECT_EQ(TUtils::StrEmptyToInt64(" 42 "), 42);
    EXPECT_EQ(TUtils::StrEmptyToInt64("9000000000"), 9000000000LL);
    EXPECT_EQ(TUtils::StrEmptyToInt64(""), 0);
    EXPECT_EQ(TUtils::StrEmptyToInt64("4x"), 0);
    EXPECT_EQ(TUtils::StrEmptyToInteger("42"), 42);
    // The 32-bit reader takes the text as given, so a trailing blank, like a value past the 32-bit
    // range, gives 0.
    EXPECT_EQ(TUtils::StrEmptyToInteger("42 "), 0); // read unchanged
    EXPECT_EQ(TUtils::StrEmptyToInteger("9000000000"), 0);
    // Dates are read day first with an optional time; empty text and an impossible date such as
    // 31/02 both give 0.
    EXPECT_EQ(double(TUtils::StrEmptyToDateTime("15/03/2024 10:30")),
              double(date(2024, 3, 15, 10, 30)));
    EXPECT_EQ(double(TUtils::StrEmptyToDateTime("")), 0.0);
    EXPECT_EQ(double(TUtils::StrEmptyToDateTime("31/02/2024")), 0.0);
    // Dashes become slashes with the year still first.
    EXPECT_EQ(TUtils::StrDateJsonToStrDate("2024-03-15"), QStringLiteral("2024/03/15"));
}

// --- Numbers -----------------------------------------------------------------------------------

struct RoundCase
{
    const char *name;
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormatDoubleTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(FormatDoubleTest, RoundsTiesToEven)
{
    // Each case is compared with EXPECT_EQ on doubles, so the result must be the exact double
    // nearest the rounded decimal.
    EXPECT_EQ(TUtils::FormatDouble(GetParam().value, GetParam().decimals), GetParam().expected);
}

// Halves go to the even neighbour: 0.125 gives 0.12 and 0.135 gives 0.14; 1.005 lies slightly
// below the half in binary, so scaled by 100 it falls below the tie and gives 1.0. Negative places
// round left of the point, 1234.5 at -1 giving 1230, and a value too large for its cents to be
// represented comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases,
                         FormatDoubleTest,
                         ::testing::Values(RoundCase { "TieDown", 0.125, 2, 0.12 },
                                           RoundCase { "TieUp", 0.135, 2, 0.14 },
                                           RoundCase { "ProductJustBelowHalf", 1.005, 2, 1.0 },
                                           RoundCase { "ProductJustAboveHalf", 2.345, 2, 2.35 },
                                           RoundCase { "WholeTieToEvenDown", 2.5, 0, 2 },
                                           RoundCase { "WholeTieToEvenUp", 3.5, 0, 4 },
                                           RoundCase { "NegativeTie", -2.5, 0, -2 },
                                           RoundCase { "Cents", 10.456, 2, 10.46 },
                                           RoundCase { "NegativePlaces", 1234.5, -1, 1230 },
                                           RoundCase {
                                               "TooLargeToRound", 1e17 + 16, 2, 1e17 + 16 }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NumbersTest, FormatDoubleRefusesMoreThanTwentyPlaces)
{
    // Places from -20 to 20 are accepted; 21 in either direction raises EInvalidArgument.
    EXPECT_THROW(TUtils::FormatDouble(1, 21), EInvalidArgument);
    EXPECT_THROW(TUtils::FormatDouble(1, -21), EInvalidArgument);
    EXPECT_NO_THROW(TUtils::FormatDouble(1, 20));
}

struct DivisaoCentavosCase
{
    const char *name;
    // The total is a whole number of cents, so the split never has fractions to round.
    std::int64_t total; // cents
    int quantidade;
};

const DivisaoCentavosCase kDivisaoCentavosCases[] = {
    { "OneRealInThree", 100, 3 },
    { "OneRealInSeven", 100, 7 },
    { "OneRealInForty", 100, 40 },
    { "OneRealInAHundred", 100, 100 },
    { "FiveReaisIn180", 500, 180 },
    { "OneCentInTwo", 1, 2 },
    { "AThousandReaisInTwelve", 100000, 12 },
};

class DividirCentavosTest : public ::testing::TestWithParam<DivisaoCentavosCase>
{
};

// Whichever end takes the cents left over, the shares are whole, never below zero, at most one
// cent apart, and add up to the total; the larger ones stand at the end that was asked.
TEST_P(DividirCentavosTest, SharesAddUpNoneBelowZeroAndAtMostACentApart)
{
    const DivisaoCentavosCase &c = GetParam();
    using TSobra = TUtils::TSobraCentavos;
    // Both ends that may take the leftover cents are checked with the same rules.
    for (const TSobra sobra : { TSobra::Primeiras, TSobra::Ultimas }) {
        SCOPED_TRACE(sobra == TSobra::Primeiras ? "first" : "last");
        // 100 cents in 3 gives 34, 33, 33 when the first take the leftover and 33, 33, 34 when the
        // last do.
        const std::vector<std::int64_t> partes
            = TUtils::DividirCentavos(c.total, c.quantidade, sobra);
        ASSERT_EQ(partes.size(), std::size_t(c.quantidade));
        const auto [menor, maior] = std::minmax_element(partes.begin(), partes.end());
        EXPECT_GE(*menor, 0);
        EXPECT_LE(*maior - *menor, 1);
        EXPECT_EQ(std::accumulate(partes.begin(), partes.end(), std::int64_t(0)), c.total);
        // With the first taking the leftover, the shares run from larger to smaller, so the
        // reversed sequence must be ascending.
        if (sobra == TSobra::Primeiras)
            EXPECT_TRUE(std::is_sorted(partes.rbegin(), partes.rend()));
        else
            EXPECT_TRUE(std::is_sorted(partes.begin(), partes.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(Totais,
                         DividirCentavosTest,
                         ::testing::ValuesIn(kDivisaoCentavosCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct DivisaoPorParcelaCase
{
    const char *name;
    std::int64_t total;
    int quantidade;
    // The share asked for every part but the last; partes is the whole expected split.
    std::int64_t parcela;
    std::vector<std::int64_t> partes;
};

class DividirCentavosPorParcelaTest : public ::testing::TestWithParam<DivisaoPorParcelaCase>
{
};

TEST_P(DividirCentavosPorParcelaTest, TheLastTakesWhatTheOthersLeaveNeverBelowZero)
{
    const DivisaoPorParcelaCase &c = GetParam();
    // Every part but the last gets the share and the last takes what remains: 100 in 8 at 13 gives
    // seven 13s and a last of 100 - 91 = 9. When that remainder would be below zero, as with a
    // share of -1 or with 39 × 3 = 117 over a total of 100, the floor split with the larger parts
    // last is used instead.
    EXPECT_EQ(TUtils::DividirCentavos(c.total, c.quantidade, c.parcela), c.partes);
}

std::vector<std::int64_t> partesRepetidas(std::int64_t AParte, int AVezes, std::int64_t AUltima)
{
    // AVezes copies of AParte followed by AUltima, so the vector holds AVezes + 1 parts.
    std::vector<std::int64_t> partes(std::size_t(AVezes), AParte);
    partes.push_back(AUltima);
    return partes;
}

INSTANTIATE_TEST_SUITE_P(
    Totais,
    DividirCentavosPorParcelaTest,
    ::testing::Values(
        DivisaoPorParcelaCase { "RoundedUpLastSmaller", 100, 8, 13, partesRepetidas(13, 7, 9) },
        DivisaoPorParcelaCase { "RoundedDownLastLarger", 100, 3, 33, { 33, 33, 34 } },
        DivisaoPorParcelaCase { "One", 5000, 1, 5000, { 5000 } },
        DivisaoPorParcelaCase { "ExactlyUsedUp", 39, 40, 1, partesRepetidas(1, 39, 0) },
        // Rounded up 40 or 180 times the share passes the total: the floor split instead.
        DivisaoPorParcelaCase { "OneRealInForty",
                                100,
                                40,
                                3,
                                [] {
                                    // 100 in 40 by floor split: 100 / 40 is 2 with 20 left, so 20
                                    // parts of 2 then 20 of 3.
                                    std::vector<std::int64_t> partes(20, 2);
                                    partes.resize(40, 3);
                                    return partes;
                                }() },
        DivisaoPorParcelaCase { "FiveReaisIn180",
                                500,
                                180,
                                3,
                                [] {
                                    // 500 in 180 by floor split: 500 / 180 is 2 with 140 left, so
                                    // 40 parts of 2 then 140 of 3.
                                    std::vector<std::int64_t> partes(40, 2);
                                    partes.resize(180, 3);
                                    return partes;
                                }() },
        DivisaoPorParcelaCase { "ShareBelowZero", 10, 3, -1, { 3, 3, 4 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NumbersTest, NoSplitForFewerThanOneShareOrATotalBelowZero)
{
    using TSobra = TUtils::TSobraCentavos;
    // A count below one or a total below zero gives an empty list for both overloads, whatever the
    // share.
    EXPECT_TRUE(TUtils::DividirCentavos(100, 0, TSobra::Ultimas).empty());
    EXPECT_TRUE(TUtils::DividirCentavos(-100, 3, TSobra::Primeiras).empty());
    EXPECT_TRUE(TUtils::DividirCentavos(100, 0, std::int64_t(50)).empty());
    EXPECT_TRUE(TUtils::DividirCentavos(-100, 3, std::int64_t(-33)).empty());
    // A zero total still gives one zero part per count.
    EXPECT_EQ(TUtils::DividirCentavos(0, 2, TSobra::Ultimas), (std::vector<std::int64_t> { 0, 0 }));
}

TEST(NumbersTest, CompareDoubleToAllowsOneUnitInTheLastPlace)
{
    // The values count as equal when they differ by less than one unit of the last place: 10.004
    // and 10.01 differ by 0.006, under 0.01, while 10.00 and 10.02 differ by 0.02.
    EXPECT_TRUE(TUtils::CompareDoubleTo(10.004, 10.01, 2));
    EXPECT_TRUE(TUtils::CompareDoubleTo(10.001, 10.004, 2));
    EXPECT_FALSE(TUtils::CompareDoubleTo(10.00, 10.02, 2));
    EXPECT_TRUE(TUtils::CompareDoubleTo(1234.56, 1234.564, 2));
    // With no places the unit is 1: 10 and 11 differ by a whole unit and are unequal, while 10.4
    // and 9.6 differ by 0.8.
    EXPECT_FALSE(TUtils::CompareDoubleTo(10, 11, 0));
    EXPECT_TRUE(TUtils::CompareDoubleTo(10.4, 9.6, 0));
}

TEST(NumbersTest, CountsDecimalPlacesOfTheGeneralText)
{
    // The places are the characters after the decimal comma of the general text of the value, so a
    // whole number gives 0.
    EXPECT_EQ(TUtils::ContarCasasDecimais(12.345), 3);
    EXPECT_EQ(TUtils::ContarCasasDecimais(12), 0);
    EXPECT_EQ(TUtils::ContarCasasDecimais(0.5), 1);
    // Four characters follow the comma here, the exponent included.
    EXPECT_EQ(TUtils::ContarCasasDecimais(1.5e-7), 4); // "1,5E-7"
}

TEST(NumbersTest, AdministratorIsUserOne)
{
    // Of the ids tried, only 1 counts as administrator.
    EXPECT_TRUE(TUtils::IsUserAdministrator(1));
    EXPECT_FALSE(TUtils::IsUserAdministrator(0));
    EXPECT_FALSE(TUtils::IsUserAdministrator(2));
    // IIF returns its second argument when the condition holds, otherwise its third.
    EXPECT_EQ(TUtils::IIF(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(TUtils::IIF(false, 1, 2), 2);
}

struct WordsCase
{
    const char *name;
    double value;
    const char *expected;
};

void PrintTo(const WordsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValorExtensoTest : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(ValorExtensoTest, WritesTheAmountInWords)
{
    // The texts are compared character for character, so commas, spacing and the closing point are
    // part of what each case pins down.
    EXPECT_EQ(TUtils::ValorExtenso(GetParam().value), QString::fromUtf8(GetParam().expected));
}

// Amounts under half a cent read as zero and give empty text; one real or one cent takes the
// singular form, and exactly 100 differs from 100 plus units ("Cem" against "Cento e Um").
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ValorExtensoTest,
    ::testing::Values(
        WordsCase { "Zero", 0, "" },
        WordsCase { "UnderHalfACent", 0.001, "" },
        WordsCase { "OneReal", 1, "Um Real." },
        WordsCase { "TwoReais", 2, "Dois Reais." },
        WordsCase { "Hundred", 100, "Cem Reais." },
        WordsCase { "HundredAndOne", 101, "Cento e Um Reais." },
        WordsCase { "Teen", 115, "Cento e Quinze Reais." },
        WordsCase { "TenAlone", 10, "Dez Reais." },
        WordsCase { "OneCent", 0.01, "Um Centavo." },
        WordsCase { "Cents", 0.5, "Cinquenta Centavos." },
        WordsCase { "ReaisAndCents", 21.35, "Vinte e Um Reais, e Trinta e Cinco Centavos." },
        WordsCase { "ThousandAndHundreds", 1500, "Um Mil,  e Quinhentos Reais." },
        WordsCase {
            "ThousandHundredsAndCents", 1500.5, "Um Mil, Quinhentos Reais, e Cinquenta Centavos." },
        WordsCase { "ThousandAndUnits", 2005.3, "Dois Mil,  e Cinco Reais, e Trinta Centavos." },
        WordsCase { "WholeThousands", 2000, "Dois Mil Reais." },
        WordsCase { "WholeThousandsAndCents", 2000.01, "Dois Mil Reais, e Um Centavo." },
        WordsCase { "Largest",
                    999999.99,
                    "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais, e "
                    "Noventa e Nove Centavos." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NumbersTest, ValorExtensoRefusesValuesOutOfRange)
{
    // The message has three lines joined by CRLF; 999999.99 in the case list is the largest amount
    // that gets words.
    const QString message
        = QStringLiteral("O valor está fora do intervalo permitido.\r\n"
                         "O número deve ser maior ou igual a zero e menor que 999.999,99.\r\n"
                         "Se não for corrigido o número não será escrito por extenso.");
    // One value above the range and one just below zero must both raise an Exception carrying this
    // message; ADD_FAILURE keeps the loop going if one does not raise.
    for (double value : { 1000000.0, -0.01 }) {
        try {
            TUtils::ValorExtenso(value);
            ADD_FAILURE() << value;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

// --- Texts -------------------------------------------------------------------------------------

class RemoveDupeSpaceTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(RemoveDupeSpaceTest, CleansBlanksAndAccents)
{
    // Runs of spaces collapse to one, trailing blanks go, a leading run leaves a single space,
    // tabs stay, and accented letters of either case lose their accent.
    EXPECT_EQ(TUtils::RemoveDupeSpaceAndAccent(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    RemoveDupeSpaceTest,
    ::testing::Values(NameCase { "InnerAndTrailingRuns", "A   B  ", "A B" },
                      NameCase { "LeadingBlanksLeaveOne", "  A B", " A B" },
                      NameCase { "Accents", "João  da Conceição", "Joao da Conceicao" },
                      NameCase { "CapitalAccents",
                                 "ÁÉÍÓÚ ÀÈÌÒÙ ÄËÏÖÜ ÃÕ ÂÊÎÔÛ Ç Ñ",
                                 "AEIOU AEIOU AEIOU AO AEIOU C N" },
                      NameCase { "TabsStayInside", "A\tB  C", "A\tB C" },
                      NameCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

struct ResumeCase
{
    const char *name;
    const char *value;
    bool ignorePrepositions;
    int size;
    const char *expected;
};

void PrintTo(const ResumeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResumeNameTest : public ::testing::TestWithParam<ResumeCase>
{
};

TEST_P(ResumeNameTest, ShortensMiddleWords)
{
    const ResumeCase &c = GetParam();
    // Middle words are cut to an initial and a point until the text fits the size; the first and
    // last words stay whole even when the result is still longer, and with ignorePrepositions set
    // the prepositions are dropped as well.
    EXPECT_EQ(TUtils::ResumeName(QString::fromUtf8(c.value), c.ignorePrepositions, c.size),
              QString::fromUtf8(c.expected));
}

// "JOSE M. DA S. SANTOS" is exactly 20 characters. " ANA MARIA SOUZA " is 17 characters yet
// unchanged at 15, so the fit is judged without the outer blanks, which come back as given; when
// initials alone do not fit, the prepositions are dropped even with ignorePrepositions off, giving
// "MARIA L. SOUZA".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ResumeNameTest,
    ::testing::Values(
        ResumeCase {
            "KeepsPrepositions", "JOSE MARIA DA SILVA SANTOS", false, 20, "JOSE M. DA S. SANTOS" },
        ResumeCase {
            "DropsPrepositions", "JOSE MARIA DA SILVA SANTOS", true, 20, "JOSE M. S. SANTOS" },
        ResumeCase { "ShortEnoughUnchanged", " ANA MARIA SOUZA ", false, 15, " ANA MARIA SOUZA " },
        ResumeCase {
            "PrepositionPassWhenStuck", "MARIA DE LOURDES SOUZA", false, 15, "MARIA L. SOUZA" },
        // Nothing more can be shortened: the shortest text reached comes back.
        ResumeCase {
            "TwoLongWords", "MAXIMILIANO BARTOLOMEU", false, 10, "MAXIMILIANO BARTOLOMEU" },
        ResumeCase { "OneLongWord", "MAXIMILIANOBARTOLOMEU", true, 10, "MAXIMILIANOBARTOLOMEU" },
        ResumeCase {
            "AllInitials", "ANTONIO CARLOS DE ALMEIDA SOUZA", false, 5, "ANTONIO C. A. SOUZA" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextsTest, PiecesBetweenBlanks)
{
    // The count is how many blank-separated pieces to keep from the start; zero or more pieces
    // than exist give the whole text.
    EXPECT_EQ(TUtils::RetornaDescricaoSeparadaPorEspaco("ANA MARIA SOUZA", 2, false), "ANA MARIA");
    // With the flag set the doubled blank yields an empty second piece, so two pieces give only
    // "ANA".
    EXPECT_EQ(TUtils::RetornaDescricaoSeparadaPorEspaco("ANA  MARIA SOUZA", 2, true), "ANA");
    EXPECT_EQ(TUtils::RetornaDescricaoSeparadaPorEspaco("ANA MARIA", 0, false), "ANA MARIA");
    EXPECT_EQ(TUtils::RetornaDescricaoSeparadaPorEspaco("ANA MARIA", 5, false), "ANA MARIA");
}

struct FilterCase
{
    const char *name;
    const char *value;
    const char *expectedValue;
    const char *expectedDescription;
};

void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

class FilterTextTest : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(FilterTextTest, SplitsValueAndDescription)
{
    const QString value = QString::fromUtf8(GetParam().value);
    // The text splits on "#" into exactly a value and a description; a missing or empty
    // description, a missing separator or a third piece gives empty text for both.
    EXPECT_EQ(TUtils::GetValueFieldFilter(value), QString::fromUtf8(GetParam().expectedValue));
    EXPECT_EQ(TUtils::GetDescriptionFieldFilter(value, false),
              QString::fromUtf8(GetParam().expectedDescription));
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         FilterTextTest,
                         ::testing::Values(FilterCase { "Both", "12#Centro", "12", "Centro" },
                                           FilterCase { "NoDescription", "12#", "", "" },
                                           FilterCase { "NoSeparator", "12", "", "" },
                                           FilterCase { "ThreePieces", "1#2#3", "", "" },
                                           FilterCase { "Empty", "", "", "" }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TextsTest, DateDescriptionComesBackDayFirst)
{
    // With the date flag the description is read month first and written day first; "31-05-2024"
    // has no month 31, so it raises EConvertError.
    EXPECT_EQ(TUtils::GetDescriptionFieldFilter("x#05-31-2024", true),
              QStringLiteral("31/05/2024"));
    EXPECT_THROW(TUtils::GetDescriptionFieldFilter("x#31-05-2024", true), EConvertError);
}

TEST(TextsTest, JoinsLists)
{
    // 64-bit values are joined by commas without spaces; an empty list gives a null QString.
    EXPECT_EQ(TUtils::convertIntListToStr({ 1, -2, 9000000000 }),
              QStringLiteral("1,-2,9000000000"));
    EXPECT_EQ(TUtils::convertIntListToStr({}), QString());
    // The items are joined by ", " and come back without the blank " 2" had.
    EXPECT_EQ(TUtils::convertStringListToInt({ "1", " 2" }), QStringLiteral("1, 2"));
    // Each item is quoted and an apostrophe inside it is doubled, as an SQL literal needs.
    EXPECT_EQ(TUtils::convertStringListToStr({ "a", "d'Ávila" }), QStringLiteral("'a','d''Ávila'"));
    // Items are trimmed before reading and text that is not a number becomes 0.
    EXPECT_EQ(TUtils::convertStringListToIntList({ "1", " 2 ", "x" }),
              QList<std::int64_t>({ 1, 2, 0 }));
}

// --- Credentials, configuration, pictures ------------------------------------------------------

TEST(CredentialsTest, ReadsBasicCredentials)
{
    // The header carries "login:password" in Base64 after the scheme word.
    const QString header = "Basic " + QString::fromLatin1(EncodeBase64("ana:s3nh@:x"));
    const TUserLogin login = TUtils::AuthLoginToUserLogin(header);
    EXPECT_EQ(login.login, QStringLiteral("ana"));
    // Only the first two pieces split at ":" are used.
    EXPECT_EQ(login.senha, QStringLiteral("s3nh@")); // the part after a second ":" is lost
    // The scheme word is matched without regard to case, and an accented login comes back intact.
    EXPECT_EQ(
        TUtils::AuthLoginToUserLogin("BASIC " + QString::fromLatin1(EncodeBase64("joão:1"))).login,
        QStringLiteral("joão"));
    // Credentials with no ":" give a single piece, and reaching for the missing password raises
    // EListError.
    EXPECT_THROW(TUtils::AuthLoginToUserLogin("basic " + QString::fromLatin1(EncodeBase64("ana"))),
                 EListError);
    EXPECT_TRUE(TUtils::getLinkServidor().startsWith("https://"));
    EXPECT_TRUE(TUtils::getLinkServidor().endsWith(":3580"));
}

TEST(ConfigurationTest, ReadsAKeyOfAnIniSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zunta_conf.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The same key in an earlier section checks that only the asked section is read; the comment
    // line is skipped.
    file.write("[Other]\r\nHost=wrong\r\n[Servidor]\r\n; comment\r\nHost = https://a.b:1/x=y \r\n");
    file.close();
    // Section and key are matched without regard to case, blanks around key and value are trimmed,
    // and the value runs to the line end, so its own "=" is kept.
    EXPECT_EQ(TUtils::RetornaValorParamsIniFile(path, "servidor", "HOST"), "https://a.b:1/x=y");
    // A missing key, a missing section and a missing file each give an empty QString rather than
    // raising.
    EXPECT_EQ(TUtils::RetornaValorParamsIniFile(path, "Servidor", "Porta"), QString());
    EXPECT_EQ(TUtils::RetornaValorParamsIniFile(path, "Nada", "Host"), QString());
    EXPECT_EQ(TUtils::RetornaValorParamsIniFile(dir.filePath("none.ini"), "Servidor", "Host"),
              QString());
}

QImage noise(int width, int height)
{
    // Random pixels compress poorly, so the encoded size follows the pixel count; the fixed seed 7
    // makes the picture the same on every run, and the high byte keeps every pixel opaque.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image;
}

TEST(PictureTest, ShrinksBothSidesBySizeRatio)
{
    QImage image = noise(200, 100);
    // The image is changed in place and the same reference returned.
    QImage &same = TUtils::GetImageResizeAndCompress(image, 20);
    EXPECT_EQ(&same, &image);
    EXPECT_LT(image.width(), 80); // 200 × 20 KB / about 58 KB
    EXPECT_GT(image.width(), 50);
    // Both sides shrink by the same ratio, so the 2:1 shape survives.
    EXPECT_EQ(image.height(), image.width() / 2);
}

TEST(PictureTest, LeavesPicturesWithinTheTargetUnchanged)
{
    QImage small = noise(8, 8); // under 1 KB: no division by a size of zero
    TUtils::GetImageResizeAndCompress(small, 1);
    EXPECT_EQ(small.size(), QSize(8, 8));
    QImage large = noise(200, 100);
    // A target at or above the current size, or a target of zero, leaves the picture as it is.
    TUtils::GetImageResizeAndCompress(large, 500);
    EXPECT_EQ(large.size(), QSize(200, 100));
    TUtils::GetImageResizeAndCompress(large, 0);
    EXPECT_EQ(large.size(), QSize(200, 100));
}

struct SqlCase
{
    const char *name;
    const char *type;
    QVariant value;
    // force makes a zero number or an empty text write a literal instead of null.
    bool force;
    const char *expected;
};

void PrintTo(const SqlCase &c, std::ostream *os)
{
    *os << c.name;
}

class SqlLiteralTest : public ::testing::TestWithParam<SqlCase>
{
};

TEST_P(SqlLiteralTest, WritesTheLiteral)
{
    const SqlCase &c = GetParam();
    // The type is given by name as text; the value arrives as a QVariant of the matching kind.
    EXPECT_EQ(TUtils::getValueStringProp(c.type, c.value, c.force), QString::fromUtf8(c.expected));
}

// Numbers are written bare, with a point for decimals; zero, a zero date and empty text give null
// unless forced. Dates become quoted year-first text with seconds, text is quoted with apostrophes
// doubled, accents removed and doubled blanks collapsed, and a boolean is written quoted.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    SqlLiteralTest,
    ::testing::Values(
        SqlCase { "Integer", "Integer", 42, false, "42" },
        SqlCase { "ZeroIsNull", "Int64", 0, false, "null" },
        SqlCase { "ZeroForced", "Int64", 0, true, "0" },
        SqlCase { "Double", "Double", 12.5, false, "12.5" },
        SqlCase { "DoubleZero", "Double", 0.0, false, "null" },
        SqlCase {
            "Date", "TDateTime", double(date(2024, 3, 5, 14, 7)), false, "'2024/03/05 14:07:00'" },
        SqlCase { "DateZero", "TDateTime", 0.0, false, "null" },
        SqlCase { "Text", "string", QStringLiteral("d'Ávila  Neto"), false, "'d''Avila Neto'" },
        SqlCase { "EmptyText", "string", QString(), false, "null" },
        SqlCase { "EmptyTextForced", "string", QString(), true, "''" },
        SqlCase { "Boolean", "Boolean", true, false, "'True'" }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Worker threads ----------------------------------------------------------------------------

bool onMain()
{
    // Dereferences the application instance, so it needs a QCoreApplication to exist when a step
    // logs.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// What the steps of one worker did, in order, each with the thread it ran on.
struct StepLog
{
    // Each entry is a step name followed by "@main" or "@worker".
    QStringList events;
    // Set last by the termination step; the tests wait on it before reading the other fields.
    bool terminated = false;
    // The failure message the termination step read from the worker; empty when every failure
    // found a step to report it to.
    QString fatal;

    void add(const QString &event) { events << event + (onMain() ? "@main" : "@worker"); }
};

// Selects the step that raises; WorkForeign throws an int rather than an Exception, so the runner
// meets an object it does not know.
enum class Failing { None, Start, Work, Error, Complete, WorkForeign };

struct FailureCase
{
    const char *name;
    Failing failing;
    const char *expectedEvents;
    const char *expectedFatal;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class WorkerThreadTest : public ::testing::Test
{
protected:
    // The threads of the process now, by id.
    static QStringList threadsNow()
    {
        // Linux lists one directory per thread of the process under /proc/self/task, named by
        // thread id.
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    void TearDown() override
    {
        // Every test waits for its workers to end before the next begins, so none leaks its steps
        // into another test's log.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        TUtils::SetThreadFailureHandler({});
        // Restores acceptance after a test that shut the threads down, which otherwise keeps
        // refusing new workers.
        TUtils::AcceptThreads();
    }

    // Starts a worker whose steps log into `log`; `failing` raises in that step.
    static void
    start(StepLog &log, Failing failing, bool withError = true, const QString &defaultMessage = {})
    {
        // Throws only when the given step is the one chosen to fail, so one set of step lambdas
        // serves every case.
        auto raiseIf = [failing](Failing step, const char *message) {
            if (failing == step)
                throw Exception(QString::fromUtf8(message));
        };
        TProcedureExcept onError;
        // An empty error step means the runner has nowhere to report a failure, which the
        // no-error-step test relies on.
        if (withError)
            onError = [&log, raiseIf](const QString &message) {
                log.add("error(" + message + ")");
                // For Failing::Error the work has already raised, so this step is reached and then
                // fails itself, and its message becomes the fatal one.
                raiseIf(Failing::Error, "ERROR:error step");
            };
        // Steps are passed as start, work, completion, termination and error, then the default
        // message. The lambdas hold log by reference, so each caller waits for the termination
        // step before log leaves scope.
        TUtils::CustomThread(
            [&log, raiseIf] {
                log.add("start");
                raiseIf(Failing::Start, "ERROR:start step");
            },
            [&log, raiseIf, failing] {
                log.add("work");
                raiseIf(Failing::Work, "ERROR:work step");
                // Failing::Error also makes the work raise; otherwise the error step would never
                // be called.
                raiseIf(Failing::Error, "ERROR:work step");
                if (failing == Failing::WorkForeign)
                    throw 42;
            },
            [&log, raiseIf](bool errorRan) {
                // The flag says whether the error step ran: true after a reported start or work
                // failure, false when the work succeeded or no error step was given.
                log.add(errorRan ? "complete(true)" : "complete(false)");
                raiseIf(Failing::Complete, "ERROR:complete step");
            },
            [&log](const TWorkerThread &sender) {
                log.add("terminate");
                // The fatal message is filled only by failures no error step could take: the error
                // step or completion raising, a foreign object, or work failing with no error
                // step.
                log.fatal = sender.FatalMessage();
                log.terminated = true;
            },
            onError,
            defaultMessage);
    }
};

class CustomThreadTest : public WorkerThreadTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(CustomThreadTest, RunsTheStepsInOrderOnTheirThreads)
{
    StepLog log;
    // The worker is started from the test thread, so that thread counts as main in the log.
    start(log, GetParam().failing);
    ASSERT_TRUE(waitFor([&] { return log.terminated; }));
    EXPECT_EQ(log.events.join(' '), QString::fromUtf8(GetParam().expectedEvents));
    EXPECT_EQ(log.fatal, QString::fromUtf8(GetParam().expectedFatal));
}

// Expected logs show start, error, completion and termination on the main thread and only the work
// on the worker; a failed start skips the work, and a failing completion or a foreign object
// leaves the order intact but fills the fatal message, with "Unknown failure" for the foreign
// object.
INSTANTIATE_TEST_SUITE_P(
    Steps,
    CustomThreadTest,
    ::testing::Values(
        FailureCase { "Success",
                      Failing::None,
                      "start@main work@worker complete(false)@main terminate@main",
                      "" },
        FailureCase { "StartFails",
                      Failing::Start,
                      "start@main error(ERROR:start step)@main complete(true)@main terminate@main",
                      "" },
        FailureCase { "WorkFails",
                      Failing::Work,
                      "start@main work@worker error(ERROR:work step)@main complete(true)@main "
                      "terminate@main",
                      "" },
        FailureCase { "ErrorStepFails",
                      Failing::Error,
                      "start@main work@worker error(ERROR:work step)@main complete(true)@main "
                      "terminate@main",
                      "ERROR:error step" },
        FailureCase { "CompleteStepFails",
                      Failing::Complete,
                      "start@main work@worker complete(false)@main terminate@main",
                      "ERROR:complete step" },
        FailureCase { "WorkRaisesAForeignObject",
                      Failing::WorkForeign,
                      "start@main work@worker complete(false)@main terminate@main",
                      "Unknown failure" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkerThreadTest, ErrorStepGetsTheDefaultMessageWhenGiven)
{
    StepLog plain, withDefault;
    start(plain, Failing::Work);
    // The same failing work, once with a default message "X": the error step then receives "X"
    // instead of the exception text.
    start(withDefault, Failing::Work, true, "X");
    ASSERT_TRUE(waitFor([&] { return plain.terminated && withDefault.terminated; }));
    EXPECT_TRUE(plain.events.contains("error(ERROR:work step)@main"));
    EXPECT_TRUE(withDefault.events.contains("error(X)@main"));
}

TEST_F(WorkerThreadTest, FailureWithoutErrorStepIsReportedNotDropped)
{
    StepLog log;
    // With no error step, completion still runs with false and the work's message lands in the
    // fatal message instead of being lost.
    start(log, Failing::Work, false);
    ASSERT_TRUE(waitFor([&] { return log.terminated; }));
    EXPECT_EQ(log.events.join(' '), "start@main work@worker complete(false)@main terminate@main");
    EXPECT_EQ(log.fatal, "ERROR:work step");
}

TEST_F(WorkerThreadTest, WithoutTerminationHandlerFailuresReachTheFailureHandler)
{
    QStringList shown;
    bool shownOnMain = true;
    // With no termination step, fatal messages go to this handler on the main thread instead.
    TUtils::SetThreadFailureHandler([&](const TWorkerThread &sender) {
        shown << sender.FatalMessage();
        shownOnMain = shownOnMain && onMain();
    });
    TUtils::CustomThread({}, [] { throw Exception("ERROR:no error step"); }, {}, {}, {});
    TUtils::CustomThread({}, {}, [](bool) { throw Exception("ERROR:after"); }, {}, {});
    // A worker with no steps fails nowhere, so it adds nothing to the list.
    TUtils::CustomThread({}, {}, {}, {}, {}); // nothing at all: nothing to show
    ASSERT_TRUE(waitFor([&] { return TUtils::RunningThreadCount() == 0; }));
    // Sorted because the two workers may end in either order.
    shown.sort();
    EXPECT_EQ(shown, QStringList({ "ERROR:after", "ERROR:no error step" }));
    EXPECT_TRUE(shownOnMain);
}

TEST_F(WorkerThreadTest, ShutdownDropsPendingStepsAndRefusesNewWorkers)
{
    std::atomic<bool> started = false;
    // The start step waits for the main thread, which is not served until the shutdown below has
    // finished.
    TUtils::CustomThread([&] { started = true; }, {}, {}, {}, {});
    // The main thread serves no events here: the start step cannot have run.
    EXPECT_TRUE(TUtils::ShutdownThreads(5000));
    EXPECT_EQ(TUtils::RunningThreadCount(), 0);

    std::atomic<bool> refusedRan = false;
    // After a shutdown new workers are refused: none is counted and its work never runs.
    TUtils::CustomThread({}, [&] { refusedRan = true; }, {}, {}, {});
    EXPECT_EQ(TUtils::RunningThreadCount(), 0);
    // Serving events now shows that the queued start step was dropped rather than delayed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(started);
    EXPECT_FALSE(refusedRan);
}

// A thread whose work has ended takes the next work; work never waits for a thread still busy
// with other work (which may itself wait for the main thread).
TEST_F(WorkerThreadTest, WorkAfterWorkTakesAThreadLeftIdleAndWorkAtOnceNeverWaits)
{
    // A first work leaves at least one thread idle for the next to take.
    TUtils::CustomThread({}, [] {}, {}, {}, {});
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    const QStringList before = threadsNow();
    std::atomic<pid_t> ranOn = 0;
    TUtils::CustomThread({}, [&ranOn] { ranOn = gettid(); }, {}, {}, {});
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    // The second work must run on a thread listed before it started, i.e. one left idle by the
    // first.
    EXPECT_TRUE(before.contains(QString::number(ranOn.load())))
        << "the work started a thread of its own";

    // The first work blocks until released; a shared_future lets the worker lambda hold its own
    // copy.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> busy = false;
    std::atomic<bool> otherDone = false;
    TUtils::CustomThread({},
                         [&busy, released] {
                             busy = true;
                             released.wait();
                         },
                         {},
                         {},
                         {});
    ASSERT_TRUE(waitFor([&] { return busy.load(); }));
    // With one thread held by blocked work, this work still has to start on another thread.
    TUtils::CustomThread({}, [&otherDone] { otherDone = true; }, {}, {}, {});
    EXPECT_TRUE(waitFor([&] { return otherDone.load(); })) << "work waited for a busy thread";
    // Released so the blocked work ends and TearDown's wait for zero running workers can succeed.
    release.set_value();
}

// A burst of works started at once, each holding its thread until every one of them runs: none
// waits for a thread busy with another. Earlier work may have left threads idle, which the first
// works of the burst take; the burst outnumbers every thread the process has, so its last works
// find none idle, whatever ran before.
TEST_F(WorkerThreadTest, ABurstOfWorksStartedAtOnceRunsAllAtOnce)
{
    // Held through a shared_ptr so workers still waking after the test body returns keep the
    // counter and future alive.
    struct TBurst
    {
        std::atomic<int> Running = 0;
        std::promise<void> Release;
        std::shared_future<void> Released = Release.get_future().share();
    };
    const auto burst = std::make_shared<TBurst>();
    // 48 more works than the threads the process has now, so the last works of the burst find no
    // idle thread.
    const int works = int(threadsNow().size()) + 48;
    for (int work = 0; work < works; ++work)
        TUtils::CustomThread({},
                             [burst] {
                                 ++burst->Running;
                                 burst->Released.wait();
                             },
                             {},
                             {},
                             {});
    // A larger limit than the other waits, since many threads must start.
    const bool allRan = waitFor([&] { return burst->Running.load() == works; }, 10000);
    // Released before the check, so the blocked works end even when the test fails.
    burst->Release.set_value();
    EXPECT_TRUE(allRan) << burst->Running.load() << " of " << works
                        << " works ran; the others waited for a busy thread";
}

TEST_F(WorkerThreadTest, ShutdownWaitsABoundedTimeForRunningWork)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> working = false;
    // Plain bool, since the completion step runs only on the main thread.
    bool completed = false;
    TUtils::CustomThread(
        {},
        [&working, released] {
            working = true;
            released.wait();
        },
        [&completed](bool) { completed = true; },
        {},
        {});
    ASSERT_TRUE(waitFor([&] { return working.load(); }));
    // The work is still blocked, so the 20 limit passes before all threads end and the shutdown
    // reports false.
    EXPECT_FALSE(TUtils::ShutdownThreads(20));
    release.set_value();
    // The worker does not wait for the main thread any more: it ends without its completion.
    EXPECT_TRUE(TUtils::ShutdownThreads(5000));
    // Serving events after the shutdown shows that the completion step was dropped, not merely
    // delayed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
}

} // namespace
