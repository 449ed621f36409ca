/*
 * Keeps a table of typed columns in memory, with fields that read and write the current row
 * through their table. The table owns its records in m_records in rising Sequence order, and
 * m_view holds pointers to those that pass the filter, sorted by the index keys, with m_current
 * pointing into m_view. Append and Edit fill m_buffer, which fields write through editValue after
 * VarAsType turns each value into the column's type; Post stores the buffer and places the record
 * in the view. MarkUnchanged only arms a mark: the first change of records afterwards takes the
 * snapshot that the change checks compare with.
 */
#include "MemTable.h"

#include "FormatSettings.h"
#include "MemTableFilter.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

// Sequence counts records in the order they enter the table. m_records stays sorted by it, Delete
// and the mark search on it, and it breaks ties of the sort keys.
struct TMemTable::TRecord
{
    std::uint64_t Sequence;
    std::vector<TFieldValue> Values;
};

namespace {

std::int64_t roundToInt64(double value)
{
    // Half to even, as the original rounds a floating value into an integer column.
    const double rounded = std::nearbyint(value);
    // The bounds are -2^63, which is kept, and 2^63, which an int64 cannot hold; NaN fails both
    // tests and raises as well. So 2.5 gives 2 and 3.5 gives 4.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        throw EConvertError(QStringLiteral("%1 is not a valid integer value").arg(value));
    return std::int64_t(rounded);
}

// Only the two words are read: unlike TryStrToBool, a number such as "-1" raises here.
bool textToBool(const QString &text)
{
    if (text.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

EInvalidCast notADate()
{
    return EInvalidCast(QStringLiteral("Could not convert a Boolean value into a date"));
}

// True is -1 and false 0; a date gives its serial value rounded, and null gives 0. Empty text is
// 0, and other text goes through StrToInt64, which raises on text it cannot read.
std::int64_t toInt64(const TFieldValue &value)
{
    switch (value.index()) {
    case IntKind:
        return std::get<std::int64_t>(value);
    case FloatKind:
        return roundToInt64(std::get<double>(value));
    case BoolKind:
        return std::get<bool>(value) ? -1 : 0;
    case DateKind:
        return roundToInt64(std::get<TDateTime>(value).Value());
    case TextKind: {
        const QString &text = std::get<QString>(value);
        return text.isEmpty() ? 0 : StrToInt64(text);
    }
    default:
        return 0;
    }
}

// Non-text kinds go through FieldValueNumber, so null gives 0 and true gives -1.
double toDouble(const TFieldValue &value)
{
    if (value.index() != TextKind)
        return FieldValueNumber(value);
    const QString &text = std::get<QString>(value);
    return text.isEmpty() ? 0.0 : StrToFloat(text);
}

// Empty text gives TDateTime(); null and numbers become the date of their value, so null gives the
// date of value 0.
TDateTime toDate(const TFieldValue &value)
{
    switch (value.index()) {
    case BoolKind:
        throw notADate();
    case TextKind: {
        const QString &text = std::get<QString>(value);
        return text.isEmpty() ? TDateTime() : StrToDateTime(text);
    }
    default:
        return FieldValueNumber(value);
    }
}

// Any non-zero number is true and empty text is false; other text must be one of the words
// textToBool reads.
bool toBool(const TFieldValue &value)
{
    switch (value.index()) {
    case IntKind:
        return std::get<std::int64_t>(value) != 0;
    case FloatKind:
        return std::get<double>(value) != 0.0;
    case BoolKind:
        return std::get<bool>(value);
    case DateKind:
        throw notADate();
    case TextKind: {
        const QString &text = std::get<QString>(value);
        return !text.isEmpty() && textToBool(text);
    }
    default:
        return false;
    }
}

// Integer columns keep their value as int64 but within 32 bits, so 3000000000 raises here.
int checkedInt(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("%1 is not a valid 32-bit integer value").arg(value));
    return int(value);
}

// The collator is built once per thread and kept, since compareForOrder calls it for every pair
// the sort compares.
const QCollator &textCollator()
{
    thread_local const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return collator;
}

// The order of two values of one column: null first.
int compareForOrder(const TFieldValue &left, const TFieldValue &right)
{
    if (left.index() != right.index())
        return left.index() < right.index() ? -1 : 1; // only null differs from its column's kind
    return CompareValuesOfKind(left, right, [](const QString &a, const QString &b) {
        return textCollator().compare(a, b);
    });
}

// Kinds must match, so null equals only null. Dates are compared through FieldDateMilliseconds, so
// two dates that give the same milliseconds count as equal even if their doubles differ.
bool sameValue(const TFieldValue &left, const TFieldValue &right)
{
    if (left.index() != right.index())
        return false;
    if (left.index() == DateKind)
        return FieldDateMilliseconds(std::get<TDateTime>(left))
            == FieldDateMilliseconds(std::get<TDateTime>(right));
    return left == right;
}

} // namespace

// Both values must be of left's kind: right is read with std::get of that kind, which throws
// std::bad_variant_access otherwise. Booleans order false before true; null and unknown kinds
// compare equal.
int CompareValuesOfKind(const TFieldValue &left,
                        const TFieldValue &right,
                        int (*compareText)(const QString &, const QString &))
{
    auto threeWay = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    switch (left.index()) {
    case IntKind:
        return threeWay(std::get<std::int64_t>(left), std::get<std::int64_t>(right));
    case FloatKind:
        return threeWay(std::get<double>(left), std::get<double>(right));
    case BoolKind:
        return threeWay(std::get<bool>(left), std::get<bool>(right));
    case DateKind:
        return threeWay(FieldDateMilliseconds(std::get<TDateTime>(left)),
                        FieldDateMilliseconds(std::get<TDateTime>(right)));
    case TextKind:
        return compareText(std::get<QString>(left), std::get<QString>(right));
    default:
        return 0;
    }
}

// Text and null give 0, and true gives -1.
double FieldValueNumber(const TFieldValue &value)
{
    switch (value.index()) {
    case IntKind:
        return double(std::get<std::int64_t>(value));
    case FloatKind:
        return std::get<double>(value);
    case BoolKind:
        return std::get<bool>(value) ? -1.0 : 0.0;
    case DateKind:
        return std::get<TDateTime>(value).Value();
    default:
        return 0.0;
    }
}

bool VarIsNull(const TFieldValue &value)
{
    return value.index() == NullKind;
}

// Floats and dates follow the pt-BR defaults, so 1.5 becomes "1,5"; null becomes empty text.
QString VarToStr(const TFieldValue &value)
{
    switch (value.index()) {
    case IntKind:
        return QString::number(std::get<std::int64_t>(value));
    case FloatKind:
        return FloatToStr(std::get<double>(value));
    case BoolKind:
        return std::get<bool>(value) ? QStringLiteral("True") : QStringLiteral("False");
    case DateKind:
        return DateTimeToStr(std::get<TDateTime>(value));
    case TextKind:
        return std::get<QString>(value);
    default:
        return QString();
    }
}

// Null stays null for every type, and empty text written to a non-text column becomes null. So ""
// into an Integer column clears it, while "12" gives 12. Integer values must fit 32 bits but are
// stored as int64.
TFieldValue VarAsType(const TFieldValue &value, TFieldType type)
{
    if (VarIsNull(value))
        return value;
    const bool text = type == TFieldType::String || type == TFieldType::Memo;
    if (!text && value.index() == TextKind && std::get<QString>(value).isEmpty())
        return TFieldValue();
    switch (type) {
    case TFieldType::String:
    case TFieldType::Memo:
        return VarToStr(value);
    case TFieldType::Integer:
        return std::int64_t(checkedInt(toInt64(value)));
    case TFieldType::LargeInt:
    case TFieldType::AutoInc:
        return toInt64(value);
    case TFieldType::Boolean:
        return toBool(value);
    case TFieldType::Float:
        return toDouble(value);
    case TFieldType::DateTime:
        return toDate(value);
    }
    return TFieldValue();
}

// Wraps text as a filter literal and doubles inner quotes, so it's becomes 'it''s'.
QString QuotedFilterText(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

// TField

TField::TField(TMemTable &table, int index, const QString &name, TFieldType type, int size)
    : m_table(table)
    , m_index(index)
    , m_name(name)
    , m_type(type)
    , m_size(size)
{ }

// With no current row (a closed table or an empty view), the shared static null is returned.
const TFieldValue &TField::Value() const
{
    static const TFieldValue null;
    const TFieldValue *values = m_table.currentValues();
    return values ? values[m_index] : null;
}

bool TField::IsNull() const
{
    return VarIsNull(Value());
}

// Every written value passes through the column's type, so the buffer holds only that type or
// null.
void TField::store(const TFieldValue &value)
{
    m_table.editValue(m_index); // refuses before converting when the table is not editing
    TFieldValue converted = VarAsType(value, m_type);
    m_table.editValue(m_index) = std::move(converted);
}

// Writes null directly, with no conversion.
void TField::Clear()
{
    m_table.editValue(m_index) = TFieldValue();
}

void TField::SetValue(const TFieldValue &value)
{
    store(value);
}

QString TField::AsString() const
{
    return VarToStr(Value());
}

void TField::SetAsString(const QString &value)
{
    store(value);
}

// Raises EConvertError when the stored value lies beyond 32 bits.
int TField::AsInteger() const
{
    return checkedInt(toInt64(Value()));
}

void TField::SetAsInteger(int value)
{
    store(std::int64_t(value));
}

std::int64_t TField::AsLargeInt() const
{
    return toInt64(Value());
}

void TField::SetAsLargeInt(std::int64_t value)
{
    store(value);
}

double TField::AsFloat() const
{
    return toDouble(Value());
}

void TField::SetAsFloat(double value)
{
    store(value);
}

TDateTime TField::AsDateTime() const
{
    return toDate(Value());
}

void TField::SetAsDateTime(TDateTime value)
{
    store(value);
}

bool TField::AsBoolean() const
{
    return toBool(Value());
}

void TField::SetAsBoolean(bool value)
{
    store(value);
}

// Numeric columns with a display format go through FormatFloat as a double. With ZeroDateAsEmpty,
// a date whose value is 0 shows as empty text.
QString TField::DisplayText() const
{
    const TFieldValue &value = Value();
    if (VarIsNull(value))
        return QString();
    switch (m_type) {
    case TFieldType::Integer:
    case TFieldType::LargeInt:
    case TFieldType::AutoInc:
    case TFieldType::Float:
        return m_displayFormat.isEmpty() ? VarToStr(value)
                                         : FormatFloat(m_displayFormat, toDouble(value));
    case TFieldType::DateTime: {
        const TDateTime date = toDate(value);
        if (m_zeroDateAsEmpty && date.Value() == 0.0)
            return QString();
        return m_displayFormat.isEmpty() ? DateTimeToStr(date)
                                         : FormatDateTime(m_displayFormat, date);
    }
    default:
        return VarToStr(value);
    }
}

// TMemTable

namespace {

// A table named Orders turns "Record 3 not found" into "Orders: Record 3 not found".
EDatabaseError tableError(const QString &tableName, const QString &message)
{
    return EDatabaseError(tableName.isEmpty() ? message
                                              : tableName + QStringLiteral(": ") + message);
}

} // namespace

TMemTable::TMemTable() = default;

TMemTable::TMemTable(const QString &name)
    : m_name(name)
{ }

TMemTable::~TMemTable() = default;

// Works only while the table is closed. Names clash case-insensitively through toUpper, so "Code"
// and "CODE" cannot both exist. The index is the column's position in m_fields and in every row.
TField *TMemTable::AddField(const QString &name, TFieldType type, int size)
{
    if (Active())
        throw tableError(m_name,
                         QStringLiteral("Cannot perform this operation on an open dataset"));
    const QString key = name.toUpper();
    if (m_fieldByName.contains(key))
        throw tableError(m_name, QStringLiteral("Duplicate field name '%1'").arg(name));
    const int index = int(m_fields.size());
    m_fields.push_back(std::unique_ptr<TField>(new TField(*this, index, name, type, size)));
    m_fieldByName.insert(key, index);
    return m_fields.back().get();
}

// The sort keys hold field indexes that go with the fields, and the compiled filter is dropped
// with them.
void TMemTable::ClearFields()
{
    Close();
    m_filter.reset();
    m_sortKeys.clear();
    m_fieldByName.clear();
    m_fields.clear();
}

TField *TMemTable::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_fields[std::size_t(index)].get();
}

TField *TMemTable::FindField(const QString &name) const
{
    const auto found = m_fieldByName.constFind(name.toUpper());
    return found == m_fieldByName.cend() ? nullptr : m_fields[std::size_t(*found)].get();
}

TField *TMemTable::FieldByName(const QString &name) const
{
    TField *field = FindField(name);
    if (!field)
        throw tableError(m_name, QStringLiteral("Field '%1' not found").arg(name));
    return field;
}

// The filter and index are compiled anew here, since the columns may have changed while the table
// was closed; an unknown name raises before any state changes. A pending mark is taken of the
// still empty table, so every row added afterwards counts as a change.
void TMemTable::Open()
{
    if (Active())
        return;
    compileFilter(m_filterText);
    m_sortKeys = parseIndex(m_indexFieldNames);
    beforeRecordsChange();
    m_records.clear();
    m_view.clear();
    m_current = -1;
    m_eof = true;
    // m_nextSequence goes on counting: a record of the table opened again is never taken for
    // one the change mark holds.
    m_nextAutoInc = -1;
    m_state = TDataSetState::Browse;
}

void TMemTable::CreateDataSet()
{
    Close();
    Open();
}

// beforeRecordsChange runs first, so a pending mark keeps the rows as they were before they are
// dropped.
void TMemTable::Close()
{
    beforeRecordsChange();
    m_state = TDataSetState::Inactive;
    m_buffer.clear();
    m_modified = false;
    m_view.clear();
    m_records.clear();
    m_spareRecords.clear();
    m_current = -1;
    m_eof = true;
}

void TMemTable::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

// Records move to m_spareRecords so that Post and AppendRows can reuse them. The Sequence and
// AutoInc counters go on, so new rows never take old numbers. An unposted edit is cancelled, not
// posted.
void TMemTable::EmptyDataSet()
{
    checkActive();
    Cancel();
    beforeRecordsChange();
    m_view.clear();
    for (auto &record : m_records)
        m_spareRecords.push_back(std::move(record));
    m_records.clear();
    m_current = -1;
    m_eof = true;
}

void TMemTable::First()
{
    checkActive();
    checkBrowseMode();
    m_current = m_view.empty() ? -1 : 0;
    m_eof = m_view.empty();
}

// At the last row the current record stays and only Eof turns true.
void TMemTable::Next()
{
    checkActive();
    checkBrowseMode();
    if (m_current + 1 < qsizetype(m_view.size())) {
        ++m_current;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

// Eof is true at once, even on the last row; an empty view leaves m_current at -1.
void TMemTable::Last()
{
    checkActive();
    checkBrowseMode();
    m_current = qsizetype(m_view.size()) - 1;
    m_eof = true;
}

// RecNo is 1-based within the filtered, sorted view, so RecNo 1 is m_view[0].
void TMemTable::SetRecNo(int recNo)
{
    checkActive();
    checkBrowseMode();
    if (recNo < 1 || recNo > qsizetype(m_view.size()))
        throw tableError(m_name, QStringLiteral("Record %1 not found").arg(recNo));
    m_current = recNo - 1;
    m_eof = false;
}

// Counts only the rows that pass the filter.
int TMemTable::RecordCount() const
{
    return Active() ? int(m_view.size()) : 0;
}

bool TMemTable::Locate(const QString &keyFields, const TFieldValue &keyValue)
{
    return Locate(keyFields, std::vector<TFieldValue> { keyValue });
}

// Keys are first converted to their columns' types, so "5" finds integer 5, and are then compared
// with sameValue. Rows are searched in view order and the first match becomes current; without a
// match the current row stays.
bool TMemTable::Locate(const QString &keyFields, const std::vector<TFieldValue> &keyValues)
{
    checkActive();
    checkBrowseMode();
    const std::vector<TField *> fields = this->keyFields(keyFields);
    if (fields.size() != keyValues.size())
        throw tableError(m_name,
                         QStringLiteral("Locate with %1 columns and %2 values")
                             .arg(fields.size())
                             .arg(keyValues.size()));
    std::vector<TFieldValue> keys;
    keys.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        keys.push_back(VarAsType(keyValues[i], fields[i]->DataType()));
    for (std::size_t row = 0; row < m_view.size(); ++row) {
        const std::vector<TFieldValue> &values = m_view[row]->Values;
        bool match = true;
        for (std::size_t i = 0; match && i < fields.size(); ++i)
            match = sameValue(values[std::size_t(fields[i]->Index())], keys[i]);
        if (match) {
            m_current = qsizetype(row);
            m_eof = false;
            return true;
        }
    }
    return false;
}

// Every AutoInc column takes the next key at once, so a cancelled append still uses it up.
// m_modified starts false, so moving away from an untouched new row drops it.
void TMemTable::Append()
{
    checkActive();
    checkBrowseMode();
    m_buffer.assign(m_fields.size(), TFieldValue());
    for (const auto &field : m_fields) {
        if (field->DataType() == TFieldType::AutoInc)
            m_buffer[std::size_t(field->Index())] = m_nextAutoInc--;
    }
    m_modified = false;
    m_state = TDataSetState::Insert;
}

// Indexes outside the columns are ignored, and the flags grow to the column count on first use.
void TMemTableRows::SetFilled(int index, bool filled)
{
    if (index < 0 || index >= m_fieldCount)
        return;
    if (m_filled.size() < std::size_t(m_fieldCount))
        m_filled.resize(std::size_t(m_fieldCount));
    m_filled[std::size_t(index)] = filled;
}

std::size_t TMemTable::AppendRows(TMemTableRows &rows, std::size_t from, std::size_t count)
{
    checkActive();
    checkBrowseMode();
    // end is clamped to the rows there are: from 5 and count 10 over 8 rows give end 8, which is
    // three rows; a from at or past Count gives none.
    const std::size_t end
        = from >= rows.Count() ? from : from + std::min(count, rows.Count() - from);
    bool fits = rows.FieldCount() == FieldCount();
    // Every row is checked before any is taken, so rows of the wrong width add nothing.
    for (std::size_t i = from; fits && i < end; ++i)
        fits = rows.Row(i).size() == m_fields.size();
    if (!fits)
        throw tableError(
            m_name,
            QStringLiteral("Rows made for other columns than the table's %1").arg(FieldCount()));
    // -1 marks an AutoInc column that the rows fill themselves: it still uses up a key but keeps
    // the row's value.
    std::vector<int> autoIncs;
    for (const auto &field : m_fields) {
        if (field->DataType() == TFieldType::AutoInc)
            autoIncs.push_back(rows.Filled(field->Index()) ? -1 : field->Index());
    }
    if (end > from)
        beforeRecordsChange();
    for (std::size_t i = from; i < end; ++i) {
        std::vector<TFieldValue> &values = rows.Row(i);
        // Every AutoInc column takes a key, also one the row fills itself, as Append gives them.
        for (const int index : autoIncs) {
            const std::int64_t key = m_nextAutoInc--;
            if (index >= 0)
                values[std::size_t(index)] = key;
        }
        std::unique_ptr<TRecord> record;
        if (m_spareRecords.empty()) {
            record = std::make_unique<TRecord>(TRecord { m_nextSequence++, std::move(values) });
        } else {
            record = std::move(m_spareRecords.back());
            m_spareRecords.pop_back();
            record->Sequence = m_nextSequence++;
            record->Values.swap(values);
        }
        // The row keeps nothing: the values a spare record held go now.
        std::vector<TFieldValue>().swap(values);
        TRecord *posted = record.get();
        m_records.push_back(std::move(record));
        // Each placed row becomes current, so afterwards the last added row that passes the filter
        // is current.
        placeInView(posted);
    }
    return end - from;
}

// If the table is already editing or inserting, nothing changes. The row is copied into the
// buffer, so Cancel leaves the record as it was.
void TMemTable::Edit()
{
    checkActive();
    if (m_state == TDataSetState::Edit || m_state == TDataSetState::Insert)
        return;
    if (m_current < 0)
        throw tableError(m_name,
                         QStringLiteral("Cannot perform this operation on an empty dataset"));
    m_buffer = m_view[std::size_t(m_current)]->Values;
    m_modified = false;
    m_state = TDataSetState::Edit;
}

void TMemTable::Post()
{
    checkActive();
    // The mark is taken before the record changes; Post outside Edit and Insert does nothing.
    if (m_state == TDataSetState::Insert || m_state == TDataSetState::Edit)
        beforeRecordsChange();
    if (m_state == TDataSetState::Insert) {
        std::unique_ptr<TRecord> record;
        if (m_spareRecords.empty()) {
            record = std::make_unique<TRecord>(TRecord { m_nextSequence++, std::move(m_buffer) });
        } else {
            record = std::move(m_spareRecords.back());
            m_spareRecords.pop_back();
            record->Sequence = m_nextSequence++;
            record->Values.swap(m_buffer); // the buffer takes the old storage for the next row
        }
        TRecord *posted = record.get();
        m_records.push_back(std::move(record));
        m_buffer.clear();
        m_modified = false;
        m_state = TDataSetState::Browse;
        placeInView(posted);
    } else if (m_state == TDataSetState::Edit) {
        TRecord *posted = m_view[std::size_t(m_current)];
        posted->Values = std::move(m_buffer);
        m_buffer.clear();
        m_modified = false;
        m_state = TDataSetState::Browse;
        // A record still in order between its neighbours stays put: a walk that edits every
        // row then costs no shifting of the view.
        const std::size_t at = std::size_t(m_current);
        if (passesFilter(*posted) && (at == 0 || before(m_view[at - 1], posted))
            && (at + 1 == m_view.size() || before(posted, m_view[at + 1])))
            return;
        m_view.erase(m_view.begin() + m_current);
        if (!placeInView(posted)) {
            // Edited out of the filter: the record that followed it takes its place.
            m_current = std::min(m_current, qsizetype(m_view.size()) - 1);
            m_eof = m_view.empty();
        }
    }
}

void TMemTable::Cancel()
{
    if (m_state != TDataSetState::Edit && m_state != TDataSetState::Insert)
        return;
    m_buffer.clear();
    m_modified = false;
    m_state = TDataSetState::Browse;
}

// During an insert only the new row is dropped. An edit in progress is discarded, and then the row
// leaves both the view and the records. The row after it becomes current, or the one before it
// when it was last.
void TMemTable::Delete()
{
    checkActive();
    if (m_state == TDataSetState::Insert) {
        Cancel();
        return;
    }
    Cancel();
    if (m_current < 0)
        throw tableError(m_name,
                         QStringLiteral("Cannot perform this operation on an empty dataset"));
    beforeRecordsChange();
    TRecord *deleted = m_view[std::size_t(m_current)];
    m_view.erase(m_view.begin() + m_current);
    // m_records is sorted by Sequence, so the binary search finds the record.
    const auto stored
        = std::lower_bound(m_records.begin(),
                           m_records.end(),
                           deleted->Sequence,
                           [](const std::unique_ptr<TRecord> &record, std::uint64_t sequence) {
                               return record->Sequence < sequence;
                           });
    m_records.erase(stored);
    m_current = std::min(m_current, qsizetype(m_view.size()) - 1);
    m_eof = m_view.empty();
}

// The filter is compiled before anything changes, so if compiling raises, the old filter stays.
// When Filtered is off, the text is only kept.
void TMemTable::SetFilter(const QString &filter)
{
    if (filter == m_filterText)
        return;
    std::unique_ptr<TFilterExpression> compiled;
    if (!filter.trimmed().isEmpty())
        compiled = std::make_unique<TFilterExpression>(filter, *this);
    if (Active())
        checkBrowseMode();
    m_filter = std::move(compiled);
    m_filterText = filter;
    if (Active() && m_filtered) {
        rebuildView();
        First();
    }
}

void TMemTable::SetFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    if (Active())
        checkBrowseMode();
    m_filtered = filtered;
    if (Active()) {
        rebuildView();
        First();
    }
}

// Names are parsed first, so an unknown one raises before anything changes. The current record
// stays current when it is still in view; otherwise the first row becomes current.
void TMemTable::SetIndexFieldNames(const QString &names)
{
    if (names == m_indexFieldNames)
        return;
    std::vector<TSortKey> keys = parseIndex(names);
    if (Active())
        checkBrowseMode();
    m_sortKeys = std::move(keys);
    m_indexFieldNames = names;
    if (!Active())
        return;
    TRecord *current = m_current >= 0 ? m_view[std::size_t(m_current)] : nullptr;
    rebuildView();
    const auto found = std::find(m_view.begin(), m_view.end(), current);
    if (current && found != m_view.end()) {
        m_current = found - m_view.begin();
    } else {
        m_current = m_view.empty() ? -1 : 0;
        m_eof = m_view.empty();
    }
}

// Copies the columns with their display settings, and only the rows the source shows, in its view
// order and under new Sequence numbers. The AutoInc counter goes on from the source's.
void TMemTable::CopyDataSet(const TMemTable &source)
{
    if (&source == this)
        return;
    ClearFields();
    for (const auto &from : source.m_fields) {
        TField *field = AddField(from->FieldName(), from->DataType(), from->Size());
        field->SetVisible(from->Visible());
        field->SetDisplayFormat(from->DisplayFormat());
        field->SetZeroDateAsEmpty(from->ZeroDateAsEmpty());
    }
    Open();
    m_records.reserve(source.m_view.size());
    for (const TRecord *record : source.m_view)
        m_records.push_back(
            std::make_unique<TRecord>(TRecord { m_nextSequence++, record->Values }));
    m_nextAutoInc = source.m_nextAutoInc;
    rebuildView();
    First();
}

// The snapshot waits for the first change (beforeRecordsChange), so marking costs nothing while
// the rows stay as they are.
void TMemTable::MarkUnchanged()
{
    m_marked = true;
    m_markPending = true;
    m_markRecords.clear();
}

namespace {

// Values told apart as their texts, and by kind: an empty text and a null differ.
bool sameValues(const std::vector<TFieldValue> &left, const std::vector<TFieldValue> &right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Floats match as their 15-digit texts: 0.1+0.2 and 0.3 both read "0,3" and so count as
        // equal.
        if (left[i].index() != right[i].index() || VarToStr(left[i]) != VarToStr(right[i]))
            return false;
    }
    return true;
}

} // namespace

bool TMemTable::ChangedSinceMark() const
{
    // Without a mark nothing counts as changed, and a pending mark means no change yet. Rows are
    // compared by position, since both lists are in Sequence order.
    if (!m_marked || m_markPending)
        return false;
    if (m_markColumns != m_fields.size() || m_markRecords.size() != m_records.size())
        return true;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (!sameValues(m_records[i]->Values, m_markRecords[i].Values))
            return true;
    }
    return false;
}

