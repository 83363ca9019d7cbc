// A stored record as the logger reports it: 35 values behind their markers,
// the report ending with "END".
#pragma once

#include <array>
#include <string>

namespace lt::sim {

inline constexpr int kRecordValueCount = 35;

// Value n of the report is element n - 1: 0 Template, 1 Time, 2 Date,
// 3 Int CL, 4 Exh CL, 5 Int Lift, 6 Exh Lift (with " mm" when metric),
// 7-10 check lifts, 11-14 intake opening, 15-18 intake closing, 19-22 exhaust
// opening, 23-26 exhaust closing, 27 Rotary Calib, 28 Int RAR, 29 Int Lash,
// 30 Exh RAR, 31 Exh Lash, 32 Lift Cal 1, 33 Lift Cal 2, 34 Dead Band.
using RecordValues = std::array<std::string, kRecordValueCount>;

struct RecordReportStyle {
    // Writes "Exh Lash" where the report has "Exhaust Lash", so the reply
    // ends with "END" but never says "EXHAUST LASH ".
    bool withoutExhaustLash = false;
};

// The reply lines after the echo, CR LF ended, the last one "END".
std::string recordReportText(int recordNumber, const RecordValues& values,
                             const RecordReportStyle& style = {});

inline constexpr const char* kNoDataReply = "NO DATA FOR RECORD";

} // namespace lt::sim
