#include "App.Lib.Centavos.h"

#include "FormatSettings.h"
#include "MemTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// The rows of an amount column (a title's child table), the local filter a sub-form left on it,
// and the sum.
struct SomaCase
{
    const char *name;
    std::vector<double> valores;
    const char *filtro;
    double soma;
};

std::ostream &operator<<(std::ostream &out, const SomaCase &row)
{
    return out << row.name;
}

class SomaColunaTest : public ::testing::TestWithParam<SomaCase>
{
};

TEST_P(SomaColunaTest, AddsEveryRowInWholeCents)
{
    TMemTable table;
    table.AddField(QStringLiteral("VALOR"), TFieldType::Float);
    table.CreateDataSet();
    for (double valor : GetParam().valores) {
        table.Append();
        table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        table.Post();
    }
    const QString filtro = QString::fromLatin1(GetParam().filtro);
    table.SetFilter(filtro);
    table.SetFiltered(!filtro.isEmpty());

    EXPECT_EQ(SomaColuna(table, QStringLiteral("VALOR")), GetParam().soma);
    EXPECT_EQ(SomaCentavos(table, QStringLiteral("VALOR")), Centavos(GetParam().soma));
    EXPECT_EQ(table.Filter(), filtro);
    EXPECT_EQ(table.Filtered(), !filtro.isEmpty());
}

// Values whose cents are no exact binary fraction (19,99 × 100 is 1998,9999…) are rounded, never
// cut, and added as cents (0,10 + 0,20 is 0,30, where doubles give 0,30000000000000004); the sum
// is of the whole table, whatever its filter shows.
INSTANTIATE_TEST_SUITE_P(
    Valores,
    SomaColunaTest,
    ::testing::Values(SomaCase { "NineteenNinetyNine", { 19.99 }, "", 19.99 },
                      SomaCase { "OneFifteen", { 1.15 }, "", 1.15 },
                      SomaCase { "TwentyNineCents", { 0.29 }, "", 0.29 },
                      SomaCase { "FourThirtyFive", { 4.35 }, "", 4.35 },
                      SomaCase { "TwoThirty", { 2.30 }, "", 2.30 },
                      SomaCase { "TenAndTwentyCents", { 0.10, 0.20 }, "", 0.30 },
                      SomaCase { "AllTogether", { 19.99, 1.15, 0.29, 4.35, 2.30 }, "", 28.08 },
                      SomaCase {
                          "RowsTheFilterHides", { 33.33, 33.33, 33.34 }, "VALOR > 33.33", 100 },
                      SomaCase { "Empty", {}, "", 0 },
                      // Halves whose doubles lie just below: summed as they are shown.
                      SomaCase { "HalvesAsShown", { 1.005, 0.285, 1.015, 10.075 }, "", 12.40 }),
    [](const auto &info) { return std::string(info.param.name); });

// What is summed is what the clerk sees: the cents of an amount are those its shown form has,
// also where its double lies just below the half (1,005 is 1,00499999999999989…).
TEST(CentavosTest, AreTheCentsTheAmountShows)
{
    for (const double valor : { 1.005,
                                0.285,
                                1.015,
                                10.075,
                                2.675,
                                -1.005,
                                19.99,
                                0.125,
                                1234567.895,
                                0.0,
                                3 * 0.335 }) {
        const QString mostrado = FormatFloat(QStringLiteral("0.00"), valor);
        EXPECT_EQ(Centavos(valor), std::llround(StrToFloat(mostrado) * 100))
            << mostrado.toStdString();
        EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), ValorArredondado(valor)), mostrado);
    }
    EXPECT_EQ(Centavos(1.005), 101);
    EXPECT_EQ(Centavos(-1.005), -101);
    EXPECT_EQ(ValorArredondado(0.285), 0.29);
}

} // namespace
