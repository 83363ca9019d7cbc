/*
 * Draws the selected grid row's cam profile on the strip chart. With a baseline file set, it draws
 * a black baseline pass and then the current pass; otherwise it draws only the current pass. Each
 * pass gets its listing through host_.readProfile and keeps it in drawnPasses_, so a redraw for a
 * new window size reuses what was read. A pass then fits the axis, fills the listing and, when on,
 * the motion view, and sets the captions. It also records event crossings and, on a full run,
 * writes the Kestrova hand-off and the events report. turnOffGraph restores the grid and hides the
 * graph.
 */
#include "analysis/profile_graph.h"

#include "analysis/cam_profile_reader.h"
#include "analysis/data_listing.h"
#include "analysis/events_report.h"
#include "analysis/handoff.h"
#include <cmath>
#include <span>
#include <system_error>

#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "peripheral/help_viewer.h"

namespace lt {

// The caption picks the action: "Turn Off Graph" contains "Off" and turns the graph off, while
// "Graph Profile" or "Graph Data" draws a full run.
void ProfileGraph::graphButton() {
    if (state.graphButtonCaption.find("Off") != std::string::npos)
        turnOffGraph();
    else
        drawGraph();
}

// A full run, so the profile is read again and the report and hand-off are written again; nothing
// happens while no graph shows.
void ProfileGraph::redraw() {
    if (state.graphShowing)
        drawGraph();
}

void ProfileGraph::redrawForNewSize() {
    if (state.graphShowing)
        drawGraph(GraphRun::DrawOnly);
}

void ProfileGraph::showState() {
    if (host_.showState)
        host_.showState();
}

void ProfileGraph::drawGraph(GraphRun run) {
    Settings& settings = host_.settings;
    GridModel& grid = host_.grid;
    // Three traces when extra data is chosen (RPM 1 or cylinder pressure 2), two otherwise.
    host_.window.NumTraces = (settings.GraphExtraData == 1 || settings.GraphExtraData == 2) ? 3 : 2;
    state.CurrentCamRow = grid.currentRow;
    state.CurrentProfileFile = grid.cell(grid.currentRow, kGridProfileFileColumn);
    // A cell of blanks counts as empty, so the refusal comes before any state changes.
    if (trimmed(state.CurrentProfileFile).empty()) {
        host_.dialogs.show(
            "You must select (click on) a row where there is a Profile File name in the last "
            "column to graph it.  (Not all records have a Profile File.)  To see the last column, "
            "you may have to choose the 'Display' option of 'All Data' (below the 'Graph Profile' "
            "button).");
        return;
    }
    // Refused before the graph changes anything, as a missing selection is.
    if (run == GraphRun::Full)
        for (const std::string* file : {&state.CurrentProfileFile, &settings.BaselineProfileFile})
            if (const std::optional<std::string> refusal =
                    camProfileTooLarge(host_.folder, *file)) {
                host_.dialogs.show(*refusal);
                return;
            }
    grid.CurrentRecordName = grid.cell(grid.currentRow, 0);
    state.GraphedProfileFile = state.CurrentProfileFile;
    // The grid is hidden and pushed to the screen before the passes run, so their messages show
    // over the graph's state.
    state.gridVisible = false;
    showState();
    host_.events.processEvents();
    // Cleared once per graph: both passes write into the same table, told apart by the pass index.
    state.EventCrossings.clear();
    StripChartState& engine = host_.graph.state;
    engine.BaselinePass = 0;
    host_.graph.setGaugeRange(gaugeRangeForScaleIndex(settings.GraphScaleIndex));
    host_.graph.area.motion.shown = state.motionViewOn;

    // BaselinePass is 1 during the baseline pass and 2 during the current one. The trace colours
    // are saved, blacked out for the baseline and restored before the current pass draws in
    // colour.
    if (!settings.BaselineProfileFile.empty()) {
        const std::string baselineLine = "\r\nBaseline: 0 adv";
        engine.BaselinePass = 1;
        const auto colours = engine.traceColours;
        for (Rgb& c : engine.traceColours) // not fill(): g++ 12 -O2 warns wrongly on a 3-byte fill
            c = colour::Black;
        drawPass(pass::Baseline, baselineLine, run);
        engine.traceColours = colours;
        engine.BaselinePass = 2;
        drawPass(pass::Current, baselineLine, run);
    } else {
        drawPass(pass::Current, {}, run);
    }
    // The label shows only for a nonzero shift; BaselinePass returns to 0 so later drawing is not
    // treated as a pass.
    state.shiftLabelVisible = state.ProfileShiftDeg != 0;
    engine.BaselinePass = 0;
}

void ProfileGraph::drawPass(int which, const std::string& baselineLine, GraphRun run) {
    Settings& settings = host_.settings;
    const bool baseline = which == pass::Baseline;
    const bool full = run == GraphRun::Full;
    // A redraw draws what was read: reading again would run the profile's
    // calculations and their messages once more.
    DrawnPass& drawn = drawnPasses_[static_cast<std::size_t>(which)];
    const std::string& file = baseline ? settings.BaselineProfileFile : state.CurrentProfileFile;
    // Reads on a full run, on this pass's first use, or when the file or row differs from its last
    // read; a size redraw of the same selection reuses the stored listing.
    if (full || !drawn.read || drawn.file != file || drawn.row != state.CurrentCamRow) {
        drawn.listing = host_.readProfile(state.CurrentCamRow, file, baseline ? 1 : 0);
        drawn.read = true;
        drawn.file = file;
        drawn.row = state.CurrentCamRow;
    }
    // A copy: a redraw while the drawing lets events run may read anew.
    const ProfileListing listing = drawn.listing;
    fitAxis(listing);
    state.ExtraTraceData = listing.ExtraTraceData;
    // Points left from a longer profile graphed earlier would join the match.
    state.ProfilePoints.clearPass(which);
    DataListingContext context{host_.graph, settings,      host_.window,
                               state,       host_.dialogs, host_.grid.CurrentRecordName,
                               {}};
    const std::size_t listed = FillProfileList(context, listing);
    // Only the current pass gets the motion view, drawn from the samples the listing took.
    if (!baseline && state.motionViewOn)
        drawMotion(std::span(listing.samples).first(listed));
    state.shiftLabel = shiftLabelText(baselineLine);

    if (full)
        host_.window.ReturnToKestrova = 0;
    // advanceButton checks this caption, so the "Adv" button sends to Kestrova instead of
    // shifting.
    if (host_.window.LaunchedByKestrova == 1) {
        if (full)
            writeHandOff();
        state.advButtonCaption = "Send to Kestrova";
        state.advButtonWidthTwips = 1950;
    }
    state.graphButtonCaption = "Turn Off Graph";
    state.graphShowing = true;
    state.logoVisible = false;
    host_.graph.listing.visible = true;
    showState();
    host_.events.processEvents();

    // Baseline crossings are found unshifted; current ones at the user's shift.
    findEventCrossings(std::span(listing.samples).first(listed), which,
                       baseline ? 0.0f : state.ProfileShiftDeg, state.EventCrossings);
    // The report runs only on the current pass of a full run with choice 1 or 2. The viewer opens
    // only when the write succeeded, and the notice flag is passed first and then set to 1.
    if (full && !baseline && (settings.GraphReportChoice == 1 || settings.GraphReportChoice == 2) &&
        writeEventsReport()) {
        ShowTextFile(host_.dialogs, host_.launcher, eventsReportPath().string(), "",
                     state.ReportViewerNoticeShown);
        state.ReportViewerNoticeShown = 1;
    }
}

void ProfileGraph::fitAxis(const ProfileListing& listing) {
    Settings& settings = host_.settings;
    // For example, a last degree of 725 gives v ≈ 241.7; above a StripChartTime of 200, it becomes
    // 10 × (24 + 1) = 250, and the chart restarts. An empty listing gives 0 and never widens.
    const double v = (listing.samples.empty() ? 0 : listing.samples.back().degree) / 3;
    if (v > settings.StripChartTime) {
        settings.StripChartTime = static_cast<std::int16_t>(10 * (static_cast<int>(v / 10) + 1));
        host_.graph.startGraph();
    }
}

std::string ProfileGraph::shiftLabelText(const std::string& baselineLine) const {
    const float shift = state.ProfileShiftDeg;
    if (shift == 0)
        return {};
    // A positive shift reads as retard and a negative one as advance. For example, -4 gives "4.0
    // deg advance" under the pattern "#####.0", followed by the baseline line.
    return formatNumber(std::abs(shift), "#####.0") + " deg " + (shift > 0 ? "retard" : "advance") +
           baselineLine;
}

// The hand-off holds every cell of the graphed row plus the listing's lines.
void ProfileGraph::writeHandOff() {
    std::vector<std::string> cells;
    for (int col = 0; col < host_.grid.cols(); ++col)
        cells.push_back(host_.grid.cell(state.CurrentCamRow, col));
    const std::filesystem::path file = host_.folder.file(kHandOffFile);
    if (const std::optional<FileError> error =
            writeHandOffFile(file, cells, host_.graph.listing.lines())) {
        // An older hand-off is of another profile: Kestrova gets none rather than that one.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        host_.dialogs.show("The hand-off file for Kestrova could not be written:\r" +
                           file.string() + "\r" + error->description);
    }
}

