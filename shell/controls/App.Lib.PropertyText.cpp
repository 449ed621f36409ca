#include "App.Lib.PropertyText.h"

#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <cstdint>
#include <limits>

namespace {

// Delphi's Trim: blanks and control characters at both ends.
QString trimControl(const QString &AText)
{
    qsizetype first = 0;
    qsizetype last = AText.size();
    while (first < last && AText.at(first) <= u' ')
        ++first;
    while (last > first && AText.at(last - 1) <= u' ')
        --last;
    return AText.mid(first, last - first);
}

// A whole number as a number field holds it: an optional sign and decimal digits, between
// blanks; the empty text (or blanks) is 0. False for anything else or a number out of range.
bool readWholeNumber(const QString &AText,
                     std::int64_t AMin,
                     std::int64_t AMax,
                     std::int64_t &AValue)
{
    const QString text = trimControl(AText);
    if (text.isEmpty()) {
        AValue = 0;
        return true;
    }
    qsizetype at = 0;
    const bool negative = text.at(0) == u'-';
    if (negative || text.at(0) == u'+')
        ++at;
    if (at == text.size())
        return false;
    // Magnitudes are gathered as negatives: the smallest 64-bit number has no positive twin.
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10)
            return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<std::int64_t>::min())
            return false;
        value = -value;
    }
    if (value < AMin || value > AMax)
        return false;
    AValue = value;
    return true;
}

} // namespace

bool TPropertyText::ReadWholeNumber(const QString &AText, TMemberKind AKind, std::int64_t &AValue)
{
    if (AKind == TMemberKind::Int32) {
        return readWholeNumber(AText,
                               std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max(),
                               AValue);
    }
    return readWholeNumber(AText,
                           std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max(),
                           AValue);
}

bool TPropertyText::Takes(const TMemberInfo &AProperty, const QString &AText)
{
    if (AProperty.Kind() != TMemberKind::Int32 && AProperty.Kind() != TMemberKind::Int64)
        return true;
    std::int64_t value = 0;
    return ReadWholeNumber(AText, AProperty.Kind(), value);
}

QString TPropertyText::GetText(const TSerializeObject &AObject, const TMemberInfo &AProperty)
{
    return TUtils::getPropertyText(AObject, AProperty);
}

TDateTime TPropertyText::TextToDateTime(const QString &AText)
{
    if (AText == u"0")
        return 0.0;
    return StrToDateTime(AText);
}

void TPropertyText::SetText(TSerializeObject &AObject,
                            const TMemberInfo &AProperty,
                            const QString &AText)
{
    switch (AProperty.Kind()) {
    case TMemberKind::DateTime:
        if (!AText.isEmpty())
            AProperty.SetValue(AObject, TextToDateTime(AText));
        return;
    case TMemberKind::Int32:
    case TMemberKind::Int64: {
        // Never a number that was not typed: "12345-6" or one past the member's range is refused,
        // not stored as 0.
        std::int64_t value = 0;
        if (!ReadWholeNumber(AText, AProperty.Kind(), value))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AText));
        if (AProperty.Kind() == TMemberKind::Int32)
            AProperty.SetValue(AObject, std::int32_t(value));
        else
            AProperty.SetValue(AObject, value);
        return;
    }
    case TMemberKind::Double:
        AProperty.SetValue(AObject, TUtils::StrEmptyToFloat(AText));
        return;
    case TMemberKind::Boolean:
        AProperty.SetValue(AObject, StrToBool(AText));
        return;
    case TMemberKind::String:
    case TMemberKind::SString:
    case TMemberKind::Enum: // by its identifier
        try {
            AProperty.SetValue(AObject, trimControl(AText));
        } catch (const std::exception &) {
            AProperty.SetValue(AObject, AText);
        }
        return;
    case TMemberKind::Object:
    case TMemberKind::ListInt64:
    case TMemberKind::ListString:
    case TMemberKind::ListObject:
        break;
    }
    // No text reaches an object or a list: raises EInvalidCast.
    AProperty.SetValue(AObject, AText);
}
