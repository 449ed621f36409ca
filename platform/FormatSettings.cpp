/*
 * Formats and parses numbers, dates and times by picture strings and a TFormatSettings of
 * separators and Portuguese month and day names. Floating output goes through one
 * 15-significant-digit decimal form (toDecimal), rounded half away from zero on those digits
 * (roundDecimal), which FormatFloat, FloatToStr and RoundedUnits share. Parsing walks a position
 * through the text with small scanners. Each Try function reports failure by returning false and
 * leaves its output untouched, and its plain counterpart throws EConvertError instead.
 */
#include "FormatSettings.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>

namespace {

// Lists start at January and at the first weekday listed; FormatDateTime indexes them by month − 1
// and by DayOfWeek − 1.
TFormatSettings makeBrazilian()
{
    TFormatSettings s;
    s.ShortMonthNames = { QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                          QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                          QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                          QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez") };
    s.LongMonthNames
        = { QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
            QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
            QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
            QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro") };
    s.ShortDayNames = { QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"),
                        QStringLiteral("qua"), QStringLiteral("qui"), QStringLiteral("sex"),
                        QStringLiteral("sáb") };
    s.LongDayNames = { QStringLiteral("domingo"),      QStringLiteral("segunda-feira"),
                       QStringLiteral("terça-feira"),  QStringLiteral("quarta-feira"),
                       QStringLiteral("quinta-feira"), QStringLiteral("sexta-feira"),
                       QStringLiteral("sábado") };
    return s;
}

// A non-negative finite value as 15 significant decimal digits and the position of the decimal
// point: value = 0.D1D2…D15 × 10^pointPos.
struct Decimal
{
    QByteArray digits; // 15 digits, or empty for zero
    int pointPos = 0;
};

// Scientific form with precision 14 gives one digit before the point and 14 after, 15 digits
// rounded from the double. For 1234.5 the text is 1.23450000000000e+03, giving digits
// 123450000000000 and pointPos 3 + 1 = 4, that is 0.12345 × 10^4.
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0.0)
        return d;
    // to_chars ignores the C locale (Qt sets it from the environment).
    char buffer[40];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // "d.dddddddddddddde±XX"
    const QByteArray text(buffer, result.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    d.digits = text.left(1) + text.mid(2, e - 2);
    d.pointPos = text.mid(e + 1).toInt() + 1;
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point; the result's
// digits hold no trailing zeros.
Decimal roundDecimal(Decimal d, int decimals)
{
    if (d.digits.isEmpty())
        return d;
    // keep is how many leading digits survive. Rounding works on the 15-digit text rather than on
    // the binary value, so 2.675, written as 2.67500000000000, rounds up to 2.68.
    const int keep = d.pointPos + decimals;
    // The value is below a tenth of the last kept place, as 0.0004 to 2 decimals (pointPos −3,
    // keep −1), and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    if (keep < d.digits.size()) {
        const bool up = d.digits.at(keep) >= '5';
        d.digits.truncate(keep);
        // Carries leftward through nines; if every digit was a nine, a 1 is prepended and the
        // point moves right. 9.96 to 1 decimal keeps 99, which becomes 100 with pointPos 2 and,
        // after the trailing zeros go, digits 1, meaning 10. With keep 0, 0.006 to 2 decimals
        // becomes digits 1 at pointPos −1, that is 0.01.
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits.at(i) == '9') {
                d.digits[i] = '0';
                --i;
            }
            if (i < 0) {
                d.digits.prepend('1');
                d.pointPos += 1;
            } else {
                d.digits[i] = char(d.digits.at(i) + 1);
            }
        }
    }
    while (!d.digits.isEmpty() && d.digits.endsWith('0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        d.pointPos = 0;
    return d;
}

// Splits on semicolons outside quotes and keeps the quotes in each section for formatSection to
// read. The result holds at least one section, and a trailing ; adds an empty last one. For
// example, 0.00;(0.00);'zero' gives three sections.
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Renders one section for a value that is not negative, in two passes: a survey of the
// placeholders, then a walk that copies literals and fills the placeholders. For #,##0.0# the
// survey finds 4 integer placeholders with the first 0 at index 3, 1 required and 2 allowed
// decimals, and grouping turned on.
QString formatSection(const QString &section,
                      double absValue,
                      bool negative,
                      const TFormatSettings &settings)
{
    // Survey the picture.
    int intPlaceholders = 0, firstIntZero = -1, minDecimals = 0, maxDecimals = 0;
    bool thousands = false, seenPoint = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'.') {
            seenPoint = true;
        } else if (c == u',') {
            if (!seenPoint)
                thousands = true;
        } else if (c == u'0' || c == u'#') {
            if (seenPoint) {
                ++maxDecimals;
                if (c == u'0')
                    minDecimals = maxDecimals;
            } else {
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
        }
    }

    // Rounds to as many decimals as the picture allows, then splits the digits at pointPos. With
    // enough decimals, 0.00123 (digits 123, pointPos −2) gives no integer digits and the fraction
    // 00123, and 1200 (digits 12, pointPos 4) gives the integer digits 1200.
    const Decimal d = roundDecimal(toDecimal(absValue), maxDecimals);
    QString intDigits;
    QString fracDigits;
    if (!d.digits.isEmpty()) {
        for (int i = 0; i < d.pointPos; ++i)
            intDigits += i < d.digits.size() ? QChar(d.digits.at(i)) : QChar(u'0');
        for (int i = std::max(d.pointPos, 0); i < d.digits.size(); ++i)
            fracDigits += QChar(d.digits.at(i));
        for (int i = d.pointPos; i < 0; ++i)
            fracDigits.prepend(u'0');
    }
    // Zeros pad the fraction up to the last 0 placeholder and the integer part up to the
    // placeholders from the first 0 on. For example, 0.5 under #,##0.0# gets the integer digits 0
    // and the fraction 5.
    while (fracDigits.size() < minDecimals)
        fracDigits += u'0';
    const int minIntDigits = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    while (intDigits.size() < minIntDigits)
        intDigits.prepend(u'0');

    QString out;
    // The minus sign appears only when a nonzero digit is shown, so −0.004 under 0.00 prints 0.00
    // rather than −0.00.
    const bool nonZero
        = intDigits.count(u'0') != intDigits.size() || fracDigits.count(u'0') != fracDigits.size();
    if (negative && nonZero)
        out += u'-';

    // Adds the group separator after each digit that has a multiple of three digits to its right,
    // so with grouping and a comma separator 1234567 prints as 1,234,567.
    auto emitIntDigit = [&](int index) {
        // index counts from the left of intDigits
        out += intDigits.at(index);
        const int fromRight = int(intDigits.size()) - 1 - index;
        if (thousands && fromRight > 0 && fromRight % 3 == 0)
            out += settings.ThousandSeparator;
    };

    int intSeen = 0;
    int fracSeen = 0;
    bool pointDone = false;
    quote = QChar();
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (!pointDone) {
                const int slot = intPlaceholders - intSeen; // 1-based from the right
                // The first integer placeholder also prints the digits beyond the picture's count.
                // So 1234.5 under 0.00 prints 123 here and 4 for the placeholder itself, giving
                // 1234.50 with a point separator. Slots match digits from the right, and a slot
                // left of all digits (index < 0) prints nothing, because zero padding was already
                // done in intDigits.
                if (intSeen == 0) {
                    for (int i = 0; i < int(intDigits.size()) - intPlaceholders; ++i)
                        emitIntDigit(i);
                }
                const int index = int(intDigits.size()) - slot;
                if (index >= 0)
                    emitIntDigit(index);
                ++intSeen;
            } else {
                // A fraction placeholder past the available digits prints nothing, which is how a
                // trailing # drops a decimal that is not needed.
                if (fracSeen < fracDigits.size())
                    out += fracDigits.at(fracSeen);
                ++fracSeen;
            }
        } else if (c == u'.') {
            if (!pointDone) {
                // A point with no integer placeholder before it prints all integer digits here, so
                // .00 with 12.5 gives 12.50. The separator is left out when no fraction digit
                // follows, so 3 under 0.## gives 3.
                if (intSeen == 0)
                    for (int i = 0; i < intDigits.size(); ++i)
                        emitIntDigit(i);
                intSeen = intPlaceholders;
                pointDone = true;
                if (!fracDigits.isEmpty())
                    out += settings.DecimalSeparator;
            }
        } else if (c == u',') {
            // thousands marker, handled while emitting digits
        } else {
            out += c;
        }
    }
    if (!pointDone && intSeen == 0 && intPlaceholders == 0 && maxDecimals == 0)
        return out; // a picture with no placeholder at all prints only its literals
    return out;
}

