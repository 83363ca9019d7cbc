/*
 * Pulls the values out of a record reply by walking a table of start markers and terminators
 * through takeValue. takeValue consumes the text as it reads, so each step begins where the
 * previous value ended, and the table's order must match the order of the values in the reply.
 * readRecordReply fills its 35 steps in three parts: eleven listed entries, four groups of four
 * built in a loop, and eight set one by one. The result holds one trimmed string per step.
 */
#include "marker_reader.h"

namespace lt::sim::test {
namespace {

// Strips spaces only, so a stray CR or tab stays part of the value; an all-blank string becomes
// empty.
std::string trimBlanks(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

// With a start marker, skips past its first occurrence; if the marker is absent, drops
// start.size() - 1 characters instead (four for "Lash ") and reads on. An empty start reads from
// the current position. A missing terminator returns an empty value, leaving text as it stood
// after the skip.
std::string takeValue(std::string& text, const std::string& start, const std::string& end) {
    if (!start.empty()) {
        std::size_t p = text.find(start);
        text =
            p == std::string::npos ? text.substr(start.size() - 1) : text.substr(p + start.size());
    }
    std::size_t q = text.find(end);
    if (q == std::string::npos)
        return {};
    std::string value = trimBlanks(text.substr(0, q));
    // The rest is trimmed too, so the next value's position does not depend on blanks that follow
    // a terminator.
    text = trimBlanks(text.substr(q + end.size()));
    return value;
}

std::array<std::string, 35> readRecordReply(std::string text) {
    const std::string crlf = "\r\n", colon = ": ", blank = " ";
    struct Step {
        std::string start, end;
    };
    // Entries 11 to 34 are filled in below, so every step has its pair before the loop at the end
    // reads them.
    std::array<Step, 35> steps = {{
        {colon, crlf},
        {colon, blank},
        {"", crlf},
        {colon, blank},
        {colon, crlf},
        {colon, blank},
        {colon, crlf},
        {colon, blank},
        {"", blank},
        {"", blank},
        {"", crlf},
    }};
    for (int group = 0; group < 4; ++group) {
        // Group 0 covers steps 11 to 14 and group 3 covers steps 23 to 26, so the groups end just
        // before step 27.
        int first = 11 + 4 * group;
        steps[first] = {colon, blank};
        steps[first + 1] = {"", blank};
        steps[first + 2] = {"", blank};
        steps[first + 3] = {"", crlf};
    }
    steps[27] = {colon, crlf};
    steps[28] = {colon, blank};
    steps[29] = {"Lash ", crlf};
    steps[30] = {colon, blank};
    steps[31] = {"Lash ", crlf};
    steps[32] = {"Calibration: ", crlf};
    steps[33] = {"Calibration: ", crlf};
    steps[34] = {"Counts: ", crlf};
    std::array<std::string, 35> values;
    for (std::size_t i = 0; i < steps.size(); ++i)
        values[i] = takeValue(text, steps[i].start, steps[i].end);
    return values;
}

} // namespace lt::sim::test
