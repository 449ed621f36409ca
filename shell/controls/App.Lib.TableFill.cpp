/*
 * Copies rows into a memory table in time-boxed slices, from either a list of objects or a JSON
 * page. The first slice starts the fill; each later slice resumes at m_next until Done.
 */
#include "App.Lib.TableFill.h"

#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

const std::vector<const TSerializeObject *> &noObjects()
{
    static const std::vector<const TSerializeObject *> none;
    return none;
}

} // namespace

TTableFill::TTableFill(TMemTable &ATable, const std::vector<const TSerializeObject *> &AObjects)
    : m_table(ATable)
    , m_objects(AObjects)
{ }

TTableFill::TTableFill(TMemTable &ATable, TJsonToRecordMap::TPage &APage)
    : m_table(ATable)
    , m_objects(noObjects())
    , m_page(&APage)
{ }

TTableFill::~TTableFill() = default;

void TTableFill::Slice(qint64 AMilliseconds)
{
    // BeginFill runs once, on the first slice only, so later slices add to the rows already
    // copied.
    if (!m_started) {
        m_started = true;
        TJsonToRecordMap::BeginFill(m_table);
    }
    QElapsedTimer slice;
    slice.start();
    if (m_page) {
        // Taking a record is quick: a few hundred at a time between looks at the clock.
        do
            TJsonToRecordMap::FillRows(*m_page, m_table, m_next, 256);
        while (!Done() && slice.elapsed() < AMilliseconds);
        return;
    }
    // The clock is read after each copy, so each slice copies at least one object when any remain.
    while (m_next < m_objects.size()) {
        // A null entry adds no row, but m_next still moves past it.
        copy(m_objects[m_next++]);
        if (slice.elapsed() >= AMilliseconds)
            break;
    }
}

void TTableFill::All()
{
    // The largest span means the loop ends only when every row is copied.
    Slice(std::numeric_limits<qint64>::max());
}

void TTableFill::copy(const TSerializeObject *AObject)
{
    if (!AObject)
        return;
    const TClassInfo *info = &AObject->ClassInfo();
    auto found = std::find_if(
        m_maps.begin(), m_maps.end(), [info](const auto &entry) { return entry.first == info; });
    if (found == m_maps.end())
        found = m_maps.emplace(
            m_maps.end(), info, std::make_unique<TObjectToRecordMap>(*info, m_table));
    m_table.Append();
    try {
        found->second->copyObject(*AObject);
    } catch (...) {
        // The half-filled row must not be posted by the table's next move.
        m_table.Cancel();
        throw;
    }
    m_table.Post();
}
