/*
 * Splits a line into one value and the remainder after its comma; ItemReader repeats this, using
 * up each remainder before taking the next line, so values flow across lines like a sequential
 * input.
 */
#include "core/delimited_field.h"

namespace lt {

DelimitedField readDelimitedField(std::string_view line) {
    DelimitedField out;
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return out;
    // A quoted value keeps its commas and blanks; text between the closing quote and the next
    // comma is dropped, and a missing closing quote takes the rest of the line.
    if (line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) {
            out.value = std::string(line.substr(i + 1));
            return out;
        }
        out.value = std::string(line.substr(i + 1, close - i - 1));
        const std::size_t comma = line.find(',', close + 1);
        if (comma != std::string_view::npos) {
            out.rest = line.substr(comma + 1);
            out.hadComma = true;
        }
        return out;
    }
    const std::size_t comma = line.find(',', i);
    std::string_view value = line.substr(i, comma == std::string_view::npos ? line.npos : comma - i);
    // Leading tabs stay, since only spaces were skipped above, but trailing tabs go with trailing
    // blanks.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    out.value = std::string(value);
    if (comma != std::string_view::npos) {
        out.rest = line.substr(comma + 1);
        out.hadComma = true;
    }
    return out;
}

// The reader holds a reference to lines, and pending_ views into one of them, so the vector must
// outlive the reader and stay unchanged while it reads.
ItemReader::ItemReader(const std::vector<std::string>& lines, std::size_t firstLine)
    : lines_(lines), line_(firstLine) {}

bool ItemReader::atEnd() const { return !havePending_ && line_ >= lines_.size(); }

std::string ItemReader::next() {
    std::string_view source;
    if (havePending_) {
        source = pending_;
        havePending_ = false;
    } else if (line_ < lines_.size()) {
        source = lines_[line_++];
    } else {
        return {};
    }
    DelimitedField field = readDelimitedField(source);
    // A line ending in a comma leaves an empty remainder that still counts, so "5," gives "5" and
    // then "" before the next line is read.
    if (field.hadComma) {
        pending_ = field.rest;
        havePending_ = true;
    }
    return field.value;
}

} // namespace lt
