// listing: the listing text of a record's cam profile, exactly as the graph
// and the data listing get it (CR LF line ends kept).
#include <filesystem>
#include <system_error>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/profile_calibration.h"
#include "app/cli/analysis_support.h"
#include "core/lenient_parse.h"

namespace lt::cli {

int runListing(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<int> row = recordArgument(context, arguments);
    if (!row)
        return kCannotRun;
    const std::string name =
        gridCellText(context.program.records.record(*row).fields[field::ProfileFile]);
    if (trimBlanks(name).empty()) {
        context.err << "lobetracker-cli: record " << *row << " has no profile file\n";
        return kCannotRun;
    }
    // A name the system cannot look up (one too long, say) is no file either.
    const auto path = camProfilePath(context.program.folder, name);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        context.err << "lobetracker-cli: record " << *row << "'s profile file \"" << name
                    << "\" is not a file in \"" << kCamProfilesFolder << "\"\n";
        return kCannotRun;
    }
    if (const std::optional<std::string> refusal =
            camProfileTooLarge(context.program.folder, name)) {
        context.err << "lobetracker-cli: " << *refusal << '\n';
        return kCannotRun;
    }
    AnalysisContext& analysis = context.program.analysis;
    const CamProfileReading reading = ReadCamProfileFile(analysis, *row, name, 0);
    applyCompRatio(analysis, reading.compRatio);
    context.out << reading.listing.TotalInstr << std::flush;
    return 0;
}

} // namespace lt::cli
