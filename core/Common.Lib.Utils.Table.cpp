// Copying between objects and table records.

#include "Common.Lib.Utils.h"
#include "Common.Lib.Utils.Internal.h"
#include "Common.Lib.Utils.TableValue.h"

#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"

#include "Base64.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <charconv>
#include <cmath>

using UtilsInternal::trimText;

// Object to column the value travels as its text form, which the column reads back with the
// same settings. Where the property and the column hold the same kind of value, the typed value
// goes in directly, cut to what the text would have kept (15 significant digits, whole seconds):
// the column ends with the same value, without formatting and parsing every row.

namespace {

using TRule = TRecordToObjectMap::TRule;
using TMode = TObjectToRecordMap::TMode;

// The first day past the year 9999 in the serial date form. Both date tests in throughText compare
// against it, once before the time is rounded and once after.
constexpr double FirstDayPastYear9999 = 2958466.0;

// The double a floating value becomes when written as its text and read back; false when the
// text would not read back (infinities, NaN, values that underflow).
bool throughText(double value, double &result)
{
    if (!std::isfinite(value))
        return false;
    // Negative zero also equals 0.0, so it comes out as positive zero, the same as reading "0"
    // back.
    if (value == 0.0) {
        result = 0.0; // the text is "0", whatever the sign
        return true;
    }
    // Amounts with up to two decimals, the usual case: such a value is already the double
    // nearest to a decimal of at most 15 digits, which is what the text keeps.
    const double cents = std::nearbyint(value * 100);
    // This is the quick path. For 12.34, cents is 1234.0 and 1234.0 / 100 equals 12.34, so the
    // value is kept as it is. For 1.0/3, cents is 33 and 0.33 differs, so the digit route follows.
    // The 1e15 limit keeps cents exact and within 15 digits.
    if (std::fabs(cents) < 1e15 && cents / 100 == value) {
        result = value;
        return true;
    }
    char buffer[40];
    // Scientific form with 14 fraction digits gives 15 significant digits. For example, 1.0/3
    // becomes "3.33333333333333e-01" and reads back as that shorter double.
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (written.ec != std::errc())
        return false;
    const auto read = std::from_chars(buffer, written.ptr, result);
    // Reading back must succeed and stay finite; otherwise the caller writes the text form.
    return read.ec == std::errc() && std::isfinite(result);
}

// The date-time a value becomes when written as its text (to the second) and read back: its
// calendar parts, the time rounded to the millisecond as the text takes it, encoded again
// without the milliseconds. False outside the years from 1899 to 9999, which take the text.
bool throughText(TDateTime value, TDateTime &result)
{
    // The negated test also sends NaN to the text form, since every comparison with NaN is false.
    // Negative serials and values at or past the bound go there too.
    if (!(value.Value() >= 0.0 && value.Value() < FirstDayPastYear9999))
        return false;
    double days = std::trunc(value.Value());
    // Rounding to the millisecond can reach a whole day. A time 0.4 ms short of midnight gives
    // 86399999.6, which rounds to MSecsPerDay. It then rolls over to 00:00:00 of the next day,
    // which the next test checks against the bound again.
    std::int64_t msecs = std::llround((value.Value() - days) * MSecsPerDay);
    if (msecs >= std::int64_t(MSecsPerDay)) {
        msecs -= std::int64_t(MSecsPerDay);
        days += 1;
    }
    if (days >= FirstDayPastYear9999)
        return false;
    // Drops the milliseconds kept by the rounding. For example, 43,200,750 ms becomes 43,200,000,
    // which is exactly noon.
    result = days + double(msecs - msecs % 1000) / MSecsPerDay;
    return true;
}

// "yyyy-mm-ddThh:nn:ss" read by position, the characters between the numbers not looked at.
bool readIsoByPosition(const QString &text, TDateTime &result)
{
    // Each of the six parts must read as an integer. The year is four characters from position 0;
    // month, day, hour, minute and second are two characters each from 5, 8, 11, 14 and 17.
    int parts[6];
    const qsizetype at[6] = { 0, 5, 8, 11, 14, 17 };
    for (int i = 0; i < 6; ++i) {
        if (!TryStrToInt(text.mid(at[i], i == 0 ? 4 : 2), parts[i]))
            return false;
    }
    try {
        // The catch turns an EConvertError from parts that make no date or time, such as month 13,
        // into false, so the caller can fall back.
        result = EncodeDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0);
    } catch (const EConvertError &) {
        return false;
    }
    return true;
}

