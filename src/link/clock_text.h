// The logger's and the computer's time and date as the texts the logger
// uses, "HH:MM:SS" and "MM/DD/YY", and the minutes between two of them.
#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"

namespace lt {

std::string loggerTimeText(const DateTime& when);
std::string loggerDateText(const DateTime& when);

// Minutes since midnight of a time "H:M[:S]"; nothing when it is not one.
std::optional<long> minuteOfDay(const std::string& time);
// Minutes of a time and date from a fixed origin; nothing when either does
// not read. Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
std::optional<long> minuteOf(const std::string& time, const std::string& date);

} // namespace lt
