// What both programs make of their command line: help, version, bad options
// and bad values are answered before a window, a display or a home folder.
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// True only for an existing folder with no entries: the iterator that starts at the end equals the
// default end iterator. A missing path gives false, so a removed folder also counts as touched.
bool isEmptyFolder(const fs::path& folder) {
    return fs::is_directory(folder) && fs::directory_iterator(folder) == fs::directory_iterator();
}

// A user's home with nothing in it; the programs' default home folder lies below it.
struct FreshUser {
    // Declared before home and xdg so that it is constructed first; their default initializers
    // call root.path().
    TempFolder root;
    fs::path home = root.path() / "home";
    fs::path xdg = root.path() / "xdg";
    // Both folders exist and are empty from the start, so any file or folder a program creates in
    // either shows up in untouched().
    FreshUser() {
        fs::create_directories(home);
        fs::create_directories(xdg);
    }
    // HOME and XDG_DATA_HOME both point into the temporary root, so the programs see this fresh
    // user rather than the real one.
    Environment environment() const {
        return {{"HOME", home.string()},
                {"XDG_DATA_HOME", xdg.string()},
                {"LOBETRACKER_HOME", std::nullopt}};
    }
    // Checked after each run to show that a program answered without creating anything in either
    // folder.
    bool untouched() const { return isEmptyFolder(home) && isEmptyFolder(xdg); }
};

// Pairs the executable with the name it prints, which the assertions expect at the start of usage
// and error text.
struct ProgramUnderTest {
    const char* path;
    const char* name;
};
// Both programs get the same cases; the simulator is checked only for --version, after the loop.
const ProgramUnderTest kPrograms[] = {{LOBETRACKER_APP, "lobetracker"},
                                      {LOBETRACKER_CLI, "lobetracker-cli"}};

TEST(CommandLine, HelpAndVersionNeedNoDisplayAndCreateNothing) {
    for (const ProgramUnderTest& program : kPrograms) {
        for (const char* option : {"--help", "-h"}) {
            // A new user for each option, so that a folder created by --help cannot hide one
            // created by -h, or the reverse.
            FreshUser user;
            const CliRun run = runProgram(program.path, {option}, user.environment());
            EXPECT_EQ(run.status, 0) << program.name << ' ' << option << ": " << run.err;
            // The usage must begin with the program's own name and a space, not the other
            // program's name.
            EXPECT_TRUE(run.out.starts_with(std::string("usage: ") + program.name + " "))
                << run.out;
            EXPECT_NE(run.out.find("--home DIR"), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("--port N=DEVICE"), std::string::npos) << run.out;
            // Help is ordinary output: standard error stays empty.
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(user.untouched()) << program.name << ' ' << option;
        }
        FreshUser user;
        const CliRun run = runProgram(program.path, {"--version"}, user.environment());
        EXPECT_EQ(run.status, 0) << program.name;
        // The version macro is a string literal joined at compile time with its neighbours, so the
        // expected text is exactly the name, one space, the version and one newline.
        EXPECT_EQ(run.out, std::string(program.name) + " " LOBETRACKER_VERSION "\n");
        EXPECT_TRUE(user.untouched()) << program.name;
    }
    // The simulator runs without a FreshUser environment, so only its status and output are
    // checked, not what it creates.
    const CliRun sim = runProgram(LOBETRACKER_SIM, {"--version"});
    EXPECT_EQ(sim.status, 0);
    EXPECT_EQ(sim.out, "lobetracker-sim " LOBETRACKER_VERSION "\n");
}

