// TempIn: raw logger data read straight from a text file for the event
// finder, without a record or calibration.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr int kMaxRawLines = 100001; // lines 0 to 100000
// The table's lines and an "OC" header at a generous 160 bytes each: a
// bigger file holds more than a logger records and is not read.
inline constexpr std::uintmax_t kMaxRawCamDataBytes = (kMaxRawLines + 3) * 160;
inline constexpr const char* kRawCamDataWhat = "raw cam data";

struct RawCamData {
    // Columns: 0 exhaust lift, 1 intake lift, 2 pressure (12-bit counts),
    // 3 encoder count (12-bit, wrapping from 4095 to 0).
    std::vector<std::array<std::int32_t, 5>> TempIn;
    int Cnt = -1; // index of the last line

    std::int32_t& at(int column, int line) {
        return TempIn[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
    }
    std::int32_t at(int column, int line) const {
        return TempIn[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
    }
};

// An "OC" file has three header lines; a sample line with ":" means blank
// separated values after the colon, otherwise comma separated values. Lines
// past the table's last are not read.
RawCamData readRawCamData(std::string_view text);

} // namespace lt
