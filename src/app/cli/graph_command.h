// The profile graph without a window, for the graph, events and match
// commands: the record's graph drawn on image surfaces as the window would.
#pragma once

#include <array>
#include <optional>

#include "analysis/profile_graph.h"
#include "app/cli/cli_command.h"
#include "graph/graph_engine.h"
#include "ui/qt_canvas.h"

namespace lt::cli {

class GraphSession {
  public:
    // Draws the program's graph on image surfaces while it lives.
    explicit GraphSession(CliContext& context);
    ~GraphSession();
    GraphSession(const GraphSession&) = delete;
    GraphSession& operator=(const GraphSession&) = delete;

    // Reads the settings and the data file (or --file), fills the grid and
    // selects --record N; false, with the reason on standard error, when it cannot.
    bool open(const std::vector<std::string>& arguments);
    // "Graph Profile" with --shift DEG; false when nothing was graphed.
    bool draw(const std::vector<std::string>& arguments);
    // A picture of the graph area and the data listing.
    QImage picture();

    ProfileGraph& graph() { return graph_; }
    GraphEngine& engine() { return engine_; }

  private:
    CliContext& context_;
    ProfileGraph& graph_;
    GraphEngine& engine_;
    std::array<ui::QtCanvas, kPanelCount> canvases_{ui::QtCanvas(ui::QtCanvas::Surface::Image),
                                                    ui::QtCanvas(ui::QtCanvas::Surface::Image),
                                                    ui::QtCanvas(ui::QtCanvas::Surface::Image)};
    ui::QtCanvas motionCanvas_{ui::QtCanvas::Surface::Image};
};

// Whether --record N is given; the message on standard error when not.
bool recordOptionGiven(CliContext& context, const std::vector<std::string>& arguments);
// Selects --record N among the records read and, with --crate, makes that
// crate cam the baseline for this run only; false, with the reason on
// standard error, when there is no such record.
bool selectRecordToGraph(CliContext& context, const std::vector<std::string>& arguments);

// The number after --name, when it is one.
std::optional<double> numberOption(const std::vector<std::string>& arguments,
                                   const std::string& name);

} // namespace lt::cli
