/*
 * Tests ProfileGraph against a fake host built by the fixture: a grid with one selected record,
 * settings, scripted dialogs, a recording launcher, counters for the relayout, exit and update
 * callbacks, and a read callback that logs each request and parses a canned listing by file name.
 * Each test queues its dialog answers, then calls a button or menu method such as graphButton,
 * drawGraph, retardButton or toggleMotionView. It then checks the graph's state, the dialog texts,
 * the recording canvases and the files written under the temporary home folder. The baseline
 * settings must be set before the first draw for a baseline pass to run.
 */
#include <gtest/gtest.h>

#include <map>

#include "analysis/lift_kinematics.h"
#include "analysis/profile_graph.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "graph/cam_listing.h"
#include "graph/graph_fixture.h"
#include "support/full_disk.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

// One call of the read callback as the graph made it: the grid row, the file name and the
// DoBaseline flag it passed. Tests check the order of these, e.g. the baseline read with flag 1
// before the profile read with flag 0.
struct ReadRequest {
    int row;
    std::string file;
    std::int16_t DoBaseline;
};

// Row 2 carries a record name in column 0 and a profile file in column 24 and starts selected; row
// 3 has no file in column 24. CP0000003.txt holds the same lobes built with -4, which the Find
// test treats as running 4 degrees early.
struct ProfileGraphFixture : GraphFixture {
    ProfileGraphFixture() {
        window.CamMode = 1;
        window.DataFileName = "Example";
        grid.setSize(10, 25);
        grid.setCell(2, 0, "2 Street cam");
        grid.setCell(2, 24, "CP0000010.txt");
        grid.setCell(3, 0, "3 No profile");
        grid.selectSingleRow(2);
        listings["CP0000010.txt"] = camListing(exhaustLobe(), intakeLobe());
        listings["CP0000003.txt"] = camListing(exhaustLobe(-4), intakeLobe(-4));
    }

    // Setting these three fields is what makes the draw read CP0000003.txt as a baseline pass, so
    // call it before graphButton or drawGraph.
    void withBaseline() {
        settings.BaselineProfileFile = "CP0000003.txt";
        settings.BaselineRecordName = "1 GM 602 crate cam";
        settings.BaselineFileName = "GM 602";
    }

    // File name to listing text. operator[] hands profileListing an empty text for any file not in
    // the map, which is how the unreadable-profile test works after clearing it.
    std::map<std::string, std::string> listings;
    std::vector<ReadRequest> reads;
    GridModel grid;
    RecordTable records;
    TempFolder home;
    ProgramFolder folder{home.path()};
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    // Each counter is bumped by its matching host callback (relayout, exit, update), so tests can
    // count how often the graph asked for each.
    int relayouts = 0;
    int exits = 0;
    int updates = 0;
    // Declared last so that every member the host refers to is already built. The read lambda logs
    // the request before parsing, so reads shows each call even when the listing is unreadable.
    ProfileGraph graph{
        ProfileGraphHost{engine, settings, window, grid, records, folder, dialogs, events, launcher,
                         [this](int row, const std::string& file, std::int16_t DoBaseline) {
                             reads.push_back({row, file, DoBaseline});
                             return profileListing(listings[file]);
                         },
                         [this] { ++relayouts; }, [this] { ++exits; }, [this] { ++updates; }}};
};

// Shown after any change to the shift while a graph may be showing.
constexpr const char* kNotice =
    "You will have to turn Off the graph, then redraw it to see this change.";

// 40000 is above 32767, the largest signed 16-bit value, so the row must reach the read callback
// as a full int.
TEST(ProfileGraph, ARecordPastA16BitRowIsTheOneRead) {
    ProfileGraphFixture f;
    const int row = 40000;
    f.grid.setSize(row + 2, 25);
    f.grid.setCell(row, 0, "40000 Late cam");
    f.grid.setCell(row, 24, "CP0000010.txt");
    f.grid.selectSingleRow(row);
    f.graph.graphButton();
    ASSERT_FALSE(f.reads.empty());
    EXPECT_EQ(f.reads.back().row, row);
    EXPECT_EQ(f.reads.back().file, "CP0000010.txt");
}

