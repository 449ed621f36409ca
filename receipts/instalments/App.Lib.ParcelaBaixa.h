#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TMemTable;
struct TListColumn;

// The open-instalment row as the receipt tables hold it: the open instalments, and the bonus,
// cancellation and renegotiation lists they move to and from. Every one of these tables has the
// same columns, so a row moves between them column for column by name.

// The columns read from TParcelaBaixaDto, after the base columns.
const std::vector<TListColumn> &ParcelaBaixaColumns();
// The columns the row record does not carry: DATA (the date of a bonus or cancellation, empty on
// a load) and PARCELA_SELECIONADA (the screen's mark).
void AddParcelaBaixaExtraColumns(TMemTable &ATable);
// Both, in that order.
void AddParcelaBaixaColumns(TMemTable &ATable, const QString &APresenter);

// Deletes the row whose ID is AId; false when there is none.
bool DeleteRowById(TMemTable &ATable, std::int64_t AId);