TValue rawValue(const TFieldValue &value)
{
    // Alternatives 1 to 5 of the field value become the same typed TValue. Alternative 0 and any
    // other index become the empty TValue.
    switch (value.index()) {
    case 1:
        return std::get<std::int64_t>(value);
    case 2:
        return std::get<double>(value);
    case 3:
        return std::get<bool>(value);
    case 4:
        return std::get<TDateTime>(value);
    case 5:
        return std::get<QString>(value);
    default:
        return std::monostate();
    }
}

TRule readRule(const TMemberInfo &property)
{
    // Type names are compared without regard to case. Any type not listed, TSString included, gets
    // Text, which is why the record map sets Picture for TSSTRING itself.
    const QString type = property.TypeName().toUpper();
    if (type == u"TDATETIME" || type == u"TIMESTAMP" || type == u"TTIME" || type == u"TDATE")
        return TRule::Date;
    if (type == u"DOUBLE" || type == u"FLOAT" || type == u"EXTEND")
        return TRule::Float;
    if (type == u"INT64")
        return TRule::Int64;
    if (type == u"INTEGER")
        return TRule::Integer;
    if (type == u"BOOLEAN")
        return TRule::Boolean;
    return TRule::Text;
}

void storeValue(TRule rule,
                TSerializeObject &object,
                const TMemberInfo &property,
                const TFieldValue &value)
{
    // A null value gives each rule its empty value: a default TDateTime, 0, false, or a null
    // QString.
    const bool null = VarIsNull(value);
    switch (rule) {
    case TRule::Date: {
        TDateTime date;
        if (!null) {
            const auto *stored = std::get_if<TDateTime>(&value);
            // A stored date within range is cut to whole seconds by throughText. Anything else is
            // read as text, first with TryStrToDateTime and then by position as
            // "yyyy-mm-ddThh:nn:ss".
            if (!stored || !throughText(*stored, date)) {
                const QString text = VarToStr(value);
                if (!TryStrToDateTime(text, date) && !readIsoByPosition(text, date)) {
                    // Text that is no date under either reading goes to the property as it came,
                    // so SetValue decides what happens to it.
                    property.SetValue(object, rawValue(value));
                    return;
                }
            }
        }
        property.SetValue(object, date);
        return;
    }
    case TRule::Float: {
        double number = 0;
        // The int64 case is tested before null. A null holds no int64, so it reaches the last
        // branch and gives 0.0.
        if (const auto *whole = std::get_if<std::int64_t>(&value))
            number = double(*whole); // rounds as reading its decimal text would
        else if (const auto *floating = std::get_if<double>(&value);
                 !floating || !throughText(*floating, number))
            number = null ? 0.0 : StrToFloat(VarToStr(value));
        property.SetValue(object, number);
        return;
    }
    case TRule::Int64: {
        std::int64_t number = 0;
        if (const auto *whole = std::get_if<std::int64_t>(&value))
            number = *whole;
        else if (!null)
            number = StrToInt64(VarToStr(value));
        property.SetValue(object, number);
        return;
    }
    case TRule::Integer:
        // Integer and Boolean values go to SetValue as they came, so any conversion is the
        // property's own.
        property.SetValue(object, null ? TValue(std::int32_t(0)) : rawValue(value));
        return;
    case TRule::Boolean:
        property.SetValue(object, null ? TValue(false) : rawValue(value));
        return;
    case TRule::Text:
    case TRule::Picture:
        // Text and Picture values are trimmed. A Picture value arrives here already as Base64 text
        // from copyRecord.
        property.SetValue(object, null ? QString() : trimText(VarToStr(value)));
        return;
    }
}

QString textForm(const TValue &value)
{
    // Booleans read "True" and "False", capitalised. Floats and dates take the text forms of
    // FloatToStr and DateTimeToStr. An unlisted kind gives a null QString.
    if (const auto *v = std::get_if<bool>(&value))
        return *v ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto *v = std::get_if<std::int32_t>(&value))
        return QString::number(*v);
    if (const auto *v = std::get_if<std::int64_t>(&value))
        return QString::number(*v);
    if (const auto *v = std::get_if<double>(&value))
        return FloatToStr(*v);
    if (const auto *v = std::get_if<QString>(&value))
        return *v;
    if (const auto *v = std::get_if<TSString>(&value))
        return *v;
    if (const auto *v = std::get_if<TDateTime>(&value))
        return DateTimeToStr(*v);
    return QString();
}

void writeTableValue(TMode mode,
                     const TSerializeObject &object,
                     const TMemberInfo &property,
                     TField &field)
{
    field.SetValue(TableValue::Source(mode, object, property));
}

QString encodePicture(const TFieldValue &value)
{
    // The field's text is encoded as UTF-8 and then Base64. Base64 output is ASCII, so reading it
    // as Latin-1 keeps every character.
    return QString::fromLatin1(EncodeBase64(VarToStr(value).toUtf8()));
}

} // namespace

