// The recompute of all ratios, the menu commands, the service panel's
// buttons and "Cam Data", and profile names that are not plain file names.
#include <gtest/gtest.h>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_commands.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/service_panel.h"
#include "analysis_fixture.h"
#include "core/lenient_parse.h"

namespace lt {
namespace {

// Builds a synthetic measurement whose cam lobes are fixed, so two calls differ only in the
// compression ratio of the pressure trace.
sim::SynthResult pressureProfile(double ratio) {
    sim::CamModel model;
    model.intake = {230, 0.480, 108, 1.5, 0.0, 0.008, 6.0};
    model.exhaust = {220, 0.480, 114, 1.5, 0.0, 0.008, 6.0};
    sim::PressureSpec p;
    p.compressionRatio = ratio;
    p.rodToStroke = 1.7;
    model.pressure = p;
    return sim::synthesize(model);
}

// Sets up three records: record 1 has a ratio-9 profile, record 2 has no profile and a preset
// "7.7", and record 3 has a ratio-12 profile. Row 3 is selected before the run starts.
TEST(UpdateCompRatios, RecomputesEveryRecordWithAProfileAndSaves) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    f.addMeasurement(pressureProfile(9), "CP0000001.txt");
    f.records.addAtEnd(CamRecord{}); // no profile: left alone
    f.records.record(2).fields[field::CompRatio] = "7.7";
    f.addMeasurement(pressureProfile(12), "CP0000003.txt");
    f.grid.selectSingleRow(3);
    bool panelShownWhileWorking = false;
    // Runs while events are pumped during the run. It records whether the please-wait panel is
    // showing with its light-green colours and label, then moves the selection away.
    f.events.onEvents = [&] {
        panelShownWhileWorking = f.state.pleaseWait.visible &&
                                 f.state.pleaseWait.backColour == kLightGreen &&
                                 f.state.pleaseWait.labelBackColour == kLightGreen &&
                                 f.state.pleaseWait.label == "Updating Comp. Ratios";
        // Moves the selection to row 1. The check that currentRow is 3 after the run shows the
        // earlier selection is put back.
        f.grid.selectSingleRow(1); // the user clicks around meanwhile
    };

    UpdateCompRatios(f.context);

    EXPECT_NEAR(parseNumber(f.records.record(1).fields[field::CompRatio]), 9, 0.3);
    EXPECT_EQ(f.records.record(2).fields[field::CompRatio], "7.7");
    EXPECT_NEAR(parseNumber(f.records.record(3).fields[field::CompRatio]), 12, 0.3);
    EXPECT_TRUE(panelShownWhileWorking);
    // There are three records and three event pumps, one per record, including the record that has
    // no profile.
    EXPECT_EQ(f.events.count, 3) << "events run between records";
    EXPECT_FALSE(f.state.pleaseWait.visible);
    // After the run the panel is hidden and its back colour is set to 15.
    EXPECT_EQ(f.state.pleaseWait.backColour, 15);
    EXPECT_EQ(f.grid.currentRow, 3);
    // The grid cell in row 3, column 25 must hold the same text as the record's CompRatio field.
    EXPECT_EQ(f.grid.cell(3, 25), f.records.record(3).fields[field::CompRatio]);
    // The whole run saves once, not once per record.
    EXPECT_EQ(f.saves, 1);
}

// A profile without a pressure trace (as record 2 of the shipped example)
// yields no ratio: the record keeps empty fields, and the run remembers it
// was looked for, so the grid's refill does not recompute and save again.
TEST(UpdateCompRatios, ARatioThatCannotBeFoundIsRememberedNotWritten) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    UnfoundCompRatios unfound;
    // The run records each record whose ratio it looked for but could not find in this set.
    f.context.unfound = &unfound;
    f.addMeasurement(pressureProfile(9), "CP0000001.txt");
    sim::CamModel withoutPressure;
    f.addMeasurement(sim::synthesize(withoutPressure), "CP0000002.txt");
    f.records.addAtEnd(CamRecord{}); // no profile: not looked for

    UpdateCompRatios(f.context);

