// Numbers and dates written through a pattern: "#.000", "####00.00",
// "#####0", "m/d/yy h:mm am/pm". Numbers round half away from zero on their
// decimal value.
#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/decimal_digits.h"

namespace lt {

std::string formatNumber(double value, std::string_view pattern,
                         Precision precision = Precision::Double);

// Supports m, mm, d, dd, yy, yyyy, h, hh, n/mm after h, nn, s, ss and am/pm or AM/PM.
std::string formatDateTime(const DateTime& when, std::string_view pattern);

} // namespace lt
