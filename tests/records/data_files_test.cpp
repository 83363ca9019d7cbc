// The data-file commands' own rules: the name a Save As takes, and a step of
// SaveAFFile that fails.
#include <gtest/gtest.h>

#include <system_error>

#include "records/data_files.h"
#include "records/save_as_name.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt {
namespace {

// splitSaveAsPath cuts a name longer than 40 characters to 40 and marks it shortened. With 39
// letters followed by a two-byte character, it cuts to 39 so the character is not split. Only the
// exact names "GM 602" and "GM 604", in any case and in any folder, are reserved.
TEST(SaveAsName, CutsLongNamesAndRefusesTheCrateFilesInAnyCase) {
    const std::string forty = "Engine 1 intake and exhaust, 2026 season";
    ASSERT_EQ(forty.size(), 40u);
    const struct {
        std::string chosen;
        std::string path;
        bool shortened;
        bool reserved;
    } cases[] = {
        {"/d/Engine", "/d/Engine", false, false},
        {"/d/" + forty, "/d/" + forty, false, false},
        {"/d/" + forty + " (v2)", "/d/" + forty, true, false},
        {"/d/GM 602", "/d/GM 602", false, true},
        {"/d/gm 602", "/d/gm 602", false, true},
        {"/d/Gm 604", "/d/Gm 604", false, true},
        {"/d/GM 6021", "/d/GM 6021", false, false},
        {"/d/GM 60", "/d/GM 60", false, false},
        {"/GM 604", "/GM 604", false, true},
        {"relative", "relative", false, false},
        // 39 letters and a two-byte character: the character is not split.
        {"/d/" + std::string(39, 'a') + "\xc3\xa9" + "b", "/d/" + std::string(39, 'a'), true,
         false},
    };
    for (const auto& c : cases) {
        const SaveAsName name = splitSaveAsPath(c.chosen);
        EXPECT_EQ(name.path(), c.path) << c.chosen;
        EXPECT_EQ(name.shortened, c.shortened) << c.chosen;
        EXPECT_EQ(isReservedDataFileName(name.name), c.reserved) << c.chosen;
    }
    EXPECT_EQ(shortenedNameText("Short"),
              "File Name shortened to first 40 characters:\r\r    Short");
}

// A DataFiles whose host steps can be made to fail.
struct Fixture {
    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    Settings settings;
    WindowState window;
    RecordTable records;
    GridModel grid;
    CommentBoxes comments;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    std::function<void()> read = [] {};
    std::function<bool()> write = [] { return true; };
    std::vector<std::string> adopted;

    DataFiles files() {
        return DataFiles({settings, window, records, grid, comments, folder, dialogs, events,
                          [this] { read(); }, [this] { return write(); }, [] {},
                          [this](const std::string& path) {
                              adopted.push_back(path);
                              settings.DataFilePath = path;
                          },
                          [] {}});
    }
};

// A throwing step ends SaveAFFile with false and a single "SaveAFFileEr:" message carrying codes
// for that failure. DataChanged stays 1 and no path is adopted.
TEST(SaveAFFile, AFailingStepIsReportedAndNothingAfterItRuns) {
    Fixture f;
    f.settings.DataFilePath = "/d/Old";
    f.window.DataChanged = 1;
    f.read = [] { throw std::system_error(std::make_error_code(std::errc::permission_denied)); };
    DataFiles files = f.files();
    files.ChosenFilePath = "/d/New";
    EXPECT_FALSE(files.SaveAFFile(1));
    EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{"SaveAFFileEr:  70   2"});
    EXPECT_EQ(f.window.DataChanged, 1);
    EXPECT_TRUE(f.adopted.empty());

    f.dialogs.messages.clear();
    f.settings.DataFilePath = "/d/Old";
    // read still throws here, yet the message reports different codes from the first one.
    f.write = []() -> bool { throw std::bad_alloc(); };
    EXPECT_FALSE(files.SaveAFFile(0));
    EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{"SaveAFFileEr:  7   4"});
    EXPECT_EQ(f.window.DataChanged, 1);
    // Still the file the table came from.
    EXPECT_EQ(f.settings.DataFilePath, "/d/Old");
}

// A write that returns false changes nothing and adds no message of its own. Once the write
// succeeds, DataChanged is cleared and "/d/New" is adopted exactly once.
TEST(SaveAFFile, AWriteThatFailsLeavesTheCurrentFileAndTheChanges) {
    Fixture f;
    f.settings.DataFilePath = "/d/Old";
    f.window.DataChanged = 1;
    f.write = [] { return false; };
    DataFiles files = f.files();
    files.ChosenFilePath = "/d/New";
    EXPECT_FALSE(files.SaveAFFile(0));
    EXPECT_EQ(f.window.DataChanged, 1);
    EXPECT_EQ(f.settings.DataFilePath, "/d/Old");
    EXPECT_TRUE(f.adopted.empty());
    EXPECT_TRUE(f.dialogs.messages.empty()); // the write reports for itself

    f.write = [] { return true; };
    EXPECT_TRUE(files.SaveAFFile(0));
    EXPECT_EQ(f.window.DataChanged, 0);
    EXPECT_EQ(f.adopted, std::vector<std::string>{"/d/New"});
}

// The exact name "Untitled", with or without a folder, needs a name. "GM 602" and "GM 604" need
// one only with a folder and in that exact case. An empty path, a bare crate name or "GM 6021"
// need none.
TEST(SaveNeedsName, UntitledAndTheCrateFilesAskForAName) {
    const struct {
        const char* path;
        bool needsName;
    } cases[] = {
        {"Untitled", true},
        {"/h/Lobetrack Files/Untitled", true},
        {"/h/Lobetrack Files/GM 602", true},
        {"/h/Lobetrack Files/GM 604", true},
        {"GM 602", false},
        {"/h/Lobetrack Files/gm 602", false},
        {"/h/Lobetrack Files/Engine", false},
        {"", false},
        {"/h/Lobetrack Files/GM 6021", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveNeedsName(c.path), c.needsName) << c.path;
}

} // namespace
} // namespace lt
