// "Com Port" with its probe and input box, and the PID command.
#include <gtest/gtest.h>

#include <map>

#include "link/logger_port.h"
#include "link_bench.h"

namespace lt::test {
namespace {

// Shown before the ports are probed, so it is the first text of every run.
const std::string kProbeNotice = "Click OK and the program will check to see what com ports seem "
                                 "to be available.  This may take 10-20 seconds.";

// The expected input-box prompt: the current port, then the numbers that opened, then each one's
// device name, with a bare CR as the line break.
std::string prompt(const std::string& current, const std::string& list,
                   const std::string& devices) {
    return "Select Com Port Number, a number from 1-16.  It is currently set to Com " + current +
           "\r\rAvailable Com Ports on this computer appear to be:\r\r   " + list + devices;
}

// Answers are queued in order, and std::nullopt stands for Cancel. Numbers are rounded half to
// even, so 3.5 gives 4. The answers 0, 17 and plain text are refused with a message and the box
// opens again. An empty answer or Cancel leaves the stored port as it was.
TEST(ChooseComPort, AnswersAndTheProbeReport) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> typed;
        std::int16_t stored;
        std::vector<std::string> messages; // after the probe notice
    } cases[] = {
        {"accepted", {"16"}, 16, {"Com Port now set to  16 ."}},
        {"rounded half to even", {"3.5"}, 4, {"Com Port now set to  4 ."}},
        {"rounded", {"3.6"}, 4, {"Com Port now set to  4 ."}},
        {"out of range, then cancel",
         {"0", "17", "abc", std::nullopt},
         2,
         {"You must enter a number between 1 and 16.  Try again or click cancel.",
          "You must enter a number between 1 and 16.  Try again or click cancel.",
          "You must enter a number between 1 and 16.  Try again or click cancel."}},
        {"empty answer", {""}, 2, {}},
    };
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(0, false));
        // The simulated logger answers on port 1, and ports 3 and 4 open too, so the probe lists
        // 1, 3 and 4, named sim1, sim3 and sim4.
        sim::SimulatedSerialPort ports(bench.logger, bench.clock, 1, {3, 4});
        bench.link.attachPort(ports);
        // Port 2 is not among the ports that open, yet it is still shown as current and used as
        // the box's default.
        bench.settings.ComPort[0] = 2;
        for (const auto& t : c.typed)
            bench.dialogs.type(t);
        bench.link.ChooseComPort();
        std::vector<std::string> expected = {kProbeNotice};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(bench.dialogs.texts(), expected) << c.name;
        EXPECT_EQ(bench.settings.ComPort[0], c.stored) << c.name;
        // There is one box for each answer typed, because every refused answer reopens it.
        ASSERT_EQ(bench.dialogs.inputs.size(), c.typed.size()) << c.name;
        EXPECT_EQ(bench.dialogs.inputs[0].prompt,
                  prompt("2", " 1, 3, 4", "\r\r 1 = sim1\r 3 = sim3\r 4 = sim4"))
            << c.name;
        EXPECT_EQ(bench.dialogs.inputs[0].title, "Select Com Port Number") << c.name;
        EXPECT_EQ(bench.dialogs.inputs[0].defaultText, "2") << c.name;
    }
}

// No port opens, so the prompt says none are available. The stored 0 is shown as 1 and kept as 1.
TEST(ChooseComPort, NoPortsAndAStoredZero) {
    LinkBench bench(LinkBench::scenario(0, false));
    NoSerialPort none;
    bench.link.attachPort(none);
    bench.settings.ComPort[0] = 0;
    bench.dialogs.type(std::nullopt);
    bench.link.ChooseComPort();
    EXPECT_EQ(bench.settings.ComPort[0], 1) << "set to 1 even though the user cancelled";
    ASSERT_EQ(bench.dialogs.inputs.size(), 1u);
    EXPECT_EQ(bench.dialogs.inputs[0].prompt,
              prompt("1", "No Com Ports appear to be available", ""));
}

// Refuses the chosen port numbers as the system does a device the user may
// not open; the others go to the simulated ports.
class RefusingPort : public SerialPort {
  public:
    // refusals maps a port number to the error that opening it gives.
    RefusingPort(SerialPort& inner, std::map<int, PortOpenError> refusals)
        : inner_(inner), refusals_(std::move(refusals)) {}
    std::optional<PortOpenError> open(int portNumber, std::string_view settings) override {
        // A refused number never reaches the wrapped port; every other call is passed through
        // unchanged.
        if (auto it = refusals_.find(portNumber); it != refusals_.end())
            return it->second;
        return inner_.open(portNumber, settings);
    }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bool write(std::string_view bytes) override { return inner_.write(bytes); }
    std::string readAvailable() override { return inner_.readAvailable(); }
    std::string deviceName(int portNumber) const override { return inner_.deviceName(portNumber); }

  private:
    SerialPort& inner_;
    std::map<int, PortOpenError> refusals_;
};

// A PermissionDenied error holding the device path, the system's text and the group that may open
// the device. The group is empty when none is named.
PortOpenError denied(const std::string& device, const std::string& group) {
    return {PortOpenError::Reason::PermissionDenied, device, "Permission denied", group};
}

const std::string kJoinDialout = "Only members of the group 'dialout' may open them: add your user "
                                 "to that group (sudo adduser $USER dialout), then log out and log "
                                 "in again.";

