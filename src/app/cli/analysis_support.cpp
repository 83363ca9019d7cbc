#include "app/cli/analysis_support.h"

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

} // namespace lt::cli
