// What the analysis commands of lobetracker-cli share: the record named by
// --record N and the analysis wired to the program.
#pragma once

#include <optional>

#include "analysis/analysis_context.h"
#include "app/cli/cli_command.h"

namespace lt::cli {

// Reads the configuration and the data file (or --file PATH).
void loadRecords(CliContext& context, const std::vector<std::string>& arguments);
// loadRecords, then the record number of --record N; nothing (with a message) when it names no
// record.
std::optional<int> recordArgument(CliContext& context, const std::vector<std::string>& arguments);
// No grid: the tool has no window.
AnalysisContext analysisContext(CliContext& context, CompRatioState& state);

} // namespace lt::cli
