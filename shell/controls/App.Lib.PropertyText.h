#pragma once

#include "DateTime.h"

#include <QString>

#include <cstdint>

class TMemberInfo;
enum class TMemberKind : std::uint8_t;
class TSerializeObject;

// A property as the text a bound control shows, and a control's text stored back into a property
// by the property's kind: the two conversions of the bound-control manager, with no
// control involved.
class TPropertyText final
{
public:
    TPropertyText() = delete;

    // Whole numbers in decimal, floating numbers in the shortest regional form, date-times in the
    // regional form (the date alone at midnight), booleans "True" or "False", texts as they are.
    static QString GetText(const TSerializeObject &AObject, const TMemberInfo &AProperty);

    // By the property's kind: a date-time reads in the regional settings ("0" is the zero
    // date-time; the empty text leaves the property as it was); a whole number reads as an
    // optional sign and decimal digits within the member's range (empty is 0); floating numbers
    // read tolerantly (empty or unreadable is 0, "." dropped); a boolean "-1"/"0" or
    // "True"/"False"; a text, picture or enumeration (by its identifier) takes the text trimmed
    // of blanks and control characters, or as it came when the trimmed text does not fit. A
    // date, whole number or boolean that does not read raises EConvertError.
    static void
    SetText(TSerializeObject &AObject, const TMemberInfo &AProperty, const QString &AText);

    // Whether SetText takes the text for a whole-number property: false for "12345-6", "DOIS"
    // or a number past the member's range (a 32-bit member takes ten digits at most, a 64-bit
    // one nineteen). True for any other kind.
    static bool Takes(const TMemberInfo &AProperty, const QString &AText);
    // The one reading of a whole number typed for a member of that kind (Int32 or Int64): an
    // optional sign and decimal digits between blanks, within the member's range; blanks alone
    // are 0. False for anything else.
    static bool ReadWholeNumber(const QString &AText, TMemberKind AKind, std::int64_t &AValue);

    // The regional reading of a date-time text, "0" being the zero date-time.
    static TDateTime TextToDateTime(const QString &AText);
};
