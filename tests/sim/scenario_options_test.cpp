// Scenario options and files of lobetracker-sim.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/scenario_setup.h"
#include "support/temp_folder.h"

namespace lt::sim {
namespace {

// A scenario file takes CRLF line ends, '#' comment lines, an optional leading "--", leading
// blanks and quoted values. An empty return means every line was accepted. stop-record-after sets
// both the reply kind and the character count.
TEST(ScenarioOptions, FileLinesSetTheScenario) {
    ScenarioSetup s;
    std::string error = applyScenarioText(s, "# a test bench\r\n"
                                             "cam 604\n"
                                             "--records 7\n"
                                             "  metric\n"
                                             "clock \"06/15/26 23:59:00\"\n"
                                             "compression-ratio 9.5\n"
                                             "wake-from 3\n"
                                             "stop-record-after 200\n"
                                             "template-without-el 4\n"
                                             "template-echo never\n"
                                             "question-after-record 3\n");
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.records, 7);
    EXPECT_TRUE(s.cam.metric);
    // Choosing cam 604 loads its own intake duration of 208.
    EXPECT_EQ(s.cam.intake.durationAt050, 208);
    EXPECT_EQ(s.clock.time, "23:59:00");
    EXPECT_EQ(s.clock.date, "06/15/26");
    ASSERT_TRUE(s.cam.pressure.has_value());
    EXPECT_EQ(s.cam.pressure->compressionRatio, 9.5);
    EXPECT_EQ(s.faults.wakeFromW, 3);
    EXPECT_EQ(s.faults.stopIn, ReplyKind::Record);
    EXPECT_EQ(s.faults.stopAfterChars, 200u);
    EXPECT_EQ(s.faults.templateWithoutEL, 4);
    EXPECT_TRUE(s.faults.templateEchoNever);
    EXPECT_EQ(s.faults.questionAfterRecord, 3);
    LoggerScenario built = buildScenario(s);
    // The setup must also build: seven records and a non-empty profile reply.
    EXPECT_EQ(built.records.size(), 7u);
    EXPECT_FALSE(built.profileReply.empty());
}

TEST(ScenarioOptions, ShippedScenarioFilesRead) {
    int files = 0;
    // Every file in the LOBETRACKER_SCENARIOS folder must read without error and build a profile
    // reply, and at least three files must be found.
    for (const auto& entry : std::filesystem::directory_iterator(LOBETRACKER_SCENARIOS)) {
        SCOPED_TRACE(entry.path().string());
        ScenarioSetup s;
        EXPECT_EQ(applyScenarioText(s, lt::test::readAll(entry.path())), "");
        EXPECT_FALSE(buildScenario(s).profileReply.empty());
        ++files;
    }
    EXPECT_GE(files, 3);
}

// Errors are prefixed with the line number, counting from 1, and quote the rejected word. The
// unknown-cam message lists the accepted names.
TEST(ScenarioOptions, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"records 2\nfrobnicate 1\n", "line 2: unknown option: frobnicate"},
        {"records many\n", "line 1: not a number: many"},
        {"cam 999\n", "line 1: unknown cam: 999 (602, 604 or example)"},
        {"clock tomorrow\n", "line 1: clock wants \"MM/DD/YY HH:MM:SS\" or lost"},
        {"records 2\ntemplate-echo sometimes\n", "line 2: template-echo wants always or never"},
    };
    for (const Case& c : cases) {
        ScenarioSetup s;
        EXPECT_EQ(applyScenarioText(s, c.text), c.error);
    }
}

// Only record 1 takes the lost clock's zeros. Records 2 and 3 keep times 12 minutes apart under
// the default clock.
TEST(ScenarioOptions, LostClockBlanksTheNewestRecordOnly) {
    ScenarioSetup s;
    s.clock.lost = true;
    s.records = 3;
    LoggerScenario built = buildScenario(s);
    EXPECT_EQ(built.records[0][1], "00:00:00");
    EXPECT_EQ(built.records[0][2], "00/00/00");
    EXPECT_EQ(built.records[1][1], "09:36:00");
    EXPECT_EQ(built.records[2][1], "09:24:00");
}

// Every pair of the ten records must differ in something other than time and date.
TEST(ScenarioOptions, OlderRecordsDifferSoTheUploadCanTellThemApart) {
    ScenarioSetup s;
    s.records = 10;
    LoggerScenario built = buildScenario(s);
    for (std::size_t a = 0; a < built.records.size(); ++a)
        for (std::size_t b = a + 1; b < built.records.size(); ++b) {
            RecordValues x = built.records[a], y = built.records[b];
            // Time and date are blanked in both copies, so the comparison rests on the measured
            // values alone.
            x[1] = y[1] = x[2] = y[2] = ""; // time and date are not compared
            EXPECT_NE(x, y) << "records " << a + 1 << " and " << b + 1;
        }
}

} // namespace
} // namespace lt::sim
