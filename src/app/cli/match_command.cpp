// match --record N [--file PATH]: graphs the record over the baseline and
// prints the shift that matches the baseline best.
#include "analysis/closest_match.h"
#include "app/cli/graph_command.h"
#include "core/format_pattern.h"

namespace lt::cli {

int runMatch(CliContext& context, const std::vector<std::string>& arguments) {
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    if (context.program.settings.BaselineProfileFile.empty()) {
        context.err << "lobetracker-cli: no baseline is set to match against\n";
        return kCannotRun;
    }
    context.program.settings.GraphReportChoice = 0;
    if (!session.draw(arguments))
        return 1;
    const MatchResult best = closestMatch(session.graph().state.ProfilePoints);
    context.out << "shift " << best.shift << '\n'
                << matchWord(best.shift) << ' ' << std::abs(best.shift) << " deg\n"
                << "average difference " << formatNumber(best.error, "##0.000") << '\n';
    const std::string wording = matchWording(best.error);
    if (!wording.empty())
        context.out << "the profiles are " << wording << " different\n";
    return 0;
}

} // namespace lt::cli
