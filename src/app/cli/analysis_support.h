// What the analysis commands of lobetracker-cli share: the record named by
// --record N.
#pragma once

#include <optional>
#include <string>

#include "analysis/profile_conversion.h"

#include "app/cli/cli_command.h"

namespace lt::cli {

// Reads the configuration and the data file (or --file PATH).
void loadRecords(CliContext& context, const std::vector<std::string>& arguments);
// loadRecords, then the record number of --record N; nothing (with a message) when it names no
// record.
std::optional<int> recordArgument(CliContext& context, const std::vector<std::string>& arguments);
// The record a whole number given to an option names in the records read;
// nothing (with a message) when there is no such record.
std::optional<int> existingRecord(CliContext& context, const std::string& value);

// The profile of record N, read as the graph reads it; nothing (with a
// message) when the record has no profile or it is not a file in "Cam Profiles".
struct RecordProfile {
    int row = 0;
    std::string file;
    CamProfileReading reading;
};
std::optional<RecordProfile> recordProfile(CliContext& context,
                                           const std::vector<std::string>& arguments);

} // namespace lt::cli
