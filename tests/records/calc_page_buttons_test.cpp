// What both calculator pages share: "Print", the limit question of the action
// button, and a page without its definition file.
#include <gtest/gtest.h>

#include "calc_page_fixture.h"
#include "records/templates_file.h"

namespace lt {
namespace {

using test::CalcPageFixture;
using test::writeAll;

// Joins the fixture to a gtest Test, so each TEST_F starts with a fresh scratch home folder and no
// page open.
class CalcPage : public CalcPageFixture, public ::testing::Test {};

// Printing asks once for a comment whose default is a blank. The printed model has its buttons
// hidden, and its footer holds the engine file with the date and time, then the comment.
TEST_F(CalcPage, PrintAsksForACommentAndPrintsWithTheFooterInPlaceOfTheButtons) {
    open(kCalcTemplates);
    dialogs.type("Ported heads");
    const int eventsBefore = events.count;
    page->printPressed();

    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].prompt,
              "Enter a comment which will be printed at the bottom of this menu.\r\r"
              "Just press <Enter> or click on OK to enter no comment.  Click on Cancel to cancel "
              "printing.");
    EXPECT_EQ(dialogs.inputs[0].title, "Printed Comment");
    EXPECT_EQ(dialogs.inputs[0].defaultText, " ");
    ASSERT_EQ(view.printed.size(), 1u);
    EXPECT_FALSE(view.printed[0].buttonsVisible);
    EXPECT_EQ(view.printed[0].footerLines,
              (std::vector<std::string>{"Engine File: Shop/Engine1.qmi          6/15/26 10:00 am",
                                        "Ported heads"}));
    // About a second passes with events running before the image is taken.
    EXPECT_NEAR(clock.elapsed(), 1.0, 0.06);
    EXPECT_GT(events.count, eventsBefore);
    // After printing, the buttons are back and the footer is empty, so the printed state lives
    // only in the copy the view kept.
    EXPECT_TRUE(page->model().buttonsVisible);
    EXPECT_TRUE(page->model().footerLines.empty());
    EXPECT_FALSE(page->model().closed);
}

// Both an empty answer and a cancelled dialog, shown as an empty optional, skip printing and leave
// the buttons visible.
TEST_F(CalcPage, PrintWithNoAnswerPrintsNothing) {
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        open(kCalcCRSettings);
        dialogs.type(answer);
        page->printPressed();
        EXPECT_TRUE(view.printed.empty());
        EXPECT_TRUE(page->model().buttonsVisible);
    }
    // The default answer, one blank, is a comment.
    open(kCalcCRSettings);
    page->printPressed();
    ASSERT_EQ(view.printed.size(), 1u);
    EXPECT_EQ(view.printed[0].footerLines.at(1), " ");
}

// Five hours and seven minutes after the fixture's 10:00 am start is 15:07, which the footer shows
// as 3:07 pm.
TEST_F(CalcPage, PrintShowsAnAfternoonTimeInTheFooter) {
    clock.advance(5 * 3600 + 7 * 60);
    open(kCalcTemplates);
    dialogs.type("x");
    page->printPressed();
    ASSERT_EQ(view.printed.size(), 1u);
    EXPECT_EQ(view.printed[0].footerLines.at(0),
              "Engine File: Shop/Engine1.qmi          6/15/26 3:07 pm");
}

// A templates definition whose main output must lie from 1 to 9.
void writeStrictTemplates(const std::filesystem::path& file) {
    // The single input group holds the choice input cmbNumber, whose choices are 1 and 2, and a
    // Name input whose limits are 0 and 0.
    writeAll(file, "Strict\r\nLift Sum\r\n9\r\n1\r\n0\r\nN\r\n1\r\nOut\r\n"
                   "2,1,2,0\r\nG\r\ncmbNumber\r\n2\r\n1\r\n2\r\nName\r\n0,0\r\n");
}

// Answering No or Cancel keeps the page open. Only Yes closes it, and then the transfer carries
// save flag 0 and no templates file is written.
TEST_F(CalcPage, AnOutputOutsideItsLimitsAsksBeforeClosingWithoutSaving) {
    writeStrictTemplates(home / "CALC" / "Cam-Template.CLC");
    const std::string question =
        "Calculated Lift Sum is outside normal limit of 1 to 9.  Check your inputs as this "
        "combination seems quite unusual.\r\rDo you still want to close this menu?  (If you answer "
        "Yes, you will have to re-enter these numbers again.)";
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        open(kCalcTemplates);
        dialogs.messages.clear();
        dialogs.answer(answer);
        page->actionPressed();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, question);
        EXPECT_EQ(dialogs.messages[0].title, " ");
        EXPECT_EQ(dialogs.messages[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
        EXPECT_EQ(dialogs.messages[0].defaultButton, 1);
        EXPECT_FALSE(page->model().closed);
    }
    dialogs.answer(Answer::Yes);
    page->actionPressed();
    EXPECT_TRUE(page->model().closed);
    EXPECT_EQ(transfers.back().saveFlag, 0);
    EXPECT_FALSE(std::filesystem::exists(home / kTemplatesFileName));
}

// Without the CALC folder, both kinds open with an empty caption and their inputs and first group
// hidden. A choice and Cancel still work, and no templates reach the page.
TEST_F(CalcPage, AMissingDefinitionLeavesThePageWithoutItsLayout) {
    std::filesystem::remove_all(home / "CALC");
    for (std::int16_t kind : {kCalcTemplates, kCalcCRSettings}) {
        const CalculatorModel& m = open(kind).model();
        EXPECT_TRUE(m.caption.empty());
        for (const CalcInputControl& in : m.inputs)
            EXPECT_FALSE(in.visible);
        EXPECT_FALSE(m.groups[0].visible);
        page->choicePicked(1, 0);
        page->cancelPressed();
        EXPECT_TRUE(m.closed);
    }
    EXPECT_EQ(page->ComputerTemplates, LiftTemplates{});
}

// Kind 7 is neither calculator page, so Help only shows the no-help message and nothing is
// transferred.
TEST_F(CalcPage, AnotherPageHasNoHelp) {
    open(7);
    page->helpPressed();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No help for this screen.");
    EXPECT_TRUE(transfers.empty());
}

} // namespace
} // namespace lt
