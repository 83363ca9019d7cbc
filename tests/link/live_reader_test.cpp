// The port side of live readings on virtual time: which line a read takes,
// the time-out and the logger's command prompt.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "link/live_reader.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_link_client.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

// Text that arrives at set moments of virtual time.
class TimedFeedPort : public SerialPort {
  public:
    // Writes are swallowed. Each read hands over, in feed order, every piece whose time has come
    // on the shared clock.
    explicit TimedFeedPort(const VirtualClock& clock) : clock_(clock) {}
    std::optional<PortOpenError> open(int portNumber, std::string_view settings) override {
        openedNumber = portNumber;
        openedSettings = std::string(settings);
        open_ = true;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool write(std::string_view) override { return true; }
    std::string readAvailable() override {
        std::string out;
        // next_ only moves forward, so each piece is handed over once. The loop stops at the first
        // piece still due, so later entries wait behind it.
        while (next_ < feed.size() && feed[next_].first <= clock_.elapsed())
            out += feed[next_++].second;
        return out;
    }
    std::string deviceName(int) const override { return "feed"; }

    std::vector<std::pair<double, std::string>> feed;
    int openedNumber = 0;
    std::string openedSettings;

  private:
    const VirtualClock& clock_;
    std::size_t next_ = 0;
    bool open_ = false;
};

struct ReaderBench {
    // Each bench starts its reader on port 4 at once, so every test begins with the port open and
    // Erflg cleared to 0.
    ReaderBench() {
        window.ReadTimeoutCycles = 1000; // two seconds of polls
        settings.ComPort[0] = 4;
        std::int16_t Erflg = 1;
        reader.StartComm(Erflg);
        EXPECT_EQ(Erflg, 0);
    }
    Settings settings;
    WindowState window;
    RecordTable records;
    ProgramFolder folder;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    std::function<void()> beforeRename;
    ScriptedLinkClient client;
    UnwatchedUpload unwatched;
    TimedFeedPort port{clock};
    // The context holds the port and the unwatched upload by address and the members above, so it
    // must be declared after them, and the reader after it.
    LinkContext context{settings,     window,  records,    folder, {dialogs, events, clock},
                        beforeRename, &port,   &unwatched, client, {},
                        {},           nullptr, {}};
    LiveReader reader{context};
};

TEST(ReadComm, TakesTheFirstWholeLineBetweenTwoLineEnds) {
    struct Case {
        std::vector<std::pair<double, std::string>> feed;
        std::string reading;
        // The read must be over before this much virtual time, which shows it returned as soon as
        // the line was whole.
        double doneBy; // seconds of virtual time
    } cases[] = {
        {{{0, "abc\r\n12.0,1.0,2.0\r\n3.0"}}, "12.0,1.0,2.0", 0.01},
        // A line end but no line start yet: the read waits for the next one.
        {{{0, "12.0,1.0\r\n"}, {0.5, "13.0,2.0\r\n14"}}, "13.0,2.0", 0.51},
        // The line ends split between two reads of the port.
        {{{0, "x\r"}, {0.1, "\n7,1"}, {0.2, ",2\r"}, {0.3, "\n"}}, "7,1,2", 0.31},
        {{{0, "\r\n\r\n"}}, "", 0.01},
    };
    // A fresh bench for each case starts the clock and the feed at zero.
    for (const Case& c : cases) {
        ReaderBench bench;
        bench.port.feed = c.feed;
        bench.reader.ReadComm();
        EXPECT_EQ(bench.reader.currentReading, c.reading);
        EXPECT_EQ(bench.window.StopRequested, 0);
        EXPECT_LT(bench.clock.elapsed(), c.doneBy) << c.reading;
        EXPECT_TRUE(bench.dialogs.messages.empty());
    }
}

TEST(ReadComm, OneLineEndOnlyTimesOutWithTheComPortMessage) {
    ReaderBench bench;
    // A single line end, so no line ever has both a start and an end.
    bench.port.feed = {{0, "12.0,1.0\r\n"}};
    bench.reader.ReadComm();
    EXPECT_EQ(bench.reader.currentReading, "");
    EXPECT_EQ(bench.window.StopRequested, 1);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Not receiving data on Com Port 4"});
    // 1001 polls of 2 ms each.
    EXPECT_NEAR(bench.clock.elapsed(), 2.002, 1e-6);
}

TEST(ReadComm, TheCommandPromptEndsTheReadAtOnce) {
    ReaderBench bench;
    // The prompt arrives at 0.3 s. The read returns right then, before 0.31 s.
    bench.port.feed = {{0.3, "PLEASE SEND A COMMAND> "}};
    bench.reader.ReadComm();
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Lost Communications"});
    EXPECT_EQ(bench.window.StopRequested, 0) << "the next tick reads again";
    EXPECT_LT(bench.clock.elapsed(), 0.31);
}

TEST(ReadComm, AStopDuringTheReadLetsItFinishWithoutAMessage) {
    ReaderBench bench;
    bench.port.feed = {{0.2, "\r\n1,2,3\r\n"}};
    // The pump is called between polls. From 0.1 s on it asks for a stop, yet the line arriving at
    // 0.2 s is still taken.
    bench.events.onEvents = [&] {
        if (bench.clock.elapsed() > 0.1)
            bench.window.StopRequested = 1;
    };
    bench.reader.ReadComm();
    EXPECT_EQ(bench.reader.currentReading, "1,2,3");
    EXPECT_EQ(bench.window.StopRequested, 1);
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(StartComm, OpensTheLoggerPortAt9600BaudAndTakesPortsOutOfRangeAsOne) {
    // Pairs of setting and port opened: 0, 17 and -3 open port 1, while 16 and 4 open as set.
    const std::pair<std::int16_t, int> cases[] = {{0, 1}, {17, 1}, {-3, 1}, {16, 16}, {4, 4}};
    for (const auto& [setting, opened] : cases) {
        ReaderBench bench;
        bench.settings.ComPort[0] = setting;
        // Starting at 1, a 0 afterwards shows that StartComm cleared the flag.
        std::int16_t Erflg = 1;
        bench.reader.StartComm(Erflg);
        EXPECT_EQ(Erflg, 0);
        EXPECT_EQ(bench.port.openedNumber, opened) << setting;
        EXPECT_EQ(bench.port.openedSettings, "9600,N,8,1");
    }
}

} // namespace
} // namespace lt::test
