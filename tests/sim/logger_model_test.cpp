// The simulated logger behind a SerialPort on virtual time: the exchanges of
// the command summary, the line rate, and each fault.
#include <gtest/gtest.h>

#include "marker_reader.h"
#include "sim/cam_synth.h"
#include "sim/scenario_setup.h"
#include "sim/simulated_serial_port.h"
#include "support/virtual_time.h"

namespace lt::sim {
namespace {

// Each test builds a LoggerModel from a ScenarioSetup and talks to it through a
// SimulatedSerialPort driven by a VirtualClock. Every pause advances simulated time at once, so
// timing checks are exact and fast.
class LoggerLink : public ::testing::Test {
  protected:
    // Each call replaces both model and port, so a test can call start again with another setup to
    // begin afresh. The model is built first because the port is given *model.
    void start(ScenarioSetup setup = {}) {
        model = std::make_unique<LoggerModel>(buildScenario(setup));
        port = std::make_unique<SimulatedSerialPort>(*model, clock);
        // open reports trouble by returning a value; an empty result means the port opened as
        // number 1 at 19200 baud, 8N1.
        ASSERT_FALSE(port->open(1, "19200,N,8,1").has_value());
    }
    // Each piece written on its own with the program's 0.05 s pause.
    void send(std::initializer_list<std::string> pieces) {
        for (const std::string& p : pieces) {
            port->write(p);
            clock.pause(0.05);
        }
    }
    // Polls in whole 0.2 s steps and joins what arrived. The time collected rounds up to whole
    // steps, so collect(0.7) polls four times, covering 0.8 s.
    std::string collect(double seconds) {
        std::string all;
        for (double t = 0; t < seconds; t += 0.2) {
            clock.pause(0.2);
            all += port->readAvailable();
        }
        return all;
    }
    // Sends one "w" and counts the logger as awake if a 'w' is echoed within 0.05 s. It then waits
    // 0.1 s and drains, so the caller's next read starts empty.
    bool wake() {
        port->write("w");
        clock.pause(0.05);
        bool awake = port->readAvailable().find('w') != std::string::npos;
        clock.pause(0.1);
        port->readAvailable();
        return awake;
    }

    // Shared with the port, which schedules the logger's output against it.
    lt::test::VirtualClock clock;
    std::unique_ptr<LoggerModel> model;
    std::unique_ptr<SimulatedSerialPort> port;
};

// Runs once in inch and once in metric. The expected values come from a second buildScenario of
// the same setup, so the test relies on buildScenario giving the same records each time.
TEST_F(LoggerLink, RecordReplyGivesBackTheValuesItWasBuiltFrom) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inch");
        ScenarioSetup setup;
        setup.cam.metric = metric;
        setup.records = 3;
        start(setup);
        LoggerScenario expected = buildScenario(setup);
        ASSERT_TRUE(wake());
        for (int k = 1; k <= 3; ++k) {
            // The command letters go one at a time with pauses, while the CR is written directly
            // just before collecting.
            send({"O", "R", std::to_string(k)});
            port->write("\r");
            std::string reply = collect(3);
            auto values = test::readRecordReply(reply);
            for (int i = 0; i < kRecordValueCount; ++i)
                EXPECT_EQ(values[i], expected.records[k - 1][i]) << "value " << i + 1;
            // An upper-cased copy finds the lash marker whatever its case.
            std::string upper = reply;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            std::size_t lash = upper.find("EXHAUST LASH ");
            ASSERT_NE(lash, std::string::npos);
            // More than four characters must follow the 13-character "EXHAUST LASH " marker, so a
            // value is present after it.
            EXPECT_GT(reply.size(), lash + 13 + 4);
            // The first END starts five characters from the end (END plus a two-character line
            // end), so no earlier line holds END.
            EXPECT_EQ(reply.find("END"), reply.size() - 5) << "END only as the last line";
        }
        // Value 7 carries the unit, ending in " mm" only in metric.
        EXPECT_EQ(expected.records[0][6].ends_with(" mm"), metric);
    }
}

// With two records stored, asking for record 3 gets the no-data line and no record body.
TEST_F(LoggerLink, EmptySlotAnswersNoData) {
    ScenarioSetup setup;
    setup.records = 2;
    start(setup);
    wake();
    send({"O", "R", "3"});
    port->write("\r");
    std::string reply = collect(2);
    EXPECT_NE(reply.find("NO DATA FOR RECORD"), std::string::npos);
    EXPECT_EQ(reply.find("EXHAUST"), std::string::npos);
}

