// A disk that fills up under each save of the command-line tool: the file
// is named with the system's reason, the status is 1, the old file is
// whole and no temporary copy is left beside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_runner.h"
#include "core/leftover_temp_files.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Temporary copies of `file` (file.XXXXXX) in its folder.
std::vector<std::string> tempCopiesOf(const fs::path& file) {
    std::vector<std::string> found;
    const std::string name = file.filename().string();
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (isLeftoverTempName(entry.path().filename().string(),
                               [&](std::string_view saved) { return saved == name; }))
            found.push_back(entry.path().filename().string());
    return found;
}

TEST(DiskFaults, EverySaveOfTheToolFailsWholeOnAFullDisk) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments; // after "--file DATA" is added where {data}
        const char* saved;                  // relative to the home folder
        std::string reportStart;            // the message's first line starts so
    } cases[] = {
        {"resave", {"resave"}, "Lobetrack Files/Example", "ReadSavedCamDataEr: File too large"},
        {"delete",
         {"delete", "--record", "2"},
         "Lobetrack Files/Example",
         "ReadSavedCamDataEr: File too large"},
        {"rename",
         {"rename", "--record", "1", "--name", "HOT CAM"},
         "Lobetrack Files/Example",
         "ReadSavedCamDataEr: File too large"},
        {"stamp",
         {"stamp", "--record", "1", "--time", "10:11:12"},
         "Lobetrack Files/Example",
         "ReadSavedCamDataEr: File too large"},
        {"events report",
         {"events", "--record", "1"},
         "CamEvents.txt",
         "The events report could not be written:"},
        {"grid export", {"export"}, "Export.txt", "The export could not be written:"},
        {"listing export",
         {"export", "--listing", "--record", "1"},
         "Export.txt",
         "The export could not be written:"},
    };
    // Nothing fits, and the first few hundred bytes fit: a write that stops
    // in the middle of the file.
    for (const std::uint64_t room : {std::uint64_t{0}, std::uint64_t{300}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", room for " + std::to_string(room) + " bytes");
            TempFolder home;
            ASSERT_EQ(runCli(home.path(), {"config"}).status, 0);
            const fs::path data = home / "Lobetrack Files" / "Example";
            const fs::path saved = home / c.saved;
            if (!fs::exists(saved))
                writeAll(saved, std::string(1000, 'o') + "\r\n");
            const std::string before = readAll(saved);

            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {"--file", data.string()});
            const CliRun run = runCliOnFullDisk(home.path(), arguments, room);
            EXPECT_EQ(run.status, 1) << run.out << run.err;
            EXPECT_TRUE(run.out.starts_with(c.reportStart)) << run.out;
            EXPECT_NE(run.out.find(saved.string()), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
            EXPECT_EQ(readAll(saved), before);
            EXPECT_EQ(tempCopiesOf(saved), std::vector<std::string>{});
        }
    }
}

TEST(DiskFaults, SaveAsOnAFullDiskLeavesNoFileUnderTheNewName) {
    TempFolder home;
    ASSERT_EQ(runCli(home.path(), {"config"}).status, 0);
    const fs::path data = home / "Lobetrack Files" / "Example";
    const fs::path copy = home / "Lobetrack Files" / "Copy";
    const CliRun run =
        runCliOnFullDisk(home.path(), {"save-as", copy.string(), "--file", data.string()}, 300);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(copy.string()), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(tempCopiesOf(copy), std::vector<std::string>{});
}

} // namespace
} // namespace lt::test