    EXPECT_NEAR(parseNumber(f.records.record(1).fields[field::CompRatio]), 9, 0.3);
    // Every field from CompRatio through Leakage, inclusive, must stay empty for the record
    // without a pressure trace.
    for (int k = field::CompRatio; k <= field::Leakage; ++k)
        EXPECT_EQ(f.records.record(2).fields[static_cast<std::size_t>(k)], "") << k;
    EXPECT_FALSE(unfound.contains(f.records.record(1), f.settings));
    EXPECT_TRUE(unfound.contains(f.records.record(2), f.settings));
    // Record 3 has no profile, so it was never looked for and is not in the set, even though no
    // ratio exists for it either.
    EXPECT_FALSE(unfound.contains(f.records.record(3), f.settings));
    EXPECT_EQ(f.saves, 1);
}

TEST(ProfileNames, OnlyPlainFileNamesAreUsed) {
    // Spaces and a double dot inside a name are allowed. An empty name, "." and "..", any forward
    // or back slash, and absolute paths are rejected.
    for (const char* name : {"CP0000001.txt", "GM 602", "CP..txt"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const char* name :
         {"", ".", "..", "../x", "CP/../../etc", "a\\b", "/etc/passwd", "sub/CP1.txt"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(ProfileNames, APathInTheProfileCellReadsNothingAndDeletesNothing) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    // A readable profile outside "Cam Profiles", reachable by "../x".
    const std::string profile = sim::storedProfileFileText(pressureProfile(10).profileReply);
    // The same readable profile text sits in two files at the root, outside kCamProfilesFolder, so
    // any read through these cells would succeed.
    test::writeAll(f.folder.root / "x", profile);
    test::writeAll(f.folder.root / "etc", profile);
    for (const char* cell : {"../x", "CP/../../etc"}) {
        SCOPED_TRACE(cell);
        CamRecord record = test::recordFrom(pressureProfile(10), cell);
        record.fields[field::CompRatio] = "8.8";
        f.records.addAtEnd(record);
        // Reads the record just appended, which is the last row. An empty TotalInstr and a cycle
        // count of -1 show that nothing was read.
        const CamProfileReading reading = f.readAndApply(f.records.NumCamRecords(), cell);
        EXPECT_EQ(reading.listing.TotalInstr, "");
        EXPECT_EQ(reading.LobetrackCycleDataCount(), -1);
    }
    // The full recompute must also skip these records, so both preset "8.8" ratios survive.
    UpdateCompRatios(f.context);
    EXPECT_EQ(f.records.record(1).fields[field::CompRatio], "8.8");
    EXPECT_EQ(f.records.record(2).fields[field::CompRatio], "8.8");
    // Both outside files keep their text, and the profiles folder still exists afterwards.
    EXPECT_EQ(test::readAll(f.folder.root / "x"), profile);
    EXPECT_EQ(test::readAll(f.folder.root / "etc"), profile);
    EXPECT_TRUE(std::filesystem::exists(f.folder.root / kCamProfilesFolder));
}

TEST(ProfileNames, AMissingProfileLeavesTheRecordAlone) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    CamRecord record;
    record.fields[field::ProfileFile] = "CP0000099.txt";
    record.fields[field::CompRatio] = "9.4";
    f.records.addAtEnd(record);
    // The profile file does not exist, so the listing stays empty and the preset "9.4" ratio is
    // kept.
    const CamProfileReading reading = f.readAndApply(1, "CP0000099.txt");
    EXPECT_EQ(reading.listing.TotalInstr, "");
    EXPECT_EQ(f.records.record(1).fields[field::CompRatio], "9.4");
}

TEST(ReadCamProfileFile, WithTheCalculationOffTheReadoutIsEmptied) {
    test::AnalysisFixture f;
    // FindCompRatio is not set in this test. Reading still clears the peak pressure readout and
    // leaves the ratio empty.
    f.state.peakPressureReadout = "123.0 psi";
    f.addMeasurement(pressureProfile(10), "CP0000001.txt");
    f.readAndApply(1, "CP0000001.txt");
    EXPECT_EQ(f.state.peakPressureReadout, "");
    EXPECT_EQ(f.records.record(1).fields[field::CompRatio], "");
}

// Reading finds the ratio and changes nothing; applying it puts it in place.
TEST(ReadCamProfileFile, FindsTheRatioWithoutApplyingIt) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    f.window.AdvancedMode = 1; // would show the report when applied
    const int row = f.addMeasurement(pressureProfile(10), "CP0000001.txt");
    f.records.record(row).fields[field::CompRatio] = "8.8";
    f.grid.setCell(row, kCompRatioColumn, "8.8");
    f.state.peakPressureReadout = "123.0 psi";

    // The last argument 0 reads the profile as the graphed record. Reading alone leaves the
    // record, the grid, the readout and the dialogs unchanged.
    const CamProfileReading reading = ReadCamProfileFile(f.context, row, "CP0000001.txt", 0);
    EXPECT_EQ(f.records.record(row).fields[field::CompRatio], "8.8");
    EXPECT_EQ(f.records.record(row).fields[field::Leakage], "");
    EXPECT_EQ(f.grid.cell(row, kCompRatioColumn), "8.8");
    EXPECT_EQ(f.state.peakPressureReadout, "123.0 psi");
    EXPECT_TRUE(f.dialogs.messages.empty());

    const CompRatioFinding& finding = reading.compRatio;
    // The finding carries the row it belongs to, and a FoundError of 0 means a ratio was found in
    // fields[0].
    EXPECT_EQ(finding.row, row);
    ASSERT_TRUE(finding.result);
    ASSERT_EQ(finding.result->FoundError, 0);
    EXPECT_NEAR(parseNumber(finding.result->fields[0]), 10, 0.3);

    applyCompRatio(f.context, finding);
    // The finding's first three fields go into three consecutive record fields, starting at
    // CompRatio, and into three consecutive grid columns, starting at kCompRatioColumn.
    for (int k = 0; k < 3; ++k) {
        const std::string& value = finding.result->fields[static_cast<std::size_t>(k)];
        EXPECT_FALSE(value.empty()) << k;
        EXPECT_EQ(f.records.record(row).fields[static_cast<std::size_t>(field::CompRatio + k)],
                  value);
        EXPECT_EQ(f.grid.cell(row, kCompRatioColumn + k), value);
    }
    EXPECT_TRUE(f.state.peakPressureReadout.ends_with(" psi"));
    EXPECT_NE(f.state.peakPressureReadout, "123.0 psi");
    // After the apply there is exactly one message, where there were none after the read.
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
}

TEST(ReadCamProfileFile, ABaselineReadOrTheCalculationOffLeavesTheReadoutToTheApply) {
    test::AnalysisFixture f;
    const int row = f.addMeasurement(pressureProfile(10), "CP0000001.txt");
    f.state.peakPressureReadout = "123.0 psi";
    f.settings.FindCompRatio = 1;
    // With the last argument 1, the ratio is still computed, but finding.row is 0 instead of the
    // row that was passed.
    const CamProfileReading baseline = ReadCamProfileFile(f.context, row, "CP0000001.txt", 1);
    EXPECT_EQ(baseline.compRatio.row, 0);
    EXPECT_TRUE(baseline.compRatio.result);

    f.settings.FindCompRatio = 0;
    // With the calculation off, the finding has no result, and the read itself still leaves the
    // readout alone.
    const CamProfileReading off = ReadCamProfileFile(f.context, row, "CP0000001.txt", 0);
    EXPECT_FALSE(off.compRatio.result);
    EXPECT_EQ(f.state.peakPressureReadout, "123.0 psi");
    // Applying the empty finding is what clears the readout, so only applyCompRatio changes it.
    applyCompRatio(f.context, off.compRatio);
    EXPECT_EQ(f.state.peakPressureReadout, "");
}

// Records the name of each refresh hook as it runs, so a test can check which hooks ran and in
// what order.
struct Refresh {
    std::vector<std::string> calls;
    MainWindowRefresh hooks{[this] { calls.push_back("UpdateForm"); },
                            [this] { calls.push_back("SwitchToTC"); },
                            [this] { calls.push_back("relayOut"); }};
};

TEST(CompRatioMenu, FindSetsTheFlagMarksStaleAndSetsTheWindowUpAgain) {
    Settings settings;
    WindowState window;
    Refresh refresh;
    std::int16_t staleAtSetUp = 0;
    // Replaces SwitchToTC so that it captures CompRatiosStale at the moment it is called. The
    // replacement does not record its name, so the expected list below leaves it out.
    refresh.hooks.SwitchToTC = [&] { staleAtSetUp = window.CompRatiosStale; };
    mnuCRFind(settings, window, refresh.hooks);
    EXPECT_EQ(settings.FindCompRatio, 1);
    // A value of 1 shows the stale mark is set before the window is set up again.
    EXPECT_EQ(staleAtSetUp, 1) << "the grid's refill recomputes the ratios";
    EXPECT_EQ(refresh.calls, (std::vector<std::string>{"UpdateForm", "relayOut"}));
}

TEST(CompRatioMenu, DontFindClearsTheFlag) {
    Settings settings;
    settings.FindCompRatio = 1;
    Refresh refresh;
    mnuCRDontFind(settings, refresh.hooks);
    EXPECT_EQ(settings.FindCompRatio, 0);
    // Unlike Find, DontFind takes no window state, and all three hooks run in order.
    EXPECT_EQ(refresh.calls, (std::vector<std::string>{"UpdateForm", "SwitchToTC", "relayOut"}));
}

TEST(CompRatioMenu, SettingsCommandIsNotReleasedWhileTheCalculationIsOff) {
    Settings settings;
    WindowState window;
    test::ScriptedDialogs dialogs;
    int opened = 0;
    // With the flag at its default, the command is enabled, but choosing it only shows the "not
    // yet released" message and opens nothing.
    EXPECT_TRUE(compRatioSettingsEnabled(settings, window, false));
    mnuCRSettings(settings, window, dialogs, [&] { ++opened; });
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"This feature has not yet been released or activated."}));
    EXPECT_EQ(opened, 0);

    settings.FindCompRatio = 1;
    // With the calculation on, the third argument decides: the command is disabled with false and
    // enabled with true.
    EXPECT_FALSE(compRatioSettingsEnabled(settings, window, false))
        << "disabled until the calculator exists";
    EXPECT_TRUE(compRatioSettingsEnabled(settings, window, true));
    mnuCRSettings(settings, window, dialogs, [&] { ++opened; });
    EXPECT_EQ(opened, 1);
    settings.FindCompRatio = 0;
    window.AdvancedMode = 1;
    // Advanced mode alone does not enable the command.
    EXPECT_FALSE(compRatioSettingsEnabled(settings, window, false));
}