bool TMemTable::RecordChangedSinceMark() const
{
    // Without a mark, for a new row or when there is no row, the row counts as changed. A row
    // added after the mark has no marked values and also counts as changed.
    if (!m_marked || m_state == TDataSetState::Insert)
        return true;
    if (m_current < 0)
        return true;
    const TRecord *record = m_view[std::size_t(m_current)];
    // While the record is edited, the values as they now stand.
    const std::vector<TFieldValue> &values
        = m_state == TDataSetState::Edit ? m_buffer : record->Values;
    if (m_markPending)
        return !sameValues(record->Values, values);
    if (m_markColumns != m_fields.size())
        return true;
    const TMarkedRecord *marked = markedRecord(record->Sequence);
    return !marked || !sameValues(marked->Values, values);
}

void TMemTable::MarkRecordUnchanged()
{
    checkActive();
    if (m_state != TDataSetState::Browse || m_current < 0)
        throw tableError(m_name,
                         QStringLiteral("Cannot perform this operation on an empty dataset"));
    // While the mark is pending, the snapshot will take the row as it stands, so there is nothing
    // to record.
    if (!m_marked || m_markPending)
        return;
    const TRecord *record = m_view[std::size_t(m_current)];
    const auto at = std::lower_bound(m_markRecords.begin(),
                                     m_markRecords.end(),
                                     record->Sequence,
                                     [](const TMarkedRecord &marked, std::uint64_t sequence) {
                                         return marked.Sequence < sequence;
                                     });
    if (at != m_markRecords.end() && at->Sequence == record->Sequence)
        at->Values = record->Values;
    else
        m_markRecords.insert(at, TMarkedRecord { record->Sequence, record->Values });
}

