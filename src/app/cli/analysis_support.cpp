/*
 * Resolves the record an analysis command works on. The settings and data file are loaded, and the
 * --record value is checked against the number of records. recordProfile goes on to the record's
 * profile file and refuses an empty name, a path that is not a regular file, or a file that is too
 * large. It then reads the file and applies the reading's comp ratio.
 */
#include "app/cli/analysis_support.h"

#include <filesystem>
#include <system_error>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/profile_calibration.h"

namespace lt::cli {

void loadRecords(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    context.program.readSavedRecords();
}

std::optional<int> recordArgument(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<std::string> value = optionValue(arguments, "--record");
    if (!value) {
        context.err << "lobetracker-cli: --record N is missing\n";
        return std::nullopt;
    }
    // Records are loaded only once the option is present, so a missing --record costs no file
    // reading.
    loadRecords(context, arguments);
    return existingRecord(context, *value);
}

std::optional<int> existingRecord(CliContext& context, const std::string& value) {
    // The option check let through whole numbers only; any size of them.
    const double number = strictNumber(value).value_or(0);
    const int count = context.program.records.NumCamRecords();
    if (number < 1 || number > count) {
        context.err << "lobetracker-cli: there is no record " << value << " (the data file holds "
                    << count << ")\n";
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<RecordProfile> recordProfile(CliContext& context,
                                           const std::vector<std::string>& arguments) {
    const std::optional<int> row = recordArgument(context, arguments);
    if (!row)
        return std::nullopt;
    const std::string name =
        gridCellText(context.program.records.record(*row).fields[field::ProfileFile]);
    if (trimBlanks(name).empty()) {
        context.err << "lobetracker-cli: record " << *row << " has no profile file\n";
        return std::nullopt;
    }
    // A name the system cannot look up (one too long, say) is no file either.
    const auto path = camProfilePath(context.program.folder, name);
    std::error_code ec;
    // The error_code form reports trouble instead of throwing, so a path that cannot be checked
    // gets the same message.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        context.err << "lobetracker-cli: record " << *row << "'s profile file \"" << name
                    << "\" is not a file in \"" << kCamProfilesFolder << "\"\n";
        return std::nullopt;
    }
    if (const std::optional<std::string> refusal =
            camProfileTooLarge(context.program.folder, name)) {
        context.err << "lobetracker-cli: " << *refusal << '\n';
        return std::nullopt;
    }
    AnalysisContext& analysis = context.program.analysis;
    CamProfileReading reading = ReadCamProfileFile(analysis, *row, name, 0);
    // The ratio read from the profile goes into the analysis context before the caller gets the
    // reading.
    applyCompRatio(analysis, reading.compRatio);
    return RecordProfile{*row, name, std::move(reading)};
}

} // namespace lt::cli