TEST(PressureSensorRangeCommand, AsksUntilTheValueFitsAndNamesTheAbsoluteSensor) {
    Settings settings;
    settings.PressureSensorRange = "300";
    test::ScriptedDialogs dialogs;
    // The scripted answers are 49 (below 50), 301 (above 300), and 250 with surrounding spaces.
    dialogs.type("49");
    dialogs.type("301");
    dialogs.type(" 250 ");
    mnuPressureSensorRange(settings, dialogs);
    // The spaces are trimmed, and "250" is stored.
    EXPECT_EQ(settings.PressureSensorRange, "250");
    ASSERT_EQ(dialogs.inputs.size(), 3u);
    EXPECT_EQ(dialogs.inputs[0].title, "Max Pressure Sensor Range");
    EXPECT_EQ(dialogs.inputs[0].prompt,
              "Enter the Maximum Pressure Range for the pressure sensor (50-300).  If "
              "you enter 250, the program will assume it is an 'Absolute Pressure "
              "Sensor'.");
    // The prompt's default text is the current setting.
    EXPECT_EQ(dialogs.inputs[0].defaultText, "300");
    // Each out-of-range answer gets the same retry message. Accepting 250 adds a note that an
    // absolute sensor is assumed.
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "The value must be between 50 and 300.  Try again.",
                  "The value must be between 50 and 300.  Try again.",
                  "Program assumes you are using a 250 psi Absolute pressure sensor, "
                  "measuring 'psia'."}));
}

