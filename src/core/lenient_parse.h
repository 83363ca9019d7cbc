// Reads the number a text starts with, the forgiving way every value the
// program stores as text is read back: blanks anywhere are ignored, "&H" and
// "&O" prefixes give hexadecimal and octal, and a text with no number is 0.
#pragma once

#include <string_view>

namespace lt {

double parseNumber(std::string_view text);

} // namespace lt
