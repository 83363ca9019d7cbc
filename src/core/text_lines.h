// 8-bit text files of CR LF lines. A reader also takes a bare LF; a writer
// always ends each line with CR LF.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

} // namespace lt