TEST(PressureSensorRangeCommand, EmptyAnswerOrCancelEndsWithoutChange) {
    for (std::optional<std::string> answer :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        Settings settings;
        settings.PressureSensorRange = "150";
        test::ScriptedDialogs dialogs;
        dialogs.type(answer);
        mnuPressureSensorRange(settings, dialogs);
        EXPECT_EQ(settings.PressureSensorRange, "150");
        EXPECT_TRUE(dialogs.messages.empty());
    }
    Settings settings;
    test::ScriptedDialogs dialogs;
    dialogs.type("120.4");
    mnuPressureSensorRange(settings, dialogs);
    // A fractional answer is stored as the whole number 120.
    EXPECT_EQ(settings.PressureSensorRange, "120");
}

TEST(ServicePanelButtons, ClearAsksAndOnlyYesEmpties) {
    for (Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
        ServicePanel panel;
        panel.text = "report\r\n";
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        dialogs.answer(answer);
        // The function returns true only for Yes, and only Yes empties the text. No and Cancel
        // both keep it.
        EXPECT_EQ(ServicePanelClear(panel, dialogs, events), answer == Answer::Yes);
        EXPECT_EQ(panel.text, answer == Answer::Yes ? "" : "report\r\n");
        // Each answer is preceded by exactly one Yes/No/Cancel question with a question icon.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Clear out the spring tester results from 'Analyze'?");
        EXPECT_EQ(dialogs.messages[0].title, "Clear Results?");
        EXPECT_EQ(dialogs.messages[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
    }
}

TEST(CamDataButton, AppendsTheReportShowsThePanelAndHidesTheGrid) {
    test::AnalysisFixture f;
    sim::CamModel model;
    model.intake = {224, 0.480, 108, 1.6, 0.020};
    model.exhaust = {232, 0.500, 116, 1.6, 0.022};
    // The raw data runs from -100 to 900 degrees, with lash on both lobes.
    model.firstDegree = -100;
    sim::RawCamDataOptions options;
    options.lastDegree = 900;
    test::writeAll(f.folder.dataFolder() / "raw.txt", sim::rawCamDataText(model, options));
    ServicePanel panel;
    panel.text = "earlier\r\n";
    bool gridHidden = false;
    // Scripts the file dialog to return the raw file just written.
    f.dialogs.pickFile((f.folder.dataFolder() / "raw.txt").string());
    CamDataCommand(f.folder, f.dialogs, panel, [&] { gridHidden = true; });
    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(f.dialogs.fileDialogs[0].title, "Open a File");
    EXPECT_EQ(f.dialogs.fileDialogs[0].filter, "All Files (*.*)|*.*");
    EXPECT_EQ(f.dialogs.fileDialogs[0].initialFolder, f.folder.dataFolder().string());
    EXPECT_TRUE(f.dialogs.fileDialogs[0].mustExist);
    // The report is appended after the earlier text rather than replacing it, and ends with a
    // blank line.
    EXPECT_TRUE(panel.text.starts_with("earlier\r\nExh CntrLine: "));
    EXPECT_TRUE(panel.text.ends_with("\r\n\r\n"));
    EXPECT_TRUE(panel.visible);
    EXPECT_TRUE(gridHidden);
}

TEST(CamDataButton, CancelDoesNothing) {
    test::AnalysisFixture f;
    ServicePanel panel;
    bool gridHidden = false;
    // A nullopt pick stands for a cancelled dialog. The panel stays hidden and empty, and the
    // grid-hiding callback never runs.
    f.dialogs.pickFile(std::nullopt);
    CamDataCommand(f.folder, f.dialogs, panel, [&] { gridHidden = true; });
    EXPECT_FALSE(panel.visible);
    EXPECT_FALSE(gridHidden);
    EXPECT_EQ(panel.text, "");
}

} // namespace
} // namespace lt
