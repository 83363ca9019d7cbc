// The timed wait, opening the logger's port and the wake-up.
#include <gtest/gtest.h>

#include "link/logger_port.h"
#include "link_bench.h"

namespace lt::test {
namespace {

// Expected when the logger is still not echoing after the sends WakeLogger allows.
const char* const kWakeMessage = "Logger did not wake up automatically.  You may have to press a "
                                 "button to get readings on the screen before trying this "
                                 "operation again.";

// The advice block used in port messages; \r marks a line break, and PortProblemsText must return
// exactly this text.
const char* const kProblems =
    "\r\rPossible problems include:\r\r"
    " - Make sure that the Logger is plugged in and 'awake' (display on).\r"
    " - The USB driver has been installed correctly.\r"
    " - The Com Port number is between 1 and 15.\r"
    " - That the Com Port is showing up in Control Pannel.\r\r"
    "Check the Com Port number by clicking on Options at the top of this screen, then Com Ports";

// On the virtual clock, a 1.5-second wait returns less than a millisecond after its time is up,
// and the event pump is called more than 100 times along the way.
TEST(WaitSeconds, RunsEventsUntilTheTimeIsUp) {
    LinkBench bench(LinkBench::scenario(0, false));
    LoggerPort line(bench.port, bench.settings, {bench.dialogs, bench.events, bench.clock});
    line.WaitSeconds(1.5);
    EXPECT_GE(bench.clock.elapsed(), 1.5);
    EXPECT_LT(bench.clock.elapsed(), 1.501);
    EXPECT_GT(bench.events.count, 100) << "events keep running through a wait";
}

// The wait starts 0.1 s before midnight and ends within 0.11 s instead of running its full ten
// seconds.
TEST(WaitSeconds, EndsAtMidnight) {
    LinkBench bench(LinkBench::scenario(0, false), {2026, 6, 15, 23, 59, 59.9});
    LoggerPort line(bench.port, bench.settings, {bench.dialogs, bench.events, bench.clock});
    line.WaitSeconds(10);
    EXPECT_LT(bench.clock.elapsed(), 0.11);
}

// ComPort[0] = 3 names a number with no device behind it. The message has two blanks after "Port",
// then the advice block, then a line on how a device could be named.
TEST(OpenLoggerPort, InvalidPortMessage) {
    LinkBench bench(LinkBench::scenario(0, false));
    bench.settings.ComPort[0] = 3;
    LoggerPort line(bench.port, bench.settings, {bench.dialogs, bench.events, bench.clock});
    EXPECT_FALSE(line.OpenLoggerPort());
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.dialogs.messages[0].text,
              std::string("Com Port  3 is not valid.  ") + kProblems +
                  "\r\rCom Port 3 stands for no serial device on this computer: none is listed "
                  "for it, and neither --port 3=DEVICE nor a line 3=DEVICE in ComPorts.txt "
                  "names one.");
    EXPECT_EQ(PortProblemsText(), kProblems);
}

// The line under the "is not valid" message: the device behind the number
// and the system's reason, with what to do about it.
TEST(OpenLoggerPort, ReasonLine) {
    using Reason = PortOpenError::Reason;
    // Each case gives the open error the port will report and the reason line expected after the
    // advice block.
    struct Case {
        PortOpenError error;
        std::string line;
    } cases[] = {
        {{Reason::NotFound, "/dev/ttyACM0", "No such file or directory"},
         "Com Port 2 is /dev/ttyACM0: no such device.  Is the logger plugged in?"},
        {{Reason::PermissionDenied, "/dev/ttyACM0", "Permission denied", "uucp"},
         "Com Port 2 is /dev/ttyACM0: permission denied.  Only members of the group 'uucp' may "
         "open it: add your user to that group (sudo adduser $USER uucp), then log out and log "
         "in again."},
        // A device whose group may not open it either: the usual group of serial devices.
        {{Reason::PermissionDenied, "/dev/ttyUSB0", "Permission denied", ""},
         "Com Port 2 is /dev/ttyUSB0: permission denied.  Only members of the group 'dialout' "
         "may open it: add your user to that group (sudo adduser $USER dialout), then log out "
         "and log in again."},
        {{Reason::Busy, "/dev/ttyUSB1", "Device or resource busy"},
         "Com Port 2 is /dev/ttyUSB1: the device is busy; another program has it open."},
        {{Reason::Other, "/dev/ttyS0", "Input/output error"},
         "Com Port 2 is /dev/ttyS0: Input/output error."},
    };
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(0, false));
        // The bench port is wrapped so that its open fails with the chosen error.
        TamperingPort cable(bench.port);
        cable.openError = c.error;
        // Port number 2 appears in both the message head and the reason line.
        bench.settings.ComPort[0] = 2;
        LoggerPort line(cable, bench.settings, {bench.dialogs, bench.events, bench.clock});
        EXPECT_FALSE(line.OpenLoggerPort());
        EXPECT_EQ(bench.dialogs.texts(),
                  std::vector<std::string>{"Com Port  2 is not valid.  " + PortProblemsText() +
                                           "\r\r" + c.line});
    }
}

// The port must open at 19200 baud, no parity, 8 data bits, 1 stop bit. Opening it again while it
// is open still succeeds, and the device is opened twice in all.
TEST(OpenLoggerPort, LoggerSettings) {
    LinkBench bench(LinkBench::scenario(0, false));
    LoggerPort line(bench.port, bench.settings, {bench.dialogs, bench.events, bench.clock});
    ASSERT_TRUE(line.OpenLoggerPort());
    EXPECT_EQ(bench.port.settings(), "19200,N,8,1");
    EXPECT_TRUE(line.OpenLoggerPort()) << "an open port is closed first";
    EXPECT_EQ(bench.port.openCount(), 2);
}

// The simulated logger echoes from send wakeFromW on, and WakeLogger stops at the first echo. The
// message appears whenever the seventh send is reached, even when that send is answered, and also
// when the logger never echoes.
TEST(WakeLogger, SendsUntilTheEchoAtMostSevenTimes) {
    struct Case {
        const char* name;
        int wakeFromW;
        bool silent;
        int sent;
        bool message;
    } cases[] = {
        {"awake at once", 1, false, 1, false},
        {"sixth send", 6, false, 6, false},
        {"only from the seventh send", 7, false, 7, true},
        {"silent", 1, true, 7, true},
    };
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(0, false, [&](sim::ScenarioSetup& s) {
            s.faults.wakeFromW = c.wakeFromW;
            s.faults.silent = c.silent;
        }));
        LoggerPort line(bench.port, bench.settings, {bench.dialogs, bench.events, bench.clock});
        ASSERT_TRUE(line.OpenLoggerPort());
        line.WakeLogger();
        EXPECT_EQ(bench.pieces(), std::vector<std::string>(static_cast<std::size_t>(c.sent), "w"))
            << c.name;
        EXPECT_EQ(bench.dialogs.texts(),
                  c.message ? std::vector<std::string>{kWakeMessage} : std::vector<std::string>{})
            << c.name;
        // 0.05 s after each send, 0.1 s at the end.
        EXPECT_NEAR(bench.clock.elapsed(), c.sent * 0.05 + 0.1, 0.01) << c.name;
    }
}

} // namespace
} // namespace lt::test
