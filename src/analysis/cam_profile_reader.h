// ReadCamProfileFile: reads a record's cam profile file, repairs its encoder
// glitches, converts it with the record's (or the baseline's) calibration
// and, when the calculation is on, finds the record's compression ratio;
// applyCompRatio puts that in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis_context.h"
#include "analysis/profile_conversion.h"
#include "link/profile_files.h"

namespace lt {

// A profile name taken from data is used only when it names a file in the
// profiles folder itself: no "/", no "\", not "." or "..".
bool isPlainFileName(std::string_view name);
std::optional<std::filesystem::path> camProfilePath(const ProgramFolder& folder,
                                                    std::string_view name);

// "The file NAME is too large to be a cam profile (SIZE bytes)." for a file
// of "Cam Profiles" bigger than any profile; nothing for any other name.
std::optional<std::string> camProfileTooLarge(const ProgramFolder& folder, std::string_view name);

// Steps that need no program state: the file's text to the converted profile.
CamProfileReading readCamProfile(std::string_view text, const ProfileCalibration& calibration,
                                 const PressureSensor& sensor, std::int16_t GraphExtraData,
                                 ProfileOutput output = ProfileOutput::Full);

// The sensor as the settings describe it; an out-of-range setting is
// replaced by "300".
PressureSensor pressureSensorFor(Settings& settings, std::int16_t AdvancedMode);

// CamProfileFN is the profile's file name in "Cam Profiles"; a name that is
// not plain, or a file that cannot be read or is too large to be a profile,
// gives no samples and an empty listing.
// Changes no record, grid cell or readout.
CamProfileReading ReadCamProfileFile(AnalysisContext& context, int CurrentCamRow,
                                     const std::string& CamProfileFN, std::int16_t DoBaseline,
                                     ProfileOutput output = ProfileOutput::Full);

} // namespace lt
