// The logger's serial port on QSerialPort: port numbers 1 to 16 mapped to
// devices (--port, ComPorts.txt in the home folder, then the system's list
// with USB devices first).
#pragma once

#include <QSerialPort>

#include <filesystem>
#include <map>

#include "core/host.h"
#include "link/port_devices.h"

namespace lt::ui {

// The sources of the mapping as this computer has them now.
PortDeviceSources discoverPortDevices(const std::map<int, std::string>& commandLine,
                                      const std::filesystem::path& homeFolder);

class QtSerialPort : public SerialPort {
  public:
    explicit QtSerialPort(PortDeviceSources devices);

    std::optional<PortOpenError> open(int portNumber, std::string_view settings) override;
    void close() override;
    bool isOpen() const override;
    bool write(std::string_view bytes) override;
    // Also notices a device that went away while nothing was arriving: the
    // port is then closed.
    std::string readAvailable() override;
    std::string deviceName(int portNumber) const override;

    std::optional<std::string> deviceFor(int portNumber) const;

  private:
    void closeWhenGone();
    bool hungUp() const;

    PortDeviceSources devices_;
    QSerialPort port_;
};

} // namespace lt::ui
