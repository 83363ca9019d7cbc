// Turns a profile's repaired sample table into crank degrees, cam lift and
// pressure: the channel check, the listing text and the arrays the analysis uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/find_volume.h"
#include "analysis/profile_calibration.h"
#include "analysis/profile_file_reader.h"
#include "analysis/profile_listing.h"

namespace lt {

inline constexpr int kExtraTraceEntries = 2001;
inline constexpr float kEventNotFound = -999;

struct PressureSensor {
    double range = 300;       // psi at full scale
    std::int16_t AbsPres = 0; // 1: the sensor measures absolute pressure
};

struct CamProfileReading {
    // Degree, exhaust and intake cam lift per line; its ExtraTraceData, one
    // per listed line, thousands of RPM or of psi, is empty when the profile
    // holds no pressure and pressure is asked for.
    ProfileListing listing;
    ProfileSampleTable LobetrackCycleData; // after repair and channel check
    std::vector<float> DegNowArray;        // every sample 0..N
    std::vector<float> PressureArray;      // psi, gauge or absolute as the sensor measures
    float ExhOpenDeg = kEventNotFound;
    float IntCloseDeg = kEventNotFound;
    std::int16_t AbsPres = 0;
    CompRatioFinding compRatio; // filled by ReadCamProfileFile

    int LobetrackCycleDataCount() const { return LobetrackCycleData.N; }
};

// What a reader needs: everything, or only what the compression ratio uses
// (no listing text and no extra trace, which cost most of the reading).
enum class ProfileOutput { Full, CompRatioOnly };

// Checks the channel order, then converts. GraphExtraData: 2 pressure, otherwise RPM.
CamProfileReading convertProfile(ProfileFileContent content, const ProfileCalibration& calibration,
                                 const PressureSensor& sensor, std::int16_t GraphExtraData,
                                 ProfileOutput output = ProfileOutput::Full);

} // namespace lt