// Reads up to maxDigits digits from pos and advances pos past them. count tells how many were
// read; scanDate uses it to spot a two-digit year and scanTime to scale milliseconds. Fails
// without moving pos when no digit is there.
bool parseUnsigned(const QString &text, qsizetype &pos, int maxDigits, int &value, int &count)
{
    value = 0;
    count = 0;
    while (pos < text.size() && text.at(pos).isDigit() && count < maxDigits) {
        value = value * 10 + text.at(pos).digitValue();
        ++pos;
        ++count;
    }
    return count > 0;
}

void skipBlanks(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
}

bool scanDate(const QString &text,
              qsizetype &pos,
              TDateTime &value,
              const TFormatSettings &settings)
{
    int numbers[3] = { 0, 0, 0 };
    int counts[3] = { 0, 0, 0 };
    // Reads day, month and an optional year, in that order, each up to four digits joined by the
    // date separator. With / as separator, 12/05 stops after two numbers and takes the current
    // year, while 12/ fails because a separator must be followed by a number.
    int n = 0;
    skipBlanks(text, pos);
    while (n < 3) {
        if (!parseUnsigned(text, pos, 4, numbers[n], counts[n]))
            return false;
        ++n;
        if (n < 3 && pos < text.size() && text.at(pos) == settings.DateSeparator)
            ++pos;
        else
            break;
    }
    if (n < 2)
        return false;
    int day = numbers[0], month = numbers[1];
    int year = QDate::currentDate().year();
    if (n == 3) {
        year = numbers[2];
        // A year of at most two digits gets the century of pivot = current year − window, and one
        // century more when it would fall below the pivot. With a window of 0 only the current
        // century is added. A year of three or four digits, 0024 included, is taken as written.
        if (counts[2] <= 2) {
            const int current = QDate::currentDate().year();
            const int pivot = current - settings.TwoDigitYearCenturyWindow;
            year += (pivot / 100) * 100;
            if (settings.TwoDigitYearCenturyWindow > 0 && year < pivot)
                year += 100;
        }
    }
    return TryEncodeDate(year, month, day, value);
}