// Port 5 has no group but is still named in the dialout line. Port 6 is only busy and is not
// mentioned. Neither refused port shows among the available ones.
TEST(ChooseComPort, DevicesTheUserMayNotOpenAreNamedWithTheGroupToJoin) {
    LinkBench bench(LinkBench::scenario(0, false));
    sim::SimulatedSerialPort ports(bench.logger, bench.clock, 1, {3});
    RefusingPort refusing(ports, {{2, denied("/dev/ttyS1", "dialout")},
                                  {5, denied("/dev/ttyACM0", "")},
                                  {6, {PortOpenError::Reason::Busy, "/dev/ttyUSB0", "busy"}}});
    bench.link.attachPort(refusing);
    bench.settings.ComPort[0] = 1;
    bench.dialogs.type(std::nullopt);
    bench.link.ChooseComPort();
    ASSERT_EQ(bench.dialogs.inputs.size(), 1u);
    EXPECT_EQ(bench.dialogs.inputs[0].prompt,
              prompt("1", " 1, 3",
                     "\r\r 1 = sim1\r 3 = sim3\r\rPermission denied for Com Port 2 (/dev/ttyS1) "
                     "and Com Port 5 (/dev/ttyACM0).  " +
                         kJoinDialout));
}

// Only PermissionDenied entries count. Each group gets one line, in the order it first appears,
// naming its ports with commas and a final "and", and using "it" for one device and "them" for
// more. A device with no group named still appears, here in the dialout line.
TEST(PortPermissionLines, OneLinePerGroupThatMayOpenTheRefusedDevices) {
    using Reason = PortOpenError::Reason;
    struct Case {
        const char* name;
        std::vector<RefusedPort> refused;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing refused for permission",
         {{1, {Reason::NotFound, "/dev/ttyACM0", "No such file or directory"}},
          {2, {Reason::NoDevice, "", "no serial device"}},
          {3, {Reason::Busy, "/dev/ttyUSB0", "busy"}}},
         {}},
        {"one device",
         {{1, {Reason::NoDevice, "", "no serial device"}}, {4, denied("/dev/ttyUSB0", "uucp")}},
         {"Permission denied for Com Port 4 (/dev/ttyUSB0).  Only members of the group 'uucp' may "
          "open it: add your user to that group (sudo adduser $USER uucp), then log out and log "
          "in again."}},
        {"three devices of one group, one of them without a group that may open it",
         {{1, denied("/dev/ttyS0", "dialout")},
          {2, denied("/dev/ttyS1", "")},
          {12, denied("/dev/ttyACM0", "dialout")}},
         {"Permission denied for Com Port 1 (/dev/ttyS0), Com Port 2 (/dev/ttyS1) and Com Port 12 "
          "(/dev/ttyACM0).  " +
          kJoinDialout}},
        {"two groups, in the order they first come",
         {{1, denied("/dev/ttyUSB0", "plugdev")},
          {2, denied("/dev/ttyS0", "dialout")},
          {3, denied("/dev/ttyUSB1", "plugdev")}},
         {"Permission denied for Com Port 1 (/dev/ttyUSB0) and Com Port 3 (/dev/ttyUSB1).  Only "
          "members of the group 'plugdev' may open them: add your user to that group (sudo "
          "adduser $USER plugdev), then log out and log in again.",
          "Permission denied for Com Port 2 (/dev/ttyS0).  Only members of the group 'dialout' "
          "may open it: add your user to that group (sudo adduser $USER dialout), then log out "
          "and log in again."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(portPermissionLines(c.refused), c.lines) << c.name;
}

// The command goes out as single characters: M, A, N and CR. The panel then shows what was sent,
// the logger's reply and the VojiCnt% count line.
TEST(PID, OneExchangeShownInThePanel) {
    LinkBench bench(LinkBench::scenario(0, false));
    bench.link.PID();
    EXPECT_EQ(bench.pieces(), (std::vector<std::string>{"M", "A", "N", "\r"}));
    const ServicePanel& panel = bench.link.panel();
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.text, "Sent: MAN  VojiCnt% =  0\r\nMAN\r\nPID  P= 2.50  I= 0.40  D= 0.05  "
                          "SET= 180\r\n     VojiCnt% =  0\r\n");
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

// With no reply, the panel still loses its earlier text and shows only the sent line and the count
// line.
TEST(PID, SilentLoggerAndPidOff) {
    LinkBench silent(
        LinkBench::scenario(0, false, [](sim::ScenarioSetup& s) { s.faults.silent = true; }));
    silent.link.panel().text = "earlier text";
    silent.link.PID();
    EXPECT_EQ(silent.link.panel().text, "Sent: MAN  VojiCnt% =  0\r\n     VojiCnt% =  0\r\n");

    LinkBench stopped(LinkBench::scenario(0, false));
    // PidOff runs during the first event processing, before any character goes out, so nothing is
    // written and PidStop reads 1.
    stopped.events.onEvents = [&] { stopped.link.PidOff(); };
    stopped.link.PID();
    EXPECT_TRUE(stopped.pieces().empty());
    EXPECT_EQ(stopped.link.panel().PidStop, 1);
}

TEST(PID, InvalidPort) {
    LinkBench bench(LinkBench::scenario(0, false));
    // Port 5 does not open on this bench. The command therefore stops after one message that joins
    // the general port advice with that port's open error.
    bench.settings.ComPort[0] = 5;
    bench.link.PID();
    EXPECT_EQ(
        bench.dialogs.texts(),
        std::vector<std::string>{"Com Port  5 is not valid.  " + PortProblemsText() + "\r\r" +
                                 portOpenErrorText(5, {PortOpenError::Reason::NoDevice, "", ""})});
    EXPECT_TRUE(bench.pieces().empty());
}

} // namespace
} // namespace lt::test
