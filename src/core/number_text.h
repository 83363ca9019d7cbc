// Plain number-to-text conversion: a blank in the sign position for numbers
// that are not negative, no leading zero before the point (" .5"), up to 15
// significant digits (7 for single precision).
#pragma once

#include <string>

#include "core/decimal_digits.h"

namespace lt {

// " 3", "-2.5", " .125"
std::string numberText(double value, Precision precision = Precision::Double);
// numberText plus the blank a number printed to a file line is followed by: " 3 "
std::string numberFileText(double value, Precision precision = Precision::Double);
// Without the sign blank: "3"
std::string trimmedNumberText(double value, Precision precision = Precision::Double);

} // namespace lt
