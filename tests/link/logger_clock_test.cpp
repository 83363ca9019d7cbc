// Reading, setting, verifying and calibrating the logger's clock, and the
// clock check after an upload.
#include <gtest/gtest.h>

#include "link/logger_port.h"
#include "link_bench.h"

namespace lt::test {
namespace {

// Checks the link's clock commands against a simulated logger: a plain read, the menu command, and
// the clock check that follows an upload. The menu command asks, takes a typed time and date, sets
// them, reads them back to verify, then calibrates. Each test builds a LinkBench from a scenario
// and queues dialog answers and typed texts in the order the code will ask for them. It then runs
// one link call and compares the dialogs shown and the pieces sent to the port. The string
// constants are the exact dialog texts the link must show, and kLost and kOff both end with kNote.
const std::string kWake = "Logger did not wake up automatically.  You may have to press a button "
                          "to get readings on the screen before trying this operation again.";
const std::string kResetOk = "Time and Date correctly reset.\r\rPlease wait while clock timer is "
                             "calibrated, about 10 seconds.";
const std::string kNote = "\r\r(Note:  If you do not want this question asked, click on Options at "
                          "the top, then 'Time/Date Options', then 'Don't Ask About Updating Time "
                          "if Logger Time is Lost').";
const std::string kLost = "The logger's time and date have been lost, probably due to pressing the "
                          "Power Button on the side.\r\rDo you want to reset the logger's time and "
                          "date?" +
                          kNote;
const std::string kOff = "The logger's time is off by more than 10 minutes from this computer's "
                         "time.\r\rDo you want to reset the logger's time and date to match this "
                         "computer?" +
                         kNote;

// Builds a scenario whose logger clock shows the given time and date. The extra setup runs before
// lost is assigned, so it cannot change the lost flag.
sim::LoggerScenario withClock(const std::string& time, const std::string& date, bool lost = false,
                              std::function<void(sim::ScenarioSetup&)> more = {}) {
    return LinkBench::scenario(1, true, [&](sim::ScenarioSetup& s) {
        s.clock.time = time;
        s.clock.date = date;
        if (more)
            more(s);
        s.clock.lost = lost;
    });
}

// The pieces sent for "SD " + text + CR LF, one character each.
std::vector<std::string> setRequest(const std::string& timeAndDate) {
    std::vector<std::string> pieces;
    // Iterating over the string includes the CR and LF, so "SD 10:15:00 06/15/26\r\n" gives 22
    // one-character pieces: 3 for "SD ", 17 for the text and 2 for the line end.
    for (char c : "SD " + timeAndDate + "\r\n")
        pieces.emplace_back(1, c);
    return pieces;
}

// True when part appears as one contiguous run inside all; an empty part counts as found whenever
// all is not empty.
bool contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

TEST(LoggerClock, ReadOnly) {
    LinkBench bench(withClock("09:30:00", "06/14/26"));
    std::string time = "old", date = "old";
    // With these arguments the call only reads: the request is the wake-up w, then D, D and CR,
    // and nothing is set or asked.
    bench.link.SetLoggerTimeSub(1, time, date, 0);
    EXPECT_EQ(time, "09:30:00") << "the logger's clock when the request came";
    EXPECT_EQ(date, "06/14/26");
    EXPECT_EQ(bench.pieces(), (std::vector<std::string>{"w", "D", "D", "\r"}));
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(LoggerClock, ReadOnlyFromASilentLogger) {
    LinkBench bench(
        LinkBench::scenario(0, false, [](sim::ScenarioSetup& s) { s.faults.silent = true; }));
    std::string time = "old", date = "old";
    // A silent logger leaves both outputs empty rather than at their old values, and only the
    // wake-up warning is shown.
    bench.link.SetLoggerTimeSub(1, time, date, 0);
    EXPECT_EQ(time, "");
    EXPECT_EQ(date, "");
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{kWake});
}

TEST(LoggerClock, MenuCommandSetsTypedTimeVerifiesAndCalibrates) {
    LinkBench bench(withClock("08:00:00", "01/01/26"));
    // Answers and typed texts are consumed in the order they are asked for: change it, time, date,
    // then use it.
    bench.dialogs.answer(Answer::Yes); // change it?
    bench.dialogs.type("10:15:00");
    bench.dialogs.type("06/15/26");
    bench.dialogs.answer(Answer::Yes); // use it?
    bench.link.ReadAndResetLoggerTime();

    ASSERT_EQ(bench.dialogs.messages.size(), 4u);
    const MessageBox& ask = bench.dialogs.messages[0];
    EXPECT_EQ(ask.text, "Current Logger Time and Date are:\r\r   08:00:00 01/01/26\r\rDo you want "
                        "to change it?");
    EXPECT_EQ(ask.title, "Change Time and/or Date?");
    EXPECT_EQ(ask.buttons, Buttons::YesNo);
    EXPECT_EQ(ask.icon, Icon::Question);
    EXPECT_EQ(ask.defaultButton, 1);
    ASSERT_EQ(bench.dialogs.inputs.size(), 2u);
    EXPECT_EQ(bench.dialogs.inputs[0].title, "Enter Desired Time");
    // Neither suggested default is the logger's reading of 08:00:00 01/01/26.
    EXPECT_EQ(bench.dialogs.inputs[0].defaultText, "10:00:02");
    EXPECT_EQ(bench.dialogs.inputs[1].title, "Enter Desired Date");
    EXPECT_EQ(bench.dialogs.inputs[1].defaultText, "06/15/26");
    EXPECT_EQ(bench.dialogs.messages[1].text,
              "Do you want to reset the Time and Date to:\r\r   10:15:00 06/15/26\r\r");
    EXPECT_EQ(bench.dialogs.messages[1].title, "Use New Time and Date?");
    EXPECT_EQ(bench.dialogs.messages[2].text, kResetOk);
    EXPECT_EQ(bench.dialogs.messages[3].text, "Clock Timer calibrated.");

    const std::vector<std::string> pieces = bench.pieces();
    // The expected traffic is the first read, the set request, a second read that verifies the new
    // setting, then the calibration request C, C, CR.
    std::vector<std::string> expected = {"w", "D", "D", "\r"};
    for (const std::string& p : setRequest("10:15:00 06/15/26"))
        expected.push_back(p);
    for (const char* p : {"w", "D", "D", "\r", "C", "C", "\r"})
        expected.push_back(p);
    EXPECT_EQ(pieces, expected);
}

TEST(LoggerClock, TypedTextsAreChecked) {
    LinkBench bench(withClock("10:00:00", "06/15/26"));
    bench.dialogs.answer(Answer::Yes);
    // Each rejected text brings the same input box back. "1015" lacks colons, "06-15-26" lacks
    // slashes, and the empty date ends the command, so four inputs are shown in all.
    bench.dialogs.type("1015");
    bench.dialogs.type("10:15:00");
    bench.dialogs.type("06-15-26");
    bench.dialogs.type(""); // ends the command
    bench.link.ReadAndResetLoggerTime();
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{bench.dialogs.messages[0].text,
                                        "You must use colons in the time.  Try again.",
                                        "You must use slashes in the date.  Try again."}));
    EXPECT_EQ(bench.dialogs.inputs.size(), 4u);
    EXPECT_EQ(bench.count("S"), 0) << "nothing is sent before the set request";
}

