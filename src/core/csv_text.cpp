/*
 * Builds spreadsheet text: a field passes through unchanged unless it holds a comma, quote, CR or
 * LF, and numbers are printed fixed-point and then stripped of trailing zeros.
 */
#include "core/csv_text.h"

#include <cmath>
#include <cstdio>

namespace lt {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    // Inside the quotes each quote is written twice, so a"b becomes "a""b".
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += csvField(fields[i]);
    }
    row += "\r\n";
    return row;
}

std::string csvNumber(double value, int maxDecimals) {
    if (!std::isfinite(value))
        return {};
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, value);
    std::string text = buffer;
    // Only a text with a point loses trailing zeros, so 120 keeps its zero while 12.500000 becomes
    // 12.5 and 3.000000 becomes 3.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative such as -0.0000001 prints as -0.000000 and trims to -0, which is shown as 0.
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace lt
