/*
 * Reads JSON, parsed into simdjson's DOM, into serializable objects described by class info,
 * writes those objects back as JSON, and fills memory tables straight from reply rows. Reading
 * runs readList or readListObject, then readNewObject, then readObject, which looks each key up
 * with FindField and sends plain data members to readPlain and the rest to readMember. The
 * readValue overloads decide which JSON form each member type accepts; any other form raises the
 * conversion error. Writing runs writeObject and then writeMember over the class's Fields, with
 * each list wrapped as {"listHelper":[…]}. TJsonToRecordMap calls the same readValue and readEnum
 * for each column, so a page read directly fails with the same errors as the object path.
 */
#include "Common.Lib.JSON.h"
#include "Common.Lib.JSON.Table.h"

#include "Common.Base.ClassInfo.Visit.h"
#include "Common.Lib.Utils.TableValue.h"

#include "FormatSettings.h"
#include "JsonValueDom.h"
#include "JsonWriter.h"
#include "SysUtils.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace dom = simdjson::dom;

namespace {

// A list travels as {"listHelper":[…]}; a missing list is null.
template<class WriteElements>
void writeListHelper(TJsonWriter &writer, bool exists, WriteElements writeElements)
{
    // Null tells a missing list apart from an empty one; the readers below turn null back into a
    // missing list.
    if (!exists) {
        writer.Null();
        return;
    }
    writer.BeginObject();
    writer.RawName("\"listHelper\":");
    writer.BeginArray();
    writeElements();
    writer.EndArray();
    writer.EndObject();
}

[[noreturn]] void raiseStructure()
{
    throw Exception(TDravikJson::StructureErrorText());
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The text of a value for error messages, and for numbers read into text fields; arrays and
// objects are named by a placeholder instead of being written out.
QString elementText(dom::element value)
{
    switch (value.type()) {
    case dom::element_type::STRING:
        return fromUtf8(std::string_view(value));
    case dom::element_type::INT64:
        return QString::number(std::int64_t(value));
    case dom::element_type::UINT64:
        return QString::number(std::uint64_t(value));
    case dom::element_type::DOUBLE:
        return FloatToStrInvariant(double(value));
    case dom::element_type::BOOL:
        return bool(value) ? QStringLiteral("true") : QStringLiteral("false");
    case dom::element_type::NULL_VALUE:
        return QStringLiteral("null");
    case dom::element_type::ARRAY:
        return QStringLiteral("[array]");
    case dom::element_type::OBJECT:
        break;
    }
    return QStringLiteral("{object}");
}

// A reply member that cannot go into its field: the conversion error, naming both.
[[noreturn]] void raiseMember(const TMemberInfo &member, dom::element value)
{
    // A text "x" given to an Int32 member names "x", the member's JSON name and its type name.
    throw EConvertError(QStringLiteral("'%1' is not a valid value for %2 (%3)")
                            .arg(elementText(value), member.JsonName(), member.TypeName()));
}

// A whole number within range, however it is written (5, 5.0, 1e3); a fraction, a value out of
// range and a text (also "5") are the conversion error.
std::int64_t
readValue(std::type_identity<std::int64_t>, const TMemberInfo &member, dom::element value)
{
    // TryJsonToInt64 decides which number forms count; null reads as 0, and anything else is the
    // error.
    std::int64_t v = 0;
    if (TryJsonToInt64(value, v))
        return v;
    if (value.is_null())
        return 0;
    raiseMember(member, value);
}

std::int32_t
readValue(std::type_identity<std::int32_t>, const TMemberInfo &member, dom::element value)
{
    // Checked after the 64-bit read: 3000000000 passes as int64 and is refused here, with the JSON
    // value named.
    const std::int64_t v = readValue(std::type_identity<std::int64_t>(), member, value);
    if (v < std::numeric_limits<std::int32_t>::min()
        || v > std::numeric_limits<std::int32_t>::max())
        raiseMember(member, value);
    return std::int32_t(v);
}

// The three number types go through get, and only a failing get falls through to the error; null
// is 0, while texts and booleans are refused.
double readValue(std::type_identity<double>, const TMemberInfo &member, dom::element value)
{
    switch (value.type()) {
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: {
        double v = 0;
        if (value.get(v) == simdjson::SUCCESS)
            return v;
        break;
    }
    case dom::element_type::NULL_VALUE:
        return 0;
    default:
        break;
    }
    raiseMember(member, value);
}

// Takes a JSON boolean or the text true or false in any case ("TRUE" gives true); null is false,
// and a number such as 1 is refused.
bool readValue(std::type_identity<bool>, const TMemberInfo &member, dom::element value)
{
    switch (value.type()) {
    case dom::element_type::BOOL:
        return bool(value);
    case dom::element_type::STRING: {
        const QString text = fromUtf8(std::string_view(value));
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    case dom::element_type::NULL_VALUE:
        return false;
    default:
        break;
    }
    raiseMember(member, value);
}

// Null becomes the null QString, which stays distinct from an empty text; booleans and containers
// are refused.
QString readValue(std::type_identity<QString>, const TMemberInfo &member, dom::element value)
{
    switch (value.type()) {
    case dom::element_type::STRING:
        return fromUtf8(std::string_view(value));
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        // A number read into a text field gives its text, as the original's reader does.
        return elementText(value);
    case dom::element_type::NULL_VALUE:
        return QString();
    default:
        break;
    }
    raiseMember(member, value);
}

TSString readValue(std::type_identity<TSString>, const TMemberInfo &member, dom::element value)
{
    return readValue(std::type_identity<QString>(), member, value);
}

// Reads exactly count digits at pos and moves pos past them only on success; "07-" at pos 0 with
// count 2 gives 7 and pos 2.
bool parseDigits(std::string_view text, std::size_t &pos, std::size_t count, int &out)
{
    if (pos + count > text.size())
        return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

// ISO 8601: yyyy-mm-dd, then optionally "T" (or a blank) and hh:nn[:ss[.fraction]], then
// optionally "Z" or an offset +hh[:nn]. A value with an offset is turned into UTC; without one
// (or with Z) the clock time is taken as it stands.
bool tryIsoToDateTime(std::string_view text, TDateTime &result)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    TDateTime days, time;
    // "yyyy-mm-ddThh:nn:ss.zzzZ", the form the back end writes, read by position; any other
    // form (or a character out of place) takes the reading below.
    if (text.size() == 24 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':'
        && text[16] == ':' && text[19] == '.' && text[23] == 'Z') {
        // Each digit's value; one above 9 (any other character) marks the whole text.
        unsigned outOfRange = 0;
        // Subtracting '0' as unsigned turns any non-digit into a value above 9 (a character below
        // '0' wraps round), so one OR collects every bad position.
        const auto digit = [&](std::size_t at) {
            const unsigned value = unsigned(static_cast<unsigned char>(text[at])) - '0';
            outOfRange |= value > 9 ? 1u : 0u;
            return int(value);
        };
        year = ((digit(0) * 10 + digit(1)) * 10 + digit(2)) * 10 + digit(3);
        month = digit(5) * 10 + digit(6);
        day = digit(8) * 10 + digit(9);
        hour = digit(11) * 10 + digit(12);
        minute = digit(14) * 10 + digit(15);
        second = digit(17) * 10 + digit(18);
        msec = (digit(20) * 10 + digit(21)) * 10 + digit(22);
        // Only when all 17 positions are digits; an impossible date or time in this form fails
        // outright instead of trying the general reader.
        if (!outOfRange) {
            if (!TryEncodeDate(year, month, day, days)
                || !TryEncodeTime(hour, minute, second, msec, time))
                return false;
            result = days < 0 ? days - time : days + time;
            return true;
        }
        // Reset before the general reader, because its fraction loop adds to msec and would start
        // from the values read above.
        year = month = day = hour = minute = second = msec = 0;
    }
    std::size_t pos = 0;
    if (!parseDigits(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-'
        || !parseDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-'
        || !parseDigits(text, pos, 2, day))
        return false;
    int offsetMinutes = 0;
    // The time is optional; a date alone gives midnight.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        if (!parseDigits(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':'
            || !parseDigits(text, pos, 2, minute))
            return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!parseDigits(text, pos, 2, second))
                return false;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                int digits = 0;
                // Digits after the third are consumed but ignored, so .1234567 gives 123 ms; fewer
                // digits are scaled up, so .5 gives 500.
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    if (digits < 3)
                        msec = msec * 10 + (text[pos] - '0');
                    ++digits;
                    ++pos;
                }
                // A separator with no digit after it is refused.
                if (digits == 0)
                    return false;
                for (int d = digits; d < 3; ++d)
                    msec *= 10;
            }
        }
        if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
            ++pos;
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const int sign = text[pos++] == '-' ? -1 : 1;
            int offsetHours = 0, offsetMins = 0;
            if (!parseDigits(text, pos, 2, offsetHours))
                return false;
            // The offset's minutes are optional, with or without the colon: +05, +0530 and +05:30
            // all read.
            if (pos < text.size() && text[pos] == ':')
                ++pos;
            if (pos < text.size() && !parseDigits(text, pos, 2, offsetMins))
                return false;
            if (offsetHours > 23 || offsetMins > 59)
                return false;
            offsetMinutes = sign * (offsetHours * 60 + offsetMins);
        }
    }
    // The whole text must be used; any character left after the date, time or offset refuses the
    // value.
    if (pos != text.size() || !TryEncodeDate(year, month, day, days)
        || !TryEncodeTime(hour, minute, second, msec, time))
        return false;
    // Covers Z, no offset, and also an explicit +00:00.
    if (offsetMinutes == 0) {
        // As EncodeDateTime: before 1899-12-30 the fraction still counts forward from midnight.
        result = days < 0 ? days - time : days + time;
        return true;
    }
    // Shift by whole days and milliseconds so that dates before 1899 come out right too.
    qint64 julianDay = QDate(year, month, day).toJulianDay();
    qint64 msOfDay = ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + msec
        - qint64(offsetMinutes) * 60000;
    const qint64 msPerDay = 86400000;
    while (msOfDay < 0) {
        msOfDay += msPerDay;
        --julianDay;
    }
    while (msOfDay >= msPerDay) {
        msOfDay -= msPerDay;
        ++julianDay;
    }
    const QDate date = QDate::fromJulianDay(julianDay);
    // The shift can leave years 1 to 9999, for example from year 1 at midnight with a positive
    // offset; such a value is refused.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    result = EncodeDateTime(date.year(),
                            date.month(),
                            date.day(),
                            int(msOfDay / 3600000),
                            int(msOfDay / 60000 % 60),
                            int(msOfDay / 1000 % 60),
                            int(msOfDay % 1000));
    return true;
}