TEST(LoggerClock, NoAnswersChangeNothing) {
    LinkBench bench(withClock("10:00:00", "06/15/26"));
    // Answering No to the first question stops after the read, leaving one dialog and only the
    // read request.
    bench.dialogs.answer(Answer::No);
    bench.link.ReadAndResetLoggerTime();
    EXPECT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.pieces(), (std::vector<std::string>{"w", "D", "D", "\r"}));
}

TEST(LoggerClock, ReplyWithoutABlank) {
    LinkBench bench(withClock("10:00:00", "06/15/26"));
    TamperingPort cable(bench.port);
    // Once "DD\r" has been sent, every non-empty reply chunk is replaced by a time with no blank
    // or date after it; empty chunks pass through unchanged.
    cable.rewrite = [](const std::string& sent, const std::string& chunk) {
        return sent.find("DD\r") == std::string::npos || chunk.empty() ? chunk
                                                                       : "DD\r\n10:00:00\r\n";
    };
    bench.link.attachPort(cable);
    bench.link.ReadAndResetLoggerTime();
    // The malformed reply is quoted in the message, and no change question follows it.
    EXPECT_EQ(bench.dialogs.texts(),
              std::vector<std::string>{
                  "Time and date did not come in as it was expected, but came in as: \r\r10:00:00"
                  "\r\rYou may also want to try uploading some recorded data from the logger first "
                  "to establish and/or check communications and then try setting time again."});
}