TEST_F(LoggerLink, ProfileReplyHasEveryPropertyTheUploadReliesOn) {
    start();
    wake();
    send({"O", "C"});
    port->write("\r");
    std::string reply = collect(10);
    // A real profile reply runs to at least 300 characters.
    EXPECT_GE(reply.size(), 300u);
    std::size_t tdc = reply.find("TDC[");
    ASSERT_NE(tdc, std::string::npos);
    EXPECT_GT(reply.size(), tdc + 10 + 1);
    // A blank line (two CRLFs in a row) must come within 40 characters before TDC[.
    std::size_t emptyLine = reply.rfind("\r\n\r\n", tdc);
    ASSERT_NE(emptyLine, std::string::npos);
    EXPECT_LE(tdc - emptyLine, 40u);
    EXPECT_EQ(reply.find("END"), reply.size() - 5) << "END only as the last line";
    EXPECT_EQ(reply.find("NO DATA FOR RECORD"), std::string::npos);
    // The first and last "]:" coincide, so the reply has no second such line.
    EXPECT_EQ(reply.find("]:"), reply.rfind("]:")) << "one line with \"]:\"";
    // The "]:" must come before the CRLF that ends the line holding TDC[.
    EXPECT_LT(reply.find("]:"), reply.find("\r\n", tdc));
}

TEST_F(LoggerLink, RepliesArriveAtTheLineRate) {
    start();
    wake();
    send({"O", "C"});
    port->write("\r");
    // Reading the echo first means the timing below counts only the reply.
    std::string echo = port->readAvailable();
    clock.pause(1.0);
    std::string first = port->readAvailable();
    // 19200 baud carries 1920 characters a second; the reply starts 0.3 s in.
    EXPECT_NEAR(static_cast<double>(first.size()), 0.7 * 1920, 5);
    clock.pause(1.0);
    // A full second later the stream is at full rate, 1920 characters, give or take 2.
    EXPECT_NEAR(static_cast<double>(port->readAvailable().size()), 1920, 2);
}

// A logger that wakes from the kth "w" first echoes on try k. Both 0 and 1 answer the first "w".
// Tries are capped at 8.
TEST_F(LoggerLink, WakeUpAnswersFromTheKthW) {
    struct Case {
        int wakeFrom;
        int answeredAt;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {7, 7}};
    for (const Case& c : cases) {
        ScenarioSetup setup;
        setup.faults.wakeFromW = c.wakeFrom;
        start(setup);
        int tries = 0;
        bool awake = false;
        while (!awake && tries < 8) {
            ++tries;
            awake = wake();
        }
        EXPECT_EQ(tries, c.answeredAt);
    }
}

// With wakeFromW 3 and no "w" sent, DD gets nothing back. A silent logger ignores the "w" and OC
// alike.
TEST_F(LoggerLink, AsleepOrSilentLoggerTakesNoCommand) {
    ScenarioSetup setup;
    setup.faults.wakeFromW = 3;
    start(setup);
    send({"D", "D"});
    port->write("\r");
    EXPECT_EQ(collect(2), "");
    // Clearing faults before setting silent keeps the wake setting from the first half out of the
    // second.
    setup.faults = {};
    setup.faults.silent = true;
    start(setup);
    EXPECT_FALSE(wake());
    send({"O", "C"});
    port->write("\r");
    EXPECT_EQ(collect(5), "");
}

TEST_F(LoggerLink, ClockReadSetAndLost) {
    ScenarioSetup setup;
    // The fields are time, date and lost.
    setup.clock = {"23:59:50", "12/31/26", false};
    start(setup);
    wake();
    send({"D", "D", "\r"});
    clock.pause(1.5);
    std::string reply = port->readAvailable();
    std::size_t first = reply.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(reply.substr(0, first), "DD");
    // Everything after the echoed "DD" line is one time and date line.
    EXPECT_EQ(reply.substr(first + 2), "23:59:50 12/31/26\r\n");
    // About 11 s of virtual time lie between the two reads, so 23:59:50 on 12/31/26 has rolled
    // into the next day and year.
    clock.pause(10);
    send({"D", "D", "\r"});
    clock.pause(1.5);
    EXPECT_NE(port->readAvailable().find("\r\n00:00:01 01/01/27\r\n"), std::string::npos)
        << "past midnight";

    // A lost clock reads all zeros until SD sets it. SD is typed one character every 0.05 s, as
    // the program sends it.
    setup.clock.lost = true;
    start(setup);
    wake();
    send({"D", "D", "\r"});
    clock.pause(1.5);
    EXPECT_NE(port->readAvailable().find("DD\r\n00:00:00 00/00/00\r\n"), std::string::npos);
    for (char c : std::string("SD 10:00:00 06/15/26\r\n")) {
        port->write(std::string(1, c));
        clock.pause(0.05);
    }
    port->readAvailable();
    send({"D", "D", "\r"});
    clock.pause(1.5);
    std::string afterSet = port->readAvailable();
    // Only "10:00:0" is checked, because some seconds have passed since the set.
    EXPECT_NE(afterSet.find("\r\n10:00:0"), std::string::npos) << afterSet;
}

