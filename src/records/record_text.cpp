/*
 * Splits text at CR LF, CR or LF, with CR LF counted as one break, and rebuilds it under the
 * header's rules: a field is joined into one line, while a comment keeps CR LF breaks with its
 * marker lines emptied.
 */
#include "records/record_text.h"

namespace lt {

namespace {

// Calls take(line, brokenAfter) for each line of text, whatever its line ends.
template <typename Take> void forEachLine(std::string_view text, Take take) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            take(text.substr(start), false);
            return;
        }
        take(text.substr(start, end - start), true);
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::string safeLines(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    forEachLine(text, [&safe](std::string_view line, bool brokenAfter) {
        // A marker line's text is dropped but its break kept, leaving an empty line.
        if (!isMarkerLine(line))
            safe += line;
        if (brokenAfter)
            safe += "\r\n";
    });
    return safe;
}

} // namespace

bool isMarkerLine(std::string_view line) {
    return line == kRecordEndLine || line == kRecordsEndLine || line == kFileCommentEndLine;
}

std::string safeFieldText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    forEachLine(text, [&safe](std::string_view line, bool brokenAfter) {
        safe += line;
        if (brokenAfter)
            safe += ' ';
    });
    // Only the joined result is checked, so a marker line among several lines stays as text.
    return isMarkerLine(safe) ? std::string{} : safe;
}

std::string safeCommentText(std::string_view text) {
    std::string safe = safeLines(text);
    // Drops every trailing CR LF pair, not only the last one.
    while (safe.ends_with("\r\n"))
        safe.resize(safe.size() - 2);
    return safe;
}

std::string safeFileCommentText(std::string_view text) {
    return safeLines(text);
}

void makeFieldsSafe(CamRecord& record) {
    // Nearly every field is safe already; a save of many records should not
    // copy them all.
    for (std::string& field : record.fields)
        if (field.find_first_of("\r\n") != std::string::npos || isMarkerLine(field))
            field = safeFieldText(field);
}

} // namespace lt
