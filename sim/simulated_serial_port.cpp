/*
 * Runs the simulated port. Every call reads the Clock through now(), so the logger model is given
 * a time that keeps rising. Opens, closes, writes and reads are passed to the LoggerModel only
 * while the open port is the logger's number. A write to any open port is added to the transcript
 * with its time and port number. A read from any port other than the logger's returns nothing. The
 * constructor starts the logger's clock, so the clock is running before the first open can connect
 * it.
 */
#include "sim/simulated_serial_port.h"

namespace lt::sim {

SimulatedSerialPort::SimulatedSerialPort(LoggerModel& logger, Clock& clock, int loggerPort,
                                         std::set<int> otherPorts)
    : logger_(logger), clock_(clock), loggerPort_(loggerPort), otherPorts_(std::move(otherPorts)) {
    logger_.startClockAt(now());
}

// lastSeconds_ starts at -1, so the first reading never adds a day. A drop of more than one second
// is taken as a pass through midnight: a last reading of 86399.5 followed by 2.0 returns 2.0 +
// 86400 = 86402.0. A drop of one second or less is returned as it is.
double SimulatedSerialPort::now() {
    // The model's time never runs backwards, also across midnight.
    double s = clock_.secondsSinceMidnight();
    if (lastSeconds_ >= 0 && s + 1 < lastSeconds_)
        dayOffset_ += 86400;
    lastSeconds_ = s;
    return s + dayOffset_;
}

std::string SimulatedSerialPort::deviceName(int portNumber) const {
    if (portNumber != loggerPort_ && !otherPorts_.contains(portNumber))
        return {};
    return "sim" + std::to_string(portNumber);
}

std::optional<PortOpenError> SimulatedSerialPort::open(int portNumber, std::string_view settings) {
    using Reason = PortOpenError::Reason;
    const std::string device = deviceName(portNumber);
    if (device.empty())
        return PortOpenError{Reason::NoDevice, {}, "No such device"};
    // Unplugging blocks only the logger's number; the other ports still open.
    if (portNumber == loggerPort_ && unplugged_)
        return PortOpenError{Reason::NotFound, device, "No such device"};
    // Only one port can be open at a time, whatever its number.
    if (open_)
        return PortOpenError{Reason::Busy, device, "The port is already open"};
    open_ = true;
    ++openCount_;
    portNumber_ = portNumber;
    settings_ = std::string(settings);
    if (portNumber == loggerPort_) {
        // Only settings that begin with "9600" connect at 9600 baud; any other settings, empty
        // ones included, connect at 19200.
        int baud = settings.substr(0, 4) == "9600" ? 9600 : 19200;
        logger_.connect(now(), baud);
    }
    return std::nullopt;
}

void SimulatedSerialPort::close() {
    // Closing when nothing is open only clears the flag. Only the logger's port tells the model it
    // was disconnected.
    if (open_ && portNumber_ == loggerPort_)
        logger_.disconnect(now());
    open_ = false;
}

void SimulatedSerialPort::unplug() {
    if (open_ && portNumber_ == loggerPort_) {
        logger_.disconnect(now());
        open_ = false;
    }
    // Nothing in this class clears the flag, so every later open of the logger's number fails with
    // NotFound.
    unplugged_ = true;
}

bool SimulatedSerialPort::write(std::string_view bytes) {
    if (!open_)
        return false;
    double t = now();
    // Bytes sent to a port with no logger are recorded too, so sentText holds everything written
    // on every port.
    transcript_.push_back({t, std::string(bytes), portNumber_});
    if (portNumber_ == loggerPort_)
        logger_.receive(t, bytes);
    return true;
}

std::string SimulatedSerialPort::readAvailable() {
    if (!open_ || portNumber_ != loggerPort_)
        return {};
    // Returns what the model has produced up to the current time. Any other port, or a closed
    // port, gives an empty string.
    return logger_.takeSentBy(now());
}

std::string SimulatedSerialPort::sentText() const {
    std::string all;
    for (const SentBytes& s : transcript_)
        all += s.bytes;
    return all;
}

} // namespace lt::sim
