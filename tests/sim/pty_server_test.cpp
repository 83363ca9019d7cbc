// lobetracker-sim in real time: start it, open its pseudo-terminal with
// termios like a serial port, wake the logger and upload one record.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "core/text_lines.h"
#include "marker_reader.h"
#include "sim/scenario_setup.h"
#include "support/sim_process.h"
#include "support/temp_folder.h"

namespace lt::sim {
namespace {

using namespace std::chrono_literals;

using lt::test::SimProcess;

// Opens the pseudo-terminal non-blocking and without taking it as the controlling terminal. It
// sets raw mode at 19200 baud both ways with RTS/CTS flow control off. If the open fails, fd_
// stays -1 and ok() reports false.
class SerialDevice {
  public:
    explicit SerialDevice(const std::string& path) {
        fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0)
            return;
        termios t{};
        tcgetattr(fd_, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
        tcsetattr(fd_, TCSANOW, &t);
    }
    ~SerialDevice() {
        if (fd_ >= 0)
            close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    void send(const std::string& piece) {
        // Every piece must be written whole, followed by the same 50 ms pause the simulated tests
        // use.
        ASSERT_EQ(write(fd_, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        std::this_thread::sleep_for(50ms);
    }
    // The descriptor is non-blocking, so the loop stops once read returns 0 or -1 on an empty
    // buffer, returning what had arrived.
    std::string readAvailable() {
        std::string all;
        char buffer[1024];
        ssize_t n;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0)
            all.append(buffer, static_cast<std::size_t>(n));
        return all;
    }

  private:
    int fd_ = -1;
};

TEST(PtyServer, WakesAndUploadsOneRecordInRealTime) {
    lt::test::TempFolder folder;
    std::string log = (folder / "sent.log").string();
    // The simulator gets two records, a fixed clock and a log of what it receives.
    SimProcess sim({"--records", "2", "--clock", "06/15/26 10:00:00", "--log", log});
    ASSERT_EQ(sim.device().rfind("/dev/", 0), 0u) << sim.device();
    SerialDevice port(sim.device());
    ASSERT_TRUE(port.ok());

    std::string echo;
    // Up to seven "w"s are sent until one is echoed.
    for (int tries = 0; tries < 7 && echo.find('w') == std::string::npos; ++tries) {
        port.send("w");
        echo += port.readAvailable();
    }
    ASSERT_NE(echo.find('w'), std::string::npos);
    // Waits 100 ms, then discards any output that followed the wake-up.
    std::this_thread::sleep_for(100ms);
    port.readAvailable();

    for (std::string piece : {"O", "R", "1"})
        port.send(piece);
    port.send("\r");
    std::string reply;
    // Polls every 200 ms until END arrives, giving up after 5 s.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (reply.find("END\r\n") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
        reply += port.readAvailable();
    }
    // The expected record is built from the same settings passed on the command line, so both must
    // stay in step.
    ScenarioSetup setup;
    setup.records = 2;
    setup.clock = {"10:00:00", "06/15/26", false};
    auto expected = buildScenario(setup).records[0];
    auto values = test::readRecordReply(reply);
    for (int i = 0; i < kRecordValueCount; ++i)
        EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;

    EXPECT_EQ(sim.stop(), 0);
    std::string sent;
    // Skips blank lines and lines starting with '#', keeping the text after the first blank of
    // each. From the first "O" on, that text must read OR1 with the CR logged as \r.
    for (const std::string& line : splitLines(lt::test::readAll(log)))
        if (!line.empty() && line[0] != '#')
            sent += line.substr(line.find(' ') + 1);
    EXPECT_EQ(sent.substr(sent.find("O")), "OR1\\r");
    EXPECT_NE(lt::test::readAll(log).find("# opened 19200 baud"), std::string::npos);
}

} // namespace
} // namespace lt::sim