QString TUtils::getPropertyText(const TSerializeObject &AObject, const TMemberInfo &AProperty)
{
    return textForm(AProperty.GetValue(AObject));
}

TObjectToRecordMap::TObjectToRecordMap(const TClassInfo &AClass, const TMemTable &ATable)
    : m_class(&AClass)
{
    // Object-valued properties never get a column. Each other property looks up its column by the
    // underscore name, for example ValorTotal to valor_total. A property without a column is
    // dropped, and the write mode is fixed once here rather than on every row.
    for (const TMemberInfo *property : AClass.Properties()) {
        if (property->IsObject())
            continue;
        if (TField *field
            = ATable.FindField(TUtils::convertClassPropToTableField(property->Name())))
            m_pairs.push_back(TPair { property, field, TableValue::WriteMode(*property, *field) });
    }
}

void TObjectToRecordMap::copyObject(const TSerializeObject &AObject) const
{
    // The object may be of a derived class, since the member infos in m_pairs belong to the map's
    // class.
    Q_ASSERT(AObject.ClassInfo().InheritsFrom(*m_class));
    for (const TPair &pair : m_pairs)
        writeTableValue(pair.Mode, AObject, *pair.Property, *pair.Field);
}

TRecordToObjectMap::TRecordToObjectMap(const TMemTable &ATable, const TClassInfo &AClass)
    : m_class(&AClass)
{
    // This direction starts from the columns. For example, VALOR_TOTAL, trimmed and with quotes
    // removed, becomes ValorTotal for FindProperty. Columns without a property are skipped.
    for (int i = 0; i < ATable.FieldCount(); ++i) {
        const TField *field = ATable.Fields(i);
        const TMemberInfo *property = AClass.FindProperty(
            TUtils::convertTableFieldToClassProp(field->FieldName().trimmed()));
        if (!property || property->IsObject())
            continue;
        const TRule rule
            = property->TypeName().toUpper() == u"TSSTRING" ? TRule::Picture : readRule(*property);
        m_pairs.push_back(TPair { field, property, rule });
    }
}

void TRecordToObjectMap::copyRecord(TSerializeObject &AObject) const
{
    Q_ASSERT(AObject.ClassInfo().InheritsFrom(*m_class));
    for (const TPair &pair : m_pairs) {
        if (pair.Rule == TRule::Picture)
            storeValue(pair.Rule, AObject, *pair.Property, encodePicture(pair.Field->Value()));
        else
            storeValue(pair.Rule, AObject, *pair.Property, pair.Field->Value());
    }
}

void TUtils::fillDataSetToObject(const TMemTable &ADataSet, TSerializeObject &AObject)
{
    // A new map is built on each call from the object's own class. For many rows, reusing one
    // TRecordToObjectMap with copyRecord avoids matching the names again.
    TRecordToObjectMap(ADataSet, AObject.ClassInfo()).copyRecord(AObject);
}

void TUtils::setValueToPropertyObject(TSerializeObject &AObject,
                                      const TMemberInfo &AProperty,
                                      const TFieldValue &Value)
{
    storeValue(readRule(AProperty), AObject, AProperty, Value);
}

void TUtils::setValuePropertyToDataSet(const TSerializeObject &AObject,
                                       const TMemberInfo &AProperty,
                                       TField &AField)
{
    if (AProperty.IsObject())
        return;
    // The write mode is worked out on every call here, unlike the mode TObjectToRecordMap keeps
    // for each pair.
    writeTableValue(TableValue::WriteMode(AProperty, AField), AObject, AProperty, AField);
}

void TUtils::setValuePropertyToDataSet(const TSerializeObject &AObject, TField &AField)
{
    // The column name is turned into a property name. A column with no matching property leaves
    // the field unchanged.
    const TMemberInfo *property = AObject.ClassInfo().FindProperty(
        convertTableFieldToClassProp(AField.FieldName().trimmed()));
    if (property)
        setValuePropertyToDataSet(AObject, *property, AField);
}

void TUtils::CopyInfoObject(const TSerializeObject *ASource, TSerializeObject *ADest)
{
    if (!ASource || !ADest)
        return;
    const TClassInfo &source = ASource->ClassInfo();
    // In the destination's property order, which ends with AsJson and then NameClass: the
    // whole JSON comes last but one, and NameClass puts the destination's class name back.
    for (const TMemberInfo *property : ADest->ClassInfo().Properties()) {
        if (property->IsObject())
            continue;
        // Properties are matched by exact Name across the two classes. Values pass through
        // GetValue and SetValue, so properties with accessors take part. Destination properties
        // missing from the source keep their values.
        const TMemberInfo *from = source.FindProperty(property->Name());
        if (from && !from->IsObject())
            property->SetValue(*ADest, from->GetValue(*ASource));
    }
}

