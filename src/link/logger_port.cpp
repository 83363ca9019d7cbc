#include "link/logger_port.h"

#include <algorithm>

#include "core/number_text.h"

namespace lt {

namespace {
// Short enough that the window stays responsive and a wait ends within a
// fraction of a millisecond of its time; long enough not to spin a core.
constexpr double kWaitSlice = 0.002;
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

std::string portNotValidText(int portNumber) {
    return "Com Port " + numberText(portNumber) + " is not valid.  " + PortProblemsText();
}

std::string portOpenErrorText(int portNumber, const PortOpenError& error) {
    const std::string n = trimmedNumberText(portNumber);
    const std::string port = error.device.empty() ? "Com Port " + n + ": "
                                                  : "Com Port " + n + " is " + error.device + ": ";
    using Reason = PortOpenError::Reason;
    switch (error.reason) {
    case Reason::NoDevice: {
        const std::string mapping = n + "=DEVICE";
        return "Com Port " + n + " stands for no serial device on this computer: none is listed " +
               "for it, and neither --port " + mapping + " nor a line " + mapping +
               " in ComPorts.txt names one.";
    }
    case Reason::NotFound:
        return port + "no such device.  Is the logger plugged in?";
    case Reason::PermissionDenied: {
        // Serial devices usually belong to "dialout"; a udev rule may pick another group.
        const std::string group = error.group.empty() ? "dialout" : error.group;
        return port + "permission denied.  Only members of the group '" + group +
               "' may open it: add your user to that group (sudo adduser $USER " + group +
               "), then log out and log in again.";
    }
    case Reason::Busy:
        return port + "the device is busy; another program has it open.";
    case Reason::Other:
        break;
    }
    return port + error.description + ".";
}

LoggerPort::LoggerPort(SerialPort& port, Settings& settings, HostServices host)
    : port_(port), settings_(settings), host_(host) {}

void LoggerPort::WaitSeconds(double seconds) {
    const double start = host_.clock.secondsSinceMidnight();
    for (;;) {
        const double now = host_.clock.secondsSinceMidnight();
        if (now < start || now > start + seconds)
            return;
        host_.events.processEvents();
        host_.clock.pause(std::min(kWaitSlice, start + seconds - now + kWaitMargin));
    }
}

bool LoggerPort::OpenLoggerPort() {
    port_.close();
    openedByUs_ = false;
    host_.events.processEvents();
    const int number = settings_.ComPort[0];
    if (const std::optional<PortOpenError> error = port_.open(number, kLoggerPortSettings)) {
        host_.dialogs.show(portNotValidText(number) + "\r\r" + portOpenErrorText(number, *error));
        return false;
    }
    openedByUs_ = true;
    return true;
}

void LoggerPort::WakeLogger() {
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
    WaitSeconds(0.1);
    read();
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
    return port_.isOpen() ? port_.readAvailable() : std::string();
}

void LoggerPort::close() {
    port_.close();
    openedByUs_ = false;
}

bool LoggerPort::lost() const {
    return openedByUs_ && !port_.isOpen();
}

} // namespace lt
