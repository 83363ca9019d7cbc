// Port numbers to devices: command line, ComPorts.txt, then the system's list.
#include <gtest/gtest.h>

#include "link/port_devices.h"

namespace lt {
namespace {

// Checks how a device is found for a port number. orderSerialDevices sorts ttyACM names, then
// ttyUSB, then ttyS, each group in numeric order. parseComPortsText reads number=device lines.
// deviceForPort tries the command line first, then ComPorts.txt, then the system list.
TEST(PortDevices, SystemListPutsUsbFirstInNameOrder) {
    const std::vector<std::string> ordered =
        orderSerialDevices({"/dev/ttyS1", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyUSB2",
                            "/dev/ttyACM0", "/dev/ttyS10", "/dev/ttyS2"});
    const std::vector<std::string> expected = {"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10",
                                               "/dev/ttyS0",   "/dev/ttyS1",   "/dev/ttyS2",
                                               "/dev/ttyS10"};
    EXPECT_EQ(ordered, expected);
}

TEST(PortDevices, ComPortsFileLines) {
    // Comment lines, blank lines, a non-numeric number, an empty device and the entry for 17 are
    // all dropped. Blanks around both parts are trimmed, an inner blank is kept, and both CR LF
    // and LF end a line.
    const auto ports =
        parseComPortsText("# my ports\r\n1=/dev/ttyACM3\n 3 = /dev/pts/7 \r\n"
                          "17=/dev/ttyS0\nx=/dev/ttyS1\n2=\n\n5=/dev/serial/by-id/a b\n");
    const std::map<int, std::string> expected = {
        {1, "/dev/ttyACM3"}, {3, "/dev/pts/7"}, {5, "/dev/serial/by-id/a b"}};
    EXPECT_EQ(ports, expected);
}

TEST(PortDevices, CommandLineThenFileThenSystem) {
    PortDeviceSources sources;
    sources.commandLine = {{1, "/dev/pts/4"}};
    sources.comPortsFile = {{1, "/dev/ttyACM9"}, {2, "/dev/ttyACM8"}};
    sources.systemDevices = {"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS0"};
    EXPECT_EQ(deviceForPort(1, sources), "/dev/pts/4");
    EXPECT_EQ(deviceForPort(2, sources), "/dev/ttyACM8");
    // Port 3 is in neither map, so it takes the third system device; ports 0 and 4 have no device.
    EXPECT_EQ(deviceForPort(3, sources), "/dev/ttyS0");
    EXPECT_EQ(deviceForPort(4, sources), std::nullopt);
    EXPECT_EQ(deviceForPort(0, sources), std::nullopt);
}

} // namespace
} // namespace lt