TEST_F(LoggerLink, ClockThatIgnoresTheSetKeepsItsTime) {
    ScenarioSetup setup;
    setup.clock.lost = true;
    // The SD is typed in, but the clock keeps its zeros.
    setup.faults.clockIgnoresSet = true;
    start(setup);
    wake();
    for (char c : std::string("SD 10:00:00 06/15/26\r\n")) {
        port->write(std::string(1, c));
        clock.pause(0.05);
    }
    send({"D", "D", "\r"});
    clock.pause(1.5);
    EXPECT_NE(port->readAvailable().find("00:00:00 00/00/00"), std::string::npos);
}

// The first CC request gets either a "?" or a line ending " 0", depending on the fault. The second
// request, written in one piece, always gets " 0" with no "?".
TEST_F(LoggerLink, CalibrationReportsZeroOrQuestionsTheFirstRequest) {
    for (bool question : {false, true}) {
        ScenarioSetup setup;
        setup.faults.questionFirstCalibration = question;
        start(setup);
        wake();
        send({"C", "C"});
        port->write("\r");
        std::string reply = collect(9);
        EXPECT_EQ(reply.find("?") != std::string::npos, question);
        EXPECT_EQ(reply.find(" 0\r\n") != std::string::npos, !question);
        port->write("CC\r");
        std::string again = collect(9);
        EXPECT_NE(again.find(" 0\r\n"), std::string::npos);
        EXPECT_EQ(again.find("?"), std::string::npos);
    }
}

TEST_F(LoggerLink, TemplatesReadAndWrite) {
    ScenarioSetup setup;
    // Template 5 is built without its EL value.
    setup.faults.templateWithoutEL = 5;
    start(setup);
    wake();
    send({"D", "T", " 2", "\r"});
    clock.pause(1.5);
    std::string reply = port->readAvailable();
    EXPECT_EQ(reply.substr(0, 2), "DT");
    std::size_t colon = reply.find(':');
    // Text after ": " is the name line followed by the four values.
    EXPECT_EQ(reply.substr(colon + 2), "SOLID 1.6\r\nIR 1.60, ER 1.60, IL 0.016, EL 0.018\r\n");

    // ET 7 writes EL as 0.022. The echo must hold the whole written line, including its CR.
    send({"E", "T", " ", "7"});
    std::string line = " EL 0.022\r";
    for (char c : line) {
        port->write(std::string(1, c));
        clock.pause(0.05);
    }
    clock.pause(0.15);
    EXPECT_NE(port->readAvailable().find(line), std::string::npos)
        << "the echo holds the written text";
    send({"E", "N", " ", "7"});
    for (char c : std::string(" MY CAM\r")) {
        port->write(std::string(1, c));
        clock.pause(0.05);
    }
    // templates() counts from zero, so template 7 is index 6.
    EXPECT_EQ(model->templates()[6].name, "MY CAM");
    EXPECT_EQ(model->templates()[6].EL, "0.022");

    port->readAvailable();
    send({"D", "T", " 5", "\r"});
    clock.pause(1.5);
    reply = port->readAvailable();
    // The template without EL ends its value line at IL.
    EXPECT_NE(reply.find("IL 0.000\r\n"), std::string::npos);
    EXPECT_EQ(reply.find("EL"), std::string::npos);

    send({"D", "T", " 7", "\r"});
    clock.pause(1.5);
    reply = port->readAvailable();
    // Template 7 shows the new name and EL, while IR, ER and IL keep their built values.
    EXPECT_EQ(reply.substr(reply.find(':') + 2),
              "MY CAM\r\nIR 1.50, ER 1.50, IL 0.000, EL 0.022\r\n")
        << "a later read shows what was written";
}