std::filesystem::path ProfileGraph::eventsReportPath() const {
    return host_.folder.file(kEventsReportFile);
}

EventsReportInput ProfileGraph::eventsReportInput() const {
    const Settings& settings = host_.settings;
    return {state.EventCrossings,
            host_.window.DataFileName,
            host_.grid.CurrentRecordName,
            host_.records.DataFileComments,
            !settings.BaselineProfileFile.empty(),
            state.shiftLabel,
            settings.BaselineFileName,
            settings.BaselineRecordName,
            settings.GraphReportChoice == 2};
}

// Returns the text only when the file was written; otherwise nullopt.
std::optional<std::string> ProfileGraph::writeEventsReport() {
    std::string text = eventsReportText(eventsReportInput());
    if (!writeEventsReportFile(eventsReportPath(), text, host_.dialogs))
        return std::nullopt;
    return text;
}

void ProfileGraph::turnOffGraph() {
    state.gridVisible = true;
    state.graphShowing = false;
    state.graphButtonCaption = "Graph Data";
    state.logoVisible = true;
    host_.graph.listing.visible = false;
    host_.graph.area.visible = false;
    host_.graph.area.motion.shown = false;
    // Events run before the relayout so the hidden graph takes effect, and again after so the new
    // layout shows.
    host_.events.processEvents();
    if (host_.relayoutWindow)
        host_.relayoutWindow();
    host_.events.processEvents();
}

} // namespace lt
