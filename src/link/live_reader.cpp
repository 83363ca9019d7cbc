/*
 * Reads live logger readings from the serial port: StartComm reopens the port with the live
 * settings, and each ReadComm polls it, pumping events between polls, until a whole line, the
 * logger's prompt or the time-out comes.
 */
#include "link/live_reader.h"

#include "core/number_text.h"

namespace lt {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void LiveReader::StartComm(std::int16_t& Erflg) {
    Erflg = 0;
    SerialPort& port = *context_.port;
    port.close();
    std::int16_t& number = context_.settings.ComPort[0];
    // The corrected number is written back to the settings, so the time-out message names the port
    // that was tried.
    if (number > 16 || number <= 0)
        number = 1;
    port.open(number, kLivePortSettings);
}

void LiveReader::ReadComm() {
    SerialPort& port = *context_.port;
    HostServices& host = context_.host;
    WindowState& window = context_.window;
    std::string buffer;
    currentReading.clear();
    int polls = 0;
    window.StopRequested = 0;
    host.events.processEvents();
    bool timedOut = false;
    for (;;) {
        if (polls > window.ReadTimeoutCycles) {
            window.StopRequested = 1;
            timedOut = true;
            break;
        }
        host.events.processEvents();
        if (port.isOpen())
            buffer += port.readAvailable();
        const std::size_t p1 = buffer.find(kLineEnd);
        if (p1 != std::string::npos) {
            const std::size_t p2 = buffer.find(kLineEnd, p1 + 1);
            if (p2 != std::string::npos) {
                // Text before the first line end may be a line's tail and is skipped: in "5.0
                // 20\r\n6.0 21\r\n" the reading is "6.0 21".
                currentReading = buffer.substr(p1 + 2, p2 - p1 - 2);
                break;
            }
        } else if (buffer.find(kLoggerPrompt) != std::string::npos) {
            host.dialogs.show("Lost Communications");
            return;
        }
        host.clock.pause(kLivePollPauseSeconds);
        ++polls;
    }
    // A Stop pressed during the read also sets StopRequested: only a time-out
    // is reported.
    if (timedOut)
        host.dialogs.show("Not receiving data on Com Port " +
                          trimmedNumberText(context_.settings.ComPort[0]));
}

} // namespace lt
