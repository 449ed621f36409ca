/*
 * Checks ParcelarCentavos, which splits a total into a number of instalments given in cents under
 * a chosen rounding mode. Each row of kParcelamentos holds the inputs and either the expected
 * cents or the refusal text that FailureOf captures. The one parameterised test runs every row
 * and, whenever a split comes back, checks that it adds up to the total in cents and that no share
 * is below one cent.
 */
#include "App.Lib.Parcelamento.h"

#include "support/FailureOf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

using TArredondamento = TArredondamentoParcela;

struct ParcelamentoCase
{
    const char *Name;
    double Total;
    int Quantidade;
    TArredondamento Arredondamento;
    std::vector<std::int64_t> Partes; // in cents; empty with a refusal or for no split
    // Left null, the row expects no failure, and the test compares the captured text with an empty
    // QString.
    const char *Recusa = nullptr;
};

void PrintTo(const ParcelamentoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

// Builds AVezes copies of one share: repetido(7, 13) gives seven shares of 13 cents.
std::vector<std::int64_t> repetido(int AVezes, std::int64_t AParte)
{
    return std::vector<std::int64_t>(std::size_t(AVezes), AParte);
}

std::vector<std::int64_t> juntos(std::vector<std::int64_t> AInicio,
                                 const std::vector<std::int64_t> &AFim)
{
    AInicio.insert(AInicio.end(), AFim.begin(), AFim.end());
    return AInicio;
}

// Traced through "HalfUpAnExactHalfCentGoesUp": 100 cents over 8 is 12,5, which rounds up to 13;
// seven of those are 91, so the last share takes the remaining 9.
const ParcelamentoCase kParcelamentos[] = {
    { "HalfUpLastTakesTheRest", 100, 3, TArredondamento::MeioParaCima, { 3333, 3333, 3334 } },
    { "HalfUpAnExactHalfCentGoesUp",
      1,
      8,
      TArredondamento::MeioParaCima,
      juntos(repetido(7, 13), { 9 }) },
    { "HalfEvenAnExactHalfCentStaysEven", 0.05, 2, TArredondamento::MeioParaPar, { 2, 3 } },
    { "FloorLeftoversOnTheLast", 200, 3, TArredondamento::Piso, { 6666, 6667, 6667 } },
    // 0,14 / 8 rounds to 0,02: seven of them would leave the last 0,00.
    { "RoundedUpSharesNeverLeaveTheLastWithoutACent",
      0.14,
      8,
      TArredondamento::MeioParaCima,
      juntos(repetido(2, 1), repetido(6, 2)) },
    { "TheSameWithHalvesToEven",
      0.14,
      8,
      TArredondamento::MeioParaPar,
      juntos(repetido(2, 1), repetido(6, 2)) },
    { "ACentEach", 1, 100, TArredondamento::MeioParaPar, repetido(100, 1) },
    { "FiveCentsInEightIsRefused",
      0.05,
      8,
      TArredondamento::MeioParaPar,
      {},
      "WARNING:O valor 0,05 não pode ser dividido em 8 parcelas: cada parcela deve ser de no "
      "mínimo R$ 0,01." },
    { "OneRealInOneHundredTwentyIsRefusedWhateverTheRounding",
      1,
      120,
      TArredondamento::Piso,
      {},
      "WARNING:O valor 1,00 não pode ser dividido em 120 parcelas: cada parcela deve ser de no "
      "mínimo R$ 0,01." },
    { "NoInstalments", 100, 0, TArredondamento::Piso, {} },
    { "NoTotal", 0, 3, TArredondamento::MeioParaCima, {} },
    { "ATotalBelowZero", -10, 3, TArredondamento::MeioParaCima, {} },
};

class ParcelarCentavosTest : public ::testing::TestWithParam<ParcelamentoCase>
{
};

// Every split adds up to its total and leaves no instalment below a cent; one that cannot is
// refused before any instalment is made.
TEST_P(ParcelarCentavosTest, SharesAddUpAndNoneIsBelowACent)
{
    const ParcelamentoCase &c = GetParam();
    std::vector<std::int64_t> partes;
    // partes is assigned only when the call returns, so a refused split leaves it empty, which
    // matches the row's empty Partes.
    const QString falha
        = FailureOf([&] { partes = ParcelarCentavos(c.Total, c.Quantidade, c.Arredondamento); });
    EXPECT_EQ(falha, c.Recusa ? QString::fromUtf8(c.Recusa) : QString());
    EXPECT_EQ(partes, c.Partes);
    if (partes.empty())
        return;
    // Adding 0,5 before the cast rounds a positive total to whole cents: 0,14 × 100 is
    // 14.000000000000002, plus 0,5 truncates to 14.
    EXPECT_EQ(std::accumulate(partes.begin(), partes.end(), std::int64_t(0)),
              std::int64_t(c.Total * 100 + 0.5));
    for (const std::int64_t parte : partes)
        EXPECT_GE(parte, 1);
}

INSTANTIATE_TEST_SUITE_P(Parcelamentos,
                         ParcelarCentavosTest,
                         ::testing::ValuesIn(kParcelamentos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

} // namespace
