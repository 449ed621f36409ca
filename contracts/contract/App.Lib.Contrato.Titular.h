#pragma once

#include <QStringList>

#include <cstdint>

class TMemTable;

// The person id of a contract's holder among the rows of its members table: of the rows of
// kinship code "01" that have not left (DATA_BAIXA 0 or later than now), the one of the latest
// DATA_FILIACAO, the first in table order on a tie. When every holder has left, the latest of
// them gives the person. A DATA_FILIACAO of 0 never counts; 0 when no row qualifies or the table
// is missing or closed. The table's filter is put back.
std::int64_t IdPessoaTitularContrato(TMemTable *ADependentes);

// The holder's list ALista (addresses, contacts or payment-API links) once the back end's rows
// ALidas were read again (after a member was saved, before the contract's save). What the clerk
// typed in the list and did not save stays: a row without id, and a stored row the list changed
// since it was last read or saved (the table's change mark); the ids in ARemovidos are not taken
// again. Every other stored row takes the values read, or leaves when the back end no longer has
// it; the rows read that the list lacks join it. The rows taken from the read count as unchanged
// for the mark. Rows are known by ID. Both tables keep their filters. True when ALista changed.
bool AtualizarListaTitularContrato(TMemTable &ALista,
                                   TMemTable &ALidas,
                                   const QStringList &ARemovidos);

// The holder's list ALista let go of the person it was read for: every row that came from the
// back end (ID above 0), whatever the list shows, leaves the table, and ARemovidos, the ids of
// that person's rows removed in the window, is emptied, so the contract's save neither sends
// them as another person's nor removes them. The rows typed and not saved stay. The table keeps
// its filter.
void LargarListaTitularContrato(TMemTable &ALista, QStringList &ARemovidos);