// Only texts in a form tryIsoToDateTime accepts; null gives the empty TDateTime, and a number is
// refused.
TDateTime readValue(std::type_identity<TDateTime>, const TMemberInfo &member, dom::element value)
{
    if (value.is_null())
        return TDateTime();
    TDateTime result;
    if (value.is_string() && tryIsoToDateTime(std::string_view(value), result))
        return result;
    raiseMember(member, value);
}

// Matches enumerator names ignoring case; null gives the first enumerator's value (0 when there is
// none), and a number is refused even when some enumerator has that value.
std::int64_t readEnum(const TMemberInfo &member, dom::element value)
{
    const std::vector<TEnumerator> &enumerators = *member.Enumerators();
    if (value.is_null())
        return enumerators.empty() ? 0 : enumerators.front().Value;
    if (value.is_string()) {
        const QString name = fromUtf8(std::string_view(value));
        for (const TEnumerator &e : enumerators) {
            if (e.Name.compare(name, Qt::CaseInsensitive) == 0)
                return e.Value;
        }
    }
    raiseMember(member, value);
}

void readObject(TSerializeObject &target, dom::object object, bool AFresh);

std::unique_ptr<TSerializeObject> readNewObject(const TClassInfo &info, dom::object object)
{
    // A class whose factory gives nothing is the structure error, not the conversion error.
    std::unique_ptr<TSerializeObject> created = info.Create();
    if (!created)
        raiseStructure();
    readObject(*created, object, true);
    return created;
}

