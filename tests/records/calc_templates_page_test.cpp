// The calculator window's templates page.
#include <gtest/gtest.h>

#include <set>

#include "calc_page_fixture.h"
#include "core/text_lines.h"
#include "records/templates_file.h"
#include "support/full_disk.h"

namespace lt {
namespace {

using test::CalcPageFixture;
using test::FullDisk;
using test::readAll;
using test::writeAll;

// TemplatesPage uses the same fixture pairing as SettingsPage, with the fake logger's templates in
// logger and its transfers recorded in transfers.
class TemplatesPage : public CalcPageFixture, public ::testing::Test {};

// The file holds five lines per template: "zero" and four blanks fill template 0, then "On this
// computer" and "1.2" are template 1's name and intake rocker ratio. duringTransfer runs inside
// the single transfer, which has saveFlag 0, so fileReadFirst is true only if the file was read
// before the logger.
TEST_F(TemplatesPage, OpeningReadsTheFileThenTheLoggerAndShowsTheLoggersTable) {
    writeAll(home / kTemplatesFileName, "zero\r\n\r\n\r\n\r\n\r\nOn this computer\r\n1.2\r\n");
    bool fileReadFirst = false;
    duringTransfer = [&] { fileReadFirst = page->ComputerTemplates[1][0] == "On this computer"; };
    logger[7] = {"Roller 7", "1.700", "1.650", ".000", ".022"};
    CalculatorPage& p = open(kCalcTemplates);

    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].saveFlag, 0);
    EXPECT_TRUE(fileReadFirst);
    EXPECT_EQ(p.ComputerTemplates[1][kIntakeRockerRatio], "1.2");
    EXPECT_EQ(p.LoggerTemplates, logger);
    const CalculatorModel& m = p.model();
    EXPECT_EQ(m.caption, "Lobetracker Templates");
    EXPECT_EQ(m.actionCaption, "Save Changes");
    EXPECT_FALSE(m.storedOptionsVisible);
    EXPECT_TRUE(m.storedInLogger);
    for (int k = 0; k <= 2; ++k)
        EXPECT_FALSE(output(k).visible) << k;
    EXPECT_FALSE(input(11).visible);
    EXPECT_FALSE(input(7).visible);
    EXPECT_TRUE(input(6).visible);
    ASSERT_EQ(m.tableLines.size(), 14u);
    EXPECT_EQ(m.tableLines[0], "Name                I RAR    E RAR    I Lash   E Lash");
    EXPECT_EQ(m.tableLines[1], "");
    EXPECT_EQ(m.tableLines[8], "Roller 7            1.700    1.650    .000     .022     ");
    // Template 1 is chosen, so the first edit has a template to go to.
    EXPECT_EQ(input(1).selected, 0);
    EXPECT_EQ(input(2).text, "Logger 1");
    EXPECT_EQ(input(6).text, ".012");
}

// The failed logger transfer still leaves the table listing template 1's name. Template 2 is empty
// and shows as 56 blanks, which is 20 + 4 × 9.
TEST_F(TemplatesPage, ALoggerThatCannotBeReachedLeavesWhatWasRead) {
    loggerError = 1;
    logger = {};
    logger[1][kTemplateName] = "Only one";
    open(kCalcTemplates);
    EXPECT_EQ(page->model().tableLines[2].substr(0, 8), "Only one");
    EXPECT_EQ(page->model().tableLines[3], std::string(56, ' '));
}

TEST_F(TemplatesPage, ChoosingATemplateFillsTheInputs) {
    logger[7] = {"Roller 7", "1.700", "1.650", ".000", ".022"};
    open(kCalcTemplates);
    // Position 6 is template 7, because position 0 is template 1.
    page->choicePicked(1, 6);
    EXPECT_EQ(input(2).text, "Roller 7");
    EXPECT_EQ(input(3).text, "1.700");
    EXPECT_EQ(input(4).text, "1.650");
    EXPECT_EQ(input(5).text, ".000");
    EXPECT_EQ(input(6).text, ".022");
}

TEST_F(TemplatesPage, LeavingAnInputRewritesItAndUpdatesTheChosenTemplate) {
    struct Case {
        int input;
        std::string typed;
        std::string shown;
    };
    // Names are trimmed and cut to 14 characters. Numbers take three decimals and no leading zero:
    // 0.0125 rounds to ".013" and " 2.25x" becomes "2.250".
    const std::vector<Case> cases{
        {2, "  Twenty characters!!  ", "Twenty charact"},
        {2, "Short", "Short"},
        {3, "1.5", "1.500"},
        {4, " 2.25x", "2.250"},
        {5, "0.0125", ".013"},
        {6, ".1", ".100"},
        {6, "0", ".000"},
    };
    for (const Case& c : cases) {
        open(kCalcTemplates);
        page->choicePicked(1, 3);
        EXPECT_TRUE(type(c.input, c.typed)) << c.typed;
        EXPECT_EQ(input(c.input).text, c.shown) << c.typed;
        EXPECT_EQ(page->LoggerTemplates[4][static_cast<std::size_t>(c.input - 2)], c.shown);
        EXPECT_NE(page->model().tableLines[5].find(c.shown), std::string::npos) << c.typed;
        EXPECT_TRUE(dialogs.messages.empty()) << c.typed;
    }
}

// An emptied input is accepted and stays empty, and template 1 keeps its "1.500".
TEST_F(TemplatesPage, AnEmptiedInputIsLeftAlone) {
    open(kCalcTemplates);
    EXPECT_TRUE(type(3, ""));
    EXPECT_EQ(input(3).text, "");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(page->LoggerTemplates[1][kIntakeRockerRatio], "1.500");
}

