/*
 * Creates the graph view inside the main window's graph area, gives its canvases to the program
 * and attaches the view to the program's engine and graph; the destructor detaches the canvases
 * again. The view's changes are passed to the program and signalled as changed. A resize of the
 * graph area refits the view and asks for a single redraw on the next turn of the event loop.
 * showProgress refreshes the view at most once per throttle interval while a long drawing runs.
 */
#include "ui/graph_view_controller.h"

#include <QEvent>
#include <QTimer>

namespace lt::ui {

GraphViewController::GraphViewController(Program& program, QWidget& graphArea, QObject* parent)
    : QObject(parent), program_(program), graphArea_(graphArea), view_(new GraphView(&graphArea)) {
    auto& canvases = view_->canvases();
    program.attachGraphCanvases({&canvases[0], &canvases[1], &canvases[2]}, view_->motionCanvas());
    view_->setGeometry(graphArea.rect());
    view_->attach(program.engine, program.graph);
    view_->showPeakPressure(&program.compRatio.peakPressureReadout);
    // Raised above the graph area's other children.
    view_->raise();
    graphArea.installEventFilter(this);
    connect(view_, &GraphView::changed, this, [this] {
        program_.showGraphState();
        emit changed();
    });
    connect(view_, &GraphView::listingExportRequested, this, [this] {
        program_.dataListingExport();
        emit changed();
    });
    program.layout[Control::GraphButton].enabled = true;
}

GraphViewController::~GraphViewController() {
    program_.detachGraphCanvases();
}

bool GraphViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &graphArea_ && event->type() == QEvent::Resize) {
        view_->setGeometry(graphArea_.rect());
        // A new size starts the panels blank.
        redrawSoon();
    }
    return QObject::eventFilter(watched, event);
}

void GraphViewController::prepareGraphArea() {
    view_->setGeometry(graphArea_.rect());
    view_->fitAreaToWidget();
    if (program_.layout[Control::GraphArea].visible) {
        graphArea_.show();
        view_->show();
    }
}

void GraphViewController::redrawSoon() {
    // Several resizes before the loop runs lead to one redraw, and none while no graph is showing.
    if (redrawPending_ || !program_.graph.state.graphShowing)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawPending_ = false;
        program_.redrawGraphForNewSize();
        emit changed();
    });
}

bool GraphViewController::showProgress() {
    // False when less than the throttle's 25 ms have passed since the last refresh.
    if (!throttle_.due())
        return false;
    view_->refresh();
    return true;
}

} // namespace lt::ui
