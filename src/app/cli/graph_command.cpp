// graph --record N [--file PATH] [--crate 602|604] [--shift DEG] [--cursor DEG]
// --png OUT: the graph area as the window draws it, baseline included, written
// to a PNG.
#include "app/cli/graph_command.h"

#include <QImage>
#include <QPainter>

#include "analysis/profile_graph_reader.h"
#include "graph/gauge_range.h"
#include "ui/graph_view_painter.h"

namespace lt::cli {

namespace {
// The graph area of a window about 1000 pixels wide, and the listing beside it.
constexpr int kAreaWidthTwips = 11500;
// The height of the graph area in twips. It is set on the engine before the canvases are sized
// from it.
constexpr int kAreaHeightTwips = 6300;
// Pixels added to the right of the graph area for the listing in the picture.
constexpr int kListingWidth = 210;
} // namespace

// Nothing when the option is absent or is not a strict number.
std::optional<double> numberOption(const std::vector<std::string>& arguments,
                                   const std::string& name) {
    const auto text = optionValue(arguments, name);
    return text ? strictNumber(*text) : std::nullopt;
}

// Attaches three graph canvases and the motion canvas to the program. The area size is set before
// the canvases are resized because their pixel sizes are derived from it.
GraphSession::GraphSession(CliContext& context)
    : context_(context), graph_(context.program.graph), engine_(context.program.engine) {
    context.program.attachGraphCanvases({&canvases_[0], &canvases_[1], &canvases_[2]},
                                        motionCanvas_);
    engine_.area.widthTwips = kAreaWidthTwips;
    engine_.area.heightTwips = kAreaHeightTwips;
    for (ui::QtCanvas& canvas : canvases_)
        canvas.resize(ui::graphAreaPixels(engine_.area));
    motionCanvas_.resize(ui::motionViewPixels(engine_.area).size());
}

// Detaches the canvases before they are destroyed along with the session.
GraphSession::~GraphSession() {
    context_.program.detachGraphCanvases();
}

bool recordOptionGiven(CliContext& context, const std::vector<std::string>& arguments) {
    if (numberOption(arguments, "--record"))
        return true;
    context.err << "lobetracker-cli: --record N is required\n";
    return false;
}

bool selectRecordToGraph(CliContext& context, const std::vector<std::string>& arguments) {
    Program& program = context.program;
    // The range check is done on the double, so a value such as 1e9 is rejected instead of
    // overflowing the int cast.
    const double record = numberOption(arguments, "--record").value_or(0);
    // Compared before the cast: the option check lets any whole number through.
    if (record < 1 || record > program.records.NumCamRecords()) {
        context.err << "lobetracker-cli: no record "
                    << optionValue(arguments, "--record").value_or("") << " in "
                    << program.window.DataFileName << " (it has " << program.records.NumCamRecords()
                    << ")\n";
        return false;
    }
    program.grid.selectSingleRow(static_cast<int>(record));
    // A 602 crate gets baseline "3" with index 1, and a 604 crate gets "4" with index 2. The grid
    // is then marked to graph that baseline.
    if (const auto crate = optionValue(arguments, "--crate")) {
        // For this run only: the configuration is not written back.
        program.baseline.AssignCrateBaseline(*crate, *crate == "602" ? "3" : "4",
                                             *crate == "602" ? 1 : 2);
        program.baseline.MarkGridBaselineGraph();
    }
    return true;
}

// The order matters. The record option is checked before anything is read, settings and the data
// file are loaded before the saved records, and the grid is sized and filled before a row is
// selected in it.
bool GraphSession::open(const std::vector<std::string>& arguments) {
    Program& program = context_.program;
    if (!recordOptionGiven(context_, arguments))
        return false;
    loadSettingsAndDataFile(context_, arguments);
    program.window.CamMode = 1;
    program.settings.FlowUnits = "Lift";
    program.readSavedRecords();
    // The grid as the mode set-up shapes it.
    const int columns = isOn(program.settings.FindCompRatio) ? kGridColumnsWithCompRatio
                                                             : kGridColumnsWithoutCompRatio;
    program.grid.setSize(kGridStartRows, columns);
    program.grid.GridLastCol = columns - 1;
    program.FillGrid();
    return selectRecordToGraph(context_, arguments);
}

bool GraphSession::draw(const std::vector<std::string>& arguments) {
    if (const auto shift = numberOption(arguments, "--shift"))
        graph_.state.ProfileShiftDeg = static_cast<float>(*shift);
    // The gauge range is taken from the configured scale index before drawing.
    engine_.setGaugeRange(gaugeRangeForScaleIndex(context_.program.settings.GraphScaleIndex));
    graph_.drawGraph();
    // Fails when the graph is not showing after drawGraph, and nothing further is done.
    if (!graph_.state.graphShowing)
        return false;
    if (const auto cursor = numberOption(arguments, "--cursor")) {
        // The cursor is placed as a press at that degree position on panel 0 followed by a click.
        engine_.panelMouseDown(0, static_cast<float>(*cursor), 0);
        engine_.panelClick(0);
    }
    return true;
}

QImage GraphSession::picture() {
    const QSize area = ui::graphAreaPixels(engine_.area);
    // The image is the graph area plus the listing strip. The light gray fill shows wherever
    // nothing is painted.
    QImage image(area.width() + kListingWidth, area.height(), QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    const ui::GraphScene scene{engine_.area, canvases_,
                               graph_.state, context_.program.compRatio.peakPressureReadout,
                               15,           &motionCanvas_};
    ui::paintGraphArea(painter, scene);
    ui::paintGraphButtons(painter, scene);
    ui::paintListing(painter, QRect(area.width(), 0, kListingWidth, area.height()),
                     engine_.listing);
    return image;
}

// --png is checked before the session opens, so nothing is read when the output is missing. After
// a good open, a failed draw or a failed write gives 1, and success prints the path.
int runGraph(CliContext& context, const std::vector<std::string>& arguments) {
    const auto png = optionValue(arguments, "--png");
    if (!png) {
        context.err << "lobetracker-cli: --png OUT is required\n";
        return kCannotRun;
    }
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    if (!session.draw(arguments))
        return 1;
    // The path is converted from the local 8-bit encoding, the same form the command line gives.
    if (!session.picture().save(QString::fromLocal8Bit(png->c_str()), "PNG")) {
        context.err << "lobetracker-cli: cannot write " << *png << '\n';
        return 1;
    }
    context.out << *png << '\n';
    return 0;
}

} // namespace lt::cli
