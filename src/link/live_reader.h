// The port side of live readings: the logger streams reading lines at 9600
// baud on its own; each read takes the first whole line that comes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "link/link_context.h"

namespace lt {

inline constexpr std::string_view kLivePortSettings = "9600,N,8,1";
// Each polling cycle gives up the processor this long, so that the measured
// number of cycles stands for about the same time on every machine.
inline constexpr double kLivePollPauseSeconds = 0.002;
inline constexpr std::string_view kLoggerPrompt = "PLEASE SEND A COMMAND";

class LiveReader {
  public:
    explicit LiveReader(LinkContext& context) : context_(context) {}

    // Opens the logger's port for readings (a number outside 1..16 becomes 1).
    // An open failure is not reported: the first read then times out.
    void StartComm(std::int16_t& Erflg);
    // Waits up to ReadTimeoutCycles polls for one whole line between two line
    // ends; StopRequested 1 after a time-out.
    void ReadComm();

    // The last whole line received.
    std::string currentReading;

  private:
    LinkContext& context_;
};

} // namespace lt
