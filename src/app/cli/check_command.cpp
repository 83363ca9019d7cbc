// check --record N [--file PATH] [--crate 602|604] [--tolerance IN]: graphs
// the record over the baseline, takes out the timing difference the closest
// match finds and checks every lift window against the tolerance. Exit status
// 0 when both lobes pass, 1 when one fails.
#include "app/cli/graph_command.h"

namespace lt::cli {

int runCheck(CliContext& context, const std::vector<std::string>& arguments) {
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    if (context.program.settings.BaselineProfileFile.empty()) {
        context.err << "lobetracker-cli: no baseline is set to check against\n";
        return kCannotRun;
    }
    context.program.settings.GraphReportChoice = 0;
    if (!session.draw(arguments))
        return 1;
    const double tolerance = numberOption(arguments, "--tolerance").value_or(kDefaultLiftTolerance);
    const std::optional<ToleranceCheck> check = context.program.graphedToleranceCheck(tolerance);
    if (!check)
        return 1;
    context.out << toleranceCheckText(*check);
    return check->pass() ? 0 : 1;
}

} // namespace lt::cli
