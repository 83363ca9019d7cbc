/*
 * Formats a number from the sign, digit string and point position that decimalDigits gives.
 * trimmedNumberText picks fixed or scientific layout, and numberText and numberFileText add a
 * blank before the number and after it.
 */
#include "core/number_text.h"

#include <cstdlib>

namespace lt {

std::string trimmedNumberText(double value, Precision precision) {
    const DecimalDigits d = decimalDigits(value, precision);
    // An empty digit string stands for zero, which prints "0", or " 0" through numberText.
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    const int significant = static_cast<int>(precision);
    // pointPosition counts digits before the point. With 15 significant digits, digits "15" at
    // position 17 give "1.5E+16". Position -3 gives ".0001", while -4 gives "1E-05".
    if (d.pointPosition > significant || d.pointPosition < -3) {
        // Scientific form, "1.5E+16" or "1E-20".
        out += d.digits[0];
        if (n > 1)
            out += "." + d.digits.substr(1);
        const int exponent = d.pointPosition - 1;
        out += exponent < 0 ? "E-" : "E+";
        const int e = std::abs(exponent);
        // The exponent has at least two digits, as in "E+05".
        if (e < 10)
            out += '0';
        out += std::to_string(e);
        return out;
    }
    if (d.pointPosition <= 0) {
        // Digits "125" at position 0 give ".125", with no zero before the point.
        out += "." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
    } else if (d.pointPosition >= n) {
        // Digits "3" at position 2 give "30"; digits "25" at position 1 take the last branch,
        // "2.5".
        out += d.digits + std::string(static_cast<std::size_t>(d.pointPosition - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.pointPosition)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.pointPosition));
    }
    return out;
}

std::string numberText(double value, Precision precision) {
    std::string text = trimmedNumberText(value, precision);
    // trimmedNumberText never returns an empty string, so text[0] always exists.
    return text[0] == '-' ? text : " " + text;
}

std::string numberFileText(double value, Precision precision) {
    return numberText(value, precision) + " ";
}

} // namespace lt
