/*
 * Rounds to whole numbers with ties to even, and converts the result to 16- or 32-bit integers
 * only when it fits.
 */
#include "core/rounding.h"

#include <cmath>
#include <limits>

namespace lt {

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3
    // and fmod(-3, 2) is -1, so the result is -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

namespace {
template <typename Int> std::optional<Int> toInt(double value) {
    // NaN and infinities give no value.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // The range is checked after rounding: 32767.4 gives 32767 as int16, but 32767.5 rounds to
    // 32768 and gives nothing.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}
} // namespace

std::optional<std::int16_t> toInt16(double value) { return toInt<std::int16_t>(value); }
std::optional<std::int32_t> toInt32(double value) { return toInt<std::int32_t>(value); }

} // namespace lt