TEST_F(TemplatesPage, AValueOutsideItsLimitsIsRefusedAndTheOldOneComesBack) {
    struct Case {
        int input;
        std::string typed;
        std::string warning;
    };
    // Rocker ratios are limited to 0.5 to 3 and lashes to 0 to 0.1. The warning shows the value in
    // its three-decimal form, and template 1 stays equal to the logger's data.
    const std::vector<Case> cases{
        {3, "3.5", "Intake Rocker Arm Ratio = 3.500.  Value must be between 0.5 and 3 ."},
        {4, ".2", "Exhaust Rocker Arm Ratio = .200.  Value must be between 0.5 and 3 ."},
        {6, "0.25", "Exhaust Lash (in) = .250.  Value must be between 0 and 0.1 ."},
        {5, "-.01", "Intake Lash (in) = -.010.  Value must be between 0 and 0.1 ."},
    };
    for (const Case& c : cases) {
        expectRefused(kCalcTemplates, c.input, c.typed, c.warning);
        EXPECT_EQ(page->LoggerTemplates[1], logger[1]) << c.typed;
    }
    // At the limit is inside.
    EXPECT_TRUE(type(3, "3"));
    EXPECT_EQ(input(3).text, "3.000");
}

TEST_F(TemplatesPage, SaveChangesWritesTheFileThenTheLoggerAndCloses) {
    open(kCalcTemplates);
    page->choicePicked(1, 6);
    type(6, ".015");
    std::string fileAtTransfer;
    duringTransfer = [&] { fileAtTransfer = readAll(home / kTemplatesFileName); };
    page->actionPressed();

    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[1].saveFlag, 1);
    LiftTemplates expected = logger;
    expected[7][kExhaustLash] = ".015";
    EXPECT_EQ(transfers[1].templates, expected);
    const std::vector<std::string> lines = splitLines(fileAtTransfer);
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[7 * 5 + kTemplateName], "Logger 7");
    EXPECT_EQ(lines[7 * 5 + kExhaustLash], ".015");
    // Reading the file back gives the same templates that were sent to the logger.
    EXPECT_EQ(readTemplatesFile(home / kTemplatesFileName), expected);
    EXPECT_TRUE(page->model().closed);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TemplatesPage, ATemplatesFileThatCannotBeWrittenIsReported) {
    open(kCalcTemplates);
    // A directory at the file's path makes the write fail. The failure is reported, yet the save
    // transfer to the logger still happens.
    std::filesystem::create_directories(home / kTemplatesFileName);
    page->actionPressed();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("templates could not be saved"), std::string::npos);
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[1].saveFlag, 1);
}

// The disk full at the save: the file and the reason, and the templates
// kept before are whole.
TEST_F(TemplatesPage, AFullDiskKeepsTheTemplatesFileWhole) {
    writeAll(home / kTemplatesFileName, "zero\r\n\r\n\r\n\r\n\r\nKept on this computer\r\n1.2\r\n");
    open(kCalcTemplates);
    page->choicePicked(1, 6);
    type(6, ".015");
    const std::string before = readAll(home / kTemplatesFileName);
    ASSERT_FALSE(before.empty());
    // names lists every entry in the templates file's folder, so a file left behind by the failed
    // save would show up.
    const auto names = [this] {
        std::set<std::filesystem::path> all;
        for (const auto& entry :
             std::filesystem::directory_iterator((home / kTemplatesFileName).parent_path()))
            all.insert(entry.path());
        return all;
    };
    const auto namesBefore = names();
    {
        // FullDisk lasts only for this block, so only actionPressed runs with the disk full.
        FullDisk full;
        page->actionPressed();
    }
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"The templates could not be saved in " +
                                       (home / kTemplatesFileName).string() + ": File too large"});
    EXPECT_EQ(readAll(home / kTemplatesFileName), before);
    EXPECT_EQ(names(), namesBefore) << "no temporary copy is left";
}

// Cancel makes no second transfer and creates no templates file.
TEST_F(TemplatesPage, CancelClosesWithoutSaving) {
    open(kCalcTemplates);
    type(2, "Changed");
    page->cancelPressed();
    EXPECT_TRUE(page->model().closed);
    EXPECT_EQ(transfers.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(home / kTemplatesFileName));
}

// Help shows two message boxes and does not open the compression-ratio help.
TEST_F(TemplatesPage, HelpShowsTheTwoTemplateMessages) {
    open(kCalcTemplates);
    page->helpPressed();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text.substr(0, 97),
              "These 'Templates' let you measure what the CAM lobe looks like when measuring the "
              "VALVE motion.\r\r");
    EXPECT_EQ(dialogs.messages[0].text.substr(dialogs.messages[0].text.size() - 80),
              "\r\rIf you just want to know cam timing (centerlines), these inputs do not matter.");
    EXPECT_EQ(dialogs.messages[1].text,
              "First you pick which Template Number you want to Edit.  Then you enter/change the "
              "Name or other settings.  When you press Enter or Tab to go to the next entry or to "
              "signal you are done making a change to an input, the table is updated.\r\r"
              "When you have the table looking like you want, click on the Keep Changes button at "
              "lower left and these changes are loaded back to the Lobetracker.");
    EXPECT_EQ(compRatioHelpShown, 0);
}

} // namespace
} // namespace lt
