#pragma once

#include <cstdint>

class TMemTable;

// The person id of a contract's holder among the rows of its members table: of the rows of
// kinship code "01" that have not left (DATA_BAIXA 0 or later than now), the one of the latest
// DATA_FILIACAO, the first in table order on a tie. When every holder has left, the latest of
// them gives the person. A DATA_FILIACAO of 0 never counts; 0 when no row qualifies or the table
// is missing or closed. The table's filter is put back.
std::int64_t IdPessoaTitularContrato(TMemTable *ADependentes);
