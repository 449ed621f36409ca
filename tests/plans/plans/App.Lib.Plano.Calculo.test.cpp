/*
 * Checks the plan arithmetic helpers of PlanoCalculo: a service's value from its index and price,
 * the index back from a typed value, the parts of a ';'-separated other-information text, and
 * whether an add-on has ended at a given moment.
 */
#include "App.Lib.Plano.Calculo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: name becomes the test name suffix, and valor is the expected result of
// ValorServico(indice, preco).
struct ValorCase
{
    const char *name;
    double indice;
    double preco;
    double valor;
};

class PlanoValorServicoTest : public ::testing::TestWithParam<ValorCase>
{
};

// Rounding is to cents, half to even: 1 × 0.125 is 12.5 cents and goes down to 0.12, while 1 ×
// 0.375 is 37.5 cents and goes up to 0.38; 0.3333 × 90 = 29.997 rounds to 30.
TEST_P(PlanoValorServicoTest, PriceTimesIndexInCentsHalfToEven)
{
    EXPECT_DOUBLE_EQ(PlanoCalculo::ValorServico(GetParam().indice, GetParam().preco),
                     GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         PlanoValorServicoTest,
                         ::testing::Values(ValorCase { "OneAndAHalf", 1.5, 100, 150 },
                                           ValorCase { "HalfCentDown", 1, 0.125, 0.12 },
                                           ValorCase { "HalfCentUp", 1, 0.375, 0.38 },
                                           ValorCase { "Thousands", 1000.5, 2, 2001 },
                                           ValorCase { "FourDecimals", 0.3333, 90, 30 },
                                           ValorCase { "NoIndex", 0, 100, 0 }),
                         [](const auto &AInfo) { return std::string(AInfo.param.name); });

TEST(PlanoIndiceTest, TypedValueGivesTheIndexUnroundedAndNothingWithoutAPrice)
{
    EXPECT_DOUBLE_EQ(PlanoCalculo::IndiceFromValor(75, 100).value(), 0.75);
    EXPECT_DOUBLE_EQ(PlanoCalculo::IndiceFromValor(1000, 3).value(), 1000.0 / 3);
    // A zero price gives an empty optional instead of a division.
    EXPECT_FALSE(PlanoCalculo::IndiceFromValor(75, 0));
}

TEST(PlanoOtherInfoTest, MissingPartsGiveEmptyTextAndZero)
{
    // Part 1 is the second ';'-separated piece, and its number is read with a decimal comma.
    EXPECT_EQ(PlanoCalculo::OtherInfoPart(QStringLiteral("2;150,5"), 1), QStringLiteral("150,5"));
    EXPECT_DOUBLE_EQ(PlanoCalculo::OtherInfoNumber(QStringLiteral("2;150,5"), 1), 150.5);
    EXPECT_EQ(PlanoCalculo::OtherInfoPart(QStringLiteral("2"), 1), QString());
    EXPECT_DOUBLE_EQ(PlanoCalculo::OtherInfoNumber(QStringLiteral("2"), 1), 0);
    EXPECT_DOUBLE_EQ(PlanoCalculo::OtherInfoNumber(QStringLiteral(";x"), 1), 0);
}

TEST(PlanoAdicionalTest, AnAddOnHasEndedOnlyWithAnEndDateNotLaterThanNow)
{
    const TDateTime now(46000.5);
    EXPECT_TRUE(PlanoCalculo::AdicionalDesativado(TDateTime(45999), now));
    // An end date equal to now already counts as ended, while TDateTime(0) counts as having no end
    // date at all.
    EXPECT_TRUE(PlanoCalculo::AdicionalDesativado(now, now));
    EXPECT_FALSE(PlanoCalculo::AdicionalDesativado(TDateTime(46001), now));
    EXPECT_FALSE(PlanoCalculo::AdicionalDesativado(TDateTime(0), now));
}

} // namespace