void TMemTable::DeleteUnchanged()
{
    checkActive();
    // In browse mode the row's marked values go too, so deleting it does not count as a change.
    // The pending mark is taken first so that the row is in it to be removed.
    if (m_state == TDataSetState::Browse && m_current >= 0 && m_marked) {
        beforeRecordsChange();
        const std::uint64_t sequence = m_view[std::size_t(m_current)]->Sequence;
        if (const TMarkedRecord *marked = markedRecord(sequence))
            m_markRecords.erase(m_markRecords.begin() + (marked - m_markRecords.data()));
    }
    Delete();
}

// This is called before each change of the records; only the first call after MarkUnchanged copies
// them.
void TMemTable::beforeRecordsChange()
{
    if (!m_markPending)
        return;
    m_markColumns = m_fields.size();
    m_markRecords.clear();
    m_markRecords.reserve(m_records.size());
    for (const auto &record : m_records)
        m_markRecords.push_back(TMarkedRecord { record->Sequence, record->Values });
    m_markPending = false;
}

const TMemTable::TMarkedRecord *TMemTable::markedRecord(std::uint64_t sequence) const
{
    const auto at = std::lower_bound(
        m_markRecords.begin(),
        m_markRecords.end(),
        sequence,
        [](const TMarkedRecord &marked, std::uint64_t value) { return marked.Sequence < value; });
    return at != m_markRecords.end() && at->Sequence == sequence ? &*at : nullptr;
}

