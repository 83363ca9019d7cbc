// The decimal digits of a binary value as a person reads them: the value
// printed with 15 significant digits (7 for a single-precision value), so
// that rounding works on what the number looks like, not on its binary form.
#pragma once

#include <string>

namespace lt {

enum class Precision { Double = 15, Single = 7 };

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty for 0
    int pointPosition = 0; // value = 0.digits x 10^pointPosition
};

DecimalDigits decimalDigits(double value, Precision precision);

// Rounds half away from zero so that at most `decimals` digits stay after the point.
DecimalDigits roundedToDecimals(const DecimalDigits& number, int decimals);

} // namespace lt
