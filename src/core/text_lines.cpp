/*
 * LineCursor::next scans from its offset to the next CR or LF and steps past the line end, taking
 * CR LF as one end. splitLines drives one cursor to the end; LineReader::readLine makes a cursor
 * at its saved offset for each call and keeps the new offset.
 */
#include "core/text_lines.h"

namespace lt {

std::string_view LineCursor::next() {
    if (atEnd())
        return {};
    const std::size_t start = next_;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n')
        ++end;
    // A last line without a line end is returned whole, and the cursor then stands at the end.
    if (end == text_.size()) {
        next_ = end;
        return text_.substr(start);
    }
    next_ = end + 1;
    // For "a\r\nb" the next line starts at "b"; for "a\r\rb" the lines are "a", "" and "b".
    if (text_[end] == '\r' && next_ < text_.size() && text_[next_] == '\n')
        ++next_;
    return text_.substr(start, end - start);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (LineCursor cursor(text); !cursor.atEnd();)
        lines.emplace_back(cursor.next());
    return lines;
}

std::string LineReader::readLine() {
    LineCursor cursor(text_, next_);
    std::string line(cursor.next());
    next_ = cursor.offset();
    return line;
}

} // namespace lt