// The array of a list object: the "listHelper" member, none when the member is missing.
bool listItems(const TMemberInfo &member, dom::element value, dom::array &items)
{
    // The value must be an object. Without listHelper the list exists and is empty; a listHelper
    // that is not an array is the conversion error.
    if (!value.is_object())
        raiseMember(member, value);
    dom::element helper;
    if (dom::object(value).at_key("listHelper").get(helper) != simdjson::SUCCESS)
        return false;
    if (helper.get(items) != simdjson::SUCCESS)
        raiseMember(member, helper);
    return true;
}

// A list of ids or texts: {"listHelper":[...]}, each element read as the list's element type.
template<class TList>
void readScalarList(const TMemberInfo &member, void *field, dom::element value)
{
    using Element = typename TList::value_type;
    auto &list = *static_cast<std::unique_ptr<TList> *>(field);
    if (value.is_null()) {
        list.reset();
        return;
    }
    // Assigned only after every element has been read, so a failing element leaves the previous
    // list in place.
    auto fresh = std::make_unique<TList>();
    dom::array items;
    if (listItems(member, value, items)) {
        fresh->reserve(decltype(fresh->size())(items.size()));
        for (const dom::element item : items) {
            // Null and nested containers are refused as elements, although readValue alone would
            // take null.
            if (item.is_null() || item.is_array() || item.is_object())
                raiseMember(member, item);
            fresh->push_back(readValue(std::type_identity<Element>(), member, item));
        }
    }
    list = std::move(fresh);
}

void readObjectList(const TMemberInfo &member, void *field, dom::element value)
{
    const TMemberInfo::TAccess &access = member.Access();
    if (value.is_null()) {
        // false: the list does not exist, which writeMember writes back as null.
        access.ListReset(field, false, 0);
        return;
    }
    dom::array items;
    if (!listItems(member, value, items)) {
        access.ListReset(field, true, 0);
        return;
    }
    // Built aside and put in place whole, so that a failure leaves the old list.
    const TClassInfo &element = access.ElementClass();
    std::vector<std::unique_ptr<TSerializeObject>> built;
    built.reserve(items.size());
    for (const dom::element item : items) {
        if (!item.is_object())
            raiseMember(member, item);
        built.push_back(readNewObject(element, dom::object(item)));
    }
    access.ListReset(field, true, built.size());
    for (auto &item : built)
        access.ListAppend(field, std::move(item));
}

// A member given by accessors (the root's nameClass): the value through its setter. AFresh: the
// target is new, as its class's factory made it.
void readAccessorMember(TSerializeObject &target,
                        const TMemberInfo &member,
                        dom::element value,
                        bool AFresh)
{
    const TMemberInfo::TAccess &access = member.Access();
    // Without a setter the value is neither stored nor checked.
    if (!access.Setter)
        return;
    // The class name, which every row of a list repeats in nameClass, shares the class's own
    // text instead of a new one per row; a new object already answers it.
    if (member.Kind() == TMemberKind::String && value.is_string()) {
        const std::string_view text(value);
        const QString &className = target.ClassInfo().Name();
        const bool isClassName = className == QLatin1String(text.data(), qsizetype(text.size()));
        // Looked up once; the static is initialised on first use and shared by all later calls.
        static const TMemberInfo *const nameClassField
            = TSerializeObject::StaticClassInfo().FindField("nameClass");
        // Skipped only for nameClass on a fresh object, whose factory already gave it the class
        // name.
        if (isClassName && AFresh && &member == nameClassField)
            return;
        access.Setter(target, TValue(isClassName ? className : fromUtf8(text)));
        return;
    }
    // Other kinds go through the setter as a TValue; a kind that is not a plain value cannot be
    // set this way and is the conversion error.
    VisitMemberKind(member.Kind(), [&](auto visited) {
        using K = decltype(visited);
        if constexpr (K::IsValue)
            access.Setter(target,
                          TValue(readValue(std::type_identity<typename K::Type>(), member, value)));
        else
            raiseMember(member, value);
    });
}

