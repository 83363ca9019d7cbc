/*
 * Reads a cam profile from the profiles folder and turns it into graph data. The name must be a
 * plain file name, and no more than kMaxCamProfileBytes of the file are read. The cycle data is
 * smoothed twice and then converted, using either the record's or the baseline's calibration and
 * the pressure sensor chosen from the settings. When advanced mode or the compression-ratio search
 * is on, ReadCamProfileFile also works out the ratio for the record being graphed.
 */
#include "analysis/cam_profile_reader.h"

#include <system_error>

#include "analysis/cam_smoothing.h"
#include "analysis/comp_ratio_update.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt {

// Rejects any name that could point outside the profiles folder: empty names, "." and "..", and
// names holding a slash, a backslash or a NUL.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> camProfilePath(const ProgramFolder& folder,
                                                    std::string_view name) {
    if (!isPlainFileName(name))
        return std::nullopt;
    return folder.root / kCamProfilesFolder / std::string(name);
}

// Returns nothing for a rejected name, a missing or non-regular file, or a size that cannot be
// read. Only a regular file larger than kMaxCamProfileBytes produces the message.
std::optional<std::string> camProfileTooLarge(const ProgramFolder& folder, std::string_view name) {
    const auto path = camProfilePath(folder, name);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    if (ec || size <= kMaxCamProfileBytes)
        return std::nullopt;
    return fileTooLargeText(name, kCamProfileWhat, size);
}

CamProfileReading readCamProfile(std::string_view text, const ProfileCalibration& calibration,
                                 const PressureSensor& sensor, std::int16_t GraphExtraData,
                                 ProfileOutput output) {
    ProfileFileContent content = readProfileText(text);
    const int N = content.LobetrackCycleData.N;
    // Two smoothing passes, each over the same N points.
    SmoothCamGraphs(content.LobetrackCycleData, N);
    SmoothCamGraphs(content.LobetrackCycleData, N);
    // The calibration is loaded by the TDC line; without one every value is 0.
    const ProfileCalibration used = content.tdcLineSeen ? calibration : ProfileCalibration{};
    return convertProfile(std::move(content), used, sensor, GraphExtraData, output);
}

// In advanced mode, or when the search is on, the range comes from CRSettings[2] and the absolute
// flag from CRSettings[1]. Otherwise the range comes from PressureSensorRange, and only a range of
// 250 marks the sensor as absolute.
PressureSensor pressureSensorFor(Settings& settings, std::int16_t AdvancedMode) {
    PressureSensor sensor;
    if (AdvancedMode == 1 || settings.FindCompRatio == 1) {
        sensor.range = parseNumber(settings.CRSettings[2]);
        sensor.AbsPres = parseNumber(settings.CRSettings[1]) == 1 ? 1 : 0;
    } else {
        sensor.range = parseNumber(settings.PressureSensorRange);
        sensor.AbsPres = sensor.range == 250 ? 1 : 0;
    }
    // Any range outside 50 to 300 falls back to 300 and is written back to PressureSensorRange,
    // even when it came from CRSettings. AbsPres keeps the value chosen above.
    if (sensor.range < 50 || sensor.range > 300) {
        settings.PressureSensorRange = "300";
        sensor.range = 300;
    }
    return sensor;
}

namespace {

ProfileCalibration calibrationFor(const AnalysisContext& context, int row,
                                  std::int16_t DoBaseline) {
    if (DoBaseline == 1)
        return baselineCalibration(context.settings.BaselineRecordFields);
    // Rows count from 1. A row outside 1 to NumCamRecords gives a default calibration.
    if (row >= 1 && row <= context.records.NumCamRecords())
        return recordCalibration(context.records.record(row));
    return {};
}

} // namespace

CamProfileReading ReadCamProfileFile(AnalysisContext& context, int CurrentCamRow,
                                     const std::string& CamProfileFN, std::int16_t DoBaseline,
                                     ProfileOutput output) {
    std::optional<std::string> text;
    // A rejected name leaves text empty. The empty text is still passed on and converted, so the
    // caller always receives a reading.
    if (const auto path = camProfilePath(context.folder, CamProfileFN))
        text = readFile(*path, kMaxCamProfileBytes).bytes;
    const PressureSensor sensor = pressureSensorFor(context.settings, context.window.AdvancedMode);
    CamProfileReading reading = readCamProfile(text.value_or(std::string{}),
                                               calibrationFor(context, CurrentCamRow, DoBaseline),
                                               sensor, context.settings.GraphExtraData, output);
    // The baseline's ratio belongs to the baseline record, not to the record
    // being graphed over it: a baseline read fills no record.
    if (context.window.AdvancedMode == 1 || context.settings.FindCompRatio == 1)
        reading.compRatio =
            findCompRatio(reading, context.settings, DoBaseline == 1 ? 0 : CurrentCamRow);
    return reading;
}

} // namespace lt