TEST(LoggerClock, VerifyRule) {
    // Each case sets a time through the menu command. readBack, when given, replaces the logger's
    // reply to the verifying read, and got is the time the failure message must quote.
    struct Case {
        const char* name;
        bool loggerTakesIt;
        std::string typed;
        std::string readBack; // empty: as the logger answers
        bool passes;
        std::string got;
    } cases[] = {
        {"set", true, "10:30:00", "", true, ""},
        // A minute boundary crossed between setting and reading back.
        {"a minute later", true, "10:30:59", "10:31:00", false, "10:31:00"},
        {"a minute earlier", true, "10:30:59", "10:29:59", true, ""},
        {"old clock kept", false, "11:30:00", "", false, "10:00:04"},
        // Whole hours off are not a success.
        {"an hour off", false, "11:00:00", "", false, "10:00:04"},
    };
    // Per these cases a read-back passes when it matches the typed minute or is one minute behind
    // it, and fails when it is one minute ahead. In "old clock kept" the logger ignores the set
    // and its clock has run on to 10:00:04, which fails against 11:30:00.
    for (const Case& c : cases) {
        LinkBench bench(withClock("10:00:00", "06/15/26", false, [&](sim::ScenarioSetup& s) {
            s.faults.clockIgnoresSet = !c.loggerTakesIt;
        }));
        TamperingPort cable(bench.port);
        cable.rewrite = [&](const std::string& sent, const std::string& chunk) {
            // sent holds everything written so far. Searching for "DD\r" from the "SD " position
            // therefore picks only the read made after the set request, and the first read keeps
            // the logger's own reply.
            const std::size_t set = sent.find("SD ");
            if (c.readBack.empty() || set == std::string::npos || chunk.empty() ||
                sent.find("DD\r", set) == std::string::npos)
                return chunk;
            return "DD\r\n" + c.readBack + " 06/15/26\r\n";
        };
        bench.link.attachPort(cable);
        bench.dialogs.answer(Answer::Yes);
        bench.dialogs.type(c.typed);
        bench.dialogs.type("06/15/26");
        bench.dialogs.answer(Answer::Yes);
        bench.link.ReadAndResetLoggerTime();
        ASSERT_GE(bench.dialogs.messages.size(), 3u) << c.name;
        // The third dialog is the verdict, after the change question and the use-it question.
        const std::string verdict = bench.dialogs.messages[2].text;
        if (c.passes) {
            EXPECT_EQ(verdict, kResetOk) << c.name;
        } else {
            EXPECT_EQ(verdict, "Your date and time did not get set in the logger like you may have "
                               "wanted.\r\r  You wanted:" +
                                   c.typed + " 06/15/26\r\r  You Got:     " + c.got +
                                   " 06/15/26\r\rYou may want to try this again.")
                << c.name;
            EXPECT_EQ(bench.count("C"), 0) << "no calibration after a failure: " << c.name;
        }
    }
}

TEST(LoggerClock, CalibrationResendsOnceAfterAQuestionMark) {
    LinkBench bench(withClock("10:00:00", "06/15/26", false, [](sim::ScenarioSetup& s) {
        // The logger answers the first calibration request with a question mark. The link resends
        // it once, as a single "CC\r" piece, so the simulated logger starts calibrating twice.
        s.faults.questionFirstCalibration = true;
    }));
    std::string time, date;
    bench.link.SetLoggerTimeSub(0, time, date, 1);
    const std::vector<std::string> pieces = bench.pieces();
    EXPECT_TRUE(contains(pieces, {"C", "C", "\r", "CC\r"}));
    EXPECT_EQ(bench.count("CC\r"), 1);
    EXPECT_EQ(bench.logger.calibrationsStarted(), 2);
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{kResetOk, "Clock Timer calibrated."}));
}