void readMember(TSerializeObject &target,
                const TMemberInfo &member,
                dom::element value,
                bool AFresh = false)
{
    const TMemberInfo::TAccess &access = member.Access();
    // No address: the member exists only through accessors.
    if (!access.Address) {
        readAccessorMember(target, member, value, AFresh);
        return;
    }
    void *field = member.DataAddress(target);
    VisitMemberKind(member.Kind(), [&](auto visited) {
        using K = decltype(visited);
        using V = typename K::Type;
        if constexpr (K::IsValue) {
            *static_cast<V *>(field) = readValue(std::type_identity<V>(), member, value);
        } else if constexpr (K::Kind == TMemberKind::Enum) {
            access.SetEnum(field, readEnum(member, value));
        } else if constexpr (K::Kind == TMemberKind::Object) {
            // Null clears the nested object; an object builds a new one that replaces the old one
            // instead of being merged into it.
            if (value.is_null())
                access.SetObject(field, nullptr);
            else if (value.is_object())
                access.SetObject(field, readNewObject(access.ElementClass(), dom::object(value)));
            else
                raiseMember(member, value);
        } else if constexpr (K::IsScalarList) {
            readScalarList<typename V::element_type>(member, field, value);
        } else if constexpr (K::Kind == TMemberKind::ListObject) {
            readObjectList(member, field, value);
        } else {
            static_assert(UnvisitedMemberKind<K>, "the JSON reader does not take this kind");
        }
    });
}

template<class V>
void readPlain(TSerializeObject &target, const TMemberInfo &member, dom::element value)
{
    *static_cast<V *>(member.DataAddress(target))
        = readValue(std::type_identity<V>(), member, value);
}

// AFresh: the target is new, as its class's factory made it.
void readObject(TSerializeObject &target, dom::object object, bool AFresh)
{
    // Keys the class does not know are skipped; hint carries the position of the last match into
    // the next lookup.
    const TClassInfo &info = target.ClassInfo();
    std::size_t hint = 0;
    for (const dom::key_value_pair member : object) {
        const TMemberInfo *field = info.FindField(member.key, &hint);
        if (!field)
            continue;
        // The plain data members, most of a reply, straight into their place.
        if (field->Access().Address) {
            switch (field->Kind()) {
            case TMemberKind::Int32:
                readPlain<std::int32_t>(target, *field, member.value);
                continue;
            case TMemberKind::Int64:
                readPlain<std::int64_t>(target, *field, member.value);
                continue;
            case TMemberKind::Double:
                readPlain<double>(target, *field, member.value);
                continue;
            case TMemberKind::Boolean:
                readPlain<bool>(target, *field, member.value);
                continue;
            case TMemberKind::String:
                readPlain<QString>(target, *field, member.value);
                continue;
            case TMemberKind::DateTime:
                readPlain<TDateTime>(target, *field, member.value);
                continue;
            default:
                break;
            }
        }
        readMember(target, *field, member.value, AFresh);
    }
}

// For an object that already exists, so nameClass always goes through its setter.
void readObject(TSerializeObject &target, dom::object object)
{
    readObject(target, object, false);
}

// A sink (List, Reserve, Append) over an untyped list of objects.
struct TObjectVectorSink
{
    void *List;
    void (*Reserve)(void *list, std::size_t count);
    void (*Append)(void *list, std::unique_ptr<TSerializeObject> &object);
};

// The lambdas capture nothing, so they convert to the plain function pointers the sink holds.
TObjectVectorSink objectVectorSink(std::vector<std::unique_ptr<TSerializeObject>> &list)
{
    using TList = std::vector<std::unique_ptr<TSerializeObject>>;
    return { &list,
             [](void *target, std::size_t count) { static_cast<TList *>(target)->reserve(count); },
             [](void *target, std::unique_ptr<TSerializeObject> &object) {
                 static_cast<TList *>(target)->push_back(std::move(object));
             } };
}

// A list of more rows than the bound is refused before its first row is built.
void checkRowCount(dom::element array, std::size_t AMaxRows)
{
    // Counted before any row is built; a value that is not an array passes here and is refused by
    // the caller.
    if (array.is_array() && dom::array(array).size() > AMaxRows)
        throw Exception(TDravikJson::TooManyRowsText(AMaxRows));
}

template<class TSink>
void readList(const TClassInfo &info,
              dom::element array,
              const TSink &sink,
              std::size_t AMaxRows = TDravikJson::MaxListRows)
{
    if (!array.is_array())
        raiseStructure();
    checkRowCount(array, AMaxRows);
    const dom::array items(array);
    // Reserves space for every element, which checkRowCount has already bounded.
    sink.Reserve(sink.List, items.size());
    for (const dom::element item : items) {
        if (!item.is_object())
            raiseStructure();
        // A row that fails raises at once, so no later row is read.
        std::unique_ptr<TSerializeObject> object = readNewObject(info, dom::object(item));
        sink.Append(sink.List, object);
    }
}

template<class TSink>
void readListObject(const TClassInfo &info, dom::element listObject, const TSink &sink)
{
    dom::element helper;
    // The root must be an object holding listHelper; its array then goes through readList with the
    // default row bound.
    if (!listObject.is_object()
        || dom::object(listObject).at_key("listHelper").get(helper) != simdjson::SUCCESS)
        raiseStructure();
    readList(info, helper, sink);
}

void writeObject(TJsonWriter &writer, const TSerializeObject &object);

// The writing of each plain value, by its C++ type (the absent value is null).
void writeValue(TJsonWriter &writer, std::monostate)
{
    writer.Null();
}
void writeValue(TJsonWriter &writer, bool value)
{
    writer.Boolean(value);
}
void writeValue(TJsonWriter &writer, std::int32_t value)
{
    writer.Integer(value);
}
void writeValue(TJsonWriter &writer, std::int64_t value)
{
    writer.Integer(value);
}
void writeValue(TJsonWriter &writer, double value)
{
    writer.Double(value);
}
void writeValue(TJsonWriter &writer, TDateTime value)
{
    writer.DateTime(value);
}
void writeValue(TJsonWriter &writer, const QString &value) // TSString too
{
    writer.String(value);
}

