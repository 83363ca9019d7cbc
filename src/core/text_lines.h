// 8-bit text files of lines. A reader takes CR LF, LF and CR alone as line
// ends (files come from systems of all three kinds); a writer always ends each
// line with CR LF.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_error.h"

namespace lt {

inline constexpr std::string_view kCrLf = "\r\n";

// Splits text into lines; a last line without its line end still counts.
std::vector<std::string> splitLines(std::string_view text);

// Sequential line input with the end-of-file test done before each read.
class LineReader {
  public:
    explicit LineReader(std::string text);

    bool atEnd() const { return next_ >= lines_.size(); }
    std::string readLine(); // "" past the end
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t position() const { return next_; }

  private:
    std::vector<std::string> lines_;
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

// A whole file's bytes, or why they could not be read. A folder (or any other
// thing that is not a plain file) is an error, never an exception.
struct FileRead {
    std::optional<std::string> bytes;
    std::optional<FileError> error; // set exactly when bytes is not
    int errnoValue = 0;             // the system's reason, to tell "not there" apart
    bool notFound() const;          // the file or a folder on its path does not exist
};
FileRead readFile(const std::filesystem::path& path);

// The whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

} // namespace lt
