// Which device stands for logger port number N: "--port N=DEVICE" on the
// command line, else line "N=DEVICE" of ComPorts.txt in the home folder, else
// the N-th serial device the system lists, USB devices first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr const char* kComPortsFile = "ComPorts.txt";

// "N=DEVICE" lines; blank lines, lines starting with "#" and lines that do
// not name a number from 1 to 16 are passed over.
std::map<int, std::string> parseComPortsText(std::string_view text);

// Device paths in the order ports are numbered: USB serial devices
// (ttyACM*, ttyUSB*) first, then the others, each group in name order with
// numbers compared as numbers (ttyUSB2 before ttyUSB10).
std::vector<std::string> orderSerialDevices(std::vector<std::string> devices);

struct PortDeviceSources {
    std::map<int, std::string> commandLine;
    std::map<int, std::string> comPortsFile;
    std::vector<std::string> systemDevices; // already ordered
};

std::optional<std::string> deviceForPort(int portNumber, const PortDeviceSources& sources);

} // namespace lt
