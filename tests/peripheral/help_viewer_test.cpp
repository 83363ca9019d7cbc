/*
 * Checks how text files are opened in an outside viewer and how help files are shown. ShowTextFile
 * shows its notice first, unless the call asks otherwise, and then tries each command from
 * textViewerCommands in turn until one starts, passing the path as a single argument. If none
 * starts, it reports the file on a line of its own. The help functions copy the help file over its
 * backup before each opening and open the backup; a missing help file gets a message and no launch
 * attempt.
 */
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "peripheral/help_viewer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

// Starts only the programs it is told exist, and remembers every attempt.
class FakeLauncher : public Launcher {
  public:
    // Records each attempt and its arguments, and succeeds only for the program named in
    // `available`; when that is left empty, every attempt fails.
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        attempts.push_back(program);
        lastArguments = arguments;
        return program == available;
    }
    std::string available;
    std::vector<std::string> attempts;
    std::vector<std::string> lastArguments;
};

TEST(ShowTextFile, NoticeThenTheFirstViewerThatStarts) {
    ScriptedDialogs dialogs;
    FakeLauncher launcher;
    launcher.available = "gedit";
    ShowTextFile(dialogs, launcher, "/home/a b/CamEvents.txt", "", 0);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "When you are finished viewing the  document, click on the "
                                   "[X] box in the upper right corner to return to this program."});
    // Trying stops at gedit, the first command that starts.
    EXPECT_EQ(launcher.attempts,
              (std::vector<std::string>{"xdg-open", "gnome-text-editor", "gedit"}));
    // The path is one argument, blanks and all: no shell, no quotes.
    EXPECT_EQ(launcher.lastArguments, std::vector<std::string>{"/home/a b/CamEvents.txt"});
}

TEST(ShowTextFile, NoViewerGivesTheMessageWithTheFileAndNoNoticeWhenAsked) {
    ScriptedDialogs dialogs;
    FakeLauncher launcher;
    ShowTextFile(dialogs, launcher, "/home/a b/Export.txt", "Export", 1);
    // When nothing starts, each viewer command is tried exactly once.
    EXPECT_EQ(launcher.attempts.size(), textViewerCommands().size());
    // The file is on a line of its own, blanks and all.
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"An appropriate viewer was not found on your system.\r"
                                       "/home/a b/Export.txt"});
}

TEST(HelpViewer, EachOpeningCopiesTheHelpFileOverItsBackup) {
    TempFolder home;
    std::filesystem::create_directories(home / "Text");
    writeAll(home / "Text/CamHelp.txt", "shipped help\r\n");
    ProgramFolder folder{home.path()};
    ScriptedDialogs dialogs;
    CountingEventPump events;
    FakeLauncher launcher;
    launcher.available = "xdg-open";
    HelpHost host{folder, dialogs, events, launcher};
    showProgramHelp(host);
    EXPECT_EQ(launcher.lastArguments,
              std::vector<std::string>{(home.path() / "Text/CamHelpBKP.txt").string()});
    // After the user edits the backup, the next opening overwrites it with the shipped text, and
    // the shipped file itself stays unchanged.
    writeAll(home / "Text/CamHelpBKP.txt", "edited by the user\r\n");
    showProgramHelp(host);
    EXPECT_EQ(readAll(home / "Text/CamHelpBKP.txt"), "shipped help\r\n");
    EXPECT_EQ(readAll(home / "Text/CamHelp.txt"), "shipped help\r\n");
}

TEST(HelpViewer, MissingHelpFileIsReportedAndNothingStarts) {
    TempFolder home;
    ProgramFolder folder{home.path()};
    ScriptedDialogs dialogs;
    CountingEventPump events;
    FakeLauncher launcher;
    HelpHost host{folder, dialogs, events, launcher};
    showCompRatioHelp(host);
    EXPECT_TRUE(launcher.attempts.empty());
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "The help file CompRatioHelp.txt could not be found in the Text folder."});
}

} // namespace
} // namespace lt::test