void writeEnum(TJsonWriter &writer, const TMemberInfo::TAccess &access, const void *field)
{
    const std::int64_t value = access.GetEnum(field);
    // Searched in enumerator order; the first enumerator with the value gives the name written.
    for (const TEnumerator &e : *access.Enumerators) {
        if (e.Value == value) {
            writer.StringUtf8(e.NameUtf8);
            return;
        }
    }
    // A value without an identifier: its number, as the original writes it.
    writer.Integer(value);
}

void writeMember(TJsonWriter &writer, const TSerializeObject &object, const TMemberInfo &member)
{
    const TMemberInfo::TAccess &access = member.Access();
    // Accessor members give a variant, and each alternative goes to its writeValue overload; the
    // absent value is written as null.
    if (!access.Address) {
        std::visit([&writer](const auto &value) { writeValue(writer, value); },
                   member.GetValue(object));
        return;
    }
    const void *field = member.DataAddress(object);
    VisitMemberKind(member.Kind(), [&](auto visited) {
        using K = decltype(visited);
        using V = typename K::Type;
        if constexpr (K::IsValue) {
            writeValue(writer, *static_cast<const V *>(field));
        } else if constexpr (K::Kind == TMemberKind::Enum) {
            writeEnum(writer, access, field);
        } else if constexpr (K::Kind == TMemberKind::Object) {
            // A missing nested object is written as null.
            if (const TSerializeObject *nested = access.GetObject(field))
                writeObject(writer, *nested);
            else
                writer.Null();
        } else if constexpr (K::IsScalarList) {
            const V &list = *static_cast<const V *>(field);
            // A null list pointer is written as null, and an empty list as an empty listHelper
            // array.
            writeListHelper(writer, list != nullptr, [&] {
                for (const auto &item : *list)
                    writeValue(writer, item);
            });
        } else if constexpr (K::Kind == TMemberKind::ListObject) {
            writeListHelper(writer, access.ListExists(field), [&] {
                const std::size_t count = access.ListCount(field);
                for (std::size_t i = 0; i < count; ++i) {
                    // A null item in an existing list is written as null.
                    if (const TSerializeObject *item = access.ListItem(field, i))
                        writeObject(writer, *item);
                    else
                        writer.Null();
                }
            });
        } else {
            static_assert(UnvisitedMemberKind<K>, "the JSON writer does not take this kind");
        }
    });
}

void writeObject(TJsonWriter &writer, const TSerializeObject &object)
{
    writer.BeginObject();
    // Every field in Fields order, with nothing skipped, so an absent value still appears, as
    // null.
    for (const TMemberInfo *member : object.ClassInfo().Fields()) {
        writer.RawName(member->JsonKey());
        writeMember(writer, object, *member);
    }
    writer.EndObject();
}

QString toQString(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString blanks(int count)
{
    return QString(count, u' ');
}

// Trim as the original trims: every character up to the blank, at both ends.
QString trimControls(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

// Every line, the last included, ends in CR LF.
const QString LineBreak = QStringLiteral("\r\n");

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += LineBreak;
    }
    return text;
}

// Builds indented lines recursively. An object opens two blanks deeper than level and writes its
// members four deeper; an array opens four deeper and closes two deeper. Each child recurses at
// level + 2.
void prettyPrint(const TJsonValue &owner, dom::element value, int level, QStringList &lines)
{
    if (value.is_object()) {
        lines.append(blanks(level + 2) + u'{');
        const dom::object object(value);
        std::size_t index = 0;
        const std::size_t count = object.size();
        for (const dom::key_value_pair member : object) {
            QStringList nested;
            prettyPrint(owner, member.value, level + 2, nested);
            // The child's lines are joined and trimmed, so its first line follows the colon and
            // its last line break is dropped.
            QString line = blanks(level + 4) + toQString(TJsonWriter::Quote(fromUtf8(member.key)))
                + u':' + trimControls(joinLines(nested));
            if (++index < count)
                line += u',';
            lines.append(line);
        }
        lines.append(blanks(level + 2) + u'}');
    } else if (value.is_array()) {
        lines.append(blanks(level + 4) + u'[');
        const dom::array array(value);
        std::size_t index = 0;
        const std::size_t count = array.size();
        for (const dom::element item : array) {
            prettyPrint(owner, item, level + 2, lines);
            if (++index < count)
                lines.last() += u',';
        }
        lines.append(blanks(level + 2) + u']');
    } else {
        // A scalar is written by the owning value's own ToJson.
        lines.append(blanks(level + 2) + TJsonValueAccess::Make(owner, value).ToJson());
    }
}

} // namespace

const QString &TDravikJson::StructureErrorText()
{
    static const QString text
        = QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos.");
    return text;
}

QString TDravikJson::ObjectToJson(const TSerializeObject *object)
{
    if (!object)
        return QString();
    return toQString(ObjectToJsonUtf8(*object));
}

std::string TDravikJson::ObjectToJsonUtf8(const TSerializeObject &object)
{
    TJsonWriter writer;
    writeObject(writer, object);
    return writer.Take();
}

void TDravikJson::WriteObject(TJsonWriter &writer, const TSerializeObject &object)
{
    writeObject(writer, object);
}