void TUtils::CopyInfoItemDataSet(const TMemTable &ASource, TMemTable &ADest)
{
    // Append opens a new record in insert mode and Post commits it. ID_REGISTRO is skipped, so the
    // new record does not take the source's value for it.
    ADest.Append();
    try {
        for (int i = 0; i < ASource.FieldCount(); ++i) {
            const TField *from = ASource.Fields(i);
            if (from->FieldName() == u"ID_REGISTRO")
                continue;
            ADest.FieldByName(from->FieldName())->SetValue(from->Value());
        }
        ADest.Post();
    } catch (...) {
        // A half-copied record left in insert mode would be posted by the next move.
        ADest.Cancel();
        throw;
    }
}

void TUtils::CloneDataSet(TMemTable &ASource, TMemTable &ADest, bool ACopyInfo)
{
    // The destination's fields are rebuilt with the source's name, type, size and visibility, and
    // Open follows before any data goes in.
    ADest.ClearFields();
    for (int i = 0; i < ASource.FieldCount(); ++i) {
        const TField *from = ASource.Fields(i);
        ADest.AddField(from->FieldName(), from->DataType(), from->Size())
            ->SetVisible(from->Visible());
    }
    ADest.Open();
    if (!ACopyInfo)
        return;
    // Copies every source record, starting from the first. ASource is left at Eof, which is why it
    // is not const.
    ADest.EmptyDataSet();
    ASource.First();
    while (!ASource.Eof()) {
        CopyInfoItemDataSet(ASource, ADest);
        ASource.Next();
    }
}

TObjectToRecordMap::TMode TableValue::WriteMode(const TMemberInfo &property, const TField &field)
{
    // A property without an address can only be reached through its accessors, so it always takes
    // the text route.
    if (!property.Access().Address)
        return TMode::Text; // a property with accessors
    const TFieldType type = field.DataType();
    // A typed mode is used only when the property kind matches the column type. For example, a
    // Double property writing to a String column gets Text and goes in as FloatToStr text.
    switch (property.Kind()) {
    case TMemberKind::Int32:
    case TMemberKind::Int64:
        return type == TFieldType::Integer || type == TFieldType::LargeInt
                || type == TFieldType::AutoInc
            ? TMode::Integer
            : TMode::Text;
    case TMemberKind::Double:
        return type == TFieldType::Float ? TMode::Float : TMode::Text;
    case TMemberKind::Boolean:
        return type == TFieldType::Boolean ? TMode::Boolean : TMode::Text;
    case TMemberKind::DateTime:
        return type == TFieldType::DateTime ? TMode::Date : TMode::Text;
    case TMemberKind::String:
    case TMemberKind::SString:
        return type == TFieldType::String || type == TFieldType::Memo ? TMode::String : TMode::Text;
    default:
        return TMode::Text;
    }
}

TFieldValue TableValue::Source(TMode mode, double value)
{
    double number;
    // Even in Float mode, a value that throughText refuses, such as NaN or an infinity, is written
    // as text.
    if (mode == TMode::Float && throughText(value, number))
        return number;
    return FloatToStr(value);
}

TFieldValue TableValue::Source(TMode mode, TDateTime value)
{
    TDateTime date;
    // Dates outside the range throughText accepts go in as DateTimeToStr text.
    if (mode == TMode::Date && throughText(value, date))
        return date;
    return DateTimeToStr(value);
}

TFieldValue
TableValue::Source(TMode mode, const TSerializeObject &object, const TMemberInfo &property)
{
    switch (mode) {
    case TMode::Integer:
        // Integer mode covers both widths, and Kind picks which Ref to read, so an Int32 is read
        // at its own size.
        return property.Kind() == TMemberKind::Int32 ? property.Ref<std::int32_t>(object)
                                                     : property.Ref<std::int64_t>(object);
    case TMode::Float:
        return Source(mode, property.Ref<double>(object));
    case TMode::Boolean:
        return Source(mode, property.Ref<bool>(object));
    case TMode::Date:
        return Source(mode, property.Ref<TDateTime>(object));
    case TMode::String:
        // SString values are turned into QString, so a String or Memo column gets plain text.
        if (property.Kind() == TMemberKind::SString)
            return QString(property.Ref<TSString>(object));
        return property.Ref<QString>(object);
    case TMode::Text:
        break;
    }
    // Text mode writes the same text that getPropertyText gives.
    return textForm(property.GetValue(object));
}
