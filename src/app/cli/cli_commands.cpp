// The table of lobetracker-cli's commands.
#include "app/cli/cli_command.h"

namespace lt::cli {

int runConfig(CliContext&, const std::vector<std::string>&);
int runResave(CliContext&, const std::vector<std::string>&);
int runRecords(CliContext&, const std::vector<std::string>&);
int runUpload(CliContext&, const std::vector<std::string>&);
int runClock(CliContext&, const std::vector<std::string>&);
int runPorts(CliContext&, const std::vector<std::string>&);
int runListing(CliContext&, const std::vector<std::string>&);
int runCamData(CliContext&, const std::vector<std::string>&);
int runCompression(CliContext&, const std::vector<std::string>&);
int runGraph(CliContext&, const std::vector<std::string>&);
int runEvents(CliContext&, const std::vector<std::string>&);
int runMatch(CliContext&, const std::vector<std::string>&);

namespace {
const CliCommand kCommands[] = {
    {"config", "", runConfig},
    {"resave", "[--file PATH]", runResave},
    {"records", "[--display N] [--file PATH]", runRecords},
    {"upload", "[--yes|--no] [--file PATH]", runUpload},
    {"clock", "[--set]", runClock},
    {"ports", "", runPorts},
    {"listing", "--record N [--file PATH]", runListing},
    {"camdata", "FILE", runCamData},
    {"compression", "(--record N | --all) [--file PATH]", runCompression},
    {"graph", "--record N [--file PATH] [--crate 602|604] [--shift DEG] [--cursor DEG] --png OUT",
     runGraph},
    {"events", "--record N [--file PATH] [--crate 602|604] [--shift DEG] [--differences]",
     runEvents},
    {"match", "--record N [--file PATH] [--crate 602|604]", runMatch},
};
} // namespace

std::span<const CliCommand> cliCommands() {
    return kCommands;
}

} // namespace lt::cli
