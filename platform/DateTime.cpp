/*
 * Converts between calendar dates and TDateTime day counts through a serial count of Gregorian
 * days in which 0001-01-01 is day 1. DateDelta shifts that count so that 1899-12-30 becomes 0.
 * Encoding validates the parts and then builds the serial. Decoding splits a value into whole days
 * and rounded milliseconds and rebuilds the parts. Now and Date read a process-wide moment that
 * TFixedClock sets and restores, and they fall back to the local clock while that moment is 0.
 */
#include "DateTime.h"

#include "SysUtils.h"

#include <atomic>
#include <cmath>

namespace {

constexpr int MonthDays[2][12] = { { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 },
                                   { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 } };

// Whole days since 0001-01-01 of a date (day 1 is 0001-01-01).
std::int64_t dateToDays(int year, int month, int day)
{
    // The days of the months before this one are added to day, then every earlier year: 365 days
    // each plus the leap days. For 1900-01-01 that is 693135+474-18+4+1 = 693596, and less
    // DateDelta it is 2.
    const int leap = IsLeapYear(year) ? 1 : 0;
    for (int m = 1; m < month; ++m)
        day += MonthDays[leap][m - 1];
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + day;
}

// Undoes dateToDays by peeling whole cycles off the zero-based count: 400 years (146097 days), 100
// years (36524), 4 years (1461) and single years. For 693594 this leaves t=363 in 1899, and the
// month loop stops on 30 December.
void daysToDate(std::int64_t days, int &year, int &month, int &day)
{
    // days: count since 0001-01-01 with 0001-01-01 = 1
    std::int64_t t = days - 1;
    std::int64_t y = 1;
    std::int64_t n400 = t / 146097;
    t %= 146097;
    y += n400 * 400;
    std::int64_t n100 = t / 36524;
    // The last day of a 400-year cycle would otherwise count as a fourth century; clamped to 3, it
    // stays 31 December of the leap year.
    if (n100 == 4)
        n100 = 3;
    t -= n100 * 36524;
    y += n100 * 100;
    std::int64_t n4 = t / 1461;
    t %= 1461;
    y += n4 * 4;
    std::int64_t n1 = t / 365;
    // In the same way, the 366th day of a leap year stays 31 December of the fourth year instead
    // of becoming a fifth year.
    if (n1 == 4)
        n1 = 3;
    t -= n1 * 365;
    y += n1;
    year = int(y);
    const int leap = IsLeapYear(year) ? 1 : 0;
    int m = 0;
    while (t >= MonthDays[leap][m]) {
        t -= MonthDays[leap][m];
        ++m;
    }
    month = m + 1;
    day = int(t) + 1;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0));
}

int DaysInAMonth(int year, int month)
{
    return MonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInAMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int msec)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60
        && msec >= 0 && msec < 1000;
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (!IsValidDate(year, month, day))
        return false;
    result = double(dateToDays(year, month, day) - DateDelta);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &result)
{
    if (!IsValidTime(hour, minute, second, msec))
        return false;
    // Milliseconds since midnight as a fraction of a day: 12:00 gives 43200000/86400000 = 0.5.
    result = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, msec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const double date = EncodeDate(year, month, day);
    const double time = EncodeTime(hour, minute, second, msec);
    // Before 1899-12-30 the fraction still counts forward from midnight of that day.
    return date < 0 ? date - time : date + time;
}

TDateParts DecodeDateTime(TDateTime value)
{
    const double v = value;
    // Truncation toward zero keeps the date of a negative value while its fraction counts forward,
    // as in EncodeDateTime: -1.25 reads as 1899-12-29 06:00.
    double whole = std::trunc(v);
    double frac = std::fabs(v - whole);
    std::int64_t ms = std::llround(frac * MSecsPerDay);
    // A fraction that rounds to a whole day carries into the date, away from zero: 0.9999999999
    // reads as 1899-12-31 00:00:00.000.
    if (ms >= std::int64_t(MSecsPerDay)) {
        ms -= std::int64_t(MSecsPerDay);
        whole += v < 0 ? -1 : 1;
    }
    TDateParts parts;
    daysToDate(std::int64_t(whole) + DateDelta, parts.Year, parts.Month, parts.Day);
    parts.Hour = int(ms / 3600000);
    parts.Minute = int(ms / 60000 % 60);
    parts.Second = int(ms / 1000 % 60);
    parts.MSec = int(ms % 1000);
    return parts;
}

void DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    const TDateParts p = DecodeDateTime(value);
    year = p.Year;
    month = p.Month;
    day = p.Day;
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec)
{
    const TDateParts p = DecodeDateTime(value);
    hour = p.Hour;
    minute = p.Minute;
    second = p.Second;
    msec = p.MSec;
}

TDateTime DateOf(TDateTime value)
{
    const TDateParts p = DecodeDateTime(value);
    return EncodeDate(p.Year, p.Month, p.Day);
}

TDateTime TimeOf(TDateTime value)
{
    const TDateParts p = DecodeDateTime(value);
    return EncodeTime(p.Hour, p.Minute, p.Second, p.MSec);
}

int DayOfWeek(TDateTime value)
{
    // 1899-12-30 was a Saturday (7).
    const std::int64_t days = std::int64_t(std::floor(double(DateOf(value))));
    // Day 0 is a Saturday: (0+13)%7+1 = 7. Adding 7 keeps negative days in range, so day -1 gives
    // 12%7+1 = 6, a Friday.
    return int(((days % 7) + 7 + 6) % 7) + 1;
}

TDateTime QDateTimeToDateTime(const QDateTime &value)
{
    // An invalid QDateTime reads as 0, the no-date value. A valid one outside years 1..9999 raises
    // EConvertError from EncodeDateTime.
    if (!value.isValid())
        return 0.0;
    const QDate d = value.date();
    const QTime t = value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime QDateToDateTime(const QDate &value)
{
    if (!value.isValid())
        return 0.0;
    return EncodeDate(value.year(), value.month(), value.day());
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    const TDateParts p = DecodeDateTime(value);
    return QDateTime(
        QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.MSec), Qt::LocalTime);
}

namespace {

// The moment a TFixedClock holds; 0 reads the local clock.
std::atomic<double> fixedClockMoment { 0.0 };

} // namespace

TDateTime Now()
{
    // A fixed moment of exactly 0 cannot be told apart from no fixed clock, so it reads the local
    // clock.
    if (const double fixed = fixedClockMoment.load())
        return fixed;
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    if (const double fixed = fixedClockMoment.load())
        return DateOf(fixed);
    return QDateToDateTime(QDate::currentDate());
}

// exchange installs the new moment and saves the old one in one atomic step. The destructor stores
// the old one back, so nested clocks unwind in reverse order, and Set never touches the saved one.
TFixedClock::TFixedClock(TDateTime AMoment)
    : m_before(fixedClockMoment.exchange(AMoment))
{ }

TFixedClock::~TFixedClock()
{
    fixedClockMoment.store(m_before);
}

void TFixedClock::Set(TDateTime AMoment)
{
    fixedClockMoment.store(AMoment);
}

TDateTime UnixToDateTime(std::int64_t seconds)
{
    // 25569 is the day count of 1970-01-01 (719163 less DateDelta), so 86400 seconds gives
    // 25570.0.
    return 25569.0 + double(seconds) / 86400.0;
}
