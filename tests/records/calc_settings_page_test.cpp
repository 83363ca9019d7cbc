// The calculator window's compression-ratio settings page.
#include <gtest/gtest.h>

#include "calc_page_fixture.h"

namespace lt {
namespace {

using test::CalcPageFixture;

// SettingsPage pairs CalcPageFixture's fakes (settings, window, view, dialogs and the save
// counters) with gtest's Test, so each TEST_F below gets a new fixture and starts from the
// fixture's default CRSettings.
class SettingsPage : public CalcPageFixture, public ::testing::Test {};

// Index 1 and index 9 of CRSettings load as choice positions and the other indices load as input
// text. The "0.6" at index 9 lands on position 1, so the rod ratio is worked out from the rod and
// stroke inputs rather than taken as the typical one.
TEST_F(SettingsPage, OpensWithTheSettingsInItsInputs) {
    settings.CRSettings[1] = "1";
    settings.CRSettings[2] = "250";
    settings.CRSettings[9] = "0.6"; // a choice rounds to its position
    const CalculatorModel& m = open(kCalcCRSettings).model();
    EXPECT_EQ(m.caption, "Settings for Calculating Compression Ratio");
    EXPECT_EQ(m.actionCaption, "Keep Settings");
    EXPECT_EQ(m.groups[1].caption, "Engine Details");
    EXPECT_TRUE(m.noteVisible);
    EXPECT_FALSE(m.storedOptionsVisible);
    EXPECT_FALSE(m.tableVisible);
    EXPECT_EQ(input(1).selected, 1);
    EXPECT_EQ(input(2).text, "250");
    EXPECT_EQ(input(9).selected, 1);
    EXPECT_EQ(input(10).text, "5.95");
    EXPECT_FALSE(output(0).visible);
    EXPECT_TRUE(output(1).visible);
    // Inputs 4 to 8 are the chamber-volume inputs, and output(0) is hidden along with them. Those
    // inputs only enable and disable by choice, as ChamberVolumeFromItsHiddenInputs shows.
    for (int k = 4; k <= 8; ++k)
        EXPECT_FALSE(input(k).visible) << k;
    for (int k : {1, 2, 3, 9, 10, 11})
        EXPECT_TRUE(input(k).visible) << k;
    // Position 1 with the default rod 5.95 and stroke 3.5 gives 5.95 / 3.5 = 1.70.
    EXPECT_EQ(output(1).value, "1.70");
    EXPECT_EQ(view.shows, 0); // the window shows the model once it is made
}

TEST_F(SettingsPage, RodRatioFromRodLengthAndStrokeOrTheTypicalOne) {
    struct Case {
        int choice;
        std::string rod;
        std::string stroke;
        std::string ratio;
        bool rodAndStrokeEnabled;
    };
    // Position 1 divides rod by stroke to two places: 6.0/3.5 = 1.714 gives "1.71", 5.7/3.48 =
    // 1.638 gives "1.64", and 6.125/3.5 gives "1.75". Position 0 shows the typical 1.70 and
    // disables both inputs. An empty rod or stroke leaves the ratio empty.
    const std::vector<Case> cases{
        {1, "6.0", "3.5", "1.71", true},  {0, "6.0", "3.5", "1.70", false},
        {1, "5.7", "3.48", "1.64", true}, {1, "6.125", "3.5", "1.75", true},
        {1, "", "3.5", "", true},         {1, "6", "", "", true},
    };
    // The settings are written before each open because the page reads them only when it opens.
    // choicePicked(9, ...) then switches the mode on the open page.
    for (const Case& c : cases) {
        settings.CRSettings[10] = c.rod;
        settings.CRSettings[11] = c.stroke;
        open(kCalcCRSettings);
        page->choicePicked(9, c.choice);
        EXPECT_EQ(output(1).value, c.ratio) << c.rod << "/" << c.stroke;
        EXPECT_EQ(input(10).enabled, c.rodAndStrokeEnabled);
        EXPECT_EQ(input(11).enabled, c.rodAndStrokeEnabled);
    }
}

// Leaving an input keeps only its number. Units and spaces are dropped, trailing zeros are trimmed
// and a leading zero goes: "2.50" shows as "2.5" and "0.5" as ".5". "&H3" shows as "3".
TEST_F(SettingsPage, LeavingAnInputWritesItsPlainNumber) {
    struct Case {
        int input;
        std::string typed;
        std::string shown;
    };
    const std::vector<Case> cases{
        {2, "250 psi", "250"}, {2, " 1 5 0", "150"}, {3, "2.50", "2.5"},
        {3, "0.5", ".5"},      {10, "6.0", "6"},     {11, "&H3", "3"},
    };
    for (const Case& c : cases) {
        open(kCalcCRSettings);
        page->choicePicked(9, 1);
        // type returns true for an accepted value. The refused cases go through expectRefused
        // instead.
        EXPECT_TRUE(type(c.input, c.typed)) << c.typed;
        EXPECT_EQ(input(c.input).text, c.shown) << c.typed;
    }
    // The rewritten rod "6" still feeds the ratio: 6 / 3.5 = 1.714 gives "1.71".
    open(kCalcCRSettings);
    page->choicePicked(9, 1);
    type(10, "6.0");
    EXPECT_EQ(output(1).value, "1.71");
}

// The limits are 0 to 20 for adapter volume, 50 to 300 for sensor range and 1 to 8 for stroke. The
// warning echoes the value in its rewritten form, so "0.5" appears as ".5" and text that is not a
// number appears as 0.
TEST_F(SettingsPage, AValueOutsideItsLimitsIsRefusedWithTheWholeOfAPointZeroZeroOneLimit) {
    struct Case {
        int input;
        std::string typed;
        std::string warning;
    };
    const std::vector<Case> cases{
        {3, "25", "Adapter Volume (cc) = 25.  Value must be between 0 and 20 ."},
        {3, "20.01", "Adapter Volume (cc) = 20.01.  Value must be between 0 and 20 ."},
        {2, "301", "Sensor Range (psi) = 301.  Value must be between 50 and 300 ."},
        {2, "abc", "Sensor Range (psi) = 0.  Value must be between 50 and 300 ."},
        {11, "0.5", "Stroke (in) = .5.  Value must be between 1 and 8 ."},
    };
    for (const Case& c : cases)
        expectRefused(kCalcCRSettings, c.input, c.typed, c.warning);
    // These run on the page that the last expectRefused call left open. 20.01 was refused, but
    // 20.001 is accepted, just past the limit of 20.
    EXPECT_TRUE(type(3, "20"));
    EXPECT_TRUE(type(3, "20.001"));
}

TEST_F(SettingsPage, ChamberVolumeFromItsHiddenInputs) {
    struct Case {
        int choice;
        std::string volume;
        std::string total;
        std::string cylinders;
        std::string deck;
        std::string shown;
    };
    // Position 0 shows the volume input as it is. Position 1 shows total / cylinders, with the
    // cylinders rounded half to even: 500/8 = 62.5, 7.5 rounds to 8 and gives 62.5, 6.5 rounds to
    // 6 and gives 83.3, and 0.4 rounds to 0 and leaves the output empty. Positions 2 and 3 ask for
    // a measurement only while the deck value lies strictly inside its limits, so 0.1 and -0.05
    // give nothing.
    const std::vector<Case> cases{
        {0, "55", "500", "8", "0", "55"},
        {1, "55", "500", "8", "0", "62.5"},
        {1, "55", "500", "7.5", "0", "62.5"}, // the cylinders round half to even
        {1, "55", "500", "6.5", "0", "83.3"},
        {1, "55", "500", "0.4", "0", ""},
        {2, "55", "500", "8", "0.02", "Measure (approx. 55)"},
        {2, "55", "500", "8", "0.1", ""}, // only strictly inside the deck limits
        {2, "55", "500", "8", "-0.05", ""},
        {3, "55", "500", "8", "-0.01", "Measure (approx. 62.5)"},
    };
    for (const Case& c : cases) {
        settings.CRSettings[5] = c.volume;
        settings.CRSettings[6] = c.total;
        settings.CRSettings[7] = c.cylinders;
        settings.CRSettings[8] = c.deck;
        open(kCalcCRSettings);
        page->choicePicked(4, c.choice);
        EXPECT_EQ(output(0).value, c.shown) << c.choice << " " << c.cylinders << " " << c.deck;
        // Input 5 (volume) is enabled for positions 0 and 2, input 6 (total) for positions 1 and
        // 3, and input 8 (deck) for positions 2 and 3.
        EXPECT_EQ(input(5).enabled, c.choice == 0 || c.choice == 2);
        EXPECT_EQ(input(6).enabled, c.choice == 1 || c.choice == 3);
        EXPECT_EQ(input(8).enabled, c.choice >= 2);
    }
}

// "300.0" reads as the same number the page holds, so Keep Settings finds no change. It clears the
// stale mark, still saves once and closes.
TEST_F(SettingsPage, KeepSettingsWithoutAChangeClearsTheStaleMarkAndSaves) {
    settings.CRSettings[2] = "300.0"; // the same value written differently
    window.CompRatiosStale = 1;
    open(kCalcCRSettings);
    page->actionPressed();
    EXPECT_EQ(window.CompRatiosStale, 0);
    EXPECT_EQ(savedRecordsWrites, 1);
    // The stored settings come back exactly as written, "300.0" included, with index 12 holding
    // the rod ratio 1.70 from 5.95/3.5.
    EXPECT_EQ(settings.CRSettings,
              (std::array<std::string, 13>{"40", "0", "300.0", "0", "0", "40", "0", "0", "0", "0",
                                           "5.95", "3.5", "1.70"}));
    EXPECT_TRUE(page->model().closed);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Any change sets CompRatiosStale to 1 and stores all 13 settings. Here the stored values are
// choice 1 at index 1, "200" at index 2, position 1 at index 9, rod "6" at index 10 and 6/3.5 =
// 1.71 at index 12.
TEST_F(SettingsPage, KeepSettingsWithAChangeMarksTheRatiosStaleAndStoresEverySetting) {
    open(kCalcCRSettings);
    type(2, "200");
    page->choicePicked(1, 1);
    page->choicePicked(9, 1);
    type(10, "6");
    page->actionPressed();
    EXPECT_EQ(window.CompRatiosStale, 1);
    EXPECT_EQ(savedRecordsWrites, 1);
    EXPECT_EQ(settings.CRSettings,
              (std::array<std::string, 13>{"40", "1", "200", "0", "0", "40", "0", "0", "0", "1",
                                           "6", "3.5", "1.71"}));
}

// With a stroke of "" or "0" there is no rod ratio. Keep Settings then shows kNoRodRatioText,
// stays open, saves nothing and leaves the old 1.70 at index 12.
TEST_F(SettingsPage, KeepSettingsWithoutARodRatioStaysOpenAndKeepsTheSettings) {
    for (const char* stroke : {"", "0"}) {
        settings.CRSettings[10] = "6";
        settings.CRSettings[11] = stroke;
        settings.CRSettings[12] = "1.70";
        open(kCalcCRSettings);
        page->choicePicked(9, 1);
        ASSERT_EQ(output(1).value, "") << stroke;
        page->actionPressed();
        ASSERT_EQ(dialogs.messages.size(), 1u) << stroke;
        EXPECT_EQ(dialogs.messages[0].text, kNoRodRatioText);
        dialogs.messages.clear();
        EXPECT_FALSE(page->model().closed);
        EXPECT_EQ(settings.CRSettings[12], "1.70");
        EXPECT_EQ(savedRecordsWrites, 0);

        type(11, "3.5"); // then it keeps them
        page->actionPressed();
        EXPECT_TRUE(page->model().closed);
        EXPECT_EQ(settings.CRSettings[12], "1.71");
        // The counter is reset so the next stroke's check of zero writes starts from zero.
        savedRecordsWrites = 0;
    }
}

// Keep Settings puts chamber choice 0 at index 4 and "40" at indices 5 and 0, whatever the page
// opened with. Since 3 and 55 differ from those values, the ratios are marked stale.
TEST_F(SettingsPage, KeepSettingsPutsTheChamberVolumeBackToFortyAsEntered) {
    settings.CRSettings[4] = "3";
    settings.CRSettings[5] = "55";
    open(kCalcCRSettings);
    page->actionPressed();
    EXPECT_EQ(settings.CRSettings[4], "0");
    EXPECT_EQ(settings.CRSettings[5], "40");
    EXPECT_EQ(settings.CRSettings[0], "40");
    EXPECT_EQ(window.CompRatiosStale, 1);
}

// A save that fails still counts as one write attempt. The new value stays in settings and the
// page closes.
TEST_F(SettingsPage, KeepSettingsClosesEvenWhenTheSaveFailed) {
    savedRecordsWriteWorks = false;
    open(kCalcCRSettings);
    type(2, "200");
    page->actionPressed();
    EXPECT_EQ(savedRecordsWrites, 1);
    EXPECT_EQ(settings.CRSettings[2], "200");
    EXPECT_TRUE(page->model().closed);
}

// The hidden chamber volume is not checked against its limit on Keep Settings, so 999 raises no
// warning.
TEST_F(SettingsPage, KeepSettingsAsksNothingAboutTheHiddenOutput) {
    settings.CRSettings[5] = "999"; // above the chamber volume's limit
    open(kCalcCRSettings);
    page->actionPressed();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(page->model().closed);
}

// Help goes to the compression-ratio help once and shows no message box.
TEST_F(SettingsPage, HelpOpensTheCompressionRatioHelp) {
    open(kCalcCRSettings);
    page->helpPressed();
    EXPECT_EQ(compRatioHelpShown, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace lt
