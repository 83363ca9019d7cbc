// Serves a simulated logger on a pseudo-terminal in real time, so a program
// can open it like a serial device. Linux only (openpty, termios).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "sim/logger_model.h"

namespace lt::sim {

class PtyServer {
  public:
    // `log` (may be null) receives every byte the program sent, with its time.
    PtyServer(LoggerModel& logger, std::ostream* log);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the pseudo-terminal in raw mode; the error text when it fails.
    std::optional<std::string> open();
    const std::string& devicePath() const { return path_; }

    // Serves until `stop` says so (it is asked every few milliseconds).
    void run(const std::function<bool()>& stop);
    // One turn: waits up to `maxWaitMs` for input, then moves time on.
    void turn(int maxWaitMs);

  private:
    double now() const;
    int slaveBaud() const;
    void dropUnreadInput();
    void writeAll(const std::string& bytes);
    void logReceived(double time, const std::string& bytes);

    LoggerModel& logger_;
    std::ostream* log_;
    int master_ = -1;
    std::string path_;
    bool connected_ = false;
    int baud_ = 0;
    std::chrono::steady_clock::time_point start_;
};

// "\r" for CR, "\n" for LF, "\\" for a backslash, "\xNN" for other bytes
// outside the printable range.
std::string escapedBytes(const std::string& bytes);

} // namespace lt::sim
