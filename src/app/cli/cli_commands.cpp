// The table of lobetracker-cli's commands.
#include "app/cli/cli_command.h"

namespace lt::cli {

// Each runner gets the context and the checked arguments: the positional first, then "--flag" or
// "--name=value" in the order of its option table. main returns what it returns as the exit
// status: 0 when done, 1 when the command failed, kCannotRun when it could not run.
int runConfig(CliContext&, const std::vector<std::string>&);
int runResave(CliContext&, const std::vector<std::string>&);
int runSaveAs(CliContext&, const std::vector<std::string>&);
int runRecords(CliContext&, const std::vector<std::string>&);
int runUpload(CliContext&, const std::vector<std::string>&);
int runClock(CliContext&, const std::vector<std::string>&);
int runPorts(CliContext&, const std::vector<std::string>&);
int runListing(CliContext&, const std::vector<std::string>&);
int runKinematics(CliContext&, const std::vector<std::string>&);
int runCamData(CliContext&, const std::vector<std::string>&);
int runCompression(CliContext&, const std::vector<std::string>&);
int runGraph(CliContext&, const std::vector<std::string>&);
int runEvents(CliContext&, const std::vector<std::string>&);
int runMatch(CliContext&, const std::vector<std::string>&);
int runExport(CliContext&, const std::vector<std::string>&);
int runDelete(CliContext&, const std::vector<std::string>&);
int runRename(CliContext&, const std::vector<std::string>&);
int runStamp(CliContext&, const std::vector<std::string>&);
int runLive(CliContext&, const std::vector<std::string>&);
int runTemplates(CliContext&, const std::vector<std::string>&);
int runPrint(CliContext&, const std::vector<std::string>&);
int runCard(CliContext&, const std::vector<std::string>&);
int runCheck(CliContext&, const std::vector<std::string>&);

namespace {

using enum OptionValue;
// Options that several commands share. Each table below lists every option one command accepts,
// and checkCommandArguments rejects any option that is not in it.
constexpr CliOption kFile{"file", Path};
constexpr CliOption kRecord{"record", RecordNumber};
constexpr CliOption kCrate{"crate", Crate};
constexpr CliOption kShift{"shift", Degrees};
// A flag with no value, so it is passed on as "--csv".
constexpr CliOption kCsv{"csv", None};

// resave and save-as share this table. save-as also needs its PATH positional, named in its
// CommandOptions entry.
constexpr CliOption kResaveOptions[] = {kFile};
// --display is checked to be a whole number from 0 to 5 before the command runs.
constexpr CliOption kRecordsOptions[] = {{"display", DisplayChoice}, kFile, kCsv};
constexpr CliOption kUploadOptions[] = {{"yes", None}, {"no", None}, kFile};
constexpr CliOption kClockOptions[] = {{"set", None}};
constexpr CliOption kListingOptions[] = {kRecord, kFile};
constexpr CliOption kKinematicsOptions[] = {kRecord, kFile, {"csv", None}};
// Both --record and --all are optional here. runCompression takes --all when it is present and
// only otherwise asks for a record.
constexpr CliOption kCompressionOptions[] = {kRecord, {"all", None}, kFile};
// --record, --file, --crate and --shift are the same entries as in the print, events, match and
// check tables, so GraphSession reads them the same way for every command that uses it.
constexpr CliOption kGraphOptions[] = {kRecord,      kFile, kCrate, kShift, {"cursor", Degrees},
                                       {"png", Path}};
constexpr CliOption kPrintOptions[] = {kRecord, kFile, kCrate, {"pdf", Path}};
constexpr CliOption kEventsOptions[] = {kRecord, kFile, kCrate, kShift, {"differences", None},
                                        kCsv};
constexpr CliOption kCardOptions[] = {kRecord, kFile, kCsv};
constexpr CliOption kCheckOptions[] = {kRecord, kFile, kCrate, {"tolerance", Inches}};
constexpr CliOption kMatchOptions[] = {kRecord, kFile, kCrate};
// checkCommandArguments walks this table, so the order here is the order of the checked arguments.
constexpr CliOption kExportOptions[] = {
    {"display", DisplayChoice}, kFile, {"listing", None}, kRecord};
// --to is only checked to be a whole number here. runDelete checks afterwards that the record
// exists.
constexpr CliOption kDeleteOptions[] = {kRecord, {"to", RecordNumber}, kFile};
constexpr CliOption kRenameOptions[] = {kRecord, {"name", Text}, kFile};
constexpr CliOption kLiveOptions[] = {{"seconds", Seconds}, {"raw", None}};
constexpr CliOption kTemplatesOptions[] = {{"write", Path}};
constexpr CliOption kStampOptions[] = {kRecord, {"time", Text}, {"date", Text}, kFile};

// Looked up by name in this order and printed in this order in the usage. The usage text is only
// shown and is never checked against the option table; an empty one prints nothing after the name.
// An empty options entry accepts no option, and camdata's {{}, "FILE"} accepts only its one
// positional.
const CliCommand kCommands[] = {
    {"config", "", {}, runConfig},
    {"resave", "[--file PATH]", {kResaveOptions}, runResave},
    {"save-as", "PATH [--file PATH]", {kResaveOptions, "PATH"}, runSaveAs},
    {"records", "[--display N] [--file PATH] [--csv]", {kRecordsOptions}, runRecords},
    {"upload", "[--yes|--no] [--file PATH]", {kUploadOptions}, runUpload},
    {"clock", "[--set]", {kClockOptions}, runClock},
    {"ports", "", {}, runPorts},
    {"live", "[--seconds S] [--raw]", {kLiveOptions}, runLive},
    {"templates", "[--write FILE]", {kTemplatesOptions}, runTemplates},
    {"listing", "--record N [--file PATH]", {kListingOptions}, runListing},
    {"camdata", "FILE", {{}, "FILE"}, runCamData},
    {"compression", "(--record N | --all) [--file PATH]", {kCompressionOptions}, runCompression},
    {"graph",
     "--record N [--file PATH] [--crate 602|604] [--shift DEG] [--cursor DEG] --png OUT",
     {kGraphOptions},
     runGraph},
    {"print", "--record N [--file PATH] [--crate 602|604] --pdf OUT", {kPrintOptions}, runPrint},
    {"events",
     "--record N [--file PATH] [--crate 602|604] [--shift DEG] [--differences] [--csv]",
     {kEventsOptions},
     runEvents},
    {"match", "--record N [--file PATH] [--crate 602|604]", {kMatchOptions}, runMatch},
    {"card", "--record N [--file PATH] [--csv]", {kCardOptions}, runCard},
    {"check",
     "--record N [--file PATH] [--crate 602|604] [--tolerance IN]",
     {kCheckOptions},
     runCheck},
    {"kinematics", "--record N [--file PATH] [--csv]", {kKinematicsOptions}, runKinematics},
    {"export", "[--display N] [--file PATH] [--listing --record N]", {kExportOptions}, runExport},
    {"delete", "--record N [--to M] [--file PATH]", {kDeleteOptions}, runDelete},
    {"rename", "--record N --name TEXT [--file PATH]", {kRenameOptions}, runRename},
    {"stamp",
     "--record N [--time HH:MM:SS] [--date MM/DD/YY] [--file PATH]",
     {kStampOptions},
     runStamp},
};

} // namespace

// A view of the static table, valid for the whole run.
std::span<const CliCommand> cliCommands() {
    return kCommands;
}

} // namespace lt::cli
