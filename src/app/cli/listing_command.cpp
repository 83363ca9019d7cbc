// listing: the listing text of a record's cam profile, exactly as the graph
// and the data listing get it (CR LF line ends kept).
#include "app/cli/analysis_support.h"

namespace lt::cli {

int runListing(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<RecordProfile> profile = recordProfile(context, arguments);
    if (!profile)
        return kCannotRun;
    context.out << profile->reading.listing.TotalInstr << std::flush;
    return 0;
}

} // namespace lt::cli
