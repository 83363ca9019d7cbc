// The end of an upload's records pass: the report, the computer's time for
// blank logger clocks, the new records stored at the top, and the check of
// the logger's clock.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "link/link_context.h"

namespace lt {

// False when the saved records file could not be written: the new records
// are in the table, but the report that they were added is not given.
bool finishRecordsPass(LinkContext& link, std::span<CamRecord> newRecords,
                       const std::string& NextFileName, std::int16_t DoMatch);

// Offers to set the logger's clock when it was lost or is more than 10
// minutes off the computer's time `now`.
void checkLoggerClock(LinkContext& link, const DateTime& now);

} // namespace lt
