// A cam profile's listing: its text, one CR LF line per listed sample, and
// the numbers each line reads back as, read once for the graph, the events
// and the closest match.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

// One listed line as numbers. The listing's text is read with blanks
// ignored where the graph reads it: the whole line, and the exhaust lift
// with the intake's column behind it, take the first digits of the column
// that follows ("0.125" before "1.234" reads 0.1251). The events read each
// column on its own. Both readings are kept, so nothing shown changes. A
// line without an exhaust lift has its intake lift read second.
struct ListedSample {
    double degree = 0;
    double exhaust = 0; // cam lift, inches, the column alone
    double intake = 0;
    double exhaustAsGraphed = 0;
    double lineValue = 0; // the whole line read as one number
    // The cam lifts before the listing rounds them, where the reader had
    // them (not a number for a line read from text).
    double exhaustUnrounded = std::numeric_limits<double>::quiet_NaN();
    double intakeUnrounded = std::numeric_limits<double>::quiet_NaN();
};

struct ProfileListing {
    std::string TotalInstr;                  // the text, each line ended by CR LF
    std::vector<ListedSample> samples;       // one per line
    std::vector<std::string> ExtraTraceData; // the extra trace's value per line

    // Appends a line (given without its CR LF) and what it reads back as.
    void add(std::string_view line, const ListedSample& sample);
    std::string_view line(std::size_t i) const;

  private:
    std::vector<std::size_t> lineStarts_;
};

// A line as the data listing and the events read it.
ListedSample readListedLine(std::string_view line);

// The same for a line the profile reader lays out from its columns (degree,
// exhaust lift, intake lift; a lift column may be empty), without reading
// the text again where the columns tell the answer.
ListedSample listedSampleOf(std::string_view degreeText, std::string_view exhaustText,
                            std::string_view intakeText, std::string_view line);

} // namespace lt
