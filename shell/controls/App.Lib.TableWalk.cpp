/*
 * RAII keepers that save a memory table's filter and current record and restore them on
 * destruction; TWholeTable combines both.
 */
#include "App.Lib.TableWalk.h"

TDataSetFilterKeeper::TDataSetFilterKeeper(TMemTable &ADataSet)
    : m_dataSet(ADataSet)
    , m_filter(ADataSet.Filter())
    , m_filtered(ADataSet.Filtered())
{ }

TDataSetFilterKeeper::~TDataSetFilterKeeper()
{
    // The filter goes off before the saved text is set, and only then is the saved switch put
    // back.
    m_dataSet.SetFiltered(false);
    m_dataSet.SetFilter(m_filter);
    m_dataSet.SetFiltered(m_filtered);
}

TDataSetRecNoKeeper::TDataSetRecNoKeeper(TMemTable &ADataSet)
    : m_dataSet(ADataSet)
    , m_recNo(ADataSet.RecNo())
{ }

TDataSetRecNoKeeper::~TDataSetRecNoKeeper()
{
    // A saved record of 0, or one past the rows now shown, leaves the cursor where it is.
    if (m_recNo > 0 && m_recNo <= m_dataSet.RecordCount())
        m_dataSet.SetRecNo(m_recNo);
}

TWholeTable::TWholeTable(TMemTable &ADataSet)
    : m_recNo(ADataSet)
    , m_filter(ADataSet)
{
    ADataSet.SetFiltered(false);
}

int WholeRecordCount(TMemTable &ADataSet)
{
    if (!ADataSet.Active())
        return 0;
    if (!ADataSet.Filtered())
        return ADataSet.RecordCount();
    const TWholeTable whole(ADataSet);
    return ADataSet.RecordCount();
}

int ViewRecordCount(const TMemTable &ADataSet)
{
    return ADataSet.RecordCount();
}
