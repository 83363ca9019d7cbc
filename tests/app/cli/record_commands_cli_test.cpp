// delete, rename and stamp, run as a shop script runs them: the change is in
// the data file afterwards, and a refusal says why and changes nothing.
#include <gtest/gtest.h>

#include <regex>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "records/saved_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Five records; record r has centerline 100 + r, comment "Cam r" and the
// profile file "CP000000r.txt" in "Cam Profiles".
struct CliRecords {
    TempFolder home;
    // The constructor's initializer replaces this default, so the name argument decides the file.
    // home is declared first, so it exists when data is computed.
    fs::path data = home / "Lobetrack Files" / "Shop";

    explicit CliRecords(const std::string& name = "Shop") : data(home / "Lobetrack Files" / name) {
        // Seeding first creates "Lobetrack Files", so that the data file below can be written into
        // it.
        runCli(home.path(), {"config"});
        LineWriter w;
        w.line("Lobetracker v1.10");
        // Each record has 40 field lines, with the time at index 1, the date at 2, the centerline
        // at 3 and the profile name at 39. For r = 2 these are "102" and "CP0000002.txt". The
        // fields are followed by the comment line and the "~~-9999~~" separator.
        for (int r = 1; r <= 5; ++r) {
            for (int f = 0; f < 40; ++f)
                w.line(f == 1    ? "10:00:00"
                       : f == 2  ? "01/02/26"
                       : f == 3  ? std::to_string(100 + r)
                       : f == 39 ? profile(r)
                                 : "");
            w.line("Cam " + std::to_string(r));
            w.line("~~-9999~~");
        }
        // After the records comes the file's comment section, closed by "~~-9997~~".
        w.line("~~comments~~");
        w.line("Shop notes");
        w.line("~~-9997~~");
        writeAll(data, w.text());
        // The profile files exist so that the delete test can show they survive.
        for (int r = 1; r <= 5; ++r)
            writeAll(home / "Cam Profiles" / profile(r), "profile\r\n");
    }
    static std::string profile(int r) { return "CP000000" + std::to_string(r) + ".txt"; }
    // The arguments are taken by value, so appending --file leaves the caller's vector as it was.
    CliRun run(std::vector<std::string> arguments) const {
        arguments.push_back("--file");
        arguments.push_back(data.string());
        return runCli(home.path(), arguments);
    }
    // Reads the file back through ReadSavedCamData in Read mode, with the test's own settings,
    // dialogs and event pump, so the check does not depend on the tool's own output.
    RecordTable reread() const {
        RecordTable table;
        Settings settings;
        settings.DataFilePath = data.string();
        std::string name;
        ScriptedDialogs dialogs;
        CountingEventPump events;
        ProgramFolder folder{home.path()};
        SavedRecordsContext context{table, settings, name, folder, dialogs, events, {}};
        ReadSavedCamData(context, SavedDataMode::Read);
        return table;
    }
    // Records are numbered from 1 to NumCamRecords. After deleting record 2, this gives {"101",
    // "103", "104", "105"}.
    std::vector<std::string> centerlines() const {
        const RecordTable table = reread();
        std::vector<std::string> values;
        for (int r = 1; r <= table.NumCamRecords(); ++r)
            values.push_back(table.record(r).fields[field::IntCL]);
        return values;
    }
};

TEST(RecordsCli, DeleteTakesOneRecordOrARangeInEitherOrderAndKeepsTheProfiles) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> left;
        std::string saved;
    };
    // "--record 4 --to 2" removes records 2 to 4 even though the range is given high to low.
    // Deleting 1 to 5 empties the file and still reports "0 records saved."
    const Case cases[] = {
        {{"delete", "--record", "2"}, {"101", "103", "104", "105"}, "4 records saved.\n"},
        {{"delete", "--record", "4", "--to", "2"}, {"101", "105"}, "2 records saved.\n"},
        {{"delete", "--record", "1", "--to", "5"}, {}, "0 records saved.\n"},
    };
    for (const Case& c : cases) {
        CliRecords f;
        const CliRun run = f.run(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.saved);
        EXPECT_EQ(f.centerlines(), c.left);
        // The profile files stay, even those of the deleted records.
        for (int r = 1; r <= 5; ++r)
            EXPECT_TRUE(fs::exists(f.home / "Cam Profiles" / CliRecords::profile(r)));
    }
    CliRecords f;
    f.run({"delete", "--record", "2"});
    // Numbers close up after a delete: the old record 3 is now record 2. The file comments keep
    // their CRLF ending.
    EXPECT_EQ(f.reread().comment(2), "Cam 3");
    EXPECT_EQ(f.reread().DataFileComments, "Shop notes\r\n");
}

