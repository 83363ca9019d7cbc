/*
 * Writes numbers and dates through pattern strings: numbers go through decimalDigits and
 * roundedToDecimals, so digits come from the decimal form, and date patterns are scanned token by
 * token with the longer tokens tried first.
 */
#include "core/format_pattern.h"

#include <cstdio>

namespace lt {

std::string formatNumber(double value, std::string_view pattern, Precision precision) {
    const std::size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

    // Only a 0 forces an integer digit; # and any other character before the point add nothing, so
    // 0.5 with #.000 gives .500 with no leading zero.
    int forcedIntegerDigits = 0;
    for (char c : integerPart)
        if (c == '0')
            ++forcedIntegerDigits;
    // Every character after the point counts as one decimal place, whatever it is.
    const int decimals = static_cast<int>(fractionPart.size());

    // Example: 3.14159 with ####00.00 has two forced digits and two decimals, rounds to digits 314
    // at point 1, so the integer 3 pads to 03 and the fraction is 14, giving 03.14.
    const DecimalDigits d = roundedToDecimals(decimalDigits(value, precision), decimals);

    std::string integerDigits;
    // Places past the significant digits are filled with zeros: 1200 has digits 12 at point 4,
    // giving 1200.
    for (int i = 0; i < d.pointPosition; ++i)
        integerDigits += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    while (static_cast<int>(integerDigits.size()) < forcedIntegerDigits)
        integerDigits.insert(integerDigits.begin(), '0');

    std::string fraction;
    for (int i = 0; i < decimals; ++i) {
        // A negative index reads the leading zeros of a small value: 0.05 has digit 5 at point -1,
        // so two decimals give .05.
        const int index = d.pointPosition + i;
        fraction += index >= 0 && index < static_cast<int>(d.digits.size())
                        ? d.digits[static_cast<std::size_t>(index)]
                        : '0';
    }

    std::string out = d.negative ? "-" : "";
    out += integerDigits;
    if (point != std::string_view::npos)
        out += "." + fraction;
    return out;
}

namespace {

std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

} // namespace

std::string formatDateTime(const DateTime& when, std::string_view pattern) {
    // Any am/pm anywhere in the pattern switches every hour token to 12-hour form, hour 0 showing
    // as 12 and 13 as 1, while the am/pm word itself follows the 24-hour value.
    const bool twelveHour = pattern.find("am/pm") != std::string_view::npos ||
                            pattern.find("AM/PM") != std::string_view::npos;
    int hour = when.hour;
    if (twelveHour) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    std::string out;
    bool afterHour = false; // "m" right after an hour means minutes
    // Tokens are tried longest first and am/pm before m, so yyyy is not read as yy twice and the m
    // of am/pm is not taken for a month or minutes.
    for (std::size_t i = 0; i < pattern.size();) {
        if (startsWith(pattern, i, "am/pm") || startsWith(pattern, i, "AM/PM")) {
            const bool upper = pattern[i] == 'A';
            const char* word = when.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            out += word;
            i += 5;
        } else if (startsWith(pattern, i, "yyyy")) {
            out += std::to_string(when.year);
            i += 4;
        } else if (startsWith(pattern, i, "yy")) {
            out += twoDigits(when.year % 100);
            i += 2;
        } else if (startsWith(pattern, i, "mm") || startsWith(pattern, i, "nn")) {
            // Only an m or n token clears afterHour, so a separator such as : keeps it: h:mm gives
            // minutes, and a later m gives the month again.
            out += twoDigits(afterHour || pattern[i] == 'n' ? when.minute : when.month);
            afterHour = false;
            i += 2;
        } else if (pattern[i] == 'm' || pattern[i] == 'n') {
            out += std::to_string(afterHour || pattern[i] == 'n' ? when.minute : when.month);
            afterHour = false;
            i += 1;
        } else if (startsWith(pattern, i, "dd")) {
            out += twoDigits(when.day);
            i += 2;
        } else if (pattern[i] == 'd') {
            out += std::to_string(when.day);
            i += 1;
        } else if (startsWith(pattern, i, "hh")) {
            out += twoDigits(hour);
            afterHour = true;
            i += 2;
        } else if (pattern[i] == 'h') {
            out += std::to_string(hour);
            afterHour = true;
            i += 1;
        } else if (startsWith(pattern, i, "ss")) {
            // Seconds are truncated, not rounded: 59.9 shows as 59.
            out += twoDigits(static_cast<int>(when.second));
            i += 2;
        } else if (pattern[i] == 's') {
            out += std::to_string(static_cast<int>(when.second));
            i += 1;
        } else {
            // Anything else, a lone y included, is copied as it stands.
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

} // namespace lt
