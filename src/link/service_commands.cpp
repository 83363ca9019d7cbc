/*
 * Serves the Com Port command and the PID service command. ChooseComPort probes ports 1 to 16 by
 * opening each in turn and reports those that opened, their device names and those refused. It
 * then asks for a port number until it gets a valid one or a cancel. PID opens the logger port,
 * sends "MAN" with a carriage return, and appends what came back within 0.05 s to the service
 * panel; PidStop, set by PidOff while events are processed, stops it before the command is sent.
 */
#include "link/service_commands.h"

#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace lt {

std::vector<int> probeComPorts(LinkContext& link, std::vector<RefusedPort>* refused) {
    std::vector<int> opened;
    for (int n = 1; n <= 16; ++n) {
        // Closing first releases the port the previous number opened; a port that opens stays open
        // until the next turn closes it, so only the last one stays open.
        link.port->close();
        if (const std::optional<PortOpenError> error = link.port->open(n, kLoggerPortSettings)) {
            if (refused)
                refused->push_back({n, *error});
        } else {
            opened.push_back(n);
        }
        // Events are processed after each number, so the window keeps responding through the 16
        // attempts.
        link.host.events.processEvents();
    }
    return opened;
}

std::string portListText(const std::vector<int>& ports) {
    if (ports.empty())
        return "No Com Ports appear to be available";
    std::string list;
    for (std::size_t i = 0; i < ports.size(); ++i)
        list += (i ? "," : "") + numberText(ports[i]);
    return list;
}

std::vector<std::string> portDeviceLines(const std::vector<int>& ports, const SerialPort& port) {
    std::vector<std::string> lines;
    for (int n : ports)
        lines.push_back(numberText(n) + " = " + port.deviceName(n));
    return lines;
}

void ChooseComPort(LinkContext& link) {
    Dialogs& dialogs = link.host.dialogs;
    dialogs.show("Click OK and the program will check to see what com ports seem to be available.  "
                 "This may take 10-20 seconds.");
    link.busy(true);
    link.host.events.processEvents();
    std::vector<RefusedPort> refused;
    const std::vector<int> opened = probeComPorts(link, &refused);
    std::string report =
        "\r\rAvailable Com Ports on this computer appear to be:\r\r   " + portListText(opened);
    // Which device each number is, as this computer maps them.
    const std::vector<std::string> devices = portDeviceLines(opened, *link.port);
    for (std::size_t i = 0; i < devices.size(); ++i)
        report += (i == 0 ? "\r\r" : "\r") + devices[i];
    // A device that is there but refused: the user can do something about it.
    const std::vector<std::string> denied = portPermissionLines(refused);
    for (std::size_t i = 0; i < denied.size(); ++i)
        report += (i == 0 ? "\r\r" : "\r") + denied[i];
    link.busy(false);

    std::int16_t& comPort = link.settings.ComPort[0];
    // A stored number out of range is reset to 1 before it is shown as the current value.
    if (comPort < 1 || comPort > 16)
        comPort = 1;
    for (;;) {
        const std::string current = trimmedNumberText(comPort);
        const std::optional<std::string> answer = dialogs.input(
            {"Select Com Port Number, a number from 1-16.  It is currently set to Com " + current +
                 report,
             "Select Com Port Number", current});
        // Cancel or an empty answer leaves the setting as it stands, including a reset to 1 made
        // above.
        if (!answer || answer->empty())
            return;
        const double value = parseNumber(*answer);
        // Any value from 1 to 16 is accepted, fractions included, and then rounded to a whole port
        // number; anything else asks again.
        if (value >= 1 && value <= 16) {
            comPort = static_cast<std::int16_t>(roundHalfEven(value));
            dialogs.show("Com Port now set to " + numberText(comPort) + " .");
            return;
        }
        dialogs.show("You must enter a number between 1 and 16.  Try again or click cancel.");
    }
}

void PID(LinkContext& link) {
    ServicePanel& panel = link.panel;
    panel.visible = true;
    panel.text.clear();
    panel.PidStop = 0;
    link.notify();
    link.host.events.processEvents();

    LoggerPort line = link.line();
    if (!line.OpenLoggerPort())
        return;
    // PidStop is checked after the port opens, so a PID Off clicked while the panel came up ends
    // the command before anything is sent.
    if (panel.PidStop == 1)
        return;
    line.writePieces({"M", "A", "N"});
    line.write("\r");
    const std::string exchange = numberText(0);
    // Both lines show the text of 0 as the count.
    panel.text += "Sent: MAN  VojiCnt% = " + exchange + "\r\n";
    link.notify();
    line.WaitSeconds(0.05);
    // A single read after 0.05 s, so whatever the logger has not sent by then is not shown.
    panel.text += line.read() + "     VojiCnt% = " + exchange + "\r\n";
    link.notify();
    // A lost port is reported only after the reply has been added to the panel.
    if (line.lost())
        link.host.dialogs.show(lostPortText("the PID command"));
}

} // namespace lt
