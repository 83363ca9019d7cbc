#include "app/cli/analysis_support.h"

#include "core/lenient_parse.h"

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
    loadRecords(context, arguments);
    const double number = parseNumber(*value);
    const int count = context.program.records.NumCamRecords();
    if (number < 1 || number > count || number != static_cast<int>(number)) {
        context.err << "lobetracker-cli: there is no record " << *value << " (the data file holds "
                    << count << ")\n";
        return std::nullopt;
    }
    return static_cast<int>(number);
}

AnalysisContext analysisContext(CliContext& context, CompRatioState& state) {
    Program& p = context.program;
    return AnalysisContext{p.folder,  p.settings,     p.window,
                           p.records, p.host.dialogs, p.host.events,
                           state,     nullptr,        [&p] { return p.writeSavedRecords(); }};
}

} // namespace lt::cli
