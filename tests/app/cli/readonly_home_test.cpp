// A home folder, a folder in it or a file in it that the user may not
// write: one message that says so, exit status non-zero, and every file as
// it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "cli_runner.h"
#include "support/temp_folder.h"
#include "unprivileged_user.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Every file below folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    // Keys are full paths, and folders map to a marker, so a folder that is created or removed
    // also changes the map.
    std::map<std::string, std::string> all;
    // The recursive iterator does not list the folder itself, only what lies below it.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        all[entry.path().string()] = entry.is_regular_file() ? readAll(entry.path()) : "(folder)";
    return all;
}

// Hands the folder and everything below it to uid:gid. lchown changes a symbolic link itself, not
// its target. An ASSERT in a void helper returns only from the helper on the first failure.
void chownAll(const fs::path& folder, uid_t uid, gid_t gid) {
    ASSERT_EQ(::chown(folder.c_str(), uid, gid), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(::lchown(entry.path().c_str(), uid, gid), 0);
}

TEST(ReadOnlyHome, NothingIsWrittenWhereTheUserMayNotWrite) {
    const UnprivilegedUser user;
    if (!user.usable())
        GTEST_SKIP() << "running as root without setpriv or a user \"nobody\" to run the tool as";
    // The locked part must stay with root while the rest goes to the user, and only root can give
    // files to another owner.
    if (!user.asRoot)
        GTEST_SKIP() << "only root can hand the files to another owner";
    struct Case {
        const char* name;
        const char* lockedPath; // relative to the home folder; "" for the home folder
        std::vector<std::string> arguments;
        int status;
        std::string says; // the output starts so
    } cases[] = {
        {"home folder, reading", "", {"config"}, 2, ""},
        {"home folder, saving", "", {"resave"}, 2, ""},
        {"data folder", "Lobetrack Files", {"resave"}, 1, "ReadSavedCamDataEr: Permission denied"},
        {"data file",
         "Lobetrack Files/Example",
         {"resave", "--file", "{home}/Lobetrack Files/Example"},
         1,
         "ReadSavedCamDataEr: Permission denied"},
        {"data file, record deleted",
         "Lobetrack Files/Example",
         {"delete", "--record", "1", "--file", "{home}/Lobetrack Files/Example"},
         1,
         "ReadSavedCamDataEr: Permission denied"},
        {"events report",
         "CamEvents.txt",
         {"events", "--record", "1", "--file", "{home}/Lobetrack Files/Example"},
         1,
         "The events report could not be written:"},
        {"export", "Export.txt", {"export"}, 1, "The export could not be written:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder parent;
        // Lets the other user pass through the temporary folder to reach home.
        ASSERT_EQ(::chmod(parent.path().c_str(), 0755), 0);
        const fs::path home = parent / "home";
        // The home is seeded as the test's own user and only handed over afterwards.
        ASSERT_EQ(runCli(home, {"config"}).status, 0);
        // An earlier report and export, plus a second data file, already exist, so a write that
        // replaced any of them would show in contents().
        writeAll(home / "CamEvents.txt", "an earlier report\r\n");
        writeAll(home / "Export.txt", "an earlier export\r\n");
        writeAll(home / "Lobetrack Files" / "SavedCamData.qmi",
                 readAll(home / "Lobetrack Files" / "Example"));
        // The user owns everything but the locked part, which root keeps,
        // with no write permission for anyone else.
        chownAll(home, user.uid, user.gid);
        const fs::path locked = home / c.lockedPath;
        // With an empty lockedPath, locked is the home folder itself. Folders get 0555, so they
        // can be entered and listed but not written; files get 0444.
        ASSERT_EQ(::chown(locked.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(locked.c_str(), fs::is_directory(locked) ? 0555 : 0444), 0);
        const auto before = contents(home);

        std::vector<std::string> arguments = {"--home", home.string()};
        for (std::string argument : c.arguments) {
            // "{home}" is six characters, so substr(6) keeps the rest: "{home}/Lobetrack
            // Files/Example" becomes the home path followed by "/Lobetrack Files/Example".
            if (argument.starts_with("{home}"))
                argument = home.string() + argument.substr(6);
            arguments.push_back(argument);
        }
        const CliRun run = user.run(arguments, home.string());
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        // Status 2 means the home itself was refused before any command ran, with one exact line
        // on standard error.
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "lobetracker-cli: the home folder " + home.string() +
                                   " cannot be used: Permission denied\n");
        } else {
            EXPECT_TRUE(run.out.starts_with(c.says)) << run.out;
            EXPECT_NE(run.out.find("Permission denied"), std::string::npos) << run.out;
        }
        // Every file is compared byte for byte, and every folder by its presence.
        EXPECT_EQ(contents(home), before);
    }
}

} // namespace
} // namespace lt::test
