// card --record N [--file PATH] [--csv]: graphs the record and prints its cam
// card, as text or as CSV.
#include "app/cli/graph_command.h"

namespace lt::cli {

int runCard(CliContext& context, const std::vector<std::string>& arguments) {
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    context.program.settings.GraphReportChoice = 0;
    if (!session.draw(arguments))
        return 1;
    const std::optional<CamCard> card = context.program.graphedCamCard();
    if (!card)
        return 1;
    if (hasFlag(arguments, "--csv")) {
        context.out << camCardCsv(*card);
        return 0;
    }
    context.out << camCardText(*card, context.program.grid.CurrentRecordName);
    return 0;
}

} // namespace lt::cli