// Row 3 has no profile file, so the graph only warns: nothing is read and the grid and caption
// stay as they were.
TEST(ProfileGraph, ARowWithoutProfileFileKeepsTheGrid) {
    ProfileGraphFixture f;
    f.grid.selectSingleRow(3);
    f.graph.graphButton();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].text.starts_with("You must select (click on) a row where"));
    EXPECT_TRUE(f.graph.state.gridVisible);
    EXPECT_TRUE(f.reads.empty());
    EXPECT_EQ(f.graph.state.graphButtonCaption, "Graph Profile");
}

// Each loop makes one file 2^40 = 1099511627776 bytes; resize_file leaves it sparse, so no disk
// space is used. The size check must come before any read and before the grid is hidden.
TEST(ProfileGraph, AProfileOrBaselineTooLargeToBeAProfileIsRefusedBeforeAnythingChanges) {
    for (const bool baselineTooLarge : {false, true}) {
        ProfileGraphFixture f;
        f.withBaseline();
        const std::filesystem::path profiles = f.home.path() / "Cam Profiles";
        std::filesystem::create_directories(profiles);
        const std::string huge = baselineTooLarge ? "CP0000003.txt" : "CP0000010.txt";
        writeAll(profiles / huge, "");
        std::filesystem::resize_file(profiles / huge, std::uintmax_t{1} << 40); // sparse
        f.graph.graphButton();
        EXPECT_EQ(f.dialogs.texts(),
                  (std::vector<std::string>{"The file " + huge +
                                            " is too large to be a cam profile (1099511627776 "
                                            "bytes)."}));
        EXPECT_TRUE(f.reads.empty());
        EXPECT_FALSE(f.graph.state.graphShowing);
        EXPECT_TRUE(f.graph.state.gridVisible);
        EXPECT_EQ(f.graph.state.graphButtonCaption, "Graph Profile");
    }
}

// 2 passes × 720 points × 2 lobes gives 2880 curve lines. The first is the baseline's black and
// the last is the profile's light blue, drawn over it.
TEST(ProfileGraph, BaselineIsDrawnInBlackFirstThenTheProfileOverIt) {
    ProfileGraphFixture f;
    f.withBaseline();
    f.graph.graphButton();
    ASSERT_EQ(f.reads.size(), 2u);
    EXPECT_EQ(f.reads[0].file, "CP0000003.txt");
    EXPECT_EQ(f.reads[0].DoBaseline, 1);
    EXPECT_EQ(f.reads[1].file, "CP0000010.txt");
    EXPECT_EQ(f.reads[1].DoBaseline, 0);
    EXPECT_EQ(f.reads[1].row, 2);
    const auto curves = f.canvases[0].curveLines();
    ASSERT_EQ(curves.size(), 2u * 720u * 2u);
    EXPECT_EQ(curves.front().colour, colour::Black);
    EXPECT_EQ(curves.back().colour, colour::LightBlue);
    // Only the baseline pass cleared the panel.
    EXPECT_EQ(f.canvases[0].clears, 1);
    // After the profile pass the engine is back on pass 0 with its normal trace colours.
    EXPECT_EQ(f.engine.state.BaselinePass, 0);
    EXPECT_EQ(f.engine.state.traceColours[0], colour::LightRed);
    EXPECT_EQ(f.graph.state.graphButtonCaption, "Turn Off Graph");
    EXPECT_FALSE(f.graph.state.gridVisible);
    EXPECT_TRUE(f.engine.listing.visible);
    EXPECT_EQ(f.grid.CurrentRecordName, "2 Street cam");
    // Both passes keep their points for the match.
    EXPECT_EQ(f.graph.state.ProfilePoints.at(720, quantity::Degree, pass::Baseline), 720);
    EXPECT_EQ(f.graph.state.ProfilePoints.at(720, quantity::Degree, pass::Current), 720);
    using E = EventCrossingTable;
    EXPECT_FALSE(
        f.graph.state.EventCrossings.at(1, pass::Baseline, E::Opening, E::Exhaust).empty());
    EXPECT_FALSE(f.graph.state.EventCrossings.at(1, pass::Current, E::Opening, E::Exhaust).empty());
}

