/*
 * Converts property values between member kinds, reads and writes members through their access
 * functions, and keeps the name registry of classes and factories. Values from GetValue, tables or
 * JSON pass through coerce, which leaves them in the one variant alternative that SetValue stores.
 * A class description gets its members through AddMember, then one Finish call. Finish copies the
 * base's finished lists, so a base must be finished before the classes derived from it. The
 * registry is one mutex-guarded table. Each lower-cased name holds a stack of entries, and each
 * entry carries a serial that lets exactly that entry be removed.
 */
#include "Common.Base.ClassInfo.h"

#include "Common.Base.ClassInfo.Visit.h"

#include "Common.Base.Serialize.h"
#include "JsonWriter.h"
#include "SysUtils.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <mutex>

namespace {

[[noreturn]] void raiseInvalidCast()
{
    throw EInvalidCast(QStringLiteral("Invalid class typecast"));
}

// Only ASCII A–Z is lowered, and every other byte (UTF-8 included) stays as it is. For example,
// "IdOwner" becomes "idowner".
std::string foldAscii(std::string_view text)
{
    std::string folded(text);
    for (char &c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return folded;
}

// Folds only `text`, one byte at a time as it compares, against a name that is already folded.
// Names of different byte lengths never match.
inline bool equalsFolded(std::string_view text, const std::string &folded)
{
    if (text.size() != folded.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != folded[i])
            return false;
    }
    return true;
}

// The empty value gives 0. Only the two integer alternatives are accepted; a double, bool or text
// raises instead of being rounded or parsed.
std::int64_t toInt64(const TValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    if (const auto *v = std::get_if<std::int32_t>(&value))
        return *v;
    if (const auto *v = std::get_if<std::int64_t>(&value))
        return *v;
    raiseInvalidCast();
}

// Accepts every number and a TDateTime (through its Value()); a bool or text raises.
double toDouble(const TValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    if (const auto *v = std::get_if<std::int32_t>(&value))
        return *v;
    if (const auto *v = std::get_if<std::int64_t>(&value))
        return double(*v);
    if (const auto *v = std::get_if<double>(&value))
        return *v;
    if (const auto *v = std::get_if<TDateTime>(&value))
        return v->Value();
    raiseInvalidCast();
}

// The empty value gives the empty text. A TSString comes back converted to QString.
QString toText(const TValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return QString();
    if (const auto *v = std::get_if<QString>(&value))
        return *v;
    if (const auto *v = std::get_if<TSString>(&value))
        return *v;
    raiseInvalidCast();
}

// The empty value gives the first enumerator's value, or 0 when there are none. Text is matched
// against names without regard to case, and a number must equal some enumerator's value. With
// {A=1, B=2}, "b" gives 2 and 3 raises.
std::int64_t toEnum(const TValue &value, const std::vector<TEnumerator> &enumerators)
{
    if (std::holds_alternative<std::monostate>(value))
        return enumerators.empty() ? 0 : enumerators.front().Value;
    if (std::holds_alternative<QString>(value)) {
        const QString &name = std::get<QString>(value);
        for (const TEnumerator &e : enumerators) {
            if (e.Name.compare(name, Qt::CaseInsensitive) == 0)
                return e.Value;
        }
        raiseInvalidCast();
    }
    const std::int64_t number = toInt64(value);
    for (const TEnumerator &e : enumerators) {
        if (e.Value == number)
            return number;
    }
    raiseInvalidCast();
}

// A value converted to a plain kind's C++ type.
std::int32_t coerceTo(std::type_identity<std::int32_t>, const TValue &value)
{
    // Narrowing is checked rather than wrapped. For example, 3000000000 exceeds 2147483647 and
    // raises.
    const std::int64_t v = toInt64(value);
    if (v < std::numeric_limits<std::int32_t>::min()
        || v > std::numeric_limits<std::int32_t>::max())
        raiseInvalidCast();
    return std::int32_t(v);
}

std::int64_t coerceTo(std::type_identity<std::int64_t>, const TValue &value)
{
    return toInt64(value);
}

double coerceTo(std::type_identity<double>, const TValue &value)
{
    return toDouble(value);
}

TDateTime coerceTo(std::type_identity<TDateTime>, const TValue &value)
{
    return TDateTime(toDouble(value));
}

// Only a bool or the empty value is accepted, so an integer 1 raises.
bool coerceTo(std::type_identity<bool>, const TValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return false;
    if (const auto *v = std::get_if<bool>(&value))
        return *v;
    raiseInvalidCast();
}

QString coerceTo(std::type_identity<QString>, const TValue &value)
{
    return toText(value);
}

TSString coerceTo(std::type_identity<TSString>, const TValue &value)
{
    return TSString(toText(value));
}

// The value in the one alternative that belongs to the kind (an enumeration's number).
TValue coerce(TMemberKind kind, const TValue &value, const std::vector<TEnumerator> *enumerators)
{
    // Plain kinds pick the coerceTo overload by K::Type, and an enumeration becomes its int64
    // number. `enumerators` is dereferenced only for Enum, so it may be null for the other kinds.
    // Objects and lists raise.
    return VisitMemberKind(kind, [&](auto visited) -> TValue {
        using K = decltype(visited);
        if constexpr (K::IsValue)
            return coerceTo(std::type_identity<typename K::Type>(), value);
        else if constexpr (K::Kind == TMemberKind::Enum)
            return toEnum(value, *enumerators);
        else
            raiseInvalidCast();
    });
}

// The reverse of toEnum, for GetValue. A number with no enumerator comes out as its decimal text,
// so 7 gives "7".
QString enumName(std::int64_t value, const std::vector<TEnumerator> &enumerators)
{
    for (const TEnumerator &e : enumerators) {
        if (e.Value == value)
            return e.Name;
    }
    return QString::number(value);
}

} // namespace

