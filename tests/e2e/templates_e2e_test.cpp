// lobetracker-cli templates against lobetracker-sim on a pseudo-terminal:
// reading the logger's templates, writing a changed one, reading it back.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/cli/cli_runner.h"
#include "records/template_table_text.h"
#include "records/templates_file.h"
#include "sim/scenario_setup.h"
#include "support/sim_process.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// What the simulator started without options holds.
LiftTemplates simulatorTemplates() {
    LiftTemplates templates;
    // The default ScenarioSetup gives what the simulator holds when it is started without options;
    // slots 1 to kTemplateCount are copied and slot 0 is left as it is.
    const sim::LoggerScenario scenario = sim::buildScenario(sim::ScenarioSetup{});
    for (int n = 1; n <= kTemplateCount; ++n) {
        const sim::LoggerTemplate& t = scenario.templates[n - 1];
        // The name comes first, followed by the IR, ER, IL and EL values from the logger template.
        templates[n] = {t.name, t.IR, t.ER, t.IL, t.EL};
    }
    return templates;
}

std::string tableText(const LiftTemplates& templates) {
    std::string text;
    // Each row gets "\n" so the result can be compared with the CLI's standard output.
    for (const std::string& line : templateTableText(templates))
        text += line + "\n";
    return text;
}

CliRun templates(const TempFolder& home, const SimProcess& sim,
                 std::vector<std::string> more = {}) {
    // Port 1 is mapped to the simulator's device, and any extra arguments follow "templates".
    std::vector<std::string> arguments{"--port", "1=" + sim.device(), "templates"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runCli(home.path(), arguments);
}

// A templates file with template 7's exhaust lash changed.
fs::path changedFile(const TempFolder& home, LiftTemplates& written) {
    written = simulatorTemplates();
    // Slot 0 is filled too, but only template 7's exhaust lash differs from the simulator, so
    // exactly one change is expected to be sent.
    written[0] = {"SLOT 0", "1.0", "1.0", "0", "0"};
    written[7][kExhaustLash] = ".012";
    const fs::path file = home / "changed.txt";
    // Nothing is returned on success; the path is returned even on failure and the test goes on.
    EXPECT_FALSE(writeTemplatesFile(file, written).has_value());
    return file;
}

TEST(TemplatesEndToEnd, ReadWriteOneChangeAndReadItBack) {
    const TempFolder home;
    SimProcess sim({"--log", (home / "sim.log").string()});
    ASSERT_FALSE(sim.device().empty());

    const CliRun first = templates(home, sim);
    EXPECT_EQ(first.status, 0) << first.err;
    const LiftTemplates before = simulatorTemplates();
    EXPECT_EQ(first.out, tableText(before));

    LiftTemplates written;
    const fs::path file = changedFile(home, written);
    const CliRun write = templates(home, sim, {"--write", file.string()});
    EXPECT_EQ(write.status, 0) << write.out << write.err;
    EXPECT_EQ(write.out, " 1 changes saved to logger.\n");
    // The computer's own templates file ends up holding the whole written table.
    EXPECT_EQ(readTemplatesFile(home / kTemplatesFileName), written)
        << "the computer keeps the table that was written";

    const CliRun again = templates(home, sim);
    EXPECT_EQ(again.status, 0) << again.err;
    // Reading back must show the simulator's table with only that one value changed.
    LiftTemplates after = before;
    after[7][kExhaustLash] = ".012";
    EXPECT_EQ(again.out, tableText(after));
}

TEST(TemplatesEndToEnd, AChangeTheLoggerNeverConfirmsFailsTheCommand) {
    const TempFolder home;
    // The simulator never confirms a write, so the command exits with 1, reports zero saved and
    // lists each unconfirmed change by template and field.
    SimProcess sim({"--template-echo", "never"});
    ASSERT_FALSE(sim.device().empty());
    LiftTemplates written;
    const fs::path file = changedFile(home, written);
    const CliRun write = templates(home, sim, {"--write", file.string()});
    EXPECT_EQ(write.status, 1);
    EXPECT_EQ(write.out, " 0 changes saved to logger.\n"
                         "The logger did not confirm these changes:\n"
                         "Template 7 exhaust lash\n");
}

TEST(TemplatesEndToEnd, ALoggerThatCannotBeReachedFailsTheCommand) {
    const TempFolder home;
    const CliRun run =
        runCli(home.path(), {"--port", "1=" + (home / "no-such-device").string(), "templates"});
    EXPECT_EQ(run.status, 1);
    // rfind at position 0 checks that the output begins with the message.
    EXPECT_EQ(run.out.rfind("Com Port  1 is not valid.", 0), 0u) << run.out;
}

TEST(TemplatesEndToEnd, AFileThatIsNotATemplatesFileIsRefusedBeforeTheLoggerIsAsked) {
    const TempFolder home;
    writeAll(home / "short.txt", "ONE\r\n1.5\r\n");
    // Two lines, then a terabyte without a line end (sparse).
    writeAll(home / "huge.txt", "ONE\r\n1.5\r\n");
    // resize_file extends the file to 2^40 bytes, 1099511627776, so it must be refused by its size
    // without its contents being read.
    fs::resize_file(home / "huge.txt", std::uintmax_t{1} << 40);
    struct Case {
        fs::path file;
        const char* reason;
    };
    // A templates file holds 65 lines, and both a missing file and a folder fail to be read.
    const Case cases[] = {
        {home / "short.txt", " holds 2 lines; a templates file holds 65"},
        {home / "huge.txt", " is too large to be a templates file (1099511627776 bytes)."},
        {home / "missing.txt", "cannot read "},
        {home.path(), "cannot read "},
    };
    for (const Case& c : cases) {
        // The device does not exist, so exit status 2 with empty standard output shows the file
        // was refused before any port was opened.
        const CliRun run = runCli(home.path(), {"--port", "1=" + (home / "no-device").string(),
                                                "templates", "--write", c.file.string()});
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "the port was not opened";
    }
}

} // namespace
} // namespace lt::test
