/*
 * Splits a total in cents into instalments. The total goes to cents once, is checked, and a share
 * per instalment is computed under the chosen rounding before TUtils::DividirCentavos lays out the
 * instalments.
 */
#include "App.Lib.Parcelamento.h"

#include "App.Lib.Centavos.h"
#include "Common.Lib.Utils.h"

#include "FormatSettings.h"
#include "SysUtils.h"

namespace {

// The share of each instalment, rounded to the cent as asked.
std::int64_t parteParcelamento(std::int64_t ATotal, int AQuantidade, TArredondamentoParcela AModo)
{
    // Worked case: 1000 cents in 3 gives a floor of 333 and 1 cent left over.
    const std::int64_t piso = ATotal / AQuantidade;
    const std::int64_t sobra = ATotal % AQuantidade;
    switch (AModo) {
    case TArredondamentoParcela::Piso:
        return piso;
    case TArredondamentoParcela::MeioParaCima:
        // The remainder is compared doubled so no fraction is needed: 5 cents in 2 is floor 2,
        // remainder 1, 2 >= 2, so the share is 3.
        return piso + (2 * sobra >= AQuantidade ? 1 : 0);
    case TArredondamentoParcela::MeioParaPar:
        // In the same 5-in-2 case the half is exact and the floor 2 is even, so the share stays 2;
        // with floor 3 it would be 4.
        return piso
            + (2 * sobra > AQuantidade || (2 * sobra == AQuantidade && piso % 2 != 0) ? 1 : 0);
    }
    // Reached only by a value outside the three listed modes.
    return piso;
}

} // namespace

std::vector<std::int64_t>
ParcelarCentavos(double ATotal, int AQuantidade, TArredondamentoParcela AArredondamento)
{
    const std::int64_t total = Centavos(ATotal);
    // Returning here keeps the division and remainder above from ever seeing a zero count.
    if (AQuantidade < 1 || total <= 0)
        return {};
    // For example, 0,05 in 6 instalments has 5 cents for 6 and is refused.
    if (total < AQuantidade)
        throw Exception(QStringLiteral("WARNING:O valor %1 não pode ser dividido em %2 parcelas: "
                                       "cada parcela deve ser de no mínimo R$ 0,01.")
                            .arg(FormatFloat(QStringLiteral(",0.00"), ValorDeCentavos(total)),
                                 QString::number(AQuantidade)));
    if (AArredondamento == TArredondamentoParcela::Piso)
        return TUtils::DividirCentavos(total, AQuantidade, TUtils::TSobraCentavos::Ultimas);
    // 100 cents in 66 rounds the share up to 2, and 65 instalments of 2 already exceed 100; the
    // check below then falls back to the floor split.
    std::vector<std::int64_t> partes = TUtils::DividirCentavos(
        total, AQuantidade, parteParcelamento(total, AQuantidade, AArredondamento));
    // The shares rounded up leave the last one nothing: every instalment gets its cent.
    if (partes.back() < 1)
        partes = TUtils::DividirCentavos(total, AQuantidade, TUtils::TSobraCentavos::Ultimas);
    return partes;
}