QString TDravikJson::ListInt64ToJson(const TListInt64 *list)
{
    // An empty list gives the empty text, not an empty listHelper array.
    if (!list || list->empty())
        return QString();
    TJsonWriter writer;
    writer.BeginObject();
    writer.RawName("\"listHelper\":");
    writer.BeginArray();
    for (const std::int64_t id : *list)
        writer.Integer(id);
    writer.EndArray();
    writer.EndObject();
    return toQString(writer.Text());
}

std::string TDravikJson::ObjectsToJsonUtf8(const std::vector<const TSerializeObject *> &items)
{
    if (items.empty())
        return std::string();
    TJsonWriter writer;
    writer.BeginObject();
    writer.RawName("\"listHelper\":");
    writer.BeginArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null entry is written as null, so the array keeps its count.
        if (items[i])
            writeObject(writer, *items[i]);
        else
            writer.Null();
        // Rows of one list are alike: size the text once from the first.
        if (i == 0)
            writer.Reserve(writer.Size() * items.size() * 9 / 8 + 64);
    }
    writer.EndArray();
    writer.EndObject();
    return writer.Take();
}

QString TDravikJson::ObjectsToJson(const std::vector<const TSerializeObject *> &items)
{
    if (items.empty())
        return QString();
    return toQString(ObjectsToJsonUtf8(items));
}

TListInt64 TDravikJson::ListJsonInt64ToList(const QString &text)
{
    // Strips the wrapper by removing text, not by parsing: every occurrence of the opening and of
    // "]}" is removed, the rest is split at commas, and StrToInt64 converts each piece.
    // {"listHelper":[3,7]} gives 3 and 7; an empty text or an empty list gives no ids.
    QString rest = text;
    rest.remove(QStringLiteral("{\"listHelper\":["));
    rest.remove(QStringLiteral("]}"));
    TListInt64 list;
    if (rest.isEmpty())
        return list;
    const QStringList pieces = rest.split(u',');
    list.reserve(std::size_t(pieces.size()));
    for (const QString &piece : pieces)
        list.push_back(StrToInt64(piece));
    return list;
}

std::unique_ptr<TSerializeObject> TDravikJson::JsonToObject(const TClassInfo &info,
                                                            const TJsonValue &json)
{
    // A root that is not an object is the structure error.
    if (!json.IsObject())
        raiseStructure();
    return readNewObject(info, dom::object(TJsonValueAccess::Element(json)));
}

std::unique_ptr<TSerializeObject> TDravikJson::JsonTextToObject(const TClassInfo &info,
                                                                std::string_view utf8)
{
    const TScopedJsonParse parse(utf8);
    // A failed parse and a root that is not an object are both the structure error.
    if (!parse.Ok() || !parse.Root().is_object())
        raiseStructure();
    return readNewObject(info, dom::object(parse.Root()));
}

void TDravikJson::readList(const TClassInfo &info,
                           const TJsonValue &array,
                           TListSink sink,
                           std::size_t AMaxRows)
{
    if (array.IsMissing())
        raiseStructure();
    ::readList(info, TJsonValueAccess::Element(array), sink, AMaxRows);
}

QString TDravikJson::TooManyRowsText(std::size_t ABound)
{
    return QStringLiteral("ERROR:A resposta do servidor traz mais registros do que o permitido "
                          "(%1).")
        .arg(ABound);
}

void TDravikJson::CheckRowCount(const TJsonValue &AArray, std::size_t ABound)
{
    // A missing value passes; only an array longer than the bound is refused.
    if (!AArray.IsMissing())
        checkRowCount(TJsonValueAccess::Element(AArray), ABound);
}

void TDravikJson::readListObject(const TClassInfo &info,
                                 const TJsonValue &listObject,
                                 TListSink sink)
{
    if (listObject.IsMissing())
        raiseStructure();
    ::readListObject(info, TJsonValueAccess::Element(listObject), sink);
}

void TDravikJson::readListText(const TClassInfo &info, std::string_view utf8, TListSink sink)
{
    const TScopedJsonParse parse(utf8);
    // Text that does not parse is the structure error, as a malformed list object is.
    if (!parse.Ok())
        raiseStructure();
    ::readListObject(info, parse.Root(), sink);
}

std::vector<std::unique_ptr<TSerializeObject>>
TDravikJson::JsonToList(const TClassInfo &info, const TJsonValue &array, std::size_t AMaxRows)
{
    std::vector<std::unique_ptr<TSerializeObject>> list;
    readList(info, array, sinkOf(list), AMaxRows);
    return list;
}

std::vector<std::unique_ptr<TSerializeObject>>
TDravikJson::JsonListObjectToList(const TClassInfo &info, const TJsonValue &listObject)
{
    std::vector<std::unique_ptr<TSerializeObject>> list;
    readListObject(info, listObject, sinkOf(list));
    return list;
}

std::vector<std::unique_ptr<TSerializeObject>>
TDravikJson::JsonListTextToList(const TClassInfo &info, std::string_view utf8)
{
    std::vector<std::unique_ptr<TSerializeObject>> list;
    readListText(info, utf8, sinkOf(list));
    return list;
}

void TDravikJson::ReadObject(const TJsonValue &json, TSerializeObject &target)
{
    if (!json.IsObject())
        raiseStructure();
    readObject(target, dom::object(TJsonValueAccess::Element(json)));
}

void TDravikJson::JsonStringToObject(const QString &text, TSerializeObject &target)
{
    const QByteArray utf8 = text.toUtf8();
    // Unlike ReadObject, text that does not parse is ignored, and an array or null root changes
    // nothing; only a scalar root raises.
    const TScopedJsonParse parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!parse.Ok())
        return;
    const dom::element root = parse.Root();
    if (root.is_object()) {
        readObject(target, dom::object(root));
        return;
    }
    // An array would go to a field named Items, which no class has; null changes nothing.
    if (root.is_array() || root.is_null())
        return;
    throw EConvertError(QStringLiteral("The input value is not a valid Object"));
}

