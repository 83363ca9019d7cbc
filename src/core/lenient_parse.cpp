/*
 * Reads a number from text after removing every space, tab and newline, so "1 2" reads as 12. A
 * text starting with "&H" or "&O" is read as a hexadecimal or octal integer; any other text gives
 * its longest decimal prefix, and the rest of the text is ignored. Unreadable text gives 0, never
 * an error.
 */
#include "core/lenient_parse.h"

#include <cstdlib>
#include <string>

namespace lt {
namespace {

bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string withoutIgnored(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isIgnored(c))
            out += c;
    return out;
}

// Only bases 8 and 16 reach this function; any base other than 8 accepts hexadecimal digits.
bool isDigitOfBase(char c, int base) {
    if (base == 8)
        return c >= '0' && c <= '7';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

double parsePrefixed(const std::string& text, int base) {
    std::string digits;
    // Index 2 skips the two-character prefix, and reading stops at the first non-digit: "&HFFzz"
    // reads "FF".
    for (std::size_t i = 2; i < text.size() && isDigitOfBase(text[i], base); ++i)
        digits += text[i];
    if (digits.empty())
        return 0;
    // Hexadecimal and octal literals are 16-bit when they fit, as a person
    // typing "&HFFFF" means -1.
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, base);
    // The value wraps to a signed 16-bit number: "&H8000" gives -32768, "&H7FFF" stays 32767.
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<short>(value));
    // Values above 16 bits wrap as 32-bit: "&H10000" gives 65536 and "&HFFFFFFFF" gives -1.
    if (value <= 0xFFFFFFFFULL)
        return static_cast<double>(static_cast<int>(static_cast<unsigned>(value)));
    // Wider values keep their unsigned size, with rounding past 2^53.
    return static_cast<double>(value);
}

// Length of the longest prefix that is a decimal number: sign, digits, one
// point, an exponent with its own sign and digits.
std::size_t decimalPrefixLength(const std::string& s) {
    // Worked cases: "12.5e3x" gives 6, "1e" gives 1 because an exponent without digits is not
    // taken, and ".e5" or "-" give 0.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    // D is taken as an exponent marker like E. parseNumber rewrites it to e because strtod does
    // not accept it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++expDigits;
        if (expDigits > 0)
            i = j;
    }
    return i;
}

} // namespace

double parseNumber(std::string_view text) {
    const std::string s = withoutIgnored(text);
    // A "&" followed by any other letter reads as 0. A lone "&" is too short, so it falls to the
    // decimal path and gives 0 there.
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return parsePrefixed(s, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return parsePrefixed(s, 8);
        return 0;
    }
    const std::size_t length = decimalPrefixLength(s);
    if (length == 0)
        return 0;
    // Only the prefix is converted: "3kg" becomes "3", and "1.5D2" becomes "1.5e2", which is 150.
    std::string number = s.substr(0, length);
    for (char& c : number)
        if (c == 'd' || c == 'D')
            c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

} // namespace lt