TEST(CommandLine, UnknownOptionsGetTheUsageAndCreateNothing) {
    // Each case is one wrong command line: unknown long and short options, an unknown option
    // followed by a value, a value glued to --version, --home with no folder, and port number 0.
    const std::vector<std::vector<std::string>> cases = {{"--bogus"}, {"--hoem", "/tmp/x"},
                                                         {"-x"},      {"--version=2"},
                                                         {"--home"},  {"--port", "0=/dev/x"}};
    for (const ProgramUnderTest& program : kPrograms) {
        for (const auto& arguments : cases) {
            FreshUser user;
            const CliRun run = runProgram(program.path, arguments, user.environment());
            // Status 2 marks a refused command line; the tests below use 1 for a run that started
            // and then failed.
            EXPECT_EQ(run.status, 2) << program.name << ' ' << arguments[0];
            EXPECT_EQ(run.out, "") << program.name << ' ' << arguments[0];
            // The complaint goes to standard error behind the program's name and a colon, while
            // standard output stays empty.
            EXPECT_TRUE(run.err.starts_with(std::string(program.name) + ": "))
                << program.name << ' ' << arguments[0] << ": " << run.err;
            EXPECT_TRUE(user.untouched()) << program.name << ' ' << arguments[0];
        }
    }
    FreshUser user;
    // Only the window program gets a bare word here; the tool takes its first bare word as its
    // command, as TheCommandsOptionsAreLeftToTheCommand shows.
    const CliRun stray = runProgram(LOBETRACKER_APP, {"stray"}, user.environment());
    EXPECT_EQ(stray.status, 2);
    // The usage text may sit anywhere in standard error, after the complaint about the stray word.
    EXPECT_NE(stray.err.find("usage: lobetracker "), std::string::npos) << stray.err;
    EXPECT_TRUE(user.untouched());
}

TEST(CommandLine, AHomeFolderThatCannotBeUsedIsRefusedBeforeAnythingIsCreated) {
    FreshUser user;
    const fs::path file = user.root.path() / "a file";
    writeAll(file, "not a folder");
    // Each case pairs a --home value with words that the first error line must hold: an empty
    // name, a regular file, and a path that runs through that file.
    const struct {
        std::string home;
        const char* says;
    } cases[] = {
        {"", "--home needs a folder, not an empty name"},
        {file.string(), "is not a folder"},
        {(file / "Lobetracker").string(), "a file is not a folder"},
    };
    for (const ProgramUnderTest& program : kPrograms) {
        for (const auto& c : cases) {
            // The command comes first for the tool, so that only the home can be wrong.
            std::vector<std::string> arguments = {"--home", c.home};
            // For the tool, "config" follows --home, so the line parses and only the home check is
            // left to fail.
            if (std::string(program.name) == "lobetracker-cli")
                arguments.push_back("config");
            const CliRun run = runProgram(program.path, arguments, user.environment());
            EXPECT_EQ(run.status, 2) << program.name << " --home \"" << c.home << '"';
            EXPECT_EQ(run.out, "");
            const auto lines = splitLines(run.err);
            // An assertion rather than an expectation, because lines[0] below would be out of
            // range if standard error were empty.
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines[0].find(c.says), std::string::npos) << run.err;
            // Only the tool is held to exactly one line of error.
            if (std::string(program.name) == "lobetracker-cli") {
                EXPECT_EQ(lines.size(), 1u) << run.err;
            }
            // The refused home is not replaced by a default below HOME or XDG_DATA_HOME.
            EXPECT_TRUE(user.untouched()) << "the real home is never the fallback";
            // The file in the way is neither overwritten nor replaced by a folder.
            EXPECT_EQ(readAll(file), "not a folder");
        }
    }
    // The same refusal when the bad home comes from LOBETRACKER_HOME instead of from --home.
    Environment environment = user.environment();
    environment["LOBETRACKER_HOME"] = file.string();
    const CliRun run = runProgram(LOBETRACKER_CLI, {"config"}, environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos) << run.err;
}

TEST(CommandLine, TheToolSeedsAMissingHomeFolder) {
    FreshUser user;
    // Neither "new" nor "home" exists yet, so the tool must create the parent folders as well as
    // the home itself.
    const fs::path home = user.root.path() / "new" / "home";
    const CliRun run =
        runProgram(LOBETRACKER_CLI, {"--home", home.string(), "config"}, user.environment());
    EXPECT_EQ(run.status, 0) << run.err;
    // The home folder is seeded with its configuration file, not only created.
    EXPECT_TRUE(fs::is_regular_file(home / "AFConfig.qmi"));
    // Only the folder named by --home is seeded, and nothing appears in the default locations.
    EXPECT_TRUE(user.untouched());
}

