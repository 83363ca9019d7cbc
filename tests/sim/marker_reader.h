// Reads a record reply the way the upload does: skip to just after a marker,
// take the value up to its terminator, trim blanks, go on after it.
#pragma once

#include <array>
#include <string>

namespace lt::sim::test {

std::string takeValue(std::string& text, const std::string& start, const std::string& end);

// The 35 values in their order with their markers and terminators.
std::array<std::string, 35> readRecordReply(std::string text);

} // namespace lt::sim::test