// With no listing the graph still turns on. The report keeps its 15 lines, with the .050 row
// followed by 60 blank columns.
TEST(ProfileGraph, AProfileThatCannotBeReadGivesAnEmptyGraph) {
    ProfileGraphFixture f;
    f.listings.clear();
    f.settings.GraphReportChoice = 1;
    f.graph.drawGraph();
    EXPECT_TRUE(f.engine.listing.empty());
    EXPECT_TRUE(f.canvases[0].curveLines().empty());
    EXPECT_EQ(f.graph.state.graphButtonCaption, "Turn Off Graph");
    const auto report = splitLines(readAll(f.home / "CamEvents.txt"));
    ASSERT_EQ(report.size(), 15u);
    EXPECT_EQ(report[5], ".050  " + std::string(60, ' '));
}

// Shift 5 with a baseline gives a retard label. The opening crossing in pass 0 minus that in pass
// 1 comes to about 9: the 5 degrees of shift plus the 4 degrees between the two listings.
TEST(ProfileGraph, ShiftLabelAndReportLine) {
    ProfileGraphFixture f;
    f.withBaseline();
    f.settings.GraphReportChoice = 1;
    f.graph.state.ProfileShiftDeg = 5;
    f.graph.graphButton();
    EXPECT_EQ(f.graph.state.shiftLabel, "5.0 deg retard\r\nBaseline: 0 adv");
    EXPECT_TRUE(f.graph.state.shiftLabelVisible);
    const auto report = splitLines(readAll(f.home / "CamEvents.txt"));
    ASSERT_GT(report.size(), 3u);
    EXPECT_EQ(report[2], "  5.0 deg retard, Baseline: 0 adv");
    // The crossings of the current pass carry the shift.
    using E = EventCrossingTable;
    const double shifted =
        parseNumber(f.graph.state.EventCrossings.at(1, 0, E::Opening, E::Exhaust));
    const double base = parseNumber(f.graph.state.EventCrossings.at(1, 1, E::Opening, E::Exhaust));
    EXPECT_NEAR(shifted - base, 9, 0.2);
}

// Choice 2 launches xdg-open on the report at every draw, but the viewer notice is shown only the
// first time, as the flag records.
TEST(ProfileGraph, ReportOpensInTheViewerWithTheNoticeOncePerRun) {
    ProfileGraphFixture f;
    f.settings.GraphReportChoice = 2;
    f.graph.drawGraph();
    f.graph.drawGraph();
    const std::string path = (f.home.path() / "CamEvents.txt").string();
    EXPECT_EQ(f.launcher.started,
              (std::vector<std::string>{"xdg-open " + path, "xdg-open " + path}));
    EXPECT_EQ(
        f.dialogs.texts(),
        std::vector<std::string>{"When you are finished viewing the  document, click on the "
                                 "[X] box in the upper right corner to return to this program."});
    EXPECT_EQ(f.graph.state.ReportViewerNoticeShown, 1);
}

// With a directory at the report's path, the report cannot be put in place. The graph still shows,
// no viewer is launched, the error text ends with the system's "Is a directory", and a later
// writeEventsReport also returns false.
TEST(ProfileGraph, AReportThatCannotBeWrittenIsReportedAndNotOpened) {
    ProfileGraphFixture f;
    f.settings.GraphReportChoice = 1;
    // A folder where the report goes: the rename over it fails, even for root.
    const std::filesystem::path report = f.home.path() / "CamEvents.txt";
    std::filesystem::create_directory(report);
    f.graph.drawGraph();
    EXPECT_TRUE(f.graph.state.graphShowing);
    EXPECT_TRUE(f.launcher.started.empty()) << "no viewer on a report that is not there";
    EXPECT_EQ(f.dialogs.texts(),
              std::vector<std::string>{"The events report could not be written:\r" +
                                       report.string() + "\rIs a directory"});
    EXPECT_FALSE(f.graph.writeEventsReport());
}

