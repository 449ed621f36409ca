#pragma once

#include "Common.Lib.Utils.h"
#include "MemTable.h"

// The value a property hands a table column, shared by the copy of objects into tables and the
// reading of JSON rows straight into tables, so that both give the column the same value. A
// property's value travels to its column as its text form; where the property and the column
// hold the same kind of value the typed value goes instead, cut to what the text would have kept
// (15 significant digits, whole seconds). Only the copying units of core include this.
namespace TableValue {

using TMode = TObjectToRecordMap::TMode;

// How a property reaches a column: typed where both hold the same kind, else as text.
TMode WriteMode(const TMemberInfo &property, const TField &field);

// What the column is given for a value of the property's kind (Source), and what the column
// then stores (Column, as TField::SetValue stores it: raises EConvertError where it does).
inline TFieldValue Source(TMode mode, std::int64_t value)
{
    if (mode == TMode::Integer)
        return value;
    return QString::number(value);
}
TFieldValue Source(TMode mode, double value);
inline TFieldValue Source(TMode mode, bool value)
{
    if (mode == TMode::Boolean)
        return value;
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
TFieldValue Source(TMode mode, TDateTime value);
inline TFieldValue Source(TMode, QString value) // TSString too
{
    return value; // the text form of a text is the text itself
}
// The property's value read from the object.
TFieldValue Source(TMode mode, const TSerializeObject &object, const TMemberInfo &property);

// The source turned in place into what the column stores.
inline void ToColumn(TFieldValue &value, TFieldType type)
{
    // A value already of the kind the column keeps stays as the column would store it; an
    // Integer column checks that a whole number fits.
    std::size_t kind = NullKind;
    switch (type) {
    case TFieldType::String:
    case TFieldType::Memo:
        kind = TextKind;
        break;
    case TFieldType::LargeInt:
    case TFieldType::AutoInc:
        kind = IntKind;
        break;
    case TFieldType::Float:
        kind = FloatKind;
        break;
    case TFieldType::Boolean:
        kind = BoolKind;
        break;
    case TFieldType::DateTime:
        kind = DateKind;
        break;
    case TFieldType::Integer:
        break;
    }
    if (kind == NullKind || value.index() != kind)
        value = VarAsType(value, type);
}

} // namespace TableValue