TEST(LoggerClock, CalibrationThatNeverEnds) {
    LinkBench bench(withClock("10:00:00", "06/15/26", false,
                              [](sim::ScenarioSetup& s) { s.calibrationSeconds = 100; }));
    std::string time, date;
    bench.link.SetLoggerTimeSub(0, time, date, 1);
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{kResetOk, "Timer calibration shows very slight drift."}));
    const double request = bench.timeOf({"C", "C", "\r"});
    EXPECT_NEAR(bench.dialogs.times[1] - request, 16.05, 0.05);
}

TEST(UploadClockCheck, Questions) {
    struct Case {
        const char* name;
        std::string time, date;
        bool lost;
        Answer answer;
        std::string question; // empty: none asked
        bool set;
    } cases[] = {
        {"lost, Yes", "10:00:00", "06/15/26", true, Answer::Yes, kLost, true},
        {"lost, No", "10:00:00", "06/15/26", true, Answer::No, kLost, false},
        {"20 minutes slow, Cancel", "09:40:00", "06/15/26", false, Answer::Cancel, kOff, false},
        {"a day ahead, Yes", "10:00:00", "06/16/26", false, Answer::Yes, kOff, true},
        {"9 minutes slow", "09:51:00", "06/15/26", false, Answer::Yes, "", false},
    };
    // The first two Ok answers go to the upload's own messages, so the third answer reaches the
    // clock question when one is asked. A lost clock, a clock 20 minutes slow or a different date
    // brings a question. A clock 9 minutes slow does not, and its queued Yes goes unused.
    for (const Case& c : cases) {
        LinkBench bench(withClock(c.time, c.date, c.lost));
        bench.dialogs.answer(Answer::Ok); // records saved
        bench.dialogs.answer(Answer::Ok); // records added
        bench.dialogs.answer(c.answer);
        bench.link.ReadDataFromLogger();
        const auto& boxes = bench.dialogs.messages;
        ASSERT_GE(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[0].text, "1 records saved.") << c.name;
        EXPECT_TRUE(boxes[1].text.starts_with("New complete Cam Profile file")) << c.name;
        if (c.question.empty()) {
            EXPECT_EQ(boxes.size(), 2u) << c.name;
        } else {
            ASSERT_GE(boxes.size(), 3u) << c.name;
            EXPECT_EQ(boxes[2].text, c.question) << c.name;
            EXPECT_EQ(boxes[2].title, "Reset Logger Time and Date?") << c.name;
            EXPECT_EQ(boxes[2].buttons, Buttons::YesNoCancel) << c.name;
            EXPECT_EQ(boxes[2].icon, Icon::Question) << c.name;
        }
        // A set request goes out only after Yes, and then the reset and calibration messages
        // follow as the fourth and fifth boxes.
        EXPECT_EQ(bench.count("S"), c.set ? 1 : 0) << c.name;
        if (c.set) {
            ASSERT_EQ(boxes.size(), 5u) << c.name;
            EXPECT_EQ(boxes[3].text, kResetOk) << c.name;
            EXPECT_EQ(boxes[4].text, "Clock Timer calibrated.") << c.name;
        }
    }
}

TEST(UploadClockCheck, NotAskedWhenSwitchedOff) {
    LinkBench bench(withClock("10:00:00", "06/15/26", true));
    // With this option set, the lost clock brings no question and the upload ends on its file
    // message.
    bench.settings.DontAskLoggerTime = 1;
    bench.link.ReadDataFromLogger();
    EXPECT_TRUE(bench.dialogs.texts().back().starts_with("New complete Cam Profile file"));
    EXPECT_EQ(bench.count("D"), 0) << "the logger's clock is not even read";
}

} // namespace
} // namespace lt::test
