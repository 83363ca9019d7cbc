// Cutting a logger's record reply into the fields of a cam record, and the
// test for a record that was uploaded before.
#pragma once

#include <string>

#include "records/cam_record.h"
#include "records/record_table.h"

namespace lt {

// Takes one value off the front of TotalInstr: after the start marker St (when
// not empty) up to the end marker Nd, blanks trimmed; TotalInstr keeps what
// follows. A missing end marker gives an empty value and leaves the text as it was.
std::string DeCompileCam(std::string& TotalInstr, const std::string& St, const std::string& Nd);

// Fields 0 to 34 from the reply, converted to millimetres for a metric logger.
// Decodes in place: TotalInstr keeps what follows the last value.
CamRecord decodeRecordReply(std::string& TotalInstr);

// Fields 0 and 3 to 34 equal, as text, to those of a saved record.
bool isAlreadySaved(const CamRecord& record, const RecordTable& saved);

} // namespace lt
