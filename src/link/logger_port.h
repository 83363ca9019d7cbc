// The lowest layer of the logger link: the timed wait that keeps events
// running, opening the logger's port, the wake-up, and sending requests a
// piece at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "state/host_services.h"
#include "state/settings.h"

namespace lt {

inline constexpr std::string_view kLoggerPortSettings = "19200,N,8,1";

// The advice every serial failure message ends with (CR line breaks).
std::string PortProblemsText();
// The port went away in the middle of an exchange ("reading the templates"):
// the exchange's one message, with the advice.
std::string lostPortText(std::string_view exchange);
// "Com Port " + n + " is not valid.  " + the advice.
std::string portNotValidText(int portNumber);
// The line added to it: the device the number stands for and why it did not
// open, with what the user can do about it.
std::string portOpenErrorText(int portNumber, const PortOpenError& error);

// A port number that did not open, and why.
struct RefusedPort {
    int number = 0;
    PortOpenError error;
};
// For the ports refused for lack of permission: one line per group that may
// open them, naming the ports and how to join the group; none when no port was.
std::vector<std::string> portPermissionLines(const std::vector<RefusedPort>& refused);

class LoggerPort {
  public:
    LoggerPort(SerialPort& port, Settings& settings, HostServices host);

    // Returns after the given time (or at midnight), letting events run all
    // the while; it sleeps in short slices instead of spinning a core.
    void WaitSeconds(double seconds);
    // Closes and reopens the logger's port; false after the "is not valid"
    // message with the system's reason.
    bool OpenLoggerPort();
    // A port lost in the middle gives no message here; the caller reports it.
    void WakeLogger();

    void write(std::string_view text);
    // Each piece written on its own, followed by a 0.05 s wait.
    void writePieces(std::initializer_list<std::string_view> pieces);
    std::string read();
    void close();

    // The port went away without our closing it (a device unplugged).
    bool lost() const;
    // An earlier step of this exchange opened the port: its closing from now
    // on counts as lost.
    void openedEarlier() { openedByUs_ = true; }

    SerialPort& port() { return port_; }
    HostServices host() const { return host_; }

  private:
    SerialPort& port_;
    Settings& settings_;
    HostServices host_;
    bool openedByUs_ = false;
};

} // namespace lt
