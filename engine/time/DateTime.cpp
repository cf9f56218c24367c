/*
 * Converts between calendar fields and a single count of 100 ns ticks. The field constructor
 * validates its input and reaches ticks through DaysFromCivil; the date getters and ToIsoString
 * cut ticks into whole days and return through CivilFromDays. Both helpers count days from 1970,
 * so kDaysTo1970 shifts between their count and the one from 0001-01-01 that ticks use. The
 * constructors keep ticks within 0..MaxTicks, and the getters rely on that.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Errors.h"

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from 1 March here, so the leap day comes last and January and February belong to
    // the previous year.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, which keeps yoe in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March span 153 days, so the integer formula yields month starts 0, 31, 61,
    // 92 and so on; 1 April has month index 1 and (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01. For
    // 2024-03-01, era 5 and doe 8766 give 730485 + 8766 - 719468 = 19783.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, or the last day of a leap year would spill
    // into the next one. For doe 8766 this is (8766 - 6) / 365 = 24.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 0..9 are March to December and 10 and 11 are January and February,
    // which the next line moves to the following calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

const std::int64_t kDaysTo1970 = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

// Truncation equals rounding down here because a DateTime's ticks are never negative.
std::int64_t DaysSinceZero(std::int64_t ticks) { return ticks / TimeSpan::TicksPerDay; }

TimeSpan FromUnit(double value, double ticksPerUnit, const char* param) {
    double ticks = value * ticksPerUnit;
    // Beyond ±2^63 (or NaN) has no tick count.
    if (!(std::fabs(ticks) < 9.2e18)) throw ArgumentOutOfRangeError(param, std::to_string(value));
    // The bound above lies just under 2^63, so llround always has a representable result; halves
    // round away from zero.
    return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

void Check(bool ok, const char* param, int value) {
    if (!ok) throw ArgumentOutOfRangeError(param, std::to_string(value));
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnit(seconds, TicksPerSecond, "seconds"); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnit(ms, TicksPerMillisecond, "milliseconds"); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnit(minutes, TicksPerMinute, "minutes"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnit(hours, TicksPerHour, "hours"); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnit(days, TicksPerDay, "days"); }

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRangeError("ticks", std::to_string(ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    Check(year >= 1 && year <= 9999, "year", year);
    Check(month >= 1 && month <= 12, "month", month);
    // Needs the year and month checked first, since they set the upper bound: 29 February passes
    // for 2024 but fails as "day" for 2023.
    Check(day >= 1 && day <= DaysInMonth(year, month), "day", day);
    Check(hour >= 0 && hour < 24, "hour", hour);
    Check(minute >= 0 && minute < 60, "minute", minute);
    Check(second >= 0 && second < 60, "second", second);
    Check(millisecond >= 0 && millisecond < 1000, "millisecond", millisecond);
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    // The tick constants are 64-bit, so the int fields are widened before multiplying. 1970-01-01
    // gives 719162 days, or 621,355,968,000,000,000 ticks.
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    Check(month >= 1 && month <= 12, "month", month);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(DaysSinceZero(ticks_) - kDaysTo1970, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(DaysSinceZero(ticks_) - kDaysTo1970, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(DaysSinceZero(ticks_) - kDaysTo1970, y, m, d);
    return d;
}

// Subtracts the day number of 1 January in the same year and adds 1, so 1 January is 1 and
// 2024-03-01 is 61.
int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>(DaysSinceZero(ticks_) - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

// Adding 1 makes day 0 a Monday with Sunday as 0. For 1970-01-01, 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((DaysSinceZero(ticks_) + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    // Check the range before adding, so the sum cannot overflow.
    if ((span.ticks > 0 && span.ticks > MaxTicks - ticks_) || (span.ticks < 0 && span.ticks < -ticks_))
        throw ArgumentOutOfRangeError("value", std::to_string(span.ticks));
    return DateTime(ticks_ + span.ticks, kind_);
}

double DateTime::ToUnixSeconds() const { return (*this - UnixEpoch()).TotalSeconds(); }

// The kind is only a label put on the result; no offset is applied. Near 1.7e9 seconds a double
// steps by about 2.4e-7 s, so a trip through ToUnixSeconds may not restore the exact tick.
DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return UnixEpoch().Add(TimeSpan::FromSeconds(seconds)).WithKind(kind);
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    CivilFromDays(DaysSinceZero(ticks_) - kDaysTo1970, y, m, d);
    char buffer[48];
    // The ticks within a second are below 10,000,000, so they fit an int and fill exactly seven
    // zero-padded digits.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", y, m, d, Hour(), Minute(), Second(),
                  static_cast<int>(ticks_ % TimeSpan::TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
    return buffer;
}

}  // namespace engine
