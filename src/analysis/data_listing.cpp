/*
 * Reads a listing text line by line into the data listing and the graph engine. Each line is a
 * time stamp, an END marker, a "---" segment divider or a point. ListingWalk keeps what must carry
 * from line to line: the previous line, the running time offset of the current segment and the
 * count of drawn points. It sends every point through the same list-then-draw path. In cam mode it
 * also stores degree, exhaust and intake for the active pass in the profile point table and fills
 * the trace value texts. startList must run before the walk and finishList after it.
 * FillProfileList takes the same path from numeric samples.
 */
#include "analysis/data_listing.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/rounding.h"

namespace lt {

namespace {

// This is the highest degree sent to the graph; shifted degrees beyond it are clipped to it.
constexpr float kLastListedDegree = 719;

// The time of a time-stamped last line makes the axis long enough for it.
void fitAxisToLastLine(const std::string& text, Settings& settings) {
    // Only the last 50 characters are searched. The number is the text between the first line
    // break in that tail and the next colon. Example: "95" gives v ≈ 31.7; against a
    // StripChartTime of 30 the axis becomes 10 × (3 + 1) = 40.
    const std::string tail = text.size() > 50 ? text.substr(text.size() - 50) : text;
    const auto lineBreak = tail.find('\n');
    if (lineBreak == std::string::npos)
        return;
    const auto colon = tail.find(':', lineBreak);
    if (colon == std::string::npos)
        return;
    const double v = parseNumber(tail.substr(lineBreak + 1, colon - lineBreak - 1)) / 3;
    if (v > settings.StripChartTime)
        settings.StripChartTime = static_cast<std::int16_t>(10 * (static_cast<int>(v / 10) + 1));
}

// Reads back as exactly `value` where the graph engine reads a trace's text.
std::string exactText(double value) {
    // std::to_chars without a precision writes the shortest text that parses back to the same
    // double.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The lines after the first, each ended by CR LF; an unended last line is not read.
std::vector<std::string> listedLines(const std::string& text) {
    // The first line is always skipped, which is why FillList puts an "AD" line in front when the
    // text lacks one.
    std::vector<std::string> lines;
    std::size_t start = text.find("\r\n");
    if (start == std::string::npos)
        return lines;
    start += 2;
    for (;;) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// One walk serves one fill. Its members carry state between lines, so lines must be handed over in
// listing order.
class ListingWalk {
  public:
    ListingWalk(DataListingContext& context, std::int16_t doSegments)
        : c_(context), doSegments_(doSegments == 1), camMode_(context.window.CamMode == 1) {}

    // False when the listing ends at this line.
    bool take(const std::string& line);
    // The same for a cam profile's line read as numbers.
    bool takeSample(std::string_view line, const ListedSample& sample);
    int pointCount() const { return i_; }

  private:
    void startSegment();
    void takeUnits(const std::string& line);
    void takePoint(std::string line);
    void listLine(const std::string& line);
    void drawLine(const std::string& line, double x);
    void keepCamPoint(int g, double& x, double exhaust, double intake, const std::string& first,
                      const std::string& second);

    DataListingContext& c_;
    bool doSegments_;
    bool camMode_;
    // This is the raw previous line, used only for the wrap test in cam mode.
    std::string previous_;
    double previousSampleValue_ = 0;
    // This is the previous point line as read, before any time offset was written into it; its
    // first blank sets the width of the time field.
    std::string previousPoint_;
    // The last non-empty extra-trace value, held so that gaps repeat it.
    std::string lastExtraValue_;
    // The x where the current segment began; later segment times are added to it.
    double timeOffset_ = 0;
    double lastX_ = 0;
    // The count of lines drawn so far; it also becomes the firstLine of a new segment.
    int i_ = 0;
};

// The order of the tests matters. A line with both ':' and '/' is a record time: it goes to the
// newest segment and is never drawn. In cam mode, a drop from above 600 to below 100 marks the
// degrees wrapping into a second cycle, and the listing stops there.
bool ListingWalk::take(const std::string& line) {
    SegmentTable& segments = c_.graph.segments;
    const std::string previous = std::exchange(previous_, line);
    if (line.find(':') != std::string::npos && line.find('/') != std::string::npos) {
        if (segments.SegmentCount >= 1)
            segments.segments[static_cast<std::size_t>(segments.SegmentCount - 1)].recordTime =
                line;
        return true;
    }
    if (camMode_ && parseNumber(previous) > 600 && parseNumber(line) < 100)
        return false;
    if (line.find("END") != std::string::npos) {
        if (doSegments_) {
            // In segment mode, END stores where a further segment would begin, one past the last
            // drawn line. It then lowers SegmentCount by one.
            segments.segments[static_cast<std::size_t>(segments.SegmentCount)].firstLine = i_ + 1;
            if (segments.SegmentCount > 0)
                --segments.SegmentCount;
        }
        return false;
    }
    if (line.starts_with("---")) {
        if (doSegments_)
            startSegment();
        // Only a divider that comes before any point sets the flow units.
        if (i_ == 0)
            takeUnits(line);
        return true;
    }
    takePoint(line);
    return true;
}

// Once kMaxSegments is reached, further dividers open nothing, and points keep the last offset.
// The new segment starts at the last drawn x, and its colour number alternates by the parity of
// its index.
void ListingWalk::startSegment() {
    SegmentTable& segments = c_.graph.segments;
    if (segments.SegmentCount >= kMaxSegments)
        return;
    Segment& segment = segments.segments[static_cast<std::size_t>(segments.SegmentCount)];
    segment.firstLine = i_;
    timeOffset_ = lastX_;
    segment.startX = static_cast<float>(timeOffset_);
    segments.currentSegment = segments.SegmentCount;
    segments.currentColourNumber = segments.SegmentCount % 2 == 0 ? 12 : 9;
    ++segments.SegmentCount;
}

// The letters are tested in order, so a marker holding both 'C' and 'L' gives CFM.
void ListingWalk::takeUnits(const std::string& line) {
    std::string& units = c_.settings.FlowUnits;
    if (line.find('C') != std::string::npos) {
        units = "CFM";
    } else if (line.find('L') != std::string::npos) {
        units = "LPS";
    } else if (line.find('M') != std::string::npos) {
        units = "LPM";
    } else {
        c_.dialogs.show("Blowby data appears corrupted, but will still try to be read.  No 'Units' "
                        "marker was found.  'CFM' units will be assumed.");
        units = "CFM";
    }
}

void ListingWalk::takePoint(std::string line) {
    const std::string asRead = line;
    if (doSegments_ && timeOffset_ > 0) {
        // The first field is as wide as the previous point line's, its blank included.
        const auto blank = previousPoint_.find(' ');
        const std::size_t width = blank == std::string::npos ? 0 : blank;
        const double t = parseNumber(line.substr(0, std::min(width + 1, line.size())));
        line = formatNumber(timeOffset_ + t, "########.0") + ": " +
               (width < line.size() ? line.substr(width) : std::string());
    }
    previousPoint_ = asRead;
    GraphEngine& graph = c_.graph;
    listLine(line);

    // x comes from the first field. rest is everything after it, trimmed, and second is what
    // follows rest's first blank.
    const auto blank = line.find(' ');
    double x = parseNumber(blank == std::string::npos ? line : line.substr(0, blank));
    const std::string rest =
        blank == std::string::npos ? std::string() : trimmed(line.substr(blank));
    const auto restBlank = rest.find(' ');
    const std::string second =
        restBlank == std::string::npos ? std::string() : rest.substr(restBlank + 1);
    // This is the index of the line that listLine has just added.
    const int g = static_cast<int>(graph.listing.size()) - 1;
    if (camMode_) {
        keepCamPoint(g, x, parseNumber(rest), parseNumber(second), rest, second);
    } else {
        graph.state.TraceValueTexts[0] = rest;
        graph.state.TraceValueTexts[1] = second;
    }
    drawLine(line, x);
}

// Samples end on the same wrap test as text lines, here applied to each sample's lineValue.
bool ListingWalk::takeSample(std::string_view text, const ListedSample& sample) {
    const double previous = std::exchange(previousSampleValue_, sample.lineValue);
    if (previous > 600 && sample.lineValue < 100)
        return false;
    const std::string line(text);
    listLine(line);
    double x = sample.degree;
    const int g = static_cast<int>(c_.graph.listing.size()) - 1;
    // The texts come from exactText, so the traces read back the exact numbers rather than a
    // rounded listing text.
    keepCamPoint(g, x, sample.exhaustAsGraphed, sample.intake, exactText(sample.exhaustAsGraphed),
                 exactText(sample.intake));
    drawLine(line, x);
    return true;
}

void ListingWalk::listLine(const std::string& line) {
    c_.graph.readingLog += line + "\r\n";
    c_.graph.listing.add(line);
}

// Draws the line's point at x and selects the line.
void ListingWalk::drawLine(const std::string& line, double x) {
    GraphEngine& graph = c_.graph;
    const int g = static_cast<int>(graph.listing.size()) - 1;
    lastX_ = x;

    std::int16_t startOver = 0;
    graph.UpdateScreen(startOver, x, line, 1);
    if (startOver == 1)
        c_.dialogs.show("Should not happen #44");
    if (c_.settings.RecordToFile == 1 && c_.writeRawLine)
        c_.writeRawLine(line);
    // The graph draws first and the line is selected after that, so the selection always refers to
    // the point just drawn.
    graph.listing.ListIndex = g;
    graph.dataListingClick();
    ++i_;
}

void ListingWalk::keepCamPoint(int g, double& x, double exhaust, double intake,
                               const std::string& first, const std::string& second) {
    StripChartState& state = c_.graph.state;
    // The pass being filled follows the chart's BaselinePass flag. Only the first
    // kProfilePointCount lines are stored in the table.
    const int which = state.BaselinePass == 1 ? pass::Baseline : pass::Current;
    const bool kept = g < kProfilePointCount;
    ProfilePointTable& points = c_.profile.ProfilePoints;
    // The table keeps the degree as listed. The ProfileShiftDeg shift (current pass only) and the
    // 719 clip apply only to the x that is drawn.
    if (kept)
        points.at(g, quantity::Degree, which) = static_cast<float>(x);
    if (which == pass::Current)
        x += c_.profile.ProfileShiftDeg;
    x = std::min(x, static_cast<double>(kLastListedDegree));
    state.TraceValueTexts[0] = first;
    state.TraceValueTexts[1] = second;
    if (kept) {
        points.at(g, quantity::Exhaust, which) = static_cast<float>(exhaust);
        points.at(g, quantity::Intake, which) = static_cast<float>(intake);
    }
    const std::vector<std::string>& values = c_.profile.ExtraTraceData;
    if (c_.window.NumTraces >= 3 && !values.empty()) {
        // Extra value g + 1 belongs to line g; lines past the end of the list reuse its last
        // value.
        const auto entry = static_cast<std::size_t>(g + 1);
        const std::string& value = entry < values.size() ? values[entry] : values.back();
        // A line without a value (after a jump of the degrees) keeps the
        // trace where it was: nothing was measured there, not zero.
        if (!value.empty())
            lastExtraValue_ = value;
        state.TraceValueTexts[2] = lastExtraValue_;
    }
}

// CurrentRecordName and BaselineRecordName are cut to their first line in place, so callers see
// the shortened names afterwards.
void writeCamLabels(DataListingContext& c) {
    std::string& name = c.CurrentRecordName;
    name = firstLineOf(name);
    std::string label = "Divisions are 30 Crank Deg          " + shownRecordName(name);
    Settings& settings = c.settings;
    if (!settings.BaselineProfileFile.empty()) {
        settings.BaselineRecordName = firstLineOf(settings.BaselineRecordName);
        const std::size_t f = label.size();
        label += "       Baseline Record: " + shownRecordName(settings.BaselineRecordName);
        // The file line is added only when the two file names differ, ignoring case. It is
        // indented by 1.5 times the label's length before the baseline part, rounded half to even:
        // 40 characters give 60 blanks and 41 give 62.
        if (upper(settings.BaselineFileName) != upper(c.window.DataFileName)) {
            const auto blanks =
                static_cast<std::size_t>(roundHalfEven(1.5 * static_cast<double>(f)));
            label += "\r" + std::string(blanks, ' ') +
                     "       Baseline File: " + settings.BaselineFileName;
        }
    }
    c.profile.statusLabel2 = label;
    c.graph.listing.columnHeading = "Deg          Ex Lift   In Lift";
}

} // namespace

// It cuts at the first CR and then at the first LF, so both "a\r\nb" and "a\nb" give "a".
std::string firstLineOf(const std::string& name) {
    std::string line = name;
    if (const auto cr = line.find('\r'); cr != std::string::npos)
        line.erase(cr);
    if (const auto lf = line.find('\n'); lf != std::string::npos)
        line.erase(lf);
    return line;
}

std::string shownRecordName(const std::string& firstLine) {
    return firstLine.size() < 5 ? "Record: " + firstLine : firstLine;
}

namespace {

// A profile without the values asked for (no pressure recorded) gets no
// extra trace rather than a line of zeros.
void startList(DataListingContext& c, std::int16_t DoSegments) {
    // NumTraces must be set before the walk, because keepCamPoint fills the third trace only when
    // it is 3 or more. Segment data are cleared only when segments are being built.
    GraphEngine& graph = c.graph;
    if (c.window.CamMode == 1)
        c.window.NumTraces = (c.settings.GraphExtraData == 1 || c.settings.GraphExtraData == 2) &&
                                     !c.profile.ExtraTraceData.empty()
                                 ? 3
                                 : 2;
    graph.startGraph();
    graph.readingLog.clear();
    graph.listing.clear();
    if (DoSegments == 1)
        graph.segments.reset();
}

void finishList(DataListingContext& c, int pointCount) {
    GraphEngine& graph = c.graph;
    graph.area.unitsLabel = c.settings.FlowUnits;
    if (c.window.CamMode == 1)
        writeCamLabels(c);
    else
        graph.listing.columnHeading = "Time    " + c.settings.FlowUnits;
    graph.UpdateSegmentLabels(pointCount);
}

} // namespace

// The axis is fitted before the "AD" prefix is added, and the prefix is added only when missing.
// The caller's TotalInstr is changed in place.
void FillList(DataListingContext& c, std::string& TotalInstr, std::int16_t DoSegments) {
    fitAxisToLastLine(TotalInstr, c.settings);
    if (!TotalInstr.starts_with("AD"))
        TotalInstr = "AD\r\n" + TotalInstr;
    startList(c, DoSegments);
    ListingWalk walk(c, DoSegments);
    for (const std::string& line : listedLines(TotalInstr))
        if (!walk.take(line))
            break;
    finishList(c, walk.pointCount());
}

// For other modes, a copy of the text goes to FillList, so the listing's own text stays unchanged,
// and the count is the listing size. In cam mode, it is the number of drawn samples.
std::size_t FillProfileList(DataListingContext& c, const ProfileListing& listing) {
    // Only a cam listing is read as numbers; the lines hold no time stamps.
    if (c.window.CamMode != 1) {
        std::string text = listing.TotalInstr;
        FillList(c, text, 1);
        return c.graph.listing.size();
    }
    startList(c, 1);
    ListingWalk walk(c, 1);
    for (std::size_t i = 0; i < listing.samples.size(); ++i)
        if (!walk.takeSample(listing.line(i), listing.samples[i]))
            break;
    finishList(c, walk.pointCount());
    return static_cast<std::size_t>(walk.pointCount());
}

} // namespace lt
