// The "Com Port" command with its probe of ports 1 to 16, and the PID
// service command with the service panel's "PID Off".
#pragma once

#include <vector>

#include "link/link_context.h"

namespace lt {

// The port numbers from 1 to 16 that open; the last one that opened stays open.
// The others, with why, go to `refused` when given.
std::vector<int> probeComPorts(LinkContext& link, std::vector<RefusedPort>* refused = nullptr);
// ", 1, 3" style list of the probe, or "No Com Ports appear to be available".
std::string portListText(const std::vector<int>& ports);
// " 1 = /dev/ttyACM0" for each port of the probe, one a line (CR between).
std::vector<std::string> portDeviceLines(const std::vector<int>& ports, const SerialPort& port);

void ChooseComPort(LinkContext& link);

void PID(LinkContext& link);
inline void PidOff(LinkContext& link) {
    link.panel.PidStop = 1;
}

} // namespace lt
