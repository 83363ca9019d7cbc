// Live readings in the program against the simulated logger on virtual time:
// F1, the reading timer's ticks, the strip chart's wrap, the raw file, F2.
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "link/link_bench.h"
#include "program_fixture.h"
#include "support/full_disk.h"
#include "support/recording_launcher.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// The question that F2 asks when a raw file was recorded. StopAnswers tests its Yes, No and Cancel
// answers.
const char* const kReview =
    "Review this RAW recorded data file also in Notepad?\r\rFrom there you can decide to "
    "modify it or save it.";

// Runs the program against a simulated logger behind a simulated serial port, both on the bench's
// virtual clock. By default the logger streams readings from 10:00:00.
struct LiveBench : ProgramBench {
    explicit LiveBench(sim::LiveMode mode = sim::LiveMode::Streaming,
                       DateTime startTime = {2026, 6, 15, 10, 0, 0})
        : logger(LinkBench::scenario(0, false, [mode](sim::ScenarioSetup& s) { s.live = mode; })) {
        // The clock is set in the body, before start(), so the program starts at startTime.
        clock = VirtualClock(startTime);
        // These are written to the stored settings before start(), so the program starts recording
        // to a file and reading on com port 1.
        stored.RecordToFile = 1;
        stored.ComPort[0] = 1;
        start();
        // The port and the launcher are attached after start().
        program.link.attachPort(port);
        program.attachLauncher(launcher);
        // Every listing line the live readings produce is collected here. The tests compare this
        // list with the raw file and with the listing.
        program.live.onLine = [this](const std::string& line) { taken.push_back(line); };
    }
    // Time moves only through this loop. Each pass runs the reading timer's handler once.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            program.liveReadingTick();
    }
    // Reads TCFiles/TempRAW.txt back as lines, for comparison with taken.
    std::vector<std::string> rawLines() const {
        return splitLines(readAll(home / "TCFiles" / "TempRAW.txt"));
    }

    sim::LoggerModel logger;
    sim::SimulatedSerialPort port{logger, clock};
    RecordingLauncher launcher;
    std::vector<std::string> taken;
};

// Three panels of 720 s fill in 36 minutes; the fourth starts over on panel 0
// and the listing and the reading log lose what scrolled off.
TEST(LiveReadings, AStreamDrawsWrapsAndIsRecordedLineForLine) {
    LiveBench bench;
    // The TCFiles folder must not exist beforehand, so its presence after F1 shows that F1 created
    // it and the raw file.
    ASSERT_FALSE(fs::exists(bench.home / "TCFiles"));
    EXPECT_TRUE(bench.program.keyPressed("F1"));
    EXPECT_TRUE(bench.program.live.running());
    EXPECT_TRUE(fs::exists(bench.home / "TCFiles" / "TempRAW.txt"));
    EXPECT_EQ(bench.program.window.DataChanged, 1);
    // The simulated port reports the line settings the program opened it with.
    EXPECT_EQ(bench.port.settings(), "9600,N,8,1");

    GraphEngine& engine = bench.program.engine;
    bench.ticks(3);
    ASSERT_EQ(bench.taken.size(), 2u) << "the first tick lays the chart out";
    EXPECT_EQ(bench.program.settings.StripChartTime, 720);
    // The readings are listed beside the chart; the profile's shift buttons are not shown.
    EXPECT_TRUE(engine.listing.visible);
    EXPECT_EQ(engine.listing.columnHeading, "Time    Lift");
    EXPECT_FALSE(engine.area.graphButtonsVisible);
    // A listing line: the time, then each value after three blanks.
    EXPECT_TRUE(bench.taken[0].starts_with(".1   .") || bench.taken[0].starts_with(".2   ."))
        << bench.taken[0];
    // The expected length is 16 characters: two for the time, then three blanks and four
    // characters for each of the two values.
    EXPECT_EQ(bench.taken[0].size(), std::string(".2   .380   .200").size()) << bench.taken[0];

    // Ticks until the first wrap. The cap of 30000 lines makes a chart that never wraps fail the
    // assertion below instead of looping forever.
    while (engine.state.PanelsWrapped == 0 && bench.taken.size() < 30000)
        bench.ticks(1);
    ASSERT_EQ(engine.state.PanelsWrapped, 1);
    // Three panels of 720 s make 2160 s, so the record time must have passed that mark.
    EXPECT_GT(bench.program.live.RecordTime, 3 * 720);
    // After the wrap, the oldest line still listed is panel 1's first line. The listing is shorter
    // than taken but ends with the newest line, and the reading log starts with the same oldest
    // line.
    const std::string& oldest = engine.area.panels[1].PanelFirstLine;
    ASSERT_GT(engine.listing.size(), 0u);
    EXPECT_EQ(engine.listing.line(0), oldest);
    EXPECT_LT(engine.listing.size(), bench.taken.size());
    EXPECT_EQ(engine.listing.lines().back(), bench.taken.back());
    EXPECT_TRUE(engine.readingLog.starts_with(oldest + "\r\n"));
    EXPECT_TRUE(bench.dialogs.messages.empty()) << bench.dialogs.texts().front();

    // The answer is queued before F2, so the Save Data? question gets No and nothing is opened.
    bench.dialogs.answer(Answer::No);
    EXPECT_TRUE(bench.program.keyPressed("F2"));
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.dialogs.messages[0].title, "Save Data?");
    EXPECT_EQ(bench.dialogs.messages[0].text, kReview);
    EXPECT_EQ(bench.dialogs.messages[0].buttons, Buttons::YesNoCancel);
    // Lines that scrolled off the listing are still in the raw file: it holds every line taken, in
    // order.
    EXPECT_EQ(bench.rawLines(), bench.taken);

    const std::size_t listed = engine.listing.size();
    bench.ticks(5);
    EXPECT_EQ(engine.listing.size(), listed) << "ticks after Stop do nothing";
}