// Every bad value of every command: one line on standard error, status 2,
// before the home folder is created.
TEST(CommandLine, BadOptionValuesOfTheToolCannotRun) {
    // Each case has exactly one wrong part: an empty or missing value, an option the command does
    // not take, an extra word, a number that is out of range or not a plain number (1e400 is
    // beyond any double, nan, inf, "2x", "1.5"), or a shift, crate or display value that is
    // refused.
    const std::vector<std::vector<std::string>> cases = {
        {"resave", "--file", ""},
        {"resave", "--file"},
        {"resave", "--bogus"},
        {"resave", "extra"},
        {"config", "--file", "x"},
        {"records", "--display", "6"},
        {"records", "--display", "1.5"},
        {"records", "--display", "x"},
        {"upload", "--yes=1"},
        {"upload", "--file="},
        {"clock", "--set", "--now"},
        {"listing", "--record", "1e400"},
        {"listing", "--record", "nan"},
        {"listing", "--record", "2x"},
        {"listing", "--record", ""},
        {"listing", "--record", "1.5"},
        {"listing", "--record"},
        {"camdata"},
        {"camdata", ""},
        {"camdata", "a", "b"},
        {"compression", "--record", "inf"},
        {"compression", "--all", "--file", ""},
        {"graph", "--record", "1", "--png", ""},
        {"graph", "--record", "1e400", "--png", "x.png"},
        {"graph", "--record", "1", "--shift", "1e400", "--png", "x.png"},
        {"graph", "--record", "1", "--shift", "721", "--png", "x.png"},
        {"graph", "--record", "1", "--shift", "4x", "--png", "x.png"},
        {"graph", "--record", "1", "--cursor", "-inf", "--png", "x.png"},
        {"graph", "--record", "1", "--crate", "603", "--png", "x.png"},
        {"events", "--record", "1", "--shift", ""},
        {"events", "--record", "1", "--diferences"},
        {"match", "--record", "1", "--shift", "4"},
    };
    TempFolder root;
    // This folder is never created, so its absence after every case shows that values are checked
    // before the home is seeded.
    const fs::path home = root.path() / "not yet";
    for (const auto& arguments : cases) {
        // Each argument is shown quoted, so an empty one stays visible in a failure, e.g. "resave"
        // "--file" "".
        std::string shown;
        for (const std::string& a : arguments)
            shown += " \"" + a + '"';
        const CliRun run = runCli(home, arguments);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("lobetracker-cli: ")) << shown << ": " << run.err;
        // Exactly one line, with no usage text after it.
        EXPECT_EQ(splitLines(run.err).size(), 1u) << shown << ": " << run.err;
        EXPECT_FALSE(fs::exists(home)) << shown;
    }
}

TEST(CommandLine, RecordNumbersOfAnySizeNameNoRecord) {
    TempFolder home;
    // This data file holds five records, the count the error messages must name.
    const std::string data = std::string(LOBETRACKER_TEST_DATA) + "/five_records.qmi";
    for (const char* command : {"listing", "compression", "graph"}) {
        // Each value parses as a number but names no record: 0 is below the first, 6 is one past
        // the last, 99999999999 is beyond a 32-bit int, 1e300 is a finite but huge double, and -3
        // is negative. 1e400 above is refused as a bad value instead.
        for (const char* number : {"0", "6", "99999999999", "1e300", "-3"}) {
            std::vector<std::string> arguments = {command, "--record", number, "--file", data};
            // The graph command also gets a --png target, so that only the record number is wrong.
            if (std::string(command) == "graph")
                arguments.insert(arguments.end(), {"--png", (home / "x.png").string()});
            const CliRun run = runCli(home.path(), arguments);
            EXPECT_EQ(run.status, 2) << command << ' ' << number;
            // The message repeats the number as it was typed.
            EXPECT_NE(run.err.find(number), std::string::npos) << command << ": " << run.err;
            // Either wording is accepted, since the commands do not all phrase the count the same
            // way.
            const bool namesTheCount =
                run.err.find("(the data file holds 5)") != std::string::npos ||
                run.err.find("(it has 5)") != std::string::npos;
            EXPECT_TRUE(namesTheCount) << run.err;
        }
    }
}