QString TDravikJson::PrettyPrintJSON(const QString &json)
{
    // Input that does not parse gives the empty text.
    const TJsonValue root = TJsonValue::Parse(json);
    if (root.IsMissing())
        return QString();
    QStringList lines;
    prettyPrint(root, TJsonValueAccess::Element(root), 0, lines);
    return joinLines(lines);
}

// TJsonToRecordMap

struct TJsonToRecordMap::TSlot
{
    // The class member read into this column.
    const TMemberInfo *Property;
    // The column's index in the table, and so in each row's vector of values.
    int Column;
    // The column's data type, to which ToColumn converts the source value.
    TFieldType Type;
    // The write mode TableValue::WriteMode chose for this member and column, handed to every
    // Source call.
    TableValue::TMode Mode;
    // The member's JSON value as the column's source: read as the JSON reader reads it into the
    // field (the same errors), then handed on as the table copy hands the field's value.
    TFieldValue (*Read)(const TSlot &slot, dom::element value);
};

namespace {

using TSlot = TJsonToRecordMap::TSlot;

// The declared name, or the number as text when no enumerator has the value.
QString enumeratorName(const TMemberInfo &member, std::int64_t value)
{
    for (const TEnumerator &e : *member.Enumerators()) {
        if (e.Value == value)
            return e.Name;
    }
    return QString::number(value);
}

template<TMemberKind Kind>
TFieldValue readSource(const TSlot &slot, dom::element value)
{
    using K = TMemberKindTag<Kind>;
    using V = typename K::Type;
    const TMemberInfo &member = *slot.Property;
    // Integers widen to int64 and SString becomes QString before Source.
    if constexpr (Kind == TMemberKind::Int32 || Kind == TMemberKind::Int64)
        return TableValue::Source(slot.Mode,
                                  std::int64_t(readValue(std::type_identity<V>(), member, value)));
    else if constexpr (Kind == TMemberKind::SString)
        return TableValue::Source(slot.Mode,
                                  QString(readValue(std::type_identity<V>(), member, value)));
    else if constexpr (K::IsValue)
        return TableValue::Source(slot.Mode, readValue(std::type_identity<V>(), member, value));
    else if constexpr (Kind == TMemberKind::Enum)
        return TableValue::Source(slot.Mode, enumeratorName(member, readEnum(member, value)));
    else
        return TFieldValue(); // objects have no column
}

} // namespace

TJsonToRecordMap::TJsonToRecordMap(const TClassInfo &AClass, const TMemTable &ATable)
    : m_class(&AClass)
    , m_fieldCount(ATable.FieldCount())
{
    // Also the source of each slot's default; a class without a factory leaves m_direct false.
    const std::unique_ptr<TSerializeObject> prototype = AClass.Create();
    m_direct = prototype != nullptr;
    const std::vector<const TMemberInfo *> &fields = AClass.Fields();
    m_slotOfField.assign(fields.size(), -1);
    std::vector<bool> columnTaken(std::size_t(m_fieldCount), false);
    for (const TMemberInfo *property : AClass.Properties()) {
        // Object members never get a column.
        if (property->IsObject())
            continue;
        TField *field = ATable.FindField(TUtils::convertClassPropToTableField(property->Name()));
        // A member whose converted name matches no column is left out of the slots.
        if (!field)
            continue;
        TSlot slot { property,
                     field->Index(),
                     field->DataType(),
                     TableValue::WriteMode(*property, *field),
                     nullptr };
        // The readSource instance for the member's kind is chosen once, so reading a row needs no
        // switch on kind.
        slot.Read = VisitMemberKind(
            property->Kind(), [](auto visited) { return &readSource<decltype(visited)::Kind>; });
        // Straight from JSON only a data member that is a field of its own, whose column no
        // other property writes, and of a class that can be created.
        const auto field_ = std::find(fields.begin(), fields.end(), property);
        // A member that is not in Fields, has no data address, or writes a column already taken
        // makes the whole map indirect.
        if (field_ == fields.end() || !property->Access().Address
            || columnTaken[std::size_t(slot.Column)])
            m_direct = false;
        else
            m_slotOfField[std::size_t(field_ - fields.begin())] = int(m_slots.size());
        // Marked even on the indirect path, so a later member writing the same column is caught.
        columnTaken[std::size_t(slot.Column)] = true;
        // The value a new object gives this member, which a row lacking the member takes.
        m_defaults.push_back(prototype ? TableValue::Source(slot.Mode, *prototype, *property)
                                       : TFieldValue());
        m_filledColumns.push_back(slot.Column);
        m_slots.push_back(slot);
    }
}

TJsonToRecordMap::~TJsonToRecordMap() = default;

TJsonToRecordMap::TPage TJsonToRecordMap::Read(const TJsonValue &AArray) const
{
    if (AArray.IsMissing())
        raiseStructure();
    const dom::element array = TJsonValueAccess::Element(AArray);
    return readArray(&array);
}

TJsonToRecordMap::TPage TJsonToRecordMap::ReadListObject(std::string_view AUtf8) const
{
    const TScopedJsonParse parse(AUtf8);
    dom::element helper;
    // Text that does not parse, a root that is not an object and a missing listHelper are all the
    // structure error.
    if (!parse.Ok() || !parse.Root().is_object()
        || dom::object(parse.Root()).at_key("listHelper").get(helper) != simdjson::SUCCESS)
        raiseStructure();
    return readArray(&helper);
}

