// 8-bit text files of lines. A reader takes CR LF, LF and CR alone as line
// ends (files come from systems of all three kinds); a writer always ends each
// line with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"

namespace lt {

inline constexpr std::string_view kCrLf = "\r\n";

// The lines of a text one at a time, without copying the text: reading a big
// file costs its bytes once, however many lines it has. A last line without
// its line end still counts; an empty text has no lines.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text, std::size_t start = 0) : text_(text), next_(start) {}

    bool atEnd() const { return next_ >= text_.size(); }
    std::string_view next();                     // "" past the end
    std::size_t offset() const { return next_; } // where the next line starts

  private:
    std::string_view text_;
    std::size_t next_;
};

// Splits text into lines, for texts of modest size.
std::vector<std::string> splitLines(std::string_view text);

// Sequential line input with the end-of-file test done before each read.
class LineReader {
  public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}

    bool atEnd() const { return next_ >= text_.size(); }
    std::string readLine(); // "" past the end

  private:
    std::string text_;
    std::size_t next_ = 0;
};

class LineWriter {
  public:
    void line(std::string_view text) {
        text_ += text;
        text_ += kCrLf;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

} // namespace lt
