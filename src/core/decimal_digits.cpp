/*
 * Turns a value into its significant decimal digits through scientific printf, then rounds that
 * digit string to a number of decimal places, carrying as a person would on paper.
 */
#include "core/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lt {

DecimalDigits decimalDigits(double value, Precision precision) {
    DecimalDigits out;
    if (value == 0 || !std::isfinite(value))
        return out;
    out.negative = value < 0;
    const int significant = static_cast<int>(precision);
    char buffer[64];
    // Example: 123.45 prints as 1.23450000000000e+02, so the mantissa 123450000000000 trims to
    // 12345, and exponent 2 gives pointPosition 3.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    // buffer: d.ddddde[+-]xx
    std::string mantissa;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            mantissa += *p;
    const int exponent = std::atoi(p + 1);
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    out.digits = mantissa;
    out.pointPosition = exponent + 1;
    return out;
}

DecimalDigits roundedToDecimals(const DecimalDigits& number, int decimals) {
    // keep counts from the first significant digit: 12345 at point 3 with one decimal keeps 4
    // digits and rounds on the fifth, '5', to 1235, that is 123.5.
    const int keep = number.pointPosition + decimals; // digits kept
    if (static_cast<int>(number.digits.size()) <= keep)
        return number;
    DecimalDigits out = number;
    // The value lies below a tenth of the last kept place and rounds to zero, as 0.0004 to 2
    // decimals does.
    if (keep < 0) {
        out.digits.clear();
        out.negative = false;
        return out;
    }
    const bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
    out.digits = number.digits.substr(0, static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9') {
            out.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++out.digits[static_cast<std::size_t>(i)];
        } else {
            out.digits.insert(out.digits.begin(), '1');
            ++out.pointPosition;
        }
    }
    while (!out.digits.empty() && out.digits.back() == '0')
        out.digits.pop_back();
    // A value rounded to zero drops its sign, so it never prints as -0.
    if (out.digits.empty())
        out.negative = false;
    return out;
}

} // namespace lt