TEST_F(LoggerLink, TemplateWritesWithoutEchoAreNotTaken) {
    ScenarioSetup setup;
    // With templateEchoNever set, only the first two letters are echoed and the write is dropped.
    setup.faults.templateEchoNever = true;
    start(setup);
    wake();
    for (const std::string line : {"ET 3 IR 1.72\r", "EN 3 LOST\r"}) {
        for (char c : line) {
            port->write(std::string(1, c));
            clock.pause(0.05);
        }
        clock.pause(0.5);
        EXPECT_EQ(port->readAvailable(), line.substr(0, 2))
            << "only the first two letters come back";
    }
    send({"D", "T", " 3", "\r"});
    clock.pause(1.5);
    const std::string reply = port->readAvailable();
    // Template 3 still reads with its built name and values, both in the reply and in the model.
    EXPECT_EQ(reply.substr(reply.find(':') + 2),
              "ROLLER 1.7\r\nIR 1.70, ER 1.70, IL 0.000, EL 0.000\r\n");
    EXPECT_EQ(model->templates()[2].name, "ROLLER 1.7");
}

// An "OR" never finished goes stale after 3 s. A later "w" then counts as a wake-up, not as part
// of the command.
TEST_F(LoggerLink, AnUnfinishedCommandIsForgotten) {
    start();
    send({"O", "R"});
    clock.pause(3);
    port->readAvailable();
    EXPECT_TRUE(wake()) << "a \"w\" after a stale half command is a wake-up again";
    send({"D", "D", "\r"});
    clock.pause(0.5);
    // The default scenario clock reads 10:00:0x here.
    EXPECT_NE(port->readAvailable().find("DD\r\n10:00:0"), std::string::npos);
}

// MAN is answered without any wake-up, and the answer is already there 0.05 s after the CR.
TEST_F(LoggerLink, PidCommandAnswers) {
    start();
    send({"M", "A", "N", "\r"});
    EXPECT_NE(port->readAvailable().find("PID"), std::string::npos);
}

TEST_F(LoggerLink, StopsInTheMiddleOfAReply) {
    ScenarioSetup setup;
    setup.faults.stopIn = ReplyKind::Record;
    setup.faults.stopAfterChars = 120;
    start(setup);
    wake();
    send({"O", "R", "1", "\r"});
    std::string reply = collect(12);
    // The reply is the five-character echo "OR1\r\n" plus exactly the 120 characters allowed
    // before the stop.
    EXPECT_EQ(reply.size(), std::string("OR1\r\n").size() + 120);
    EXPECT_EQ(reply.find("END"), std::string::npos);
}

TEST_F(LoggerLink, TrickleNoiseFloodAndMissingExhaustLash) {
    ScenarioSetup setup;
    setup.faults.trickleCharsPerSecond = 10;
    start(setup);
    wake();
    send({"O", "R", "1", "\r"});
    port->readAvailable();
    // At 10 characters a second, the 10 s collected hold about 98 characters, less a short delay
    // before the reply starts.
    EXPECT_NEAR(static_cast<double>(collect(10).size()), 10 * (10 - 0.2), 3);

    setup.faults = {};
    setup.faults.noiseChars = 12;
    start(setup);
    wake();
    send({"O", "R", "1", "\r"});
    // Dropping five characters removes the "OR1\r\n" echo, so the 12 noise characters lead.
    std::string noisy = collect(3).substr(5);
    EXPECT_EQ(noisy.find("RECORD 1"), 12u);
    // The noise holds none of these: the colon, 'w', 'E', 'N', 'D', CR or LF.
    EXPECT_EQ(noisy.substr(0, 12).find_first_of(":wEND\r\n"), std::string::npos);

    setup.faults = {};
    setup.faults.floodProfile = true;
    start(setup);
    wake();
    send({"O", "C", "\r"});
    // A flooded profile reply keeps coming, passing 100000 characters in 70 s.
    EXPECT_GT(collect(70).size(), 100000u);

    setup.faults = {};
    setup.faults.recordWithoutExhaustLash = true;
    start(setup);
    wake();
    send({"O", "R", "1", "\r"});
    std::string reply = collect(3);
    EXPECT_NE(reply.find("END"), std::string::npos);
    EXPECT_EQ(reply.find("Exhaust Lash"), std::string::npos);
    // With "Lash " missing, takeValue skips four characters instead and still reads value 32
    // correctly.
    EXPECT_EQ(test::readRecordReply(reply)[31], buildScenario(setup).records[0][31]);
}

TEST_F(LoggerLink, LiveReadingsAtNineSixHundred) {
    start();
    port->close();
    // Reopening at 9600 baud switches the logger to live readings: at least 8 lines in a second,
    // with a field shown as "   0.".
    ASSERT_FALSE(port->open(1, "9600,N,8,1").has_value());
    std::string stream = collect(1);
    EXPECT_GE(std::count(stream.begin(), stream.end(), '\n'), 8);
    EXPECT_NE(stream.find("   0."), std::string::npos);

    ScenarioSetup setup;
    setup.live = LiveMode::Waiting;
    start(setup);
    port->close();
    port->open(1, "9600,N,8,1");
    std::string waiting = collect(3);
    EXPECT_NE(waiting.find("PLEASE SEND A COMMAND"), std::string::npos);
    // In Waiting mode the logger sends only its prompt, with no line ends.
    EXPECT_EQ(waiting.find("\r\n"), std::string::npos);
}