TMemberInfo::TMemberInfo(QString name, QString jsonName, TMemberKind kind, const TAccess &access)
    : m_name(std::move(name))
    , m_kind(kind)
    , m_access(access)
{
    // Goes through SetJsonName so that the derived key, UTF-8 and folded forms are always built
    // together with the name.
    SetJsonName(jsonName);
}

void TMemberInfo::SetJsonName(const QString &jsonName)
{
    m_jsonName = jsonName;
    // Built once so that the writer can emit the quoted name and colon without quoting it for
    // every object.
    m_jsonKey = TJsonWriter::Quote(jsonName) + ':';
    m_jsonNameUtf8 = jsonName.toStdString();
    m_foldedJsonName = foldAscii(m_jsonNameUtf8);
}

QString TMemberInfo::TypeName() const
{
    return VisitMemberKind(m_kind, [this](auto visited) -> QString {
        using K = decltype(visited);
        if constexpr (K::Kind == TMemberKind::Object)
            return ElementClass()->Name();
        else if constexpr (K::Kind == TMemberKind::ListObject)
            return QStringLiteral("TObjectList<%1>").arg(ElementClass()->Name());
        else
            return QString::fromLatin1(K::TypeName);
    });
}

const TClassInfo *TMemberInfo::ElementClass() const
{
    // ElementClass in TAccess is a function returning a reference, so a null pointer there means
    // the member has no element class.
    return m_access.ElementClass ? &m_access.ElementClass() : nullptr;
}

TValue TMemberInfo::GetValue(const TSerializeObject &object) const
{
    // A Getter takes precedence over Address. For an enumeration, the value is its identifier
    // text, not its number.
    if (m_access.Getter)
        return m_access.Getter(object);
    const void *field = Address(object);
    return VisitMemberKind(m_kind, [&](auto visited) -> TValue {
        using K = decltype(visited);
        if constexpr (K::IsValue)
            return *static_cast<const typename K::Type *>(field);
        else if constexpr (K::Kind == TMemberKind::Enum)
            return enumName(m_access.GetEnum(field), *m_access.Enumerators);
        else
            return std::monostate();
    });
}

void TMemberInfo::SetValue(TSerializeObject &object, const TValue &value) const
{
    if (IsObject())
        raiseInvalidCast();
    // Coerced first, so bad input raises before anything is written. The result holds exactly
    // K::Type (int64 for an enumeration), so the std::get calls below match their alternative.
    const TValue stored = coerce(m_kind, value, m_access.Enumerators);
    // Address is preferred over Setter. A member with neither raises here.
    if (!m_access.Address) {
        if (!m_access.Setter)
            throw EInvalidCast(QStringLiteral("Property %1 is read-only").arg(m_name));
        m_access.Setter(object, stored);
        return;
    }
    void *field = m_access.Address(object);
    VisitMemberKind(m_kind, [&](auto visited) {
        using K = decltype(visited);
        if constexpr (K::IsValue)
            *static_cast<typename K::Type *>(field) = std::get<typename K::Type>(stored);
        else if constexpr (K::Kind == TMemberKind::Enum)
            m_access.SetEnum(field, std::get<std::int64_t>(stored));
    });
}