TEST(RecordsCli, RenameTrimsTheNameAndPutsItBeforeTheComment) {
    CliRecords f;
    // The two leading spaces are trimmed, leaving 20 characters, which is accepted; 21 is refused
    // below. The name is stored as its own line, joined by CRLF before the old comment.
    const CliRun run = f.run({"rename", "--record", "3", "--name", "  " + std::string(20, 'n')});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "5 records saved.\n");
    const RecordTable table = f.reread();
    EXPECT_EQ(table.comment(3), std::string(20, 'n') + "\r\nCam 3");
    EXPECT_EQ(table.comment(2), "Cam 2");
}

TEST(RecordsCli, StampSetsTheGivenTimeOrDateOrTheComputersNow) {
    CliRecords f;
    // Setting only the time keeps the date, and setting only the date keeps the time.
    CliRun run = f.run({"stamp", "--record", "2", "--time", "07:08:09"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(f.reread().record(2).fields[field::Time], "07:08:09");
    EXPECT_EQ(f.reread().record(2).fields[field::Date], "01/02/26");
    run = f.run({"stamp", "--record", "2", "--date", "3/4/25"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(f.reread().record(2).fields[field::Date], "3/4/25");
    EXPECT_EQ(f.reread().record(2).fields[field::Time], "07:08:09");

    // With neither --time nor --date, the computer's current time and date are stamped. Only their
    // shapes are checked, plus the fact that the date changed.
    run = f.run({"stamp", "--record", "4"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "5 records saved.\n");
    const CamRecord stamped = f.reread().record(4);
    EXPECT_TRUE(std::regex_match(stamped.fields[field::Time], std::regex("\\d\\d:\\d\\d:\\d\\d")))
        << stamped.fields[field::Time];
    EXPECT_TRUE(std::regex_match(stamped.fields[field::Date], std::regex("\\d\\d/\\d\\d/\\d\\d")))
        << stamped.fields[field::Date];
    EXPECT_NE(stamped.fields[field::Date], "01/02/26");
}

TEST(RecordsCli, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
        std::string err;
    };
    // Refused entries answer on standard output with an empty standard error. Missing records and
    // missing options answer on standard error behind the tool's name. Both end with status 2.
    const Case cases[] = {
        {{"rename", "--record", "3", "--name", std::string(21, 'n')},
         "Length must be less than 20 characters.  Try again.\n",
         ""},
        {{"stamp", "--record", "3", "--time", "0708"},
         "You must use colons in the time.  Try again.\n",
         ""},
        {{"stamp", "--record", "3", "--time", "07:08", "--date", "01-02-03"},
         "You must use slashes in the date.  Try again.\n",
         ""},
        {{"delete", "--record", "6"},
         "",
         "lobetracker-cli: there is no record 6 (the data file holds 5)\n"},
        {{"delete", "--record", "2", "--to", "0"},
         "",
         "lobetracker-cli: there is no record 0 (the data file holds 5)\n"},
        {{"rename", "--record", "0", "--name", "x"},
         "",
         "lobetracker-cli: there is no record 0 (the data file holds 5)\n"},
        {{"rename", "--record", "1"}, "", "lobetracker-cli: --name TEXT is missing\n"},
    };
    for (const Case& c : cases) {
        CliRecords f;
        // The file's bytes must be identical after each refusal.
        const std::string before = readAll(f.data);
        const CliRun run = f.run(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments[0];
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readAll(f.data), before) << c.arguments[0];
    }
    CliRecords f;
    // Checked on its own, because only part of that message is compared.
    const CliRun empty = f.run({"rename", "--record", "1", "--name", ""});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.err.find("--name needs a text") != std::string::npos) << empty.err;
}

TEST(RecordsCli, AFailedSaveFails) {
    for (const char* command : {"delete", "rename", "stamp"}) {
        // The data file reads, but the temporary file beside it has too long a name.
        CliRecords f(std::string(250, 'd'));
        const std::string before = readAll(f.data);
        std::vector<std::string> arguments{command, "--record", "1"};
        if (std::string(command) == "rename")
            arguments.insert(arguments.end(), {"--name", "Intake"});
        const CliRun run = f.run(arguments);
        // Status 1, because the command line was valid and the save itself failed.
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_TRUE(run.out.starts_with("ReadSavedCamDataEr: ")) << command << run.out;
        EXPECT_EQ(readAll(f.data), before) << command;
    }
}

} // namespace
} // namespace lt::test