// The hand-off is 1 header, the selected row's 25 grid columns, an end-of-columns marker, 721
// listing lines and an end marker: 749 lines in all. The advance button becomes the send button.
// No leaves the program running; Yes sets ReturnToKestrova and exits once.
TEST(ProfileGraph, KestrovaGetsTheHandOffFileAndTheSendButton) {
    ProfileGraphFixture f;
    f.window.LaunchedByKestrova = 1;
    f.graph.drawGraph();
    const auto lines = splitLines(readAll(f.home / "KestrovaOut.txt"));
    ASSERT_EQ(lines.size(), 1u + 25u + 1u + 721u + 1u);
    EXPECT_EQ(lines[0], "Lobetracker results v1.1 A");
    EXPECT_EQ(lines[1], "2 Street cam");
    EXPECT_EQ(lines[25], "CP0000010.txt");
    EXPECT_EQ(lines[26], "End of Columns");
    EXPECT_EQ(lines[27], f.engine.listing.lines().front());
    EXPECT_EQ(lines.back(), "End of Data from Lobetracker");
    EXPECT_EQ(f.graph.state.advButtonCaption, "Send to Kestrova");
    EXPECT_EQ(f.graph.state.advButtonWidthTwips, 1950);
    EXPECT_FALSE(f.engine.area.graphButtonsVisible);

    f.dialogs.answer(Answer::No);
    f.graph.advanceButton();
    EXPECT_EQ(f.exits, 0);
    f.dialogs.answer(Answer::Yes);
    f.graph.advanceButton();
    EXPECT_EQ(f.window.ReturnToKestrova, 1);
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(f.dialogs.messages.back().title, "Return to Kestrova?");
}

// The disk full when the graph writes the hand-off: said once, and the older
// hand-off, of another profile, does not go to Kestrova in its place.
TEST(ProfileGraph, AHandOffThatCannotBeWrittenIsReportedAndNoOlderOneStays) {
    // FullDisk lasts only for this block, so only the draw inside it meets a full disk. The older
    // hand-off written above must be gone afterwards, not left for Kestrova.
    ProfileGraphFixture f;
    f.window.LaunchedByKestrova = 1;
    const std::filesystem::path handOff = f.home.path() / "KestrovaOut.txt";
    writeAll(handOff, "Lobetracker results v1.1 A\r\nan earlier profile\r\n");
    {
        FullDisk full;
        f.graph.drawGraph();
    }
    EXPECT_TRUE(f.graph.state.graphShowing);
    EXPECT_EQ(f.dialogs.texts(),
              std::vector<std::string>{"The hand-off file for Kestrova could not be written:\r" +
                                       handOff.string() + "\rFile too large"});
    EXPECT_FALSE(std::filesystem::exists(handOff));
}

