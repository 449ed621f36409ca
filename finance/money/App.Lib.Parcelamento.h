#pragma once

#include <cstdint>
#include <vector>

// How each instalment of a split is rounded before the last one takes what the others leave.
enum class TArredondamentoParcela {
    // The floor of the division; the cents left over go one each to the last instalments.
    Piso,
    // To the nearest cent, an exact half cent up (as ",0.00" shows the division).
    MeioParaCima,
    // To the nearest cent, an exact half cent to the even cent.
    MeioParaPar,
};

// Every split of an amount into instalments (a renegotiation's new instalments, a title's
// instalments, a service order's payment plan) goes through here. ATotal is split into
// AQuantidade instalments in whole cents that add up to it: each rounded as AArredondamento
// says, the last what the others leave; where that would leave the last below a cent (a share
// rounded up in a long split), the floor split is made instead. A total that cannot give every
// instalment at least 0,01 (fewer cents than instalments) is refused with "WARNING:O valor %s não
// pode ser dividido em %d parcelas: cada parcela deve ser de no mínimo R$ 0,01.", before any
// instalment is made. No instalment for fewer than one or a total of 0 or less.
std::vector<std::int64_t>
ParcelarCentavos(double ATotal, int AQuantidade, TArredondamentoParcela AArredondamento);
