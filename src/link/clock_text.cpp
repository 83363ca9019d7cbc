/*
 * Formats the logger's time and date texts and reads such texts back into minute counts:
 * numbersSplitBy checks the strict "n:n[:n]" or "n/n/n" shape, minuteOfDay range-checks a time,
 * and minuteOf adds the date's day number times 1440.
 */
#include "link/clock_text.h"

#include <charconv>
#include <vector>

#include "core/format_pattern.h"

namespace lt {

namespace {

// Whole numbers separated by `separator`, blanks around the text ignored.
std::optional<std::vector<int>> numbersSplitBy(const std::string& text, char separator) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    std::vector<int> numbers;
    const char* p = text.data() + first;
    const char* end = text.data() + last + 1;
    // Each field must be digits, with an optional leading minus, followed by the separator or the
    // end: "12:30" gives {12, 30}, while "12 :30", "12:" or a number too big for an int gives
    // nothing.
    for (;;) {
        int value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || next == p)
            return std::nullopt;
        numbers.push_back(value);
        if (next == end)
            return numbers;
        if (*next != separator)
            return std::nullopt;
        p = next + 1;
    }
}

// Days from 1970-01-01, on a year that starts in March so that a leap day falls at its end;
// 1970-01-01 gives era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
long daysFromCivil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace

std::string loggerTimeText(const DateTime& when) {
    return formatDateTime(when, "hh:nn:ss");
}
std::string loggerDateText(const DateTime& when) {
    return formatDateTime(when, "mm/dd/yy");
}

std::optional<long> minuteOfDay(const std::string& time) {
    const auto parts = numbersSplitBy(time, ':');
    if (!parts || parts->size() < 2 || parts->size() > 3)
        return std::nullopt;
    const int h = (*parts)[0], m = (*parts)[1], s = parts->size() == 3 ? (*parts)[2] : 0;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    // Seconds are range-checked but dropped: "13:05:59" gives 13 * 60 + 5 = 785.
    return h * 60L + m;
}

std::optional<long> minuteOf(const std::string& time, const std::string& date) {
    const std::optional<long> minutes = minuteOfDay(time);
    const auto parts = numbersSplitBy(date, '/');
    if (!minutes || !parts || parts->size() != 3)
        return std::nullopt;
    const int month = (*parts)[0], day = (*parts)[1];
    int year = (*parts)[2];
    // The day is checked only against 1..31, whatever the month.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0)
        return std::nullopt;
    if (year < 30)
        year += 2000;
    else if (year < 100)
        year += 1900;
    return daysFromCivil(year, month, day) * 1440 + *minutes;
}

} // namespace lt