TSerializeObject *TMemberInfo::GetObject(const TSerializeObject &object) const
{
    if (m_kind != TMemberKind::Object)
        return nullptr;
    return m_access.GetObject(Address(object));
}

void TMemberInfo::SetObject(TSerializeObject &object, std::unique_ptr<TSerializeObject> value) const
{
    if (m_kind != TMemberKind::Object)
        raiseInvalidCast();
    // Null is allowed (a missing object). Otherwise the object's class must be the element class
    // or derive from it. Ownership passes to the field.
    if (value && !value->ClassInfo().InheritsFrom(*ElementClass()))
        raiseInvalidCast();
    m_access.SetObject(Address(object), std::move(value));
}

bool TMemberInfo::ListExists(const TSerializeObject &object) const
{
    const void *field = Address(object);
    return VisitMemberKind(m_kind, [&](auto visited) {
        using K = decltype(visited);
        // A scalar list's K::Type is a unique_ptr, so existence is its being non-null.
        if constexpr (K::IsScalarList)
            return bool(*static_cast<const typename K::Type *>(field));
        else if constexpr (K::Kind == TMemberKind::ListObject)
            return m_access.ListExists(field);
        else
            return false;
    });
}

std::size_t TMemberInfo::ListCount(const TSerializeObject &object) const
{
    // A list that does not exist counts 0 without reaching its storage.
    if (!ListExists(object))
        return 0;
    const void *field = Address(object);
    return VisitMemberKind(m_kind, [&](auto visited) -> std::size_t {
        using K = decltype(visited);
        if constexpr (K::IsScalarList)
            return std::size_t((*static_cast<const typename K::Type *>(field))->size());
        else if constexpr (K::Kind == TMemberKind::ListObject)
            return m_access.ListCount(field);
        else
            return 0;
    });
}

TSerializeObject *TMemberInfo::ListItem(const TSerializeObject &object, std::size_t index) const
{
    // An index at or past the count gives null instead of calling the access function. With a
    // count of 3, index 3 gives null.
    if (m_kind != TMemberKind::ListObject || index >= ListCount(object))
        return nullptr;
    return m_access.ListItem(Address(object), index);
}

TClassInfo::TClassInfo(QString name, const TClassInfo *base, TFactory factory)
    : m_name(std::move(name))
    , m_base(base)
    , m_factory(factory)
{ }

bool TClassInfo::InheritsFrom(const TClassInfo &other) const
{
    // The walk starts at this class, so every class inherits from itself.
    for (const TClassInfo *c = this; c; c = c->m_base) {
        if (c == &other)
            return true;
    }
    return false;
}

bool TMemberInfo::matchesFolded(std::string_view name) const
{
    return equalsFolded(name, m_foldedJsonName);
}

const TMemberInfo *TClassInfo::findField(std::string_view jsonName, std::size_t *hint) const
{
    // Past the hint (FindField tries it first, since replies mostly list members in field
    // order): every field, letter case aside.
    const std::size_t count = m_fields.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This scan starts at 0, not at the hint. A match at index 4 sets the hint to 5, so the
        // next FindField tries the following field first.
        if (equalsFolded(jsonName, m_fields[i]->FoldedJsonName())) {
            if (hint)
                *hint = i + 1;
            return m_fields[i];
        }
    }
    return nullptr;
}

const TMemberInfo *TClassInfo::FindProperty(QStringView name) const
{
    // The first match in Properties order wins, so a class's own property hides a base property of
    // the same name.
    for (const TMemberInfo *member : m_properties) {
        if (member->Name().compare(name, Qt::CaseInsensitive) == 0)
            return member;
    }
    return nullptr;
}

TMemberInfo &TClassInfo::AddMember(std::unique_ptr<TMemberInfo> member)
{
    // The unique_ptr keeps each member at one address while m_own grows, which the raw pointers in
    // m_fields and m_properties depend on.
    m_own.push_back(std::move(member));
    return *m_own.back();
}

TMemberInfo *TClassInfo::FindOwnMember(QStringView name)
{
    // Exact, case-sensitive match among this class's own members only.
    for (const auto &member : m_own) {
        if (member->Name() == name)
            return member.get();
    }
    return nullptr;
}

