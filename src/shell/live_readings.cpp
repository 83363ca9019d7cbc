/*
 * Runs a live recording. Start resets the window and graph state, may open the raw file, and
 * starts the timer and the serial reading. Each timer tick calls tick, which takes a reading while
 * the strip chart is active and then redraws. Each reading becomes one text line, added to the
 * reading log and the listing and passed to the onLine callback, and also written to the raw file
 * when recording is on. Stop closes the raw file and may offer it for review.
 */
#include "shell/live_readings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/format_pattern.h"
#include "graph/trace_breakout.h"
#include "peripheral/help_viewer.h"

namespace lt {

std::filesystem::path LiveReadings::rawFilePath() const {
    return p_.folder.root / kRawFolder / kRawFileName;
}

// A missing folder is made; a file that cannot be made costs the recording,
// not the readings on the screen.
void LiveReadings::openRawFile() {
    // Reopening truncates, so a new Start discards the previous recording's raw file.
    if (rawFile_.is_open())
        rawFile_.close();
    rawFileFailed_ = false;
    const std::filesystem::path path = rawFilePath();
    std::error_code ec;
    // The folder error is kept only for the message. Opening is attempted either way.
    std::filesystem::create_directories(path.parent_path(), ec);
    rawFile_.open(path, std::ios::binary | std::ios::trunc);
    rawFileFailed_ = !rawFile_.is_open();
    if (rawFileFailed_)
        p_.host.dialogs.show("The raw data file " + path.string() + " could not be created" +
                             (ec ? " (" + ec.message() + ")" : std::string()) +
                             ".  The readings are shown but not recorded.");
}

void LiveReadings::writeRawLine(const std::string& line) {
    if (!rawFile_.is_open())
        return;
    // Flushed at once: what was read is on disk even if the program is killed.
    errno = 0;
    rawFile_ << line << "\r\n" << std::flush;
    if (!rawFile_) {
        // The stream keeps no reason; the failed write() left it in errno.
        const int reason = errno;
        // Closing makes later calls return early, so a failure is reported once per recording.
        rawFile_.close();
        rawFileFailed_ = true;
        p_.host.dialogs.show("Writing the raw data file " + rawFilePath().string() + " failed" +
                             (reason != 0 ? " (" + std::string(std::strerror(reason)) + ")" : "") +
                             "; the readings from here on are not recorded.");
    }
}

void LiveReadings::Start() {
    if (p_.settings.RecordToFile == 1)
        openRawFile();
    WindowState& window = p_.window;
    GraphEngine& engine = p_.engine;
    // Set before any reading is taken, so Stop asks its question even for an empty recording.
    window.DataChanged = 1;
    window.StopRequested = 0;
    RecordTime = 0;
    engine.readingLog.clear();
    engine.listing.clear();
    // The readings are listed beside the chart, as a graphed profile is.
    engine.listing.visible = true;
    engine.listing.columnHeading = "Time    " + p_.settings.FlowUnits;
    timer.intervalMs = kReadingIntervalMs;
    timer.running = true;
    for (GraphPanel& panel : engine.area.panels)
        panel.PanelStart = 0;
    engine.state.ClockMode = 2;
    engine.state.StripChartActive = 0;
    engine.state.CurrentX = 0;
    engine.state.resetTraces();
    std::int16_t Erflg = 0;
    p_.reader.StartComm(Erflg);
    // ReadComm runs only if StartComm left Erflg at 0.
    if (Erflg == 0)
        p_.reader.ReadComm();
    engine.hideCursorMarkers();
}

void LiveReadings::Stop() {
    WindowState& window = p_.window;
    window.StopRequested = 1;
    // The question is about the raw file: without one there is nothing to review.
    const bool recorded = p_.settings.RecordToFile == 1;
    if (recorded)
        rawFile_.close();
    if (recorded && window.DataChanged == 1) {
        MessageBox box;
        box.text = "Review this RAW recorded data file also in Notepad?\r\rFrom there you can "
                   "decide to modify it or save it.";
        box.title = "Save Data?";
        box.buttons = Buttons::YesNoCancel;
        box.icon = Icon::Question;
        // Cancel sets CancelExit and Yes opens the raw file for viewing; both return before
        // hideCursorMarkers. No, or any other answer, pumps events and falls through.
        switch (p_.host.dialogs.message(box)) {
        case Answer::Cancel:
            window.CancelExit = 1;
            return;
        case Answer::Yes:
            ShowTextFile(p_.host.dialogs, p_.launcher, rawFilePath().string(), kRawFileName, 0);
            return;
        default:
            p_.host.events.processEvents();
            break;
        }
    }
    p_.engine.hideCursorMarkers();
}

void LiveReadings::tick() {
    GraphEngine& engine = p_.engine;
    engine.state.DoingStripChart = 1;
    if (p_.window.StopRequested == 1)
        return;
    std::int16_t StartOverFlag = 0;
    // UpdateScreen can set StartOverFlag to 1, which repeats the reading and redraw within the
    // same tick.
    do {
        StartOverFlag = 0;
        if (engine.state.StripChartActive == 1)
            takeReading();
        engine.UpdateScreen(StartOverFlag, RecordTime, LastText1, 0);
    } while (StartOverFlag == 1);
}

void LiveReadings::takeReading() {
    GraphEngine& engine = p_.engine;
    p_.reader.ReadComm();
    const double elapsed = p_.host.clock.secondsSinceMidnight() - engine.state.ClockAtStart;
    // Rounds to tenths of a second: 12.36 becomes floor(123.6 + 0.5) * 0.1 = 12.4, and 12.34
    // becomes 12.3.
    RecordTime = std::floor(10 * elapsed + 0.5) * 0.1;
    // A negative time is reported but still recorded.
    if (RecordTime < 0)
        p_.host.dialogs.show("Fix. Negative time.");
    BreakoutTempData(p_.reader.currentReading, p_.window.NumTraces, engine.state,
                     p_.window.TempUnitsC == 1);
    LastText1 = formatNumber(RecordTime, "#########.0");
    // Capped at kMaxTraces so the TraceValueTexts index stays in range, whatever NumTraces holds.
    const int traces = std::min<int>(p_.window.NumTraces, kMaxTraces);
    for (int i = 0; i < traces; ++i)
        LastText1 += "   " + engine.state.TraceValueTexts[static_cast<std::size_t>(i)];
    engine.readingLog += LastText1 + "\r\n";
    engine.listing.add(LastText1);
    if (p_.settings.RecordToFile == 1)
        writeRawLine(LastText1);
    if (onLine)
        onLine(LastText1);
    // Selecting the newest line places the graph cursor on the newest point.
    engine.listing.ListIndex = static_cast<int>(engine.listing.size()) - 1;
    engine.dataListingClick();
}

} // namespace lt
