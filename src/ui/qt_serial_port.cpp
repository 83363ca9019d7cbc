#include "ui/qt_serial_port.h"

#include <QSerialPortInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt::ui {

namespace {

struct LineSettings {
    qint32 baud = 19200;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// "19200,N,8,1"
LineSettings parseSettings(std::string_view text) {
    LineSettings s;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string_view::npos;
         start = comma + 1)
        parts.emplace_back(text.substr(start, comma - start));
    parts.emplace_back(text.substr(start));
    if (!parts.empty() && parseNumber(parts[0]) > 0)
        s.baud = static_cast<qint32>(parseNumber(parts[0]));
    if (parts.size() > 1 && !parts[1].empty()) {
        const char p = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[1][0])));
        s.parity = p == 'E'   ? QSerialPort::EvenParity
                   : p == 'O' ? QSerialPort::OddParity
                              : QSerialPort::NoParity;
    }
    if (parts.size() > 2 && parseNumber(parts[2]) == 7)
        s.dataBits = QSerialPort::Data7;
    if (parts.size() > 3 && parseNumber(parts[3]) == 2)
        s.stopBits = QSerialPort::TwoStop;
    return s;
}

// The group whose members may read and write the device; empty when the
// group has no such right or no name.
std::string groupThatMayOpen(const std::string& device) {
    struct stat status {};
    if (::stat(device.c_str(), &status) != 0 ||
        (status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return {};
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->gr_name;
}

// Why the device would not open, asked of the system directly: QSerialPort
// folds "busy" and "permission denied" into one error.
PortOpenError openErrorOf(const std::string& device, const QSerialPort& port) {
    PortOpenError error;
    error.device = device;
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        // The device opens, so another program holds the lock QSerialPort
        // takes (or has the device open exclusively).
        error.reason = port.error() == QSerialPort::PermissionError ? PortOpenError::Reason::Busy
                                                                    : PortOpenError::Reason::Other;
        error.description = port.errorString().toStdString();
        return error;
    }
    const int number = errno;
    error.description = std::strerror(number);
    switch (number) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        error.reason = PortOpenError::Reason::NotFound;
        break;
    case EACCES:
    case EPERM:
        error.reason = PortOpenError::Reason::PermissionDenied;
        error.group = groupThatMayOpen(device);
        break;
    case EBUSY:
        error.reason = PortOpenError::Reason::Busy;
        break;
    default:
        error.reason = PortOpenError::Reason::Other;
        break;
    }
    return error;
}

} // namespace

PortDeviceSources discoverPortDevices(const std::map<int, std::string>& commandLine,
                                      const std::filesystem::path& homeFolder) {
    PortDeviceSources sources;
    sources.commandLine = commandLine;
    if (const std::optional<std::string> text = readFileBytes(homeFolder / kComPortsFile))
        sources.comPortsFile = parseComPortsText(*text);
    std::vector<std::string> system;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        system.push_back(info.systemLocation().toStdString());
    sources.systemDevices = orderSerialDevices(std::move(system));
    return sources;
}

QtSerialPort::QtSerialPort(PortDeviceSources devices) : devices_(std::move(devices)) {}

std::optional<std::string> QtSerialPort::deviceFor(int portNumber) const {
    return deviceForPort(portNumber, devices_);
}

std::string QtSerialPort::deviceName(int portNumber) const {
    return deviceFor(portNumber).value_or("");
}

std::optional<PortOpenError> QtSerialPort::open(int portNumber, std::string_view settings) {
    close();
    const std::optional<std::string> device = deviceFor(portNumber);
    if (!device)
        return PortOpenError{PortOpenError::Reason::NoDevice, {}, "no serial device"};
    port_.setPortName(QString::fromStdString(*device));
    if (!port_.open(QIODevice::ReadWrite))
        return openErrorOf(*device, port_);
    const LineSettings line = parseSettings(settings);
    port_.setBaudRate(line.baud);
    port_.setParity(line.parity);
    port_.setDataBits(line.dataBits);
    port_.setStopBits(line.stopBits);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // A pseudo-terminal has no modem lines; the errors that reports are no
    // reason to give up the port.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    return std::nullopt;
}

void QtSerialPort::close() {
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

bool QtSerialPort::write(std::string_view bytes) {
    if (!port_.isOpen())
        return false;
    const qint64 written = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Out now, not when the event loop next runs: the logger's timing
    // counts from the moment the program believes it sent.
    port_.waitForBytesWritten(100);
    closeWhenGone();
    return written == static_cast<qint64>(bytes.size());
}

std::string QtSerialPort::readAvailable() {
    if (!port_.isOpen())
        return {};
    // Polls the device without waiting, so a read does not depend on the
    // event loop having run since the bytes came.
    port_.waitForReadyRead(0);
    const QByteArray data = port_.readAll();
    closeWhenGone();
    // Only when nothing came: what arrived before the hang-up is read first.
    if (data.isEmpty() && port_.isOpen() && hungUp())
        port_.close();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void QtSerialPort::closeWhenGone() {
    // The device went away (unplugged, or the far end of a pseudo-terminal closed).
    if (port_.error() == QSerialPort::ResourceError)
        port_.close();
}

bool QtSerialPort::hungUp() const {
    // QSerialPort reports a gone device only when a read fails, and it reads
    // only when poll() says data is there: an unplugged USB device or a
    // closed pseudo-terminal master shows up as POLLHUP (or POLLERR) alone,
    // so a port that waits between bytes would never notice.
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace lt::ui
