// Comma-separated values for spreadsheets (RFC 4180): a field holding a comma,
// a quote or a line break is quoted with its quotes doubled; every row ends
// with CR LF; numbers are plain decimals, never an exponent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lt {

std::string csvField(std::string_view text);
// The fields joined by commas, with the row's CR LF.
std::string csvRow(const std::vector<std::string>& fields);
// "0.05", "-12.5", "3": rounded to at most maxDecimals places, no trailing
// zeros, a leading zero before the point. Empty for a value that is not finite,
// which a spreadsheet reads as an empty cell.
std::string csvNumber(double value, int maxDecimals = 6);

} // namespace lt