// Help during live readings leaves the raw file open: no reading goes missing.
TEST(LiveReadings, HelpDuringReadingsKeepsRecording) {
    LiveBench bench;
    fs::create_directories(bench.home / "Text");
    writeAll(bench.home / "Text" / "CamHelp.txt", "help");
    bench.program.keyPressed("F1");
    EXPECT_FALSE(bench.program.layout[Control::RecordsGrid].visible);
    EXPECT_TRUE(bench.program.layout[Control::GraphArea].visible);
    bench.ticks(5);
    EXPECT_TRUE(bench.program.runCommand("mnuHelpHelp"));
    EXPECT_FALSE(bench.program.layout[Control::RecordsGrid].visible) << "the chart stays in view";
    bench.ticks(5);
    bench.dialogs.answer(Answer::No);
    bench.program.keyPressed("F2");
    // Ten ticks give nine lines, because the first tick only lays out the chart. Opening help in
    // between loses none of them.
    ASSERT_EQ(bench.taken.size(), 9u);
    EXPECT_EQ(bench.rawLines(), bench.taken);
}

TEST(LiveReadings, ARawFileThatCannotBeMadeCostsTheRecordingNotTheReadings) {
    LiveBench bench;
    // A plain file named TCFiles keeps the folder, and so the raw file, from being made.
    writeAll(bench.home / "TCFiles", "a file where the folder should be");
    bench.program.keyPressed("F1");
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_NE(bench.dialogs.messages[0].text.find("could not be created"), std::string::npos);
    EXPECT_NE(bench.dialogs.messages[0].text.find("TempRAW.txt"), std::string::npos);
    // Four ticks still give three listed lines, and no further message follows the first.
    bench.ticks(4);
    EXPECT_EQ(bench.taken.size(), 3u);
    EXPECT_EQ(bench.program.engine.listing.size(), 3u);
    EXPECT_EQ(bench.dialogs.messages.size(), 1u) << "one message, not one per reading";
}

// The disk fills while readings are recorded: one message with the file and
// the system's reason; the readings go on, unrecorded.
TEST(LiveReadings, ADiskThatFillsCostsTheRecordingWithOneMessage) {
    LiveBench bench;
    // The full disk lasts for the whole test. Both the single message, which carries the system's
    // reason, and the failed flag must appear while readings continue.
    FullDisk full;
    bench.program.keyPressed("F1");
    bench.ticks(4);
    EXPECT_EQ(bench.dialogs.texts(),
              std::vector<std::string>{"Writing the raw data file " +
                                       (bench.home / "TCFiles" / "TempRAW.txt").string() +
                                       " failed (File too large); the readings from here on are "
                                       "not recorded."});
    EXPECT_EQ(bench.taken.size(), 3u);
    EXPECT_TRUE(bench.program.live.rawFileFailed());
}