// Each case starts from a shift of 1.5, so an answer that changes nothing can be told from one
// that resets it. Advance stores the typed number negated (3 becomes -3). An empty answer or
// Cancel keeps 1.5 with no notice. A value outside 0 to 20 asks again until a valid number or
// Cancel comes.
TEST(ProfileGraphButtons, ShiftBoxAnswers) {
    const struct {
        bool advance;
        bool baseline;
        std::vector<std::optional<std::string>> typed;
        float shift;
        std::vector<std::string> messages;
    } cases[] = {
        {false, false, {"7"}, 7, {kNotice}},
        {true, false, {"3"}, -3, {kNotice}},
        {false, false, {""}, 1.5f, {}},
        {false, false, {std::nullopt}, 1.5f, {}},
        {false,
         false,
         {"25", std::nullopt},
         1.5f,
         {"The number must be between 0 and 20.  Try again, or 'Cancel'."}},
        {false,
         false,
         {"-1", "20"},
         20,
         {"The number must be between 0 and 20.  Try again, or 'Cancel'.", kNotice}},
        {true, false, {"F"}, 0, {kNotice}},
    };
    for (const auto& c : cases) {
        ProfileGraphFixture f;
        if (c.baseline)
            f.withBaseline();
        f.graph.state.ProfileShiftDeg = 1.5f;
        // Answers are queued before the button, since the dialog takes them in order as it asks.
        for (const auto& t : c.typed)
            f.dialogs.type(t);
        c.advance ? f.graph.advanceButton() : f.graph.retardButton();
        const std::string label = c.typed.front().value_or("<cancel>");
        EXPECT_EQ(f.graph.state.ProfileShiftDeg, c.shift) << label;
        EXPECT_EQ(f.dialogs.texts(), c.messages) << label;
        ASSERT_FALSE(f.dialogs.inputs.empty());
        EXPECT_EQ(f.dialogs.inputs[0].title, "Degrees of Advance");
        EXPECT_EQ(f.dialogs.inputs[0].defaultText, " ");
        EXPECT_EQ(f.dialogs.inputs[0].prompt,
                  std::string("Enter the degrees of ") + (c.advance ? "Advance" : "Retard") +
                      " you want in the Cam Profile, a number from 0 to 20.");
    }
}

