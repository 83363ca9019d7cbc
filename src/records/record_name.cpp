/*
 * Derives a record's name from the first line of its comment. A line shorter than
 * kRecordNameMaxLength is returned as it is; a longer one is shortened until ColumnFit accepts it.
 * ColumnFit measures the record cell text, a blank and the candidate together, and accepts
 * anything below kRecordNameFitTwips. The cut is first sought at the last blank, hyphen or
 * underscore within the first 20 characters, and without one, lengths from 20 down are tried. When
 * nothing fits, the shortest candidate tried is returned anyway.
 */
#include "records/record_name.h"

namespace lt {

namespace {

bool isNameBreak(char c) {
    return c == ' ' || c == '-' || c == '_' || c == '\r';
}

class ColumnFit {
  public:
    ColumnFit(std::string_view recordCellText, const TextMeasure& measure)
        : prefix_(std::string(recordCellText) + " "), measure_(measure) {}
    bool operator()(const std::string& name) const {
        return measure_.widthTwips(prefix_ + name) < kRecordNameFitTwips;
    }

  private:
    std::string prefix_;
    const TextMeasure& measure_;
};

} // namespace

std::string FindCamNameFromComments(const std::string& comment, std::string_view recordCellText,
                                    const TextMeasure& measure) {
    std::string name = comment.substr(0, kRecordNameMaxLength);
    name = name.substr(0, name.find('\r'));
    name = name.substr(0, name.find('\n'));
    if (name.size() < static_cast<std::size_t>(kRecordNameMaxLength))
        return name;

    const ColumnFit fits(recordCellText, measure);
    // Positions count from 1; cutting before position p keeps p - 1 characters.
    int breakAt = 0;
    // For "Intake cam test run 2", position 20 is a blank, so "Intake cam test run" is the first
    // candidate measured.
    for (int p = kRecordNameMaxLength; p >= 2 && breakAt == 0; --p)
        if (isNameBreak(name[static_cast<std::size_t>(p - 1)]))
            breakAt = p;

    if (breakAt != 0) {
        // From the word boundary leftward, one character at a time.
        std::string candidate;
        for (int p = breakAt; p >= 2; --p) {
            candidate = name.substr(0, static_cast<std::size_t>(p - 1));
            if (fits(candidate))
                break;
        }
        return candidate;
    }
    std::string candidate;
    for (int length = kRecordNameMaxLength; length >= 2; --length) {
        candidate = name.substr(0, static_cast<std::size_t>(length));
        if (fits(candidate))
            break;
    }
    return candidate;
}

} // namespace lt
