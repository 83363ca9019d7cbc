#include "analysis/events_report.h"

#include <array>
#include <cmath>

#include "core/atomic_file.h"
#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt {

namespace {

constexpr int kWorkPoints = 1001;
constexpr const char* kHeading = "Lift  Int Open  Int Close Int Dur   Exh Open  Exh Close Exh Dur";

struct Flank {
    const std::vector<double>& degree;
    const std::vector<double>& lift;
};

void findOpenings(const Flank& f, int peak, int whichPass, int valve, EventCrossingTable& out) {
    int n = 1;
    for (int k = 2; k <= peak && n < kEventLevels; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const double level = n * kEventLevelStep;
        if (f.lift[K] >= level && level > f.lift[K - 1]) {
            const double rise = f.lift[K] - f.lift[K - 1];
            const double fraction = rise == 0 ? 1 : (level - f.lift[K - 1]) / rise;
            const double degree = f.degree[K - 1] + fraction * (f.degree[K] - f.degree[K - 1]);
            out.at(n, whichPass, EventCrossingTable::Opening, valve) =
                formatNumber(degree, "####0.0");
            ++n;
        }
    }
}

void findClosings(const Flank& f, int peak, int last, int whichPass, int valve,
                  EventCrossingTable& out) {
    int n = 1;
    for (int k = last - 2; k >= peak && k >= 0 && n < kEventLevels; --k) {
        const auto K = static_cast<std::size_t>(k);
        const double level = n * kEventLevelStep;
        if (f.lift[K] >= level && level > f.lift[K + 1]) {
            const double fall = f.lift[K] - f.lift[K + 1];
            const double fraction = fall == 0 ? 1 : (f.lift[K] - level) / fall;
            const double degree = f.degree[K] + fraction * (f.degree[K + 1] - f.degree[K]);
            out.at(n, whichPass, EventCrossingTable::Closing, valve) =
                formatNumber(degree, "####0.0");
            ++n;
        }
    }
}

// Left-aligned in a column; a text that does not fit keeps width - 1 characters and a blank.
std::string column(const std::string& text, std::size_t width) {
    if (text.size() >= width)
        return text.substr(0, width - 1) + " ";
    return text + std::string(width - text.size(), ' ');
}

// The six values of a row: intake open, close, duration, exhaust open, close, duration.
struct RowValues {
    std::array<double, 6> values{};
    std::array<bool, 2> missing{}; // intake, exhaust
};

RowValues rowValues(const EventCrossingTable& crossings, int level, int whichPass) {
    RowValues row;
    const struct {
        int valve;
        double openFrom;
        double closeFrom;
    } valves[] = {{EventCrossingTable::Intake, 360, 540}, {EventCrossingTable::Exhaust, 180, 360}};
    for (std::size_t v = 0; v < 2; ++v) {
        const double open = parseNumber(
            crossings.at(level, whichPass, EventCrossingTable::Opening, valves[v].valve));
        const double close = parseNumber(
            crossings.at(level, whichPass, EventCrossingTable::Closing, valves[v].valve));
        row.values[v * 3] = valves[v].openFrom - open;
        row.values[v * 3 + 1] = close - valves[v].closeFrom;
        row.values[v * 3 + 2] = close - open;
        row.missing[v] = close == open;
    }
    return row;
}

std::string levelColumn(int level) {
    return column(formatNumber(level * kEventLevelStep, "#.000"), 6);
}

void writeSection(LineWriter& out, const EventCrossingTable& crossings, int whichPass) {
    out.line(" ");
    out.line(kHeading);
    out.line(" ");
    for (int n = 1; n <= kReportLevels; ++n)
        out.line(eventsReportRow(crossings, n, whichPass));
}

std::string joinedShiftLabel(const std::string& label) {
    const auto br = label.find("\r\n");
    if (br == std::string::npos)
        return {};
    return label.substr(0, br) + ", " + label.substr(br + 2);
}

} // namespace

