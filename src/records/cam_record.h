// A cam record: the 50 text fields of one measurement, stored exactly as
// their producer wrote them.
#pragma once

#include <array>
#include <string>

namespace lt {

inline constexpr int kCamRecordFieldCount = 50;

struct CamRecord {
    std::array<std::string, kCamRecordFieldCount> fields;
};

// Field numbers the program reads by meaning.
namespace field {
inline constexpr int Template = 0;
inline constexpr int Time = 1;
inline constexpr int Date = 2;
inline constexpr int IntCL = 3;
inline constexpr int ExhCL = 4;
inline constexpr int IntLift = 5;
inline constexpr int ExhLift = 6;
inline constexpr int RatedLift = 7;
inline constexpr int IntOpen = 11;
inline constexpr int IntClose = 15;
inline constexpr int ExhOpen = 19;
inline constexpr int ExhClose = 23;
inline constexpr int RotaryCalib = 27;
inline constexpr int IntRAR = 28;
inline constexpr int IntLash = 29;
inline constexpr int ExhRAR = 30;
inline constexpr int ExhLash = 31;
inline constexpr int LiftCal1 = 32;
inline constexpr int LiftCal2 = 33;
inline constexpr int DeadBand = 34;
inline constexpr int ProfileFile = 39;
inline constexpr int CompRatio = 40;
inline constexpr int CompRatioTolerance = 41;
inline constexpr int Leakage = 42;
} // namespace field

} // namespace lt