TEST(CommandLine, CommandHelpShowsItsUsage) {
    TempFolder root;
    // Help for a command is answered with no home folder and no data file.
    const CliRun run = runCli(root.path() / "not yet", {"events", "--help"});
    EXPECT_EQ(run.status, 0);
    // Global options come first in the usage, then the command and its own options.
    EXPECT_EQ(run.out, "usage: lobetracker-cli [--home DIR] [--port N=DEVICE]... events --record N "
                       "[--file PATH] [--crate 602|604] [--shift DEG] [--differences] [--csv]\n");
    // Help does not seed the home folder.
    EXPECT_FALSE(fs::exists(root.path() / "not yet"));
}

// The window program's "/ELB" is found anywhere, also inside a longer
// argument, and never confused with an option.
TEST(WindowCommandLine, KestrovaArgumentsAreTakenOutBeforeTheOptions) {
    // Each case gives the arguments, the ones expected in options.rest, and the expected home.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> kestrova;
        std::optional<std::string> home;
    } cases[] = {
        {{"/ELB"}, {"/ELB"}, std::nullopt},
        {{"--home", "/h", "C:\\x/ELBfile"}, {"C:\\x/ELBfile"}, "/h"},
        {{"-x/ELB", "--port", "2=/dev/ttyUSB0"}, {"-x/ELB"}, std::nullopt},
        {{"--home", "/a/ELB"}, {}, "/a/ELB"},
        {{"--home=/b/ELB", "/ELB"}, {"/ELB"}, "/b/ELB"},
        {{}, {}, std::nullopt},
    };
    // An argument holding "/ELB" anywhere, even one that starts with a dash, goes to rest. A value
    // of --home, given separately or after "=", stays the home even if it holds "/ELB".
    for (const auto& c : cases) {
        const CommandLine line = parseWindowCommandLine(c.arguments);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
        EXPECT_EQ(line.options.rest, c.kestrova);
        EXPECT_EQ(line.options.home, c.home);
    }
    // N=DEVICE is taken both as the next argument and after "=", and it is collected into a map
    // keyed by the port number.
    const CommandLine ports = parseWindowCommandLine({"--port", "2=/dev/a", "--port=16=/dev/b"});
    EXPECT_EQ(ports.options.portDevices,
              (std::map<int, std::string>{{2, "/dev/a"}, {16, "/dev/b"}}));
    // "--elb" holds no "/ELB", so it is parsed as an option, and an unknown option fails the whole
    // line.
    EXPECT_EQ(parseWindowCommandLine({"/ELB", "--elb"}).action, CommandLine::Action::Fail);
    EXPECT_EQ(parseWindowCommandLine({"ELB"}).action, CommandLine::Action::Fail)
        << "without its slash it is a stray argument";
}

TEST(CliCommandLine, TheCommandsOptionsAreLeftToTheCommand) {
    // Global options end at the first bare word, "events". Everything from there on, including a
    // "--home" with no value, is left in rest for the command.
    const CommandLine line =
        parseCliCommandLine({"--port", "1=/dev/x", "events", "--home", "--record", "2"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    EXPECT_EQ(line.options.rest, (std::vector<std::string>{"events", "--home", "--record", "2"}));
    // That --home belongs to the command, so no global home is set.
    EXPECT_FALSE(line.options.home);
    // A file name that is not UTF-8 names the same file.
    const std::string latin = "Motor \xe9t\xe9";
    // The bytes come back exactly as given, neither converted nor refused by the parser.
    EXPECT_EQ(parseCliCommandLine({"--home", latin, "config"}).options.home, latin);
}

} // namespace
} // namespace lt::test
