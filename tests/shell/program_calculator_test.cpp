// The calculator window's pages opened from the menus, on the program's parts.
#include <gtest/gtest.h>

#include "core/home_folder.h"
#include "program_fixture.h"
#include "shipped_data.h"
#include "support/recording_launcher.h"

namespace lt {
namespace {

using test::ProgramBench;
using test::readAll;

// A screen that notes which calculator page it was asked to show.
struct CalculatorWatchingView : HeadlessView {
    // Each page passed to showCalculator is recorded in order. A null entry means the open page
    // was taken away.
    std::vector<CalculatorPage*> shown;
    void showCalculator(CalculatorPage* page) override { shown.push_back(page); }
};

// The home folder is seeded with the shipped data in the constructor. Each test calls start()
// itself, sometimes after changing the stored settings.
struct CalculatorBench : ProgramBench {
    CalculatorWatchingView screen;
    test::RecordingLauncher launcher;

    CalculatorBench() {
        seedHomeFolder(home.path(), shippedData());
        program.attachView(screen);
        program.attachLauncher(launcher);
    }
};

TEST(ProgramCalculator, LobetrackerTemplatesOpensTheTemplatesPage) {
    CalculatorBench bench;
    bench.start();
    bench.program.refreshMenus();
    EXPECT_TRUE(bench.program.menu.item("mnuLobetrackerTemplates").enabled);
    ASSERT_TRUE(bench.program.runCommand("mnuLobetrackerTemplates"));
    // calculator() returns the open page, and the screen must have been asked to show exactly that
    // page, once.
    CalculatorPage* page = bench.program.calculator();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind(), kCalcTemplates);
    EXPECT_EQ(bench.screen.shown, std::vector<CalculatorPage*>{page});
    EXPECT_EQ(page->model().caption, "Lobetracker Templates");
    // The shipped templates file is an empty table.
    EXPECT_EQ(page->ComputerTemplates, LiftTemplates{});
}

TEST(ProgramCalculator, OpeningAnotherPageTakesTheOpenOneAwayFirst) {
    CalculatorBench bench;
    // FindCompRatio is stored as 1 before start, so the settings page can open.
    bench.stored.FindCompRatio = 1;
    bench.start();
    ASSERT_TRUE(bench.program.runCommand("mnuLobetrackerTemplates"));
    ASSERT_TRUE(bench.program.runCommand("mnuCRSettings"));
    // Three calls are expected: the templates page, null to take it away, then the settings page.
    ASSERT_EQ(bench.screen.shown.size(), 3u);
    EXPECT_EQ(bench.screen.shown[1], nullptr);
    EXPECT_EQ(bench.screen.shown[2], bench.program.calculator());
    EXPECT_EQ(bench.program.calculator()->kind(), kCalcCRSettings);
}

TEST(ProgramCalculator, SettingsPageOpensOnlyWhileTheRatioIsFound) {
    CalculatorBench bench;
    bench.start();
    bench.program.refreshMenus();
    EXPECT_TRUE(bench.program.menu.item("mnuCRSettings").enabled);
    // The menu item is enabled and the command counts as run. Without FindCompRatio, though, it
    // only shows the not-released message and opens no page.
    EXPECT_TRUE(bench.program.runCommand("mnuCRSettings"));
    EXPECT_EQ(bench.dialogs.texts(),
              std::vector<std::string>{"This feature has not yet been released or activated."});
    EXPECT_EQ(bench.program.calculator(), nullptr);

    bench.program.settings.FindCompRatio = 1;
    bench.program.refreshMenus();
    EXPECT_TRUE(bench.program.menu.item("mnuCRSettings").enabled);
    EXPECT_TRUE(bench.program.runCommand("mnuCRSettings"));
    ASSERT_NE(bench.program.calculator(), nullptr);
    // The page's third input starts from the program's CRSettings[2].
    EXPECT_EQ(bench.program.calculator()->model().inputs[2].text,
              bench.program.settings.CRSettings[2]);
}

TEST(ProgramCalculator, KeepSettingsSavesThemInTheDataFileAndTheRatiosFollow) {
    CalculatorBench bench;
    bench.stored.FindCompRatio = 1;
    bench.writeDataFile("Engine.qmi", 2);
    bench.startAndShow();
    ASSERT_TRUE(bench.program.runCommand("mnuCRSettings"));
    CalculatorPage& page = *bench.program.calculator();
    // The edit follows the page's input order: focus, edit, then leave the input. Leaving must
    // accept the value before the action button is pressed.
    page.inputFocused(2);
    page.inputEdited(2, "200");
    ASSERT_TRUE(page.leaveInput(2));
    page.actionPressed();
    EXPECT_TRUE(page.model().closed);
    // Keeping the settings closes the page and marks the ratios stale.
    EXPECT_EQ(bench.program.window.CompRatiosStale, 1);
    const std::vector<std::string> lines = splitLines(readAll(bench.dataFile("Engine.qmi")));
    ASSERT_GE(lines.size(), 13u);
    // The data file's header gains " +CR". The 13th to 11th lines from the end hold three
    // settings, the last of them the edited 200. The file still ends with "1.70".
    EXPECT_EQ(lines.front(), "Lobetracker v1.10 +CR");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 13, lines.end() - 10),
              (std::vector<std::string>{"40", "0", "200"}));
    EXPECT_EQ(lines.back(), "1.70");
    // Back in the main window the grid is set up again and the ratios found anew.
    bench.activate();
    EXPECT_EQ(bench.program.window.CompRatiosStale, 0);
}

TEST(ProgramCalculator, SettingsHelpShowsACopyOfTheCompressionRatioHelp) {
    CalculatorBench bench;
    bench.stored.FindCompRatio = 1;
    bench.start();
    ASSERT_TRUE(bench.program.runCommand("mnuCRSettings"));
    // Help first copies CompRatioHelp.txt to CompRatioHelpBKP.txt in Text, byte for byte, then
    // opens the copy.
    bench.program.calculator()->helpPressed();
    const std::filesystem::path copy = bench.home / "Text" / "CompRatioHelpBKP.txt";
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(readAll(copy), readAll(bench.home / "Text" / "CompRatioHelp.txt"));
    ASSERT_FALSE(bench.launcher.started.empty());
    EXPECT_NE(bench.launcher.started[0].find("CompRatioHelpBKP.txt"), std::string::npos);
}

} // namespace
} // namespace lt
