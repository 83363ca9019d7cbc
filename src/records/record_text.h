// What a record's texts may hold, so that the saved records file always reads
// them back as they were: a field is one line, a comment is lines separated
// by CR LF, and no line is one of the file's marker lines. Applied where texts
// enter (the logger's reply, the comment boxes) and again when the file is
// written, so older tables are mended too.
#pragma once

#include <string>
#include <string_view>

#include "records/cam_record.h"

namespace lt {

inline constexpr std::string_view kRecordEndLine = "~~-9999~~";
inline constexpr std::string_view kRecordsEndLine = "~~comments~~";
inline constexpr std::string_view kFileCommentEndLine = "~~-9997~~";

bool isMarkerLine(std::string_view line);

// Each line break (CR LF, CR or LF) becomes one blank; a marker line becomes
// empty, as a field "~~-9999~~" always did.
std::string safeFieldText(std::string_view text);

// Each line break becomes CR LF and each marker line an empty line, as with
// fields; the comment does not end with a line break, which the reader
// would drop.
std::string safeCommentText(std::string_view text);

// The data file's general comment: as a comment, but its line breaks at the
// end stay (its reader keeps them).
std::string safeFileCommentText(std::string_view text);

void makeFieldsSafe(CamRecord& record);

} // namespace lt