TEST(LiveReadings, StopAnswers) {
    {
        LiveBench bench;
        bench.program.keyPressed("F1");
        bench.ticks(2);
        // Yes opens the raw file through the launcher with xdg-open.
        bench.dialogs.answer(Answer::Yes);
        bench.program.keyPressed("F2");
        ASSERT_EQ(bench.launcher.started.size(), 1u);
        EXPECT_EQ(bench.launcher.started[0],
                  "xdg-open " + (bench.home / "TCFiles" / "TempRAW.txt").string());
    }
    {
        LiveBench bench;
        bench.program.keyPressed("F1");
        // Cancel sets CancelExit. The readings stop anyway and nothing is opened.
        bench.dialogs.answer(Answer::Cancel);
        bench.program.keyPressed("F2");
        EXPECT_EQ(bench.program.window.CancelExit, 1);
        EXPECT_FALSE(bench.program.live.running());
        EXPECT_TRUE(bench.launcher.started.empty());
    }
    {
        // Without a raw file there is nothing to review.
        LiveBench bench;
        // Recording is switched off after start but before F1, so no raw file is made and F2 asks
        // nothing.
        bench.program.settings.RecordToFile = 0;
        bench.program.keyPressed("F1");
        bench.ticks(2);
        bench.program.keyPressed("F2");
        EXPECT_FALSE(bench.program.live.running());
        EXPECT_TRUE(bench.dialogs.messages.empty());
        EXPECT_FALSE(fs::exists(bench.home / "TCFiles" / "TempRAW.txt"));
    }
}

TEST(LiveReadings, ALoggerAtItsPromptGivesLostCommunicationsAndReadsOn) {
    // In Waiting mode the logger sits at its prompt. F1 reports lost communications once, and the
    // readings stay running.
    LiveBench bench(sim::LiveMode::Waiting);
    bench.program.keyPressed("F1");
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Lost Communications"});
    EXPECT_TRUE(bench.program.live.running());
}

TEST(LiveReadings, NoLoggerTimesOutAndTheChartNeverStarts) {
    LiveBench bench;
    // The bench's simulated port is attached, but the settings now point at port 3.
    bench.program.settings.ComPort[0] = 3; // nothing on it
    bench.program.keyPressed("F1");
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Not receiving data on Com Port 3"});
    EXPECT_FALSE(bench.program.live.running());
    // After the timeout the ticks neither start the strip chart nor take lines.
    bench.ticks(3);
    EXPECT_EQ(bench.program.engine.state.StripChartActive, 0);
    EXPECT_TRUE(bench.taken.empty());
}

TEST(LiveReadings, ReadingsPastMidnightSayNegativeTimeAndAreStillListed) {
    // The start is 1.5 s before midnight. The first three ticks pass without a message. The loop
    // then ticks until a message appears, capped at 50 lines.
    LiveBench bench(sim::LiveMode::Streaming, {2026, 6, 15, 23, 59, 58.5});
    bench.program.keyPressed("F1");
    bench.ticks(3);
    EXPECT_TRUE(bench.dialogs.messages.empty());
    while (bench.dialogs.messages.empty() && bench.taken.size() < 50)
        bench.ticks(1);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Fix. Negative time."});
    // The reading past midnight has a negative time, yet it is still the last line in the listing.
    EXPECT_TRUE(bench.taken.back().starts_with("-")) << bench.taken.back();
    EXPECT_EQ(bench.program.engine.listing.lines().back(), bench.taken.back());
}

TEST(LiveReadings, ExportStopsLiveReadingsFirst) {
    LiveBench bench;
    bench.program.keyPressed("F1");
    bench.ticks(2);
    // Export stops the readings first, so its first message is the Save Data? question. The queued
    // No declines the review.
    bench.dialogs.answer(Answer::No);
    bench.program.runCommand("mnuFileExport");
    EXPECT_FALSE(bench.program.live.running());
    ASSERT_FALSE(bench.dialogs.messages.empty());
    EXPECT_EQ(bench.dialogs.messages[0].title, "Save Data?");
}

} // namespace
} // namespace lt::test
