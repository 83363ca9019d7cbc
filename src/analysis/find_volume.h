// FindVolume's calculation: reads the cylinder pressure before, at and after
// each TDC, solves each side for its clearance volume and turns the volumes
// into a compression ratio, a tolerance and a leakage figure.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lt {

inline constexpr int kCompRatioCycles = 5;

struct FindVolumeInput {
    int N = -1; // LobetrackCycleDataCount
    std::span<const float> DegNowArray;
    std::span<const float> PressureArray;
    float ExhOpenDeg = -999;
    float IntCloseDeg = -999;
    std::int16_t AbsPres = 0;
    double rodToStroke = 1.7; // CRSettings 12
    double adapterCc = 0;     // CRSettings 3
};

struct CycleReadings {
    float VcComp = 0, VcExp = 0; // cubic inches; 0 when that side was not solved
    float Pcomp = 0, Pexp = 0, Ptdc = 0;
    float PtdcForExpansion = 0; // the latest peak when the expansion side was solved
    float ErComp = 0, ErExp = 0, ErTdc = 0;
    bool compSolved = false, expSolved = false;
};

struct CompRatioSummary {
    float CR = 0;
    float tolerance = 0;
    float leakage = 0;    // fraction; the record shows it in percent
    float spreadComp = 0; // unadjusted, fraction
    float spreadExp = 0;
};

struct FindVolumeResult {
    std::int16_t FoundError = 0; // 1: a measuring window was not completed
    double D = 0;                // the angle before and after TDC, degrees
    double step = 0;             // sample spacing as used
    int cycleLength = 720;
    std::array<CycleReadings, kCompRatioCycles> cycles;
    float latestPtdc = 0;
    std::optional<CompRatioSummary> summary; // nothing when a side has no counted volume
    std::array<std::string, 3> fields;       // record fields 40 to 42, empty without a summary
};

FindVolumeResult computeFindVolume(const FindVolumeInput& input);

// The ratio a profile reading found, before anything shows it.
struct CompRatioFinding {
    int row = 0;                            // the record it belongs to; 0: none (a baseline read)
    std::int16_t AbsPres = 0;               // of the sensor the pressure was read with
    std::optional<FindVolumeResult> result; // nothing when the calculation is off
};

// The angle D from the exhaust opening and intake closing points.
double compRatioAngle(float ExhOpenDeg, float IntCloseDeg);

} // namespace lt