void TClassInfo::Finish()
{
    // Cleared first, so a second Finish rebuilds the lists instead of duplicating them.
    m_fields.clear();
    m_properties.clear();
    for (const auto &member : m_own) {
        // A member may go into both lists, one of them, or neither, according to its roles.
        if (member->IsField())
            m_fields.push_back(member.get());
        if (member->IsProperty())
            m_properties.push_back(member.get());
    }
    if (m_base) {
        // The base's finished lists already end with its own bases' members, so the order runs
        // from this class up to the root.
        m_fields.insert(m_fields.end(), m_base->m_fields.begin(), m_base->m_fields.end());
        m_properties.insert(
            m_properties.end(), m_base->m_properties.begin(), m_base->m_properties.end());
    }
}

namespace {

// A class entry has Info and no Factory; a factory entry has Factory and null Info.
struct TRegistryEntry
{
    QString Name;
    const TClassInfo *Info = nullptr;
    // Shared, so findFactoryEntry's caller keeps the factory alive after the lock is released,
    // even if the entry is removed meanwhile.
    std::shared_ptr<const std::any> Factory;
    std::uint64_t Serial = 0;
};

struct TRegistry
{
    std::mutex Mutex;
    // By the name in lower case; the last entry of a name is the one found, the ones before it
    // come back when it is removed.
    QHash<QString, std::vector<TRegistryEntry>> Entries;
    std::uint64_t LastSerial = 0;
};

TRegistry &registry()
{
    // A function-local static is built on first use. Registrations made by namespace-scope objects
    // in other units therefore find it ready, whatever their initialization order.
    static TRegistry instance;
    return instance;
}

// The entry found under the name; null when none. The caller holds the lock.
const TRegistryEntry *findEntry(const TRegistry &r, const QString &name)
{
    // Keys are stored lower-cased, so lookups lower the name the same way.
    const auto it = r.Entries.constFind(name.toLower());
    return it == r.Entries.cend() || it->empty() ? nullptr : &it->back();
}

} // namespace

void TClassRegistry::RegisterClass(const TClassInfo &info)
{
    registerEntry(info.Name(), &info, std::any());
}

std::uint64_t
TClassRegistry::registerEntry(const QString &name, const TClassInfo *info, std::any factory)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    TRegistryEntry entry;
    entry.Name = name;
    entry.Info = info;
    // An empty std::any leaves Factory null, so FindFactory on a class-only entry gives an empty
    // factory.
    if (factory.has_value())
        entry.Factory = std::make_shared<const std::any>(std::move(factory));
    // Pre-increment makes the first serial 1.
    entry.Serial = ++r.LastSerial;
    // Pushed at the back, where findEntry looks, so the newest registration of a name is the one
    // found.
    r.Entries[name.toLower()].push_back(std::move(entry));
    return r.LastSerial;
}

void TClassRegistry::removeEntry(const QString &name, std::uint64_t serial)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    const auto it = r.Entries.find(name.toLower());
    if (it == r.Entries.end())
        return;
    // Only the entry with this serial goes, so an earlier registration under the same name is
    // found again. If UnRegisterClass already dropped the name, nothing happens.
    std::erase_if(*it, [serial](const TRegistryEntry &entry) { return entry.Serial == serial; });
    // An emptied stack is dropped, so every remaining vector has a back() for findEntry and
    // RegisteredNames.
    if (it->empty())
        r.Entries.erase(it);
}

void TClassRegistry::UnRegisterClass(const QString &name)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    // Drops the whole stack, older registrations included. Later TClassRegistration destructors
    // for that name then find nothing to remove.
    r.Entries.remove(name.toLower());
}

bool TClassRegistry::IsRegistered(const QString &name)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    return findEntry(r, name) != nullptr;
}

const TClassInfo *TClassRegistry::FindClass(const QString &name)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    const TRegistryEntry *entry = findEntry(r, name);
    return entry ? entry->Info : nullptr;
}

std::shared_ptr<const std::any> TClassRegistry::findFactoryEntry(const QString &name)
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    const TRegistryEntry *entry = findEntry(r, name);
    return entry ? entry->Factory : nullptr;
}

QStringList TClassRegistry::RegisteredNames()
{
    TRegistry &r = registry();
    std::lock_guard lock(r.Mutex);
    QStringList names;
    for (const std::vector<TRegistryEntry> &entries : std::as_const(r.Entries))
        names.append(entries.back().Name);
    names.sort();
    return names;
}

// Keeps the name and serial so that the destructor removes exactly this entry.
TClassRegistration::TClassRegistration(const TClassInfo &info)
    : m_name(info.Name())
    , m_serial(TClassRegistry::registerEntry(info.Name(), &info, std::any()))
{ }

TClassRegistration::~TClassRegistration()
{
    TClassRegistry::removeEntry(m_name, m_serial);
}