TJsonToRecordMap::TPage TJsonToRecordMap::readArray(const void *AArray) const
{
    const dom::element array = *static_cast<const dom::element *>(AArray);
    if (!array.is_array())
        raiseStructure();
    // The row bound is checked before any row is added.
    checkRowCount(array, TDravikJson::MaxListRows);
    const dom::array items(array);
    TPage page = EmptyPage();
    page.Rows.Reserve(items.size());
    // The sources of one row, in its record, turned into what the columns store in property
    // order as the copy writes them: the first value a column refuses ends the page there (the
    // rows before it stay).
    auto convert = [&](std::vector<TFieldValue> &row) {
        // Truncate drops the row just added, always the last; the exception is kept for Fill to
        // raise.
        try {
            for (const TSlot &slot : m_slots)
                TableValue::ToColumn(row[std::size_t(slot.Column)], slot.Type);
        } catch (...) {
            page.Rows.Truncate(page.Rows.Count() - 1);
            page.Failure = std::current_exception();
        }
    };

    // The JSON reader builds every object first, raising its errors at once. Each object's values
    // are then taken for each slot as the table copy takes them, and a refused value ends the rows
    // there.
    if (!m_direct) {
        std::vector<std::unique_ptr<TSerializeObject>> objects;
        readList(*m_class, array, objectVectorSink(objects));
        for (const auto &object : objects) {
            if (page.Failure)
                break;
            std::vector<TFieldValue> &row = page.Rows.Add();
            for (const TSlot &slot : m_slots)
                row[std::size_t(slot.Column)]
                    = TableValue::Source(slot.Mode, *object, *slot.Property);
            convert(row);
        }
        return page;
    }

    // Members without a column are still read, into an object that is thrown away: a reply
    // is refused for them as for any other member.
    const std::unique_ptr<TSerializeObject> scratch = m_class->Create();
    // The row in which each slot was last given a value; the others take the default.
    std::vector<std::size_t> givenIn(m_slots.size(), 0);
    // A throwaway row as wide as the table, written once a failure is held.
    std::vector<TFieldValue> unused(static_cast<std::size_t>(m_fieldCount));
    std::size_t rowNumber = 0;
    for (const dom::element item : items) {
        if (!item.is_object())
            raiseStructure();
        ++rowNumber;
        // After a refused value the rest of the page is only read, for its errors.
        std::vector<TFieldValue> &row = page.Failure ? unused : page.Rows.Add();
        std::size_t hint = 0;
        for (const dom::key_value_pair member : dom::object(item)) {
            const TMemberInfo *field = m_class->FindField(member.key, &hint);
            if (!field)
                continue;
            // FindField leaves the hint just after the field it found.
            const int s = m_slotOfField[hint - 1];
            if (s < 0) {
                // Taken for new: the scratch object is read only for the errors.
                readMember(*scratch, *field, member.value, true);
                continue;
            }
            const TSlot &slot = m_slots[std::size_t(s)];
            // A member its field cannot take raises here and ends the read, unlike a value the
            // column refuses, which is kept in the page.
            row[std::size_t(slot.Column)] = slot.Read(slot, member.value);
            givenIn[std::size_t(s)] = rowNumber;
        }
        if (page.Failure)
            continue;
        // A slot given in row 3 but absent from row 4 still has givenIn 3, so row 4 takes the
        // default, not row 3's value.
        for (std::size_t s = 0; s < m_slots.size(); ++s) {
            if (givenIn[s] != rowNumber)
                row[std::size_t(m_slots[s].Column)] = m_defaults[s];
        }
        convert(row);
    }
    return page;
}

TJsonToRecordMap::TPage TJsonToRecordMap::EmptyPage() const
{
    TPage page;
    page.Rows = TMemTableRows(m_fieldCount);
    // Every column a slot writes is marked filled, even on a page without rows.
    for (const int column : m_filledColumns)
        page.Rows.SetFilled(column, true);
    return page;
}

void TJsonToRecordMap::Join(TPage &APage, TPage &AMore)
{
    // After a failure later pages are dropped and their failure ignored, so the first failure
    // stands.
    if (APage.Failure)
        return;
    APage.Rows.Take(AMore.Rows);
    APage.Failure = AMore.Failure;
}

void TJsonToRecordMap::BeginFill(TMemTable &ATable)
{
    // An inactive table is created before it is emptied.
    if (!ATable.Active())
        ATable.CreateDataSet();
    ATable.EmptyDataSet();
}

void TJsonToRecordMap::FillRows(TPage &APage,
                                TMemTable &ATable,
                                std::size_t &ANext,
                                std::size_t ACount)
{
    // AppendRows reports how many rows it appended, and ANext moves past them.
    ANext += ATable.AppendRows(APage.Rows, ANext, ACount);
    // The failure is raised only after the last row is in; a page with no rows and a failure
    // raises on the first call.
    if (ANext >= APage.Rows.Count() && APage.Failure) {
        // The row that failed was appended and cancelled: its keys are spent.
        ATable.Append();
        ATable.Cancel();
        std::rethrow_exception(APage.Failure);
    }
}

void TJsonToRecordMap::Fill(TPage &APage, TMemTable &ATable)
{
    BeginFill(ATable);
    std::size_t next = 0;
    // Every row in one slice.
    FillRows(APage, ATable, next, APage.Rows.Count());
}

void TJsonToRecordMap::ReadIntoTable(const TJsonValue &AArray, TMemTable &ATable) const
{
    TPage page = Read(AArray);
    Fill(page, ATable);
}