// Blank-form fields are at least two blanks apart (the program's splitter
// loses the character after each blank); comma-form lines hold no blank.
TEST_F(LoggerLink, LiveLinesInBothForms) {
    for (LiveMode mode : {LiveMode::Streaming, LiveMode::Commas}) {
        ScenarioSetup setup;
        setup.live = mode;
        start(setup);
        port->close();
        port->open(1, "9600,N,8,1");
        const std::string stream = collect(1);
        // The first line may be cut short by the moment of opening, so the line between the first
        // and second CRLF is checked.
        const std::size_t first = stream.find("\r\n");
        ASSERT_NE(first, std::string::npos);
        const std::size_t second = stream.find("\r\n", first + 2);
        ASSERT_NE(second, std::string::npos);
        const std::string line = stream.substr(first + 2, second - first - 2);
        if (mode == LiveMode::Commas) {
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), 4) << line;
            EXPECT_EQ(line.find(' '), std::string::npos) << line;
        } else {
            EXPECT_EQ(line.find(','), std::string::npos) << line;
            // The first " 0." lies inside the first "   0.", so no single blank precedes that
            // reading.
            EXPECT_EQ(line.find(" 0."), line.find("   0.") + 2) << line;
            // Steps from each run of blanks to the next, checking that every run begins with three
            // blanks.
            for (std::size_t at = line.find(' '); at != std::string::npos;
                 at = line.find(' ', line.find_first_not_of(' ', at)))
                EXPECT_EQ(line.compare(at, 3, "   "), 0) << line;
        }
    }
}

TEST_F(LoggerLink, StreamingEndsAtItsPromptOrInSilence) {
    ScenarioSetup setup;
    // Live lines run for one second, then the prompt follows.
    setup.liveSeconds = 1;
    setup.liveEnd = LiveEnd::Prompt;
    start(setup);
    port->close();
    port->open(1, "9600,N,8,1");
    // collect(0.7) covers 0.8 s, still inside the one second of streaming.
    const std::string streamed = collect(0.7);
    EXPECT_GE(std::count(streamed.begin(), streamed.end(), '\n'), 6);
    EXPECT_EQ(streamed.find("PLEASE"), std::string::npos);
    const std::string after = collect(3);
    EXPECT_NE(after.find("PLEASE SEND A COMMAND> "), std::string::npos);
    // After streaming ends, at most three more line feeds arrive along with the prompt.
    EXPECT_LE(std::count(after.begin(), after.end(), '\n'), 3) << after;

    setup.liveEnd = LiveEnd::Silent;
    start(setup);
    port->close();
    port->open(1, "9600,N,8,1");
    // With LiveEnd::Silent the stream stops after its second and nothing follows, until reopening
    // starts it again.
    collect(1.2);
    EXPECT_EQ(collect(5), "");
    port->close();
    port->open(1, "9600,N,8,1");
    EXPECT_NE(collect(0.5).find("\r\n"), std::string::npos) << "a new connection streams again";
}

TEST_F(LoggerLink, PortKeepsATranscriptAndLosesWhatCameWhileClosed) {
    start();
    wake();
    send({"O", "R", "1", "\r"});
    // Closing with the reply due means everything sent while closed is lost, and reopening brings
    // none of it back.
    port->close();
    clock.pause(5);
    EXPECT_EQ(port->readAvailable(), "");
    ASSERT_FALSE(port->open(1, "19200,N,8,1").has_value());
    EXPECT_EQ(collect(1), "");
    // Each write is recorded, five in all: "w", "O", "R", "1" and the CR.
    EXPECT_EQ(port->sentText(), "wOR1\r");
    ASSERT_EQ(port->transcript().size(), 5u);
    // "O" and "R" were written one send pause apart.
    EXPECT_NEAR(port->transcript()[2].time - port->transcript()[1].time, 0.05, 1e-9);
    // Opening again while open is refused, and so is a port number the simulation does not offer.
    EXPECT_TRUE(port->open(2, "19200,N,8,1").has_value()) << "already open";
    port->close();
    EXPECT_TRUE(port->open(2, "19200,N,8,1").has_value()) << "no port 2";
}

} // namespace
} // namespace lt::sim
