/*
 * Writes the fields of fixed-width records into a QString: numbers padded on the left with zeros,
 * text trimmed and padded on the right with blanks, dates as yyyymmdd digits, and decimals as
 * whole numbers with implied decimals. The append forms write straight into the record line, and
 * the result forms wrap them in a fresh string. The field forms also refuse a number wider than
 * its field. Two helpers keep their last answer per thread, because records repeat the same
 * values.
 */
#include "App.Lib.Util.Layout.h"

#include "SysUtils.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

// Blanks and control characters off both ends.
QStringView trimLayoutText(const QString &value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    // Any code point up to the space counts as blank, so tabs and CR LF are stripped too; a
    // no-break space is kept.
    while (first < last && value.at(first).unicode() <= u' ')
        ++first;
    while (last > first && value.at(last - 1).unicode() <= u' ')
        --last;
    return QStringView(value).mid(first, last - first);
}

// The digits of the value with ADecimalSize decimals and no point, leading zeros dropped.
std::int64_t impliedDecimals(double value, int decimals)
{
    // The files repeat one value on every record: the last answer is kept.
    thread_local double lastValue = -1.0;
    thread_local int lastDecimals = -1;
    thread_local std::int64_t lastNumber = 0;
    // The cache key is the signed value, but the cached number is the magnitude; callers apply the
    // sign.
    if (value == lastValue && decimals == lastDecimals)
        return lastNumber;
    // 15 significant digits: "d.dddddddddddddde±x".
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    const QByteArray formatted(text);
    const qsizetype ePos = formatted.indexOf('e');
    QByteArray digits = formatted.left(ePos);
    // This drops the point after the first digit. For 12.345 the text "1.23450000000000e+01"
    // yields the digits "123450000000000" with exponent 1.
    digits.remove(1, 1);
    const int exponent = std::atoi(formatted.constData() + ePos + 1);
    const int point = exponent + 1; // digits before the decimal point
    QByteArray whole;
    QByteArray fraction;
    // With 12.345 and 2 decimals, point is 2, giving whole "12" and fraction "3450000000000",
    // which is cut to "34" for 1234. With 0.05, point is -1, giving fraction "0500…", which is cut
    // to "05" for 5; an empty whole part is fine because toLongLong reads "05".
    if (point <= 0) {
        fraction = QByteArray(-point, '0') + digits;
    } else if (point >= digits.size()) {
        whole = digits + QByteArray(point - digits.size(), '0');
    } else {
        whole = digits.left(point);
        fraction = digits.mid(point);
    }
    if (fraction.size() < decimals)
        fraction += QByteArray(decimals - fraction.size(), '0');
    // Further digits are cut off, not rounded.
    fraction.truncate(decimals);
    lastNumber = (whole + fraction).toLongLong();
    lastValue = value;
    lastDecimals = decimals;
    return lastNumber;
}

// The date as the number yyyymmdd. A file's records share a few dates: the last answer is kept.
std::int64_t yyyymmdd(TDateTime value)
{
    // NaN compares unequal to every date, so the first call always decodes.
    thread_local TDateTime lastValue = std::numeric_limits<double>::quiet_NaN(); // equals none
    thread_local std::int64_t lastNumber = 0;
    if (value == lastValue)
        return lastNumber;
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(value, year, month, day);
    lastNumber = std::int64_t(year) * 10000 + month * 100 + day;
    lastValue = value;
    return lastNumber;
}

[[noreturn]] void raiseTooWide(const QString &field, int size)
{
    throw Exception(QStringLiteral("O campo %1 não cabe em %2 posições.").arg(field).arg(size));
}

} // namespace

void TUtilLayout::appendInteger(QString &ALine, std::int64_t Value, int ASize)
{
    // Digits written from the right into a small buffer: this runs for every field of every
    // record.
    char16_t digits[24];
    int at = 24;
    // Taking the magnitude in unsigned arithmetic also works for the most negative int64.
    std::uint64_t rest = Value < 0 ? 0 - std::uint64_t(Value) : std::uint64_t(Value);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    const int count = 24 - at;
    if (Value < 0)
        ALine += u'-';
    // The zeros go in without a string of their own.
    static constexpr char16_t kZeros[] = u"00000000000000000000000000000000";
    constexpr int kZerosSize = int(std::size(kZeros)) - 1;
    // The minus sign takes one place of the width: -42 in 5 gives "-0042" and 42 gives "00042". A
    // number with more digits than the field is written in full, and so is 1234567 in 5. Zeros
    // come in chunks of the constant's length.
    for (int zeros = ASize - count - (Value < 0 ? 1 : 0); zeros > 0; zeros -= kZerosSize)
        ALine.append(reinterpret_cast<const QChar *>(kZeros), std::min(zeros, kZerosSize));
    ALine.append(reinterpret_cast<const QChar *>(digits + at), count);
}