void TMemTable::checkActive() const
{
    if (!Active())
        throw tableError(m_name,
                         QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// Edit mode is left implicitly: a modified buffer is posted and an untouched one is dropped.
void TMemTable::checkBrowseMode()
{
    if (m_state != TDataSetState::Edit && m_state != TDataSetState::Insert)
        return;
    if (m_modified)
        Post();
    else
        Cancel();
}

// During an edit, fields read the buffer, so they see values not yet posted.
const TFieldValue *TMemTable::currentValues() const
{
    if (m_state == TDataSetState::Edit || m_state == TDataSetState::Insert)
        return m_buffer.data();
    if (m_state == TDataSetState::Browse && m_current >= 0)
        return m_view[std::size_t(m_current)]->Values.data();
    return nullptr;
}

// Any call sets m_modified, including the first one store makes before converting.
TFieldValue &TMemTable::editValue(int index)
{
    if (m_state != TDataSetState::Edit && m_state != TDataSetState::Insert)
        throw tableError(m_name, QStringLiteral("Dataset not in edit or insert mode"));
    m_modified = true;
    return m_buffer[std::size_t(index)];
}

bool TMemTable::passesFilter(const TRecord &record) const
{
    return !m_filtered || !m_filter || m_filter->Matches(record.Values.data());
}

// Ties on every key fall back to Sequence, so the order is strict and total. Equal keys keep the
// order of entry, and Descending does not reverse that tie.
bool TMemTable::before(const TRecord *left, const TRecord *right) const
{
    for (const TSortKey &key : m_sortKeys) {
        const int order = compareForOrder(left->Values[std::size_t(key.Field)],
                                          right->Values[std::size_t(key.Field)]);
        if (order != 0)
            return key.Descending ? order > 0 : order < 0;
    }
    return left->Sequence < right->Sequence;
}

// Sequence ties make std::sort's result fixed even though std::sort is not stable. m_current is
// left to the callers.
void TMemTable::rebuildView()
{
    m_view.clear();
    m_view.reserve(m_records.size());
    for (const auto &record : m_records) {
        if (passesFilter(*record))
            m_view.push_back(record.get());
    }
    if (!m_sortKeys.empty())
        std::sort(m_view.begin(), m_view.end(), [this](const TRecord *left, const TRecord *right) {
            return before(left, right);
        });
}

bool TMemTable::placeInView(TRecord *record)
{
    if (!passesFilter(*record))
        return false;
    if (m_sortKeys.empty() && (m_view.empty() || m_view.back()->Sequence < record->Sequence)) {
        // In the order of appending: a new record goes last.
        m_view.push_back(record);
        m_current = qsizetype(m_view.size()) - 1;
        m_eof = false;
        return true;
    }
    // Otherwise upper_bound finds the place. Without sort keys, before compares only Sequence, so
    // an edited record goes back where it was.
    const auto position = std::upper_bound(
        m_view.begin(), m_view.end(), record, [this](const TRecord *left, const TRecord *right) {
            return before(left, right);
        });
    const auto placed = m_view.insert(position, record);
    m_current = placed - m_view.begin();
    m_eof = false;
    return true;
}

void TMemTable::compileFilter(const QString &text)
{
    m_filter.reset();
    if (!text.trimmed().isEmpty())
        m_filter = std::make_unique<TFilterExpression>(text, *this);
}

// Parts split by ";" are each a field name with an optional ":A" or ":D", so "Name;Date:D" sorts
// by Name ascending and Date descending. Other options and unknown names raise.
std::vector<TMemTable::TSortKey> TMemTable::parseIndex(const QString &names) const
{
    std::vector<TSortKey> keys;
    for (const QString &part : names.split(u';', Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        bool descending = false;
        const qsizetype colon = name.indexOf(u':');
        if (colon >= 0) {
            const QString option = name.mid(colon + 1).trimmed();
            if (option.compare(u"D", Qt::CaseInsensitive) == 0)
                descending = true;
            else if (option.compare(u"A", Qt::CaseInsensitive) != 0)
                throw tableError(m_name, QStringLiteral("Invalid index option '%1'").arg(part));
            name = name.left(colon).trimmed();
        }
        if (!name.isEmpty())
            keys.push_back(TSortKey { FieldByName(name)->Index(), descending });
    }
    return keys;
}

// Names are split at ";" and trimmed, so "Code; Name" gives two fields; an unknown name raises.
std::vector<TField *> TMemTable::keyFields(const QString &names) const
{
    std::vector<TField *> fields;
    for (const QString &name : names.split(u';', Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty())
            fields.push_back(FieldByName(name.trimmed()));
    }
    return fields;
}
