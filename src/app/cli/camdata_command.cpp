// camdata: the event finder's report on a raw "Cam Data" file.
#include "analysis/cam_events.h"
#include "analysis/raw_cam_data.h"
#include "app/cli/cli_command.h"
#include "core/text_lines.h"

namespace lt::cli {

int runCamData(CliContext& context, const std::vector<std::string>& arguments) {
    // An argument starting with "--" is taken for an option, so it counts as no file given.
    if (arguments.empty() || arguments[0].starts_with("--")) {
        context.err << "lobetracker-cli: camdata needs a file\n";
        return kCannotRun;
    }
    const FileRead read = readFile(arguments[0], kMaxRawCamDataBytes);
    // A file over kMaxRawCamDataBytes is refused, with its size, before any reading error is
    // looked at.
    if (read.tooLarge()) {
        context.err << "lobetracker-cli: "
                    << fileTooLargeText(arguments[0], kRawCamDataWhat, read.size) << '\n';
        return kCannotRun;
    }
    if (!read.bytes) {
        context.err << "lobetracker-cli: cannot read " << arguments[0] << ": "
                    << read.error->description << '\n';
        return kCannotRun;
    }
    RawCamData data = readRawCamData(*read.bytes);
    // The flush puts the report out before the exit status is returned.
    context.out << FindCamEvents(data) << std::flush;
    return 0;
}

} // namespace lt::cli
