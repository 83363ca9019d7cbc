// Rounding to whole numbers as the program stores them: halves go to the even
// neighbour; a value that does not fit the integer type gives nothing.
#pragma once

#include <cstdint>
#include <optional>

namespace lt {

double roundHalfEven(double value);
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

} // namespace lt
