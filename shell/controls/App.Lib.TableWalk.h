#pragma once

#include "MemTable.h"

#include <QString>

#include <type_traits>

// Counts and walks over a list's table. A list's local search and a child list's parent filter
// hide rows from the table's own count and walk (RecordCount, First and Next see only the rows the
// list shows). Code that means every row of the table walks or counts it through the Whole
// helpers, code that means the rows the list shows through the View ones, so that each says which
// it means; both leave the list as the person sees it.

// Keeps a table's filter text and switch and puts them back when it goes, so a walk over a
// sub-form's table leaves the rows the window shows as they were.
class TDataSetFilterKeeper
{
public:
    explicit TDataSetFilterKeeper(TMemTable &ADataSet);
    ~TDataSetFilterKeeper();
    TDataSetFilterKeeper(const TDataSetFilterKeeper &) = delete;
    TDataSetFilterKeeper &operator=(const TDataSetFilterKeeper &) = delete;

private:
    TMemTable &m_dataSet;
    QString m_filter;
    bool m_filtered;
};

// Keeps a table's current record and makes it current again when it goes (when it is still in
// the view), so a walk over the rows leaves the cursor the window's rows are built from where it
// stood.
class TDataSetRecNoKeeper
{
public:
    explicit TDataSetRecNoKeeper(TMemTable &ADataSet);
    ~TDataSetRecNoKeeper();
    TDataSetRecNoKeeper(const TDataSetRecNoKeeper &) = delete;
    TDataSetRecNoKeeper &operator=(const TDataSetRecNoKeeper &) = delete;

private:
    TMemTable &m_dataSet;
    int m_recNo;
};

// While it lives the table shows every row, its filter switched off; when it goes the filter is
// back and the row that was current is current again (by its place among the rows shown, which a
// walk that reads or edits rows leaves as it was).
class TWholeTable final
{
public:
    explicit TWholeTable(TMemTable &ADataSet);
    TWholeTable(const TWholeTable &) = delete;
    TWholeTable &operator=(const TWholeTable &) = delete;

private:
    // Declared first, so it goes last: the row is found again among the rows the filter shows.
    TDataSetRecNoKeeper m_recNo;
    TDataSetFilterKeeper m_filter;
};

// Every row of the table, whatever the list shows; 0 when the table is not open.
int WholeRecordCount(TMemTable &ADataSet);
// The rows the list shows; 0 when the table is not open.
int ViewRecordCount(const TMemTable &ADataSet);

namespace TableWalkDetail {

// Runs AEach on the current row: false from a predicate stops the walk.
template<class TEach>
bool tableWalkStep(TEach &AEach)
{
    if constexpr (std::is_same_v<std::invoke_result_t<TEach &>, bool>) {
        return AEach();
    } else {
        AEach();
        return true;
    }
}

} // namespace TableWalkDetail

// AEach with each row of the whole table current in turn, in the table's order; an AEach that
// answers bool stops the walk with false. AEach reads or edits the current row; it neither adds
// nor removes rows. Nothing for a table that is not open. The list's filter and current row are
// put back, also when AEach raises.
template<class TEach>
void ForEachWholeRow(TMemTable &ADataSet, TEach &&AEach)
{
    if (!ADataSet.Active())
        return;
    const TWholeTable whole(ADataSet);
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if (!TableWalkDetail::tableWalkStep(AEach))
            break;
}

// AEach with each row the list shows current in turn; as ForEachWholeRow otherwise (the current
// row is put back).
template<class TEach>
void ForEachViewRow(TMemTable &ADataSet, TEach &&AEach)
{
    if (!ADataSet.Active())
        return;
    const TDataSetRecNoKeeper cursor(ADataSet);
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if (!TableWalkDetail::tableWalkStep(AEach))
            break;
}
