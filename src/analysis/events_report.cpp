/*
 * Finds where each lobe's lift curve crosses evenly spaced levels, interpolating on the rising
 * flank before the peak and on the falling flank after it. The crossings are stored as formatted
 * text in the EventCrossingTable, one set per pass. Report rows parse those texts back, turn them
 * into opening and closing angles relative to fixed reference degrees, and add durations. The rows
 * are written as aligned text or as CSV, with baseline and difference sections when asked. The
 * finished text is written to disk through an atomic file write, and the user is told when that
 * fails.
 */
#include "analysis/events_report.h"

#include <array>
#include <cmath>

#include "core/atomic_file.h"
#include "core/blank_trim.h"
#include "core/csv_text.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt {

namespace {

// At most this many samples are read. The work arrays always have this size, whatever the sample
// count.
constexpr int kWorkPoints = 1001;
constexpr const char* kHeading = "Lift  Int Open  Int Close Int Dur   Exh Open  Exh Close Exh Dur";

struct Flank {
    const std::vector<double>& degree;
    const std::vector<double>& lift;
};

// Levels are taken in rising order: a level is looked for only once the one
// below it was found.
void findOpenings(const Flank& f, int peak, std::span<const double> levels,
                  std::vector<LevelCrossing>& out) {
    std::size_t n = 0;
    for (int k = 2; k <= peak && n < levels.size(); ++k) {
        const auto K = static_cast<std::size_t>(k);
        const double level = levels[n];
        if (f.lift[K] >= level && level > f.lift[K - 1]) {
            const double rise = f.lift[K] - f.lift[K - 1];
            const double fraction = rise == 0 ? 1 : (level - f.lift[K - 1]) / rise;
            out[n].opening = f.degree[K - 1] + fraction * (f.degree[K] - f.degree[K - 1]);
            ++n;
        }
    }
}

// The scan runs backward from the third-last sample down to the peak. The fraction is measured
// from sample K toward K + 1. Example: lift 0.06 at 300° and 0.04 at 302° place the 0.05 level at
// 301°.
void findClosings(const Flank& f, int peak, int last, std::span<const double> levels,
                  std::vector<LevelCrossing>& out) {
    std::size_t n = 0;
    for (int k = last - 2; k >= peak && k >= 0 && n < levels.size(); --k) {
        const auto K = static_cast<std::size_t>(k);
        const double level = levels[n];
        if (f.lift[K] >= level && level > f.lift[K + 1]) {
            const double fall = f.lift[K] - f.lift[K + 1];
            const double fraction = fall == 0 ? 1 : (f.lift[K] - level) / fall;
            out[n].closing = f.degree[K] + fraction * (f.degree[K + 1] - f.degree[K]);
            ++n;
        }
    }
}

// Left-aligned in a column; a text that does not fit keeps width - 1 characters and a blank.
std::string column(const std::string& text, std::size_t width) {
    // A width of 10 keeps 9 characters plus a blank.
    if (text.size() >= width)
        return text.substr(0, width - 1) + " ";
    return text + std::string(width - text.size(), ' ');
}

// The six values of a row: intake open, close, duration, exhaust open, close, duration.
struct RowValues {
    std::array<double, 6> values{};
    std::array<bool, 2> missing{}; // intake, exhaust
};

// The intake opening is counted before 360 and its closing after 540. The exhaust opening is
// counted before 180 and its closing after 360. Example: intake crossings at 340 and 570 give 20,
// 30 and a duration of 230. A valve whose two parsed values are equal is marked missing.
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

// Level 3 shows as "0.150" plus a blank.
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

// Only the first CR LF is joined. A label without one gives an empty string.
std::string joinedShiftLabel(const std::string& label) {
    const auto br = label.find("\r\n");
    if (br == std::string::npos)
        return {};
    return label.substr(0, br) + ", " + label.substr(br + 2);
}

} // namespace