void findEventCrossings(std::span<const ListedSample> samples, int whichPass, float shiftDeg,
                        EventCrossingTable& crossings) {
    const int count = std::min<int>(static_cast<int>(samples.size()), kWorkPoints);
    std::vector<double> degree(kWorkPoints), exhaust(kWorkPoints), intake(kWorkPoints);
    int exhaustPeak = 0;
    int intakePeak = 0;
    double exhaustMax = -1000;
    double intakeMax = -1000;
    for (int j = 0; j < count; ++j) {
        const auto J = static_cast<std::size_t>(j);
        const ListedSample& sample = samples[J];
        degree[J] = sample.degree + shiftDeg;
        exhaust[J] = sample.exhaust;
        intake[J] = sample.intake;
        if (exhaust[J] > exhaustMax) {
            exhaustMax = exhaust[J];
            exhaustPeak = j;
        }
        if (intake[J] > intakeMax) {
            intakeMax = intake[J];
            intakePeak = j;
        }
    }
    const int last = count - 1;
    findOpenings({degree, exhaust}, exhaustPeak, whichPass, EventCrossingTable::Exhaust, crossings);
    findClosings({degree, exhaust}, exhaustPeak, last, whichPass, EventCrossingTable::Exhaust,
                 crossings);
    findOpenings({degree, intake}, intakePeak, whichPass, EventCrossingTable::Intake, crossings);
    findClosings({degree, intake}, intakePeak, last, whichPass, EventCrossingTable::Intake,
                 crossings);
}

std::string eventsReportRow(const EventCrossingTable& crossings, int level, int whichPass) {
    const RowValues row = rowValues(crossings, level, whichPass);
    std::string text = levelColumn(level);
    for (std::size_t c = 0; c < 6; ++c) {
        const bool blank = row.missing[c / 3];
        text += column(blank ? " " : formatNumber(row.values[c], "###0.0"), 10);
    }
    return text;
}

std::string eventsDifferenceRow(const EventCrossingTable& crossings, int level) {
    const RowValues current = rowValues(crossings, level, pass::Current);
    const RowValues baseline = rowValues(crossings, level, pass::Baseline);
    std::string text = levelColumn(level);
    for (std::size_t c = 0; c < 6; ++c) {
        // A level that either profile never reaches has nothing to compare.
        const bool missing = baseline.missing[c / 3] || current.missing[c / 3];
        const double difference = baseline.values[c] - current.values[c];
        text += column(missing || difference == 0 ? " " : formatNumber(difference, "###0.0"), 10);
    }
    return text;
}

std::string eventsReportText(const EventsReportInput& in) {
    LineWriter out;
    out.line("Cam File: " + in.DataFileName);
    out.line("Cam Record: " + in.CurrentRecordName);
    if (!trimmed(in.DataFileComments).empty()) {
        out.line("  ");
        out.line("Cam File Comments: ");
        out.line(in.DataFileComments);
    }
    if (in.withBaseline)
        out.line("  " + joinedShiftLabel(in.shiftLabel));
    writeSection(out, in.crossings, pass::Current);
    if (in.withBaseline) {
        out.line("");
        out.line("");
        out.line("Baseline File: " + in.BaselineFileName);
        out.line("Baseline Record: " + in.BaselineRecordName);
        writeSection(out, in.crossings, pass::Baseline);
        if (in.withDifferences) {
            out.line("");
            out.line("");
            out.line("Differences:  Baseline: " + in.BaselineRecordName +
                     "   -   Cam Record: " + in.CurrentRecordName);
            out.line("");
            out.line(kHeading);
            for (int n = 1; n <= kReportLevels; ++n)
                out.line(eventsDifferenceRow(in.crossings, n));
        }
    }
    return out.text();
}

bool writeEventsReportFile(const std::filesystem::path& path, const std::string& text,
                           Dialogs& dialogs) {
    const std::optional<FileError> error = writeFileAtomically(path, text);
    if (!error)
        return true;
    dialogs.show("The events report could not be written:\r" + path.string() + "\r" +
                 error->description);
    return false;
}

} // namespace lt
