// The logger's clock: read it, set it (to what the user types or to the
// computer's), verify the setting and have the logger calibrate its timer.
#pragma once

#include <cstdint>
#include <string>

#include "link/link_context.h"

namespace lt {

// JustCheckingFlag 1: read the clock into TempTime and TempDate. 0 with
// DontAsk 1: set it to the computer's time without questions; 0 with
// DontAsk 0: show it and let the user change it. False when the port went
// away in the middle (reported; the time and date read stay empty).
bool SetLoggerTimeSub(LinkContext& link, std::int16_t JustCheckingFlag, std::string& TempTime,
                      std::string& TempDate, std::int16_t DontAsk);

// The "Read and/or ReSet Logger Time" command.
void ReadAndResetLoggerTime(LinkContext& link);

} // namespace lt