// The peak is the first sample with the highest lift, because later equal values do not replace
// it. Openings search up to the peak, and closings search down to it.
std::vector<LevelCrossing> findLobeCrossings(std::span<const ListedSample> samples, int valve,
                                             float shiftDeg, std::span<const double> levels) {
    const int count = std::min<int>(static_cast<int>(samples.size()), kWorkPoints);
    std::vector<double> degree(kWorkPoints), lift(kWorkPoints);
    int peak = 0;
    double highest = -1000;
    for (int j = 0; j < count; ++j) {
        const auto J = static_cast<std::size_t>(j);
        degree[J] = samples[J].degree + shiftDeg;
        lift[J] = valve == EventCrossingTable::Intake ? samples[J].intake : samples[J].exhaust;
        if (lift[J] > highest) {
            highest = lift[J];
            peak = j;
        }
    }
    std::vector<LevelCrossing> crossings(levels.size());
    findOpenings({degree, lift}, peak, levels, crossings);
    findClosings({degree, lift}, peak, count - 1, levels, crossings);
    return crossings;
}

void findEventCrossings(std::span<const ListedSample> samples, int whichPass, float shiftDeg,
                        EventCrossingTable& crossings) {
    std::vector<double> levels;
    // The levels run 1 to kEventLevels - 1 times the step. Level i is stored under index i + 1,
    // matching the rows of the report.
    for (int n = 1; n < kEventLevels; ++n)
        levels.push_back(n * kEventLevelStep);
    for (const int valve : {EventCrossingTable::Exhaust, EventCrossingTable::Intake}) {
        const std::vector<LevelCrossing> found =
            findLobeCrossings(samples, valve, shiftDeg, levels);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            // Only crossings that were found are written. Entries left from an earlier fill stay
            // where a level is not found this time.
            if (found[i].opening)
                crossings.at(n, whichPass, EventCrossingTable::Opening, valve) =
                    formatNumber(*found[i].opening, "####0.0");
            if (found[i].closing)
                crossings.at(n, whichPass, EventCrossingTable::Closing, valve) =
                    formatNumber(*found[i].closing, "####0.0");
        }
    }
}

// A missing valve blanks all three of its columns.
std::string eventsReportRow(const EventCrossingTable& crossings, int level, int whichPass) {
    const RowValues row = rowValues(crossings, level, whichPass);
    std::string text = levelColumn(level);
    for (std::size_t c = 0; c < 6; ++c) {
        const bool blank = row.missing[c / 3];
        text += column(blank ? " " : formatNumber(row.values[c], "###0.0"), 10);
    }
    return text;
}

// The difference is baseline minus current. A zero difference prints as a blank.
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
    // The comments block appears only when the comments hold more than blanks.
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

// The values match the text report, but missing values become empty fields, and zero differences
// are written as 0 rather than left blank.
std::string eventsReportCsv(const EventsReportInput& in) {
    std::string text =
        csvRow({"profile", "lift", "intake_opens", "intake_closes", "intake_duration",
                "exhaust_opens", "exhaust_closes", "exhaust_duration"});
    auto section = [&](const char* name, int whichPass) {
        for (int n = 1; n <= kReportLevels; ++n) {
            const RowValues row = rowValues(in.crossings, n, whichPass);
            std::vector<std::string> fields{name, csvNumber(n * kEventLevelStep, 3)};
            for (std::size_t c = 0; c < 6; ++c)
                fields.push_back(row.missing[c / 3] ? "" : csvNumber(row.values[c], 1));
            text += csvRow(fields);
        }
    };
    section("record", pass::Current);
    if (!in.withBaseline)
        return text;
    section("baseline", pass::Baseline);
    if (!in.withDifferences)
        return text;
    for (int n = 1; n <= kReportLevels; ++n) {
        const RowValues current = rowValues(in.crossings, n, pass::Current);
        const RowValues baseline = rowValues(in.crossings, n, pass::Baseline);
        std::vector<std::string> fields{"difference", csvNumber(n * kEventLevelStep, 3)};
        for (std::size_t c = 0; c < 6; ++c) {
            const bool missing = baseline.missing[c / 3] || current.missing[c / 3];
            fields.push_back(missing ? "" : csvNumber(baseline.values[c] - current.values[c], 1));
        }
        text += csvRow(fields);
    }
    return text;
}

bool writeEventsReportFile(const std::filesystem::path& path, const std::string& text,
                           Dialogs& dialogs) {
    // No file is touched when the write fails. The dialog shows the path and the error's
    // description, each on its own line.
    const std::optional<FileError> error = writeFileAtomically(path, text);
    if (!error)
        return true;
    dialogs.show("The events report could not be written:\r" + path.string() + "\r" +
                 error->description);
    return false;
}

} // namespace lt
