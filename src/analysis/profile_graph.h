// The profile graph: "Graph Profile" draws the selected record's cam profile
// over the baseline's, finds the event crossings, writes the events report
// and the Kestrova hand-off; the graph buttons shift the profile and search
// for the closest match.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/events_report.h"
#include "analysis/profile_graph_state.h"
#include "analysis/profile_listing.h"
#include "core/host.h"
#include "graph/graph_engine.h"
#include "records/grid_model.h"
#include "records/record_table.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

inline constexpr int kGridProfileFileColumn = 24;
inline constexpr const char* kShiftChangeNotice =
    "You will have to turn Off the graph, then redraw it to see this change.";

// Reads profile file `fileName` of "Cam Profiles" with the calibration of
// grid row `row`, or of the baseline copy when DoBaseline is 1.
using ProfileReader =
    std::function<ProfileListing(int row, const std::string& fileName, std::int16_t DoBaseline)>;

struct ProfileGraphHost {
    GraphEngine& graph;
    Settings& settings;
    WindowState& window;
    GridModel& grid;
    RecordTable& records; // DataFileComments
    const ProgramFolder& folder;
    Dialogs& dialogs;
    EventPump& events;
    Launcher& launcher;
    ProfileReader readProfile;
    std::function<void()> relayoutWindow; // after "Turn Off Graph"
    std::function<void()> exitProgram;    // "Send to Kestrova"
    std::function<void()> UpdateForm;     // after a menu command
    // Puts the graph's state on screen (grid, captions, logo) at once, so that
    // a message of the graph shows over what the graph has changed so far.
    std::function<void()> showState = {};
};

// A graph run by the user draws, reports and hands off; a redraw for a new
// window size draws only.
enum class GraphRun { Full, DrawOnly };

class ProfileGraph {
  public:
    explicit ProfileGraph(ProfileGraphHost host) : host_(std::move(host)) {}

    // "Graph Profile" / "Turn Off Graph" / "Graph Data".
    void graphButton();
    // Draws the graph of the selected row (the button when no graph shows).
    void drawGraph(GraphRun run = GraphRun::Full);
    void turnOffGraph();
    // Draws again when a graph shows (graph scale).
    void redraw();
    // Draws again at the window's new size: no report, hand-off or viewer.
    void redrawForNewSize();

    void offButton();
    void retardButton() { shiftButton(false); }
    // "Adv", or "Send to Kestrova" when Kestrova started the program.
    void advanceButton();
    void findClosestMatch();
    void sendToKestrova();

    // Analysis > "Velocity and Acceleration": shows or hides the motion view,
    // drawing a graph on screen again.
    void toggleMotionView();

    // "Don't Show Extra Data on Graph" 0, "Show RPM on Graph" 1, "Show Cylinder Pressure" 2.
    void chooseExtraData(std::int16_t GraphExtraData);
    // "No Report" 0, "Include Report" 1, "Include Report with Differences" 2.
    void chooseReport(std::int16_t GraphReportChoice);

    // Writes "CamEvents.txt" from the crossings of the last graph and returns its text;
    // nothing, after telling the user, when the file could not be written.
    std::optional<std::string> writeEventsReport();
    // The report of the last graph, as written to the file.
    EventsReportInput eventsReportInput() const;
    std::filesystem::path eventsReportPath() const;

    ProfileGraphState state;

  private:
    void drawPass(int which, const std::string& baselineLine, GraphRun run);
    void showState();
    void fitAxis(const ProfileListing& listing);
    void drawMotion(std::span<const ListedSample> samples);
    std::string shiftLabelText(const std::string& baselineLine) const;
    void writeHandOff();
    void shiftButton(bool advance);
    void offerMatch();

    ProfileGraphHost host_;
    // What each pass read last, for a redraw.
    struct DrawnPass {
        bool read = false;
        std::string file;
        int row = 0;
        ProfileListing listing;
    };
    std::array<DrawnPass, 2> drawnPasses_;
};

} // namespace lt
