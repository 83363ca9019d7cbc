/*
 * Builds the messages for a port that fails to open or goes away, and wraps the platform's serial
 * port in LoggerPort for the logger's exchanges. An exchange opens the port with OpenLoggerPort,
 * wakes the logger, then writes, waits with WaitSeconds and reads. LoggerPort remembers whether it
 * opened the port itself. A port that then closes without close() counts as lost, which callers
 * check after reading. Writes and reads do nothing on a closed port.
 */
#include "link/logger_port.h"

#include <algorithm>

#include "core/number_text.h"

namespace lt {

namespace {
// Short enough that the window stays responsive and a wait ends within a
// fraction of a millisecond of its time; long enough not to spin a core.
constexpr double kWaitSlice = 0.002;
// Added to the last slice so it ends just past the wait's end: with 0.001 s left the pause is
// 0.0011 s, and the next check finds the time is up.
constexpr double kWaitMargin = 0.0001;
} // namespace

std::string PortProblemsText() {
    return "\r\rPossible problems include:\r\r"
           " - Make sure that the Logger is plugged in and 'awake' (display on).\r"
           " - The USB driver has been installed correctly.\r"
           " - The Com Port number is between 1 and 15.\r"
           " - That the Com Port is showing up in Control Pannel.\r\r"
           "Check the Com Port number by clicking on Options at the top of this screen, then Com "
           "Ports";
}

std::string lostPortText(std::string_view exchange) {
    return "The logger's port closed in the middle of " + std::string(exchange) +
           "; the logger may have been unplugged." + PortProblemsText();
}

std::string portNotValidText(int portNumber) {
    return "Com Port " + numberText(portNumber) + " is not valid.  " + PortProblemsText();
}

namespace {

// Serial devices usually belong to "dialout"; a udev rule may pick another group.
std::string groupOrDialout(const PortOpenError& error) {
    return error.group.empty() ? "dialout" : error.group;
}

// Group membership is read at login, hence the logging in again.
std::string joinGroupAdvice(const std::string& group, bool several) {
    return "Only members of the group '" + group + "' may open " + (several ? "them" : "it") +
           ": add your user to that group (sudo adduser $USER " + group +
           "), then log out and log in again.";
}

} // namespace

std::string portOpenErrorText(int portNumber, const PortOpenError& error) {
    const std::string n = trimmedNumberText(portNumber);
    // The device is named when known, as in "Com Port 3 is /dev/ttyUSB0: ".
    const std::string port = error.device.empty() ? "Com Port " + n + ": "
                                                  : "Com Port " + n + " is " + error.device + ": ";
    using Reason = PortOpenError::Reason;
    switch (error.reason) {
    case Reason::NoDevice: {
        // This case builds its own sentence without the prefix, naming both ways to map the
        // number, such as "3=DEVICE".
        const std::string mapping = n + "=DEVICE";
        return "Com Port " + n + " stands for no serial device on this computer: none is listed " +
               "for it, and neither --port " + mapping + " nor a line " + mapping +
               " in ComPorts.txt names one.";
    }
    case Reason::NotFound:
        return port + "no such device.  Is the logger plugged in?";
    case Reason::PermissionDenied:
        return port + "permission denied.  " + joinGroupAdvice(groupOrDialout(error), false);
    case Reason::Busy:
        return port + "the device is busy; another program has it open.";
    // Other, and any reason not listed, ends with the system's own description.
    case Reason::Other:
        break;
    }
    return port + error.description + ".";
}

std::vector<std::string> portPermissionLines(const std::vector<RefusedPort>& refused) {
    // The groups in the order they first appear, each with its ports.
    std::vector<std::pair<std::string, std::vector<const RefusedPort*>>> groups;
    for (const RefusedPort& r : refused) {
        // Refusals for any other reason get no line here.
        if (r.error.reason != PortOpenError::Reason::PermissionDenied)
            continue;
        const std::string group = groupOrDialout(r.error);
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == group; });
        if (it == groups.end())
            it = groups.insert(groups.end(), {group, {}});
        it->second.push_back(&r);
    }
    std::vector<std::string> lines;
    for (const auto& [group, ports] : groups) {
        std::string names;
        for (std::size_t i = 0; i < ports.size(); ++i) {
            // Three ports read "A, B and C", two read "A and B", and one is just "A".
            const char* separator = i == 0 ? "" : i + 1 == ports.size() ? " and " : ", ";
            names += separator + ("Com Port " + trimmedNumberText(ports[i]->number)) + " (" +
                     ports[i]->error.device + ")";
        }
        lines.push_back("Permission denied for " + names + ".  " +
                        joinGroupAdvice(group, ports.size() > 1));
    }
    return lines;
}

LoggerPort::LoggerPort(SerialPort& port, Settings& settings, HostServices host)
    : port_(port), settings_(settings), host_(host) {}

void LoggerPort::WaitSeconds(double seconds) {
    const double start = host_.clock.secondsSinceMidnight();
    for (;;) {
        const double now = host_.clock.secondsSinceMidnight();
        // A time earlier than the start means the clock passed midnight, which ends the wait
        // early. A zero or negative wait returns after at most one short pause.
        if (now < start || now > start + seconds)
            return;
        // Events run before each pause, so the window keeps drawing and taking input during the
        // wait.
        host_.events.processEvents();
        host_.clock.pause(std::min(kWaitSlice, start + seconds - now + kWaitMargin));
    }
}

bool LoggerPort::OpenLoggerPort() {
    // Closing first lets a changed port number take effect; clearing openedByUs_ keeps this close
    // from reading as lost.
    port_.close();
    openedByUs_ = false;
    host_.events.processEvents();
    const int number = settings_.ComPort[0];
    if (const std::optional<PortOpenError> error = port_.open(number, kLoggerPortSettings)) {
        // The message pairs the general advice with the system's specific reason.
        host_.dialogs.show(portNotValidText(number) + "\r\r" + portOpenErrorText(number, *error));
        return false;
    }
    openedByUs_ = true;
    return true;
}

void LoggerPort::WakeLogger() {
    // The logger echoes the "w". At most seven are sent, 0.05 s apart.
    int counter = 0;
    for (;;) {
        write("w");
        WaitSeconds(0.05);
        if (read().find('w') != std::string::npos)
            break;
        if (lost())
            return;
        if (counter > 5)
            break;
        ++counter;
    }
    // What is left of the reply is drained so the next read of the exchange starts clean.
    WaitSeconds(0.1);
    read();
    // A counter above five means the loop reached its seventh send. A lost port is left for the
    // caller to report.
    if (counter > 5 && !lost())
        host_.dialogs.show("Logger did not wake up automatically.  You may have to press a button "
                           "to get readings on the screen before trying this operation again.");
}

void LoggerPort::write(std::string_view text) {
    // A failed send shows up later as a missing reply, which is reported there.
    if (port_.isOpen())
        port_.write(text);
}

void LoggerPort::writePieces(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        write(piece);
        WaitSeconds(0.05);
    }
}

std::string LoggerPort::read() {
    // A closed port reads as empty, which callers take as no reply before checking lost().
    return port_.isOpen() ? port_.readAvailable() : std::string();
}

void LoggerPort::close() {
    port_.close();
    openedByUs_ = false;
}

bool LoggerPort::lost() const {
    // Without openedByUs_, a port that was never opened would also read as lost.
    return openedByUs_ && !port_.isOpen();
}

} // namespace lt