bool scanTime(const QString &text,
              qsizetype &pos,
              TDateTime &value,
              const TFormatSettings &settings)
{
    int hour = 0, minute = 0, second = 0, msec = 0, count = 0;
    skipBlanks(text, pos);
    // Hours and minutes are required and seconds optional; a fraction after the seconds may use .
    // or the decimal separator. Up to three fraction digits are scaled to milliseconds, so .5
    // gives 500 and .05 gives 50.
    if (!parseUnsigned(text, pos, 2, hour, count))
        return false;
    if (pos >= text.size() || text.at(pos) != settings.TimeSeparator)
        return false;
    ++pos;
    if (!parseUnsigned(text, pos, 2, minute, count))
        return false;
    if (pos < text.size() && text.at(pos) == settings.TimeSeparator) {
        ++pos;
        if (!parseUnsigned(text, pos, 2, second, count))
            return false;
        if (pos < text.size()
            && (text.at(pos) == u'.' || text.at(pos) == settings.DecimalSeparator)) {
            ++pos;
            if (!parseUnsigned(text, pos, 3, msec, count))
                return false;
            while (count++ < 3)
                msec *= 10;
        }
    }
    skipBlanks(text, pos);
    const QString rest = text.mid(pos).toUpper();
    // An AM/PM suffix in any case converts a 12-hour clock: 12 AM becomes 0, 1 PM becomes 13, and
    // an hour above 12 fails. Only the two letters are consumed; the caller's atEnd check rejects
    // anything after them.
    if (rest.startsWith(QStringLiteral("AM")) || rest.startsWith(QStringLiteral("PM"))) {
        if (hour > 12)
            return false;
        if (rest.startsWith(QStringLiteral("PM")) && hour < 12)
            hour += 12;
        if (rest.startsWith(QStringLiteral("AM")) && hour == 12)
            hour = 0;
        pos += 2;
    }
    return TryEncodeTime(hour, minute, second, msec, value);
}

// pos is a copy, so the text may end only in blanks and the caller's position stays unchanged.
bool atEnd(const QString &text, qsizetype pos)
{
    skipBlanks(text, pos);
    return pos >= text.size();
}

} // namespace

const TFormatSettings &TFormatSettings::Default()
{
    // Built once on first use from the Brazilian names, with every other field as TFormatSettings
    // initialises it.
    static const TFormatSettings settings = makeBrazilian();
    return settings;
}

