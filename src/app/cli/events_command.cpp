// events --record N [--file PATH] [--shift DEG] [--differences] [--csv]:
// graphs the record, writes "CamEvents.txt" and prints it, or its rows as CSV.
#include "analysis/events_report.h"
#include "app/cli/graph_command.h"

namespace lt::cli {

int runEvents(CliContext& context, const std::vector<std::string>& arguments) {
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    Settings& settings = context.program.settings;
    const std::int16_t choice =
        hasFlag(arguments, "--differences") ? 2 : settings.GraphReportChoice;
    // The report is written once below, not opened in a viewer by the graph.
    settings.GraphReportChoice = 0;
    if (!session.draw(arguments))
        return 1;
    settings.GraphReportChoice = choice;
    const std::optional<std::string> text = session.graph().writeEventsReport();
    if (!text)
        return 1;
    if (hasFlag(arguments, "--csv"))
        context.out << eventsReportCsv(session.graph().eventsReportInput());
    else
        context.out << withNewLines(*text);
    return 0;
}

} // namespace lt::cli
