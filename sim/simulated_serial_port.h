// A SerialPort whose far end is a simulated logger running in the same
// process on the program's Clock: replies arrive as time passes, at the line
// rate. Keeps a transcript of every byte the program sent and when.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "sim/logger_model.h"

namespace lt::sim {

struct SentBytes {
    double time; // the clock's seconds since midnight
    std::string bytes;
    int portNumber;
};

class SimulatedSerialPort : public SerialPort {
  public:
    // The logger's clock starts now. The logger hangs on `loggerPort`; the other numbers in
    // `otherPorts` open but nothing answers there; any other number fails to open.
    SimulatedSerialPort(LoggerModel& logger, Clock& clock, int loggerPort = 1,
                        std::set<int> otherPorts = {});

    std::optional<PortOpenError> open(int portNumber, std::string_view settings) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(std::string_view bytes) override;
    std::string readAvailable() override;
    // "sim" + the number for the ports that exist here.
    std::string deviceName(int portNumber) const override;

    // The cable is pulled: the port closes itself, as a real one does when
    // its device goes away, and the logger's number no longer opens.
    void unplug();
    bool unplugged() const { return unplugged_; }

    const std::vector<SentBytes>& transcript() const { return transcript_; }
    std::string sentText() const; // every byte sent, in order
    int openCount() const { return openCount_; }
    int portNumber() const { return portNumber_; }
    std::string settings() const { return settings_; }

  private:
    double now();

    LoggerModel& logger_;
    Clock& clock_;
    int loggerPort_;
    std::set<int> otherPorts_;
    bool open_ = false;
    bool unplugged_ = false;
    int portNumber_ = 0;
    std::string settings_;
    int openCount_ = 0;
    std::vector<SentBytes> transcript_;
    double lastSeconds_ = -1;
    double dayOffset_ = 0;
};

} // namespace lt::sim