const TFormatSettings &TFormatSettings::Invariant()
{
    static const TFormatSettings settings = [] {
        TFormatSettings s = makeBrazilian();
        // Same names as Default, but with . for decimals and , for grouping, as
        // FloatToStrInvariant writes them.
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = u',';
        return s;
    }();
    return settings;
}

QString FormatFloat(const QString &format, double value, const TFormatSettings &settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (format.isEmpty())
        return FloatToStr(value, settings);
    const QStringList sections = splitSections(format);
    const bool negative = value < 0;
    const double absValue = std::fabs(value);
    // A negative value with a non-empty second section uses that picture without a sign, so
    // 0.00;(0.00) prints −2.5 as (2.50). An empty second section falls back to the first section
    // with a minus sign.
    if (negative && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(sections.at(1), absValue, false, settings);
    if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
        // The zero section applies when the value rounds to zero under the first picture.
        const QString first = formatSection(sections.at(0), absValue, false, settings);
        const QString zero = formatSection(sections.at(0), 0.0, false, settings);
        // With 0.0;;'zero' the value 0.04 prints as zero, because 0.04 and 0 both render as 0.0
        // under the first picture.
        if (first == zero)
            return formatSection(sections.at(2), 0.0, false, settings);
    }
    return formatSection(sections.at(0), absValue, negative, settings);
}

QString FloatToStr(double value, const TFormatSettings &settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // 1000 decimals never cut any of the 15 digits of a finite double, so this step only strips
    // trailing zeros. Plain notation covers pointPos from −4 to 15: 0.00012 (digits 12, pointPos
    // −3) prints 0.00012 and 100 (digits 1, pointPos 3) prints 100. Outside that range one digit
    // leads, so 1e20 prints 1E20.
    const Decimal d = roundDecimal(toDecimal(std::fabs(value)), 1000);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out;
    if (value < 0)
        out += u'-';
    const QString digits = QString::fromLatin1(d.digits);
    if (d.pointPos <= 15 && d.pointPos >= -4) {
        if (d.pointPos <= 0) {
            out += u'0';
            out += settings.DecimalSeparator;
            out += QString(-d.pointPos, u'0');
            out += digits;
        } else if (d.pointPos >= digits.size()) {
            out += digits;
            out += QString(d.pointPos - digits.size(), u'0');
        } else {
            out += digits.left(d.pointPos);
            out += settings.DecimalSeparator;
            out += digits.mid(d.pointPos);
        }
        return out;
    }
    out += digits.left(1);
    if (digits.size() > 1) {
        out += settings.DecimalSeparator;
        out += digits.mid(1);
    }
    out += u'E';
    out += QString::number(d.pointPos - 1);
    return out;
}

QString FloatToStrInvariant(double value)
{
    return FloatToStr(value, TFormatSettings::Invariant());
}

bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &settings)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Accepts an optional sign, ASCII digits with at most one decimal separator, and an optional
    // exponent that must carry digits. The whole trimmed text must match, so a group separator or
    // a second decimal separator fails. The text is rebuilt in ASCII with . as the point, because
    // from_chars takes no other point and no leading +.
    QByteArray ascii;
    ascii.reserve(t.size());
    qsizetype i = 0;
    if (t.at(i) == u'+' || t.at(i) == u'-')
        ascii += char(t.at(i++).unicode());
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            ascii += char(c.unicode());
            digits = true;
        } else if (c == settings.DecimalSeparator && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ascii += 'e';
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            ascii += char(t.at(i++).unicode());
        bool expDigits = false;
        for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i) {
            ascii += char(t.at(i).unicode());
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != t.size())
        return false;
    double parsed = 0;
    const char *first = ascii.constData();
    if (*first == '+')
        ++first;
    const auto result = std::from_chars(first, ascii.constData() + ascii.size(), parsed);
    // A parse error, an out-of-range result and an infinite value all count as failures.
    if (result.ec != std::errc() || result.ptr != ascii.constData() + ascii.size()
        || std::isinf(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const QString &text, const TFormatSettings &settings)
{
    double value = 0;
    if (!TryStrToFloat(text, value, settings))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

bool TryStrToInt64(const QString &text, std::int64_t &value)
{
    // Allows leading spaces but not trailing ones, then a sign, then hex after $ or 0x.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    int base = 10;
    if (i < text.size() && text.at(i) == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text.at(i) == u'0'
               && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    std::uint64_t magnitude = 0;
    // The limit lets the magnitude reach 2^63 only for a negative number, so −9223372036854775808
    // parses while the same digits without the minus fail. The check before each step keeps
    // magnitude × base + digit within the limit.
    const std::uint64_t limit = negative
        ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
        : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - '0';
        else if (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - 'a' + 10;
        if (digit < 0)
            return false;
        if (magnitude > (limit - std::uint64_t(digit)) / std::uint64_t(base))
            return false;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
    }
    // 0 − magnitude wraps in unsigned arithmetic, which turns 2^63 into the int64 minimum.
    value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    return true;
}

bool TryStrToInt(const QString &text, int &value)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min()
        || wide > std::numeric_limits<int>::max())
        return false;
    value = int(wide);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

std::int64_t StrToInt64(const QString &text)
{
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

bool TryStrToBool(const QString &text, bool &value)
{
    // True and False match in any case. Any other text must parse through TryStrToFloat with its
    // default settings, and a nonzero number is true, so 0.0 is false and 2 is true.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    double number = 0;
    if (!TryStrToFloat(text, number))
        return false;
    value = number != 0;
    return true;
}

bool StrToBool(const QString &text)
{
    bool value = false;
    if (!TryStrToBool(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return value;
}

QString FormatDateTime(const QString &format, TDateTime value, const TFormatSettings &settings)
{
    const TDateParts p = DecodeDateTime(value);
    QString out;
    // An m or mm after an hour token, with no y, m or d token between them, means minutes, so
    // hh:mm shows minutes while mm/dd shows the month.
    bool useMinute = false;
    const qsizetype n = format.size();
    // count measures the run of one letter, in either case, starting at i, and each run is one
    // token.
    auto count = [&](qsizetype i) {
        const QChar c = format.at(i).toLower();
        qsizetype j = i;
        while (j < n && format.at(j).toLower() == c)
            ++j;
        return int(j - i);
    };
    auto pad = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        // Quoted text is copied without its quotes; an unclosed quote runs to the end of the
        // format.
        if (c == u'\'' || c == u'"') {
            const qsizetype close = format.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // am/pm and a/p print the half of the day, and am/pm is upper-cased when its a is. Any
        // other a is copied alone.
        if (lc == u'a') {
            const QString rest = format.mid(i, 5).toLower();
            if (rest == QStringLiteral("am/pm")) {
                out += p.Hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
                if (format.at(i).isUpper())
                    out = out.left(out.size() - 2) + out.right(2).toUpper();
                i += 5;
                continue;
            }
            if (rest.startsWith(QStringLiteral("a/p"))) {
                out += p.Hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
                i += 3;
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        const int k = count(i);
        if (lc == u'y') {
            out += k <= 2 ? pad(p.Year % 100, 2) : pad(p.Year, 4);
            useMinute = false;
        } else if (lc == u'm') {
            if (k <= 2 && useMinute)
                out += k == 1 ? QString::number(p.Minute) : pad(p.Minute, 2);
            else if (k == 1)
                out += QString::number(p.Month);
            else if (k == 2)
                out += pad(p.Month, 2);
            else if (k == 3)
                out += settings.ShortMonthNames.at(p.Month - 1);
            else
                out += settings.LongMonthNames.at(p.Month - 1);
            useMinute = false;
        } else if (lc == u'd') {
            const int weekday = DayOfWeek(value) - 1;
            // One to four d give the day number or the weekday name. Five give the whole short
            // date and six or more the long date, each formatted by a recursive call.
            switch (k) {
            case 1:
                out += QString::number(p.Day);
                break;
            case 2:
                out += pad(p.Day, 2);
                break;
            case 3:
                out += settings.ShortDayNames.at(weekday);
                break;
            case 4:
                out += settings.LongDayNames.at(weekday);
                break;
            case 5:
                out += FormatDateTime(settings.ShortDateFormat, value, settings);
                break;
            default:
                out += FormatDateTime(settings.LongDateFormat, value, settings);
                break;
            }
            useMinute = false;
        } else if (lc == u'h') {
            int hour = p.Hour;
            // The hour switches to 12-hour form when am/pm or a/p appears anywhere later in the
            // format: 0 and 12 both show as 12, and 13 shows as 1.
            const QString rest = format.mid(i + k).toLower();
            if (rest.contains(QStringLiteral("am/pm")) || rest.contains(QStringLiteral("a/p"))) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += k == 1 ? QString::number(hour) : pad(hour, 2);
            useMinute = true;
        } else if (lc == u'n') {
            out += k == 1 ? QString::number(p.Minute) : pad(p.Minute, 2);
        } else if (lc == u's') {
            out += k == 1 ? QString::number(p.Second) : pad(p.Second, 2);
        } else if (lc == u'z') {
            out += k >= 3 ? pad(p.MSec, 3) : QString::number(p.MSec);
        } else if (lc == u't') {
            out += FormatDateTime(
                k == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat, value, settings);
        } else if (lc == u'c' && k == 1) {
            // c prints the short date and adds the long time only when the time part is not zero.
            out += FormatDateTime(settings.ShortDateFormat, value, settings);
            if (TimeOf(value) != 0.0) {
                out += u' ';
                out += FormatDateTime(settings.LongTimeFormat, value, settings);
            }
        } else if (c == u'/') {
            out += settings.DateSeparator;
            i += 1;
            continue;
        } else if (c == u':') {
            out += settings.TimeSeparator;
            i += 1;
            continue;
        } else {
            // Any other run is copied as it stands.
            out += format.mid(i, k);
        }
        i += k;
    }
    return out;
}

QString DateToStr(TDateTime value)
{
    return FormatDateTime(TFormatSettings::Default().ShortDateFormat, value);
}

QString TimeToStr(TDateTime value)
{
    return FormatDateTime(TFormatSettings::Default().LongTimeFormat, value);
}

QString DateTimeToStr(TDateTime value)
{
    return FormatDateTime(QStringLiteral("c"), value);
}

bool TryStrToDate(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    qsizetype pos = 0;
    TDateTime date;
    if (!scanDate(text, pos, date, settings) || !atEnd(text, pos))
        return false;
    value = date;
    return true;
}

bool TryStrToTime(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    qsizetype pos = 0;
    TDateTime time;
    if (!scanTime(text, pos, time, settings) || !atEnd(text, pos))
        return false;
    value = time;
    return true;
}

bool TryStrToDateTime(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    qsizetype pos = 0;
    TDateTime date;
    if (scanDate(text, pos, date, settings)) {
        if (atEnd(text, pos)) {
            value = date;
            return true;
        }
        TDateTime time;
        if (!scanTime(text, pos, time, settings) || !atEnd(text, pos))
            return false;
        // A time may follow the date. For a negative date value the time is subtracted, so in both
        // cases it moves the value away from zero.
        value = double(date) < 0 ? double(date) - double(time) : double(date) + double(time);
        return true;
    }
    // When no date is read, the time is parsed again from the start, because scanDate may have
    // moved pos. For example, 10:30 fails as a date after reading 10 and then parses as a time.
    return TryStrToTime(text, value, settings);
}

TDateTime StrToDate(const QString &text)
{
    TDateTime value;
    if (!TryStrToDate(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return value;
}

TDateTime StrToTime(const QString &text)
{
    TDateTime value;
    if (!TryStrToTime(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return value;
}

TDateTime StrToDateTime(const QString &text)
{
    TDateTime value;
    if (!TryStrToDateTime(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return value;
}

std::int64_t RoundedUnits(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value))
        return 0;
    // Gives the value as a whole count of 10^−decimals units, rounded half away from zero on its
    // decimal digits. 12.345 with 2 decimals gives digits 1235 at pointPos 2, so places is 4 and
    // the result is 1235. Missing places are zeros, so 1200 with 0 decimals gives 1200.
    const Decimal d = roundDecimal(toDecimal(std::fabs(value)), decimals);
    if (d.digits.isEmpty())
        return 0;
    const int places = d.pointPos + decimals; // digits of the whole number of units
    // Past 18 places the count may not fit the int64 loop, so the scaled double is rounded by
    // llround instead.
    if (places > 18)
        return std::llround(value * std::pow(10.0, decimals));
    std::int64_t units = 0;
    for (int i = 0; i < places; ++i)
        units = units * 10 + (i < d.digits.size() ? d.digits.at(i) - '0' : 0);
    return value < 0 ? -units : units;
}

double RoundShown(double value, int decimals)
{
    // Values that are not finite, or whose scaled size reaches 1e18, come back unchanged. For
    // example, 2.675 to 2 decimals becomes 268 / 100.
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    if (!std::isfinite(value) || std::fabs(value) * scale >= 1e18)
        return value;
    // Units divided by an exact power of ten: the double nearest to the rounded value.
    return double(RoundedUnits(value, decimals)) / scale;
}