// The lower-case "f" still starts the Find. Yes keeps the match as an advance of 4, stored as -4,
// and the shift notice follows.
TEST(ProfileGraphButtons, FindAsksToKeepTheClosestMatch) {
    ProfileGraphFixture f;
    f.withBaseline();
    f.graph.drawGraph();
    f.dialogs.type("f");
    f.dialogs.answer(Answer::Yes);
    f.graph.retardButton();
    EXPECT_TRUE(f.dialogs.inputs[0].prompt.ends_with(
        "\r\rEnter 'F' if you want the program to Find the amount of Advance or Retard to produce "
        "the closest match between the Current profile and the Baseline profile."));
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    // The baseline runs 4 degrees early: the profile wants 4 degrees of advance.
    EXPECT_EQ(f.dialogs.messages[0].title, "Keep  4 deg of Advance ?");
    EXPECT_EQ(f.dialogs.messages[0].text,
              "Closest match was obtained at  4 deg of Advance ?\r\rDo you want to keep this?");
    EXPECT_EQ(f.dialogs.messages[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(f.dialogs.messages[1].text, kNotice);
    EXPECT_EQ(f.graph.state.ProfileShiftDeg, -4);
}

// A flat 0.3" baseline is far from every point of the profile, so the keep question adds the note
// about very different profiles. Answering No leaves the shift at 0.
TEST(ProfileGraphButtons, ADistantBaselineIsCalledUnreliableAndNoKeepsTheShift) {
    ProfileGraphFixture f;
    f.withBaseline();
    f.listings["CP0000003.txt"] =
        camListing([](double) { return 0.3; }, [](double) { return 0.3; });
    f.graph.drawGraph();
    f.dialogs.answer(Answer::No);
    f.graph.findClosestMatch();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const std::string& text = f.dialogs.messages[0].text;
    EXPECT_NE(
        text.find("\r\rNote:  The average difference in lift between these 2 profiles is about ."),
        std::string::npos);
    EXPECT_NE(text.find("These 2 profiles are VERY MUCH different from each other, so this "
                        "suggested "),
              std::string::npos);
    EXPECT_EQ(f.graph.state.ProfileShiftDeg, 0);
}

// The mouse-down and click show a cursor on panel 0. Off must reset the shift, hide that cursor
// and show the notice.
TEST(ProfileGraphButtons, OffClearsTheShiftAndHidesTheCursor) {
    ProfileGraphFixture f;
    f.graph.drawGraph();
    f.engine.panelMouseDown(0, 100, 0);
    f.engine.panelClick(0);
    f.graph.state.ProfileShiftDeg = 6;
    f.graph.offButton();
    EXPECT_EQ(f.graph.state.ProfileShiftDeg, 0);
    EXPECT_FALSE(f.engine.area.panels[0].cursor.visible);
    EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{kNotice});
}

// The second graphButton turns the graph off: the caption becomes "Graph Data", the grid and logo
// return and one relayout is asked for. A third press draws again.
TEST(ProfileGraph, TurnOffShowsTheGridAgain) {
    ProfileGraphFixture f;
    f.graph.graphButton();
    f.graph.graphButton();
    EXPECT_EQ(f.graph.state.graphButtonCaption, "Graph Data");
    EXPECT_TRUE(f.graph.state.gridVisible);
    EXPECT_TRUE(f.graph.state.logoVisible);
    EXPECT_FALSE(f.engine.listing.visible);
    EXPECT_EQ(f.relayouts, 1);
    f.graph.graphButton(); // "Graph Data" draws again
    EXPECT_EQ(f.graph.state.graphButtonCaption, "Turn Off Graph");
}

// The second listing ends with its point at index 360. Index 361 must read 0, not keep the first
// listing's 720.
TEST(ProfileGraph, AShorterProfileLeavesNoPointsOfTheLongerOneForTheMatch) {
    ProfileGraphFixture f;
    f.graph.drawGraph();
    f.listings["CP0000010.txt"] = camListing(exhaustLobe(), intakeLobe(), 0, 720, 2);
    f.graph.drawGraph();
    EXPECT_EQ(f.graph.state.ProfilePoints.at(360, quantity::Degree, pass::Current), 720);
    EXPECT_EQ(f.graph.state.ProfilePoints.at(361, quantity::Degree, pass::Current), 0);
}

// Each menu choice calls the update callback once, three in all, and shows its own message. The
// later report choice overwrites the earlier one.
TEST(ProfileGraphMenus, SettingsAndMessages) {
    ProfileGraphFixture f;
    f.graph.chooseExtraData(1);
    f.graph.chooseReport(2);
    f.graph.chooseReport(0);
    EXPECT_EQ(f.settings.GraphExtraData, 1);
    EXPECT_EQ(f.settings.GraphReportChoice, 0);
    EXPECT_EQ(f.updates, 3);
    EXPECT_EQ(
        f.dialogs.texts(),
        (std::vector<std::string>{
            "Instantaneous RPM will now be shown on the graphs.",
            "Now a report of events and duration at various lifts, and the difference between "
            "the current Cam File and the Baseline file (if any), will be offered each time "
            "you create a graph.",
            "Now NO report of events and duration at various lifts will be offered when you "
            "create a graph."}));
}

// The x of the largest y among a colour's lines of one style.
double xOfLargest(const RecordingCanvas& canvas, Rgb colour, LineStyle style) {
    // Returns -1 when no line has that colour and style. Otherwise it returns the x2 of the line
    // with the highest y2, starting below any drawn y.
    double x = -1, largest = -1e9;
    for (const DrawnLine& l : canvas.lines)
        if (l.colour == colour && l.style == style && l.y2 > largest) {
            largest = l.y2;
            x = l.x2;
        }
    return x;
}

// Toggling the view before any graph reads nothing but leaves the view on, so graphButton draws
// it. The light-red and light-blue solid peaks sit at the opening-velocity degrees plus the 4
// degrees of shift.
TEST(ProfileGraphMotion, TheViewDrawsTheProfilesVelocityAndAccelerationAtItsShiftedDegrees) {
    ProfileGraphFixture f;
    f.withBaseline();
    f.graph.state.ProfileShiftDeg = 4;
    f.graph.toggleMotionView(); // no graph yet: nothing drawn, the view is on for the next
    EXPECT_TRUE(f.reads.empty());
    f.graph.graphButton();
    EXPECT_TRUE(f.engine.area.motion.shown);
    const LiftKinematics k = liftKinematics(profileListing(f.listings["CP0000010.txt"]).samples);
    const RecordingCanvas& motion = f.motionCanvas;
    EXPECT_EQ(motion.clears, 1);
    EXPECT_NEAR(xOfLargest(motion, colour::LightRed, LineStyle::Solid),
                k.exhaust.openingVelocity->degree + 4, 1e-9);
    EXPECT_NEAR(xOfLargest(motion, colour::LightBlue, LineStyle::Solid),
                k.intake.openingVelocity->degree + 4, 1e-9);
    // Each dashed piece lies on the intake's acceleration, 4 degrees on.
    int dashes = 0;
    // Each light-blue dashed line must end exactly at a kinematics row's degree + 4. Its y2 times
    // accelerationRange must equal that row's intake acceleration.
    for (const DrawnLine& l : motion.lines)
        if (l.colour == colour::LightBlue && l.style == LineStyle::Dashed) {
            const auto row =
                std::find_if(k.rows.begin(), k.rows.end(),
                             [&](const KinematicsRow& r) { return r.degree + 4 == l.x2; });
            ASSERT_NE(row, k.rows.end()) << l.x2;
            EXPECT_NEAR(l.y2 * f.engine.area.motion.accelerationRange, row->intake.acceleration,
                        1e-12);
            ++dashes;
        }
    EXPECT_GT(dashes, 200);
    EXPECT_NEAR(f.engine.area.motion.velocityRange, 0.005, 1e-12);
    // The profile's alone: the baseline's curves stay in the lift panel.
    for (const DrawnLine& l : motion.lines)
        EXPECT_FALSE(l.style == LineStyle::Solid && l.colour == colour::Black);
    // The lift curves are all there, on a scale that ends above the view.
    EXPECT_EQ(f.canvases[0].curveLines().size(), 2u * 720u * 2u);
    // With the view shown, the lift panel's scale height goes below -1.1, the value it has with
    // the view off.
    EXPECT_LT(f.canvases[0].scale.height, -1.1);
}

// With the view off the draw leaves the motion canvas untouched and the lift scale at -1.1.
// Toggling then redraws from the listing already read: no new read, report or launch. Toggling off
// restores -1.1.
TEST(ProfileGraphMotion, TheMenuItemRedrawsWhatWasReadAndOffLeavesTheGraphAsBefore) {
    ProfileGraphFixture f;
    f.settings.GraphReportChoice = 1;
    f.graph.graphButton();
    // Off, the graph is what it always was.
    EXPECT_FALSE(f.engine.area.motion.shown);
    EXPECT_EQ(f.motionCanvas.clears, 0);
    EXPECT_TRUE(f.motionCanvas.lines.empty());
    EXPECT_EQ(f.canvases[0].scale.height, -1.1);
    const std::size_t launches = f.launcher.started.size();

    f.graph.toggleMotionView();
    EXPECT_TRUE(f.graph.state.motionViewOn);
    EXPECT_TRUE(f.engine.area.motion.shown);
    EXPECT_FALSE(f.motionCanvas.curveLines().empty());
    EXPECT_LT(f.canvases[0].scale.height, -1.1);
    // Drawn again from what was read: no new reading, report or viewer.
    EXPECT_EQ(f.reads.size(), 1u);
    EXPECT_EQ(f.launcher.started.size(), launches);

    f.graph.toggleMotionView();
    EXPECT_FALSE(f.engine.area.motion.shown);
    EXPECT_EQ(f.canvases[0].scale.height, -1.1);

    f.graph.toggleMotionView();
    // turnOffGraph hides the view but keeps motionViewOn set, so the next graph opens with it.
    f.graph.turnOffGraph();
    EXPECT_FALSE(f.engine.area.motion.shown);
    EXPECT_TRUE(f.graph.state.motionViewOn); // for the next graph
}

} // namespace
} // namespace lt::test