QString TUtilLayout::resultInteger(std::int64_t Value, int ASize)
{
    QString text;
    // Enough room for any int64 with its sign even when ASize is small.
    text.reserve(std::max(ASize, 20));
    appendInteger(text, Value, ASize);
    return text;
}

QString TUtilLayout::resultString(const QString &Value, int ASize)
{
    QString text;
    text.reserve(ASize);
    appendString(text, Value, ASize);
    return text;
}

QString TUtilLayout::resultStringZero(const QString &Value, int ASize)
{
    // Counted on the trimmed text, so blanks around a CPF cost no zeros.
    const QStringView text = trimLayoutText(Value);
    if (text.size() >= ASize)
        return text.toString();
    // " 123 " in 5 gives "00123".
    return QString(ASize - text.size(), u'0') + text.toString();
}

QString TUtilLayout::resultDate(TDateTime Value, int ASize)
{
    QString text;
    text.reserve(8);
    appendDate(text, Value, ASize);
    return text;
}

void TUtilLayout::appendDate(QString &ALine, TDateTime Value, int ASize)
{
    const qsizetype before = ALine.size();
    appendInteger(ALine, yyyymmdd(Value), 8);
    // A narrower field keeps the leading digits: ASize 6 gives yyyymm.
    if (ALine.size() - before > ASize)
        ALine.truncate(before + ASize);
}

QString TUtilLayout::resultFloat(double Value, int ASize, int ADecimalSize, bool AIsRound)
{
    if (AIsRound)
        Value = std::nearbyint(Value * 100.0) / 100.0; // the default rounding mode: half to even
    const std::int64_t number = impliedDecimals(Value, ADecimalSize);
    // Value is tested after rounding, so the sign follows the rounded value.
    return resultInteger(Value < 0 ? -number : number, ASize);
}

std::int64_t TUtilLayout::unidadesDecimais(double Value, int ADecimalSize)
{
    const std::int64_t number = impliedDecimals(Value, ADecimalSize);
    return Value < 0 ? -number : number;
}

void TUtilLayout::appendField(QString &ALine, std::int64_t Value, int ASize, const char *AField)
{
    const qsizetype before = ALine.size();
    appendInteger(ALine, Value, ASize);
    // The minus sign counts toward the width here, so -42 does not fit in 2.
    if (ALine.size() - before > ASize)
        raiseTooWide(QLatin1String(AField), ASize);
}

void TUtilLayout::appendField(
    QString &ALine, double Value, int ASize, int ADecimalSize, const char *AField)
{
    appendField(ALine, impliedDecimals(Value, ADecimalSize), ASize, AField);
}

void TUtilLayout::appendString(QString &ALine, const QString &Value, int ASize)
{
    const QStringView text = trimLayoutText(Value);
    const qsizetype kept = std::min<qsizetype>(text.size(), ASize);
    ALine.append(text.first(kept));
    // "AB" in 4 gives "AB  " and "ABCDEF" in 4 gives "ABCD".
    for (qsizetype i = kept; i < ASize; ++i)
        ALine += u' ';
}

QString TUtilLayout::fieldInteger(std::int64_t Value, int ASize, const QString &AField)
{
    QString text = resultInteger(Value, ASize);
    // The same check as appendField, made on the finished string.
    if (text.size() > ASize)
        raiseTooWide(AField, ASize);
    return text;
}

QString TUtilLayout::fieldFloat(double Value, int ASize, int ADecimalSize, const QString &AField)
{
    QString text = resultFloat(Value, ASize, ADecimalSize, false);
    if (text.size() > ASize)
        raiseTooWide(AField, ASize);
    return text;
}
