/*
 * Converts between the logger's "HH:MM:SS" and "MM/DD/YY" texts and a count of seconds whose day
 * zero is the first day of 2000, and keeps one offset, secondsAtZero_, that maps model time onto
 * that count. The constructor and set() both parse through parseTimeAndDate, and text() adds the
 * whole seconds of model time to the offset before formatting back through dateFromDays.
 */
#include "sim/logger_clock.h"

#include <cmath>
#include <cstdio>

namespace lt::sim {
namespace {

// Days since 01/01/2000 of a date in the years 2000 to 2099.
long long daysFromDate(int year, int month, int day) {
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Leap days before the year are counted as every fourth year from 2000, so year 2004 starts at
    // 365·4 + 7/4 = 1461 days; this holds only within 2000 to 2099.
    long long days = 365LL * (year - 2000) + (year - 2000 + 3) / 4;
    days += before[month - 1] + (day - 1);
    if (month > 2 && year % 4 == 0)
        ++days;
    return days;
}

void dateFromDays(long long days, int& year, int& month, int& day) {
    year = 2000;
    // Whole years are taken off first, then whole months, and what is left is the day within the
    // month.
    while (days >= (year % 4 == 0 ? 366 : 365)) {
        days -= (year % 4 == 0 ? 366 : 365);
        ++year;
    }
    const int lengths[] = {31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = 1;
    while (days >= lengths[month - 1]) {
        days -= lengths[month - 1];
        ++month;
    }
    day = static_cast<int>(days) + 1;
}

// Seconds since 01/01/00 of "HH:MM:SS" and "MM/DD/YY"; -1 when malformed.
long long parseTimeAndDate(std::string_view time, std::string_view date) {
    int h, m, s, mo, d, y;
    char tail;
    std::string t(time), dt(date);
    // Exactly three fields must convert; any trailing character fills tail, makes the count 4 and
    // rejects the text.
    if (std::sscanf(t.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3)
        return -1;
    if (std::sscanf(dt.c_str(), "%2d/%2d/%2d%c", &mo, &d, &y, &tail) != 3)
        return -1;
    if (h > 23 || m > 59 || s > 59 || mo < 1 || mo > 12 || d < 1 || d > 31 || y < 0)
        return -1;
    // A two-digit year y stands for 2000 + y.
    return daysFromDate(2000 + y, mo, d) * 86400 + h * 3600 + m * 60 + s;
}

} // namespace

LoggerClock::LoggerClock(const ClockStart& start) {
    long long seconds = parseTimeAndDate(start.time, start.date);
    // A malformed start counts as lost, just like an explicit lost flag, and the offset then stays
    // at 0.
    lost_ = start.lost || seconds < 0;
    secondsAtZero_ = seconds < 0 ? 0 : seconds;
}

std::string LoggerClock::text(double time) const {
    if (lost_)
        return "00:00:00 00/00/00";
    // Fractions are floored, so the text only changes at whole seconds.
    long long now = secondsAtZero_ + static_cast<long long>(std::floor(time));
    int year, month, day;
    dateFromDays(now / 86400, year, month, day);
    long long s = now % 86400;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld %02d/%02d/%02d", s / 3600,
                  s / 60 % 60, s % 60, month, day, year % 100);
    return buffer;
}

bool LoggerClock::set(double time, std::string_view timeAndDate) {
    std::size_t blank = timeAndDate.find(' ');
    if (blank == std::string_view::npos)
        return false;
    long long seconds =
        parseTimeAndDate(timeAndDate.substr(0, blank), timeAndDate.substr(blank + 1));
    if (seconds < 0)
        return false;
    lost_ = false;
    // The offset is the set time minus the whole model seconds, so the clock reads the set value
    // now and counts on from it: set to 10:00:00 at time 12.7, it reads 10:00:03 at time 15.2.
    secondsAtZero_ = seconds - static_cast<long long>(std::floor(time));
    return true;
}

} // namespace lt::sim
