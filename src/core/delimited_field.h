// Reading comma-delimited values the way the program's files store them:
// leading blanks skipped; a quoted value runs to the closing quote; any other
// value runs to the first comma or the end of the line, trailing blanks
// dropped; what follows the comma stays for the next read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lt {

struct DelimitedField {
    std::string value;
    std::string_view rest; // after the comma; empty when the line is used up
    bool hadComma = false;
};

DelimitedField readDelimitedField(std::string_view line);

// Reads items one after another across lines, as a sequential input of values.
class ItemReader {
  public:
    explicit ItemReader(const std::vector<std::string>& lines, std::size_t firstLine = 0);

    bool atEnd() const;
    std::string next(); // "" once at the end

  private:
    const std::vector<std::string>& lines_;
    std::size_t line_;
    std::string_view pending_;
    bool havePending_ = false;
};

} // namespace lt
