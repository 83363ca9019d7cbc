// lobetracker-cli save-as: the current data file (or --file) under another
// name, with the name rules of "Save As".
#include <gtest/gtest.h>

#include <unistd.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// count records in the form the program writes; record r has centerline 100 + r.
std::string recordsFile(int count) {
    // Builds the text with LineWriter; for count 3 that is 1 header line, then 3 records of 42
    // lines each (40 field lines, a name and the ~~-9999~~ end), then 4 closing lines, 131 lines
    // in all.
    LineWriter w;
    w.line("Lobetracker v1.10");
    for (int r = 1; r <= count; ++r) {
        for (int f = 0; f < 40; ++f)
            w.line(f == 3 ? std::to_string(100 + r) : "");
        w.line("Cam " + std::to_string(r));
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("General");
    w.line(""); // as the program writes a comment that ends with a line end
    w.line("~~-9997~~");
    return w.text();
}

struct Home {
    test::TempFolder home;
    // Declared after home, so it is initialised from a folder that already exists; swapping the
    // two members would read home before it is built.
    fs::path data = home / "Lobetrack Files";
    Home() {
        fs::create_directories(data);
        test::writeAll(data / "SavedCamData.qmi", recordsFile(3));
    }
    // Puts the save-as subcommand ahead of the caller's arguments and runs against this home
    // folder.
    test::CliRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "save-as");
        return test::runCli(home.path(), arguments);
    }
};

TEST(CliSaveAs, WritesTheCurrentFileOrTheGivenOneUnderPath) {
    Home h;
    test::writeAll(h.data / "Engine", recordsFile(5));
    const test::CliRun current = h.run({(h.data / "Copy").string()});
    EXPECT_EQ(current.status, 0) << current.err;
    EXPECT_EQ(current.out, "3 records saved.\n");
    EXPECT_EQ(current.err, "");
    // The copy must equal the generated text byte for byte, so the save keeps the header, every
    // field and the comment section in the written form.
    EXPECT_EQ(test::readAll(h.data / "Copy"), recordsFile(3));

    const test::CliRun given =
        h.run({(h.data / "Copy 2").string(), "--file", (h.data / "Engine").string()});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, "5 records saved.\n");
    EXPECT_EQ(test::readAll(h.data / "Copy 2"), recordsFile(5));
    // The source stays as it was, and so does the configuration's file.
    EXPECT_EQ(test::readAll(h.data / "Engine"), recordsFile(5));
    EXPECT_EQ(test::readAll(h.home / "AFConfig.qmi").find("Copy"), std::string::npos);
}

TEST(CliSaveAs, ARelativePathIsFromTheWorkingFolder) {
    Home h;
    test::TempFolder work;
    const fs::path before = fs::current_path();
    // The child inherits the working folder, so it is switched just before the run and restored at
    // once, so the checks and later tests see the old one.
    fs::current_path(work.path());
    const test::CliRun run = h.run({"Relative copy"});
    fs::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readAll(work / "Relative copy"), recordsFile(3));
}

TEST(CliSaveAs, CutsLongNamesAndRefusesTheCrateNames) {
    Home h;
    // Exactly 40 characters; adding " runs" makes a 45-character request that must come back cut
    // to this.
    const std::string name40 = "Small block 350 with the 604 cam, dyno 2";
    // The fixture never writes GM 604; the test expects it to exist with content once the first
    // run is done.
    const auto shipped = [&h] { return test::readAll(h.data / "GM 604"); };
    const test::CliRun cut = h.run({(h.data / (name40 + " runs")).string()});
    EXPECT_EQ(cut.status, 0) << cut.err;
    EXPECT_EQ(cut.out, "File Name shortened to first 40 characters:\n\n    " + name40 +
                           "\n3 records saved.\n");
    EXPECT_EQ(test::readAll(h.data / name40), recordsFile(3));

    const std::string crate = shipped();
    ASSERT_NE(crate, "");
    // Both names are refused with status 2 and the same message in lower and in upper case; gm 602
    // is not created and GM 604 keeps its bytes.
    for (const char* name : {"gm 602", "GM 604"}) {
        const test::CliRun refused = h.run({(h.data / name).string()});
        EXPECT_EQ(refused.status, 2) << name;
        EXPECT_EQ(refused.out, "The file name    " + std::string(name) +
                                   "    is reserved for the Baseline Cam Profile of this 'Crate "
                                   "Motor'.  Try again, this time using a different name.  (Just "
                                   "changing 1 character in the name is enough to create a "
                                   "different name.)\n")
            << name;
    }
    EXPECT_FALSE(fs::exists(h.data / "gm 602"));
    EXPECT_EQ(shipped(), crate);

    // A cut that would replace another file without having asked.
    test::writeAll(h.data / "Engine 1 intake and exhaust, 2026 season", recordsFile(1));
    // The existing name is 40 characters, so this 42-character request is cut onto it; the tool
    // refuses with status 2 and the file keeps its single record.
    const test::CliRun taken =
        h.run({(h.data / "Engine 1 intake and exhaust, 2026 season 2").string()});
    EXPECT_EQ(taken.status, 2);
    EXPECT_NE(taken.err, "");
    EXPECT_EQ(test::readAll(h.data / "Engine 1 intake and exhaust, 2026 season"), recordsFile(1));
}

TEST(CliSaveAs, AFailedWriteOrAnUnreadableSourceIsNoSuccess) {
    Home h;
    // A target folder that does not exist fails with status 1 and no success line; an unreadable
    // --file source fails the same way, a missing one with status 2 and no output, and neither
    // makes Copy.
    const test::CliRun missingFolder = h.run({(h.home / "no such folder" / "Copy").string()});
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_TRUE(missingFolder.out.starts_with("ReadSavedCamDataEr: ")) << missingFolder.out;
    EXPECT_EQ(missingFolder.out.find("records saved."), std::string::npos);

    fs::create_directories(h.data / "A folder");
    const test::CliRun unreadable =
        h.run({(h.data / "Copy").string(), "--file", (h.data / "A folder").string()});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_TRUE(unreadable.out.starts_with("ReadSavedCamDataEr: Is a directory")) << unreadable.out;
    EXPECT_FALSE(fs::exists(h.data / "Copy"));

    const test::CliRun missing =
        h.run({(h.data / "Copy").string(), "--file", (h.data / "Not there").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_FALSE(fs::exists(h.data / "Copy"));
}

} // namespace
} // namespace lt
