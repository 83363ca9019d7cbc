/*
 * Decides which device path a logger port number stands for. parseComPortsText turns the text of
 * ComPorts.txt into a number-to-device map. orderSerialDevices sorts the system's serial devices
 * into port order. deviceForPort looks the number up in the command-line map, then the file's map,
 * then the ordered list.
 */
#include "link/port_devices.h"

#include <algorithm>
#include <cctype>

#include "core/text_lines.h"

namespace lt {

namespace {

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isUsbSerial(const std::string& path) {
    const std::string name = baseName(path);
    return name.starts_with("ttyACM") || name.starts_with("ttyUSB");
}

bool isDigit(char c) {
    // The cast keeps bytes above 127 from reaching std::isdigit as negative values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Text order, except that runs of digits compare by their value.
bool naturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ie = i, je = j;
            while (ie < a.size() && isDigit(a[ie]))
                ++ie;
            while (je < b.size() && isDigit(b[je]))
                ++je;
            const std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
            // Leading zeros are dropped, so a longer run is the larger number: "2" comes before
            // "10". "007" ties with "7", and the comparison goes on after the runs.
            const std::string za = na.substr(std::min(na.find_first_not_of('0'), na.size()));
            const std::string zb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size()));
            if (za.size() != zb.size())
                return za.size() < zb.size();
            if (za != zb)
                return za < zb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // When one name runs out, the one with less left comes first: "ttyS1" sorts before "ttyS1a".
    // Equal names give false.
    return a.size() - i < b.size() - j;
}

} // namespace

std::map<int, std::string> parseComPortsText(std::string_view text) {
    std::map<int, std::string> ports;
    for (LineCursor lines(text); !lines.atEnd();) {
        const std::string line = trimmed(lines.next());
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        const std::string number = trimmed(line.substr(0, equals));
        const std::string device = trimmed(line.substr(equals + 1));
        // At most two digits are allowed, and they are checked before std::stoi, so no line can
        // make it throw.
        if (number.empty() || number.size() > 2 ||
            !std::all_of(number.begin(), number.end(), isDigit))
            continue;
        const int n = std::stoi(number);
        // A later line for the same number replaces an earlier one.
        if (n >= 1 && n <= 16 && !device.empty())
            ports[n] = device;
    }
    return ports;
}

std::vector<std::string> orderSerialDevices(std::vector<std::string> devices) {
    std::sort(devices.begin(), devices.end(), [](const std::string& a, const std::string& b) {
        const bool ua = isUsbSerial(a), ub = isUsbSerial(b);
        if (ua != ub)
            return ua;
        return naturalLess(baseName(a), baseName(b));
    });
    return devices;
}

std::optional<std::string> deviceForPort(int portNumber, const PortDeviceSources& sources) {
    if (auto it = sources.commandLine.find(portNumber); it != sources.commandLine.end())
        return it->second;
    if (auto it = sources.comPortsFile.find(portNumber); it != sources.comPortsFile.end())
        return it->second;
    // With no mapping, port 2 is the second device in the ordered list. Numbers below 1 or past
    // the end of the list give nothing.
    if (portNumber >= 1 && static_cast<std::size_t>(portNumber) <= sources.systemDevices.size())
        return sources.systemDevices[static_cast<std::size_t>(portNumber - 1)];
    return std::nullopt;
}

} // namespace lt
