// The program's graph, analysis and service parts as the window's buttons and
// the link use them.
#include "shell/program.h"

#include "analysis/comp_ratio_update.h"
#include "analysis/data_listing.h"
#include "analysis/service_panel.h"
#include "shell/update_form.h"

namespace lt {

// Updates the window from the settings, then refreshes the menus so their checks and greying
// follow.
void Program::updateForm() {
    UpdateForm(settings, window, menu);
    refreshMenus();
}

void Program::showGraphState() {
    // The records grid and the graph area always show in turn: one is visible exactly when the
    // other is hidden.
    layout[Control::GraphButton].caption = graph.state.graphButtonCaption;
    layout[Control::RecordsGrid].visible = graph.state.gridVisible;
    layout[Control::GraphArea].visible = !graph.state.gridVisible;
    layout[Control::Logo].visible = graph.state.logoVisible;
    // The graph view draws the status label itself.
    layout[Control::DivisionsLabel].visible = false;
}

void Program::graphButton() {
    // The area shows while the graph is drawn.
    if (graph.state.graphButtonCaption.find("Off") == std::string::npos)
        layout[Control::GraphArea].visible = true;
    view_->prepareGraphArea();
    graph.graphButton();
    showGraphState();
}

void Program::redrawGraphForNewSize() {
    // Does nothing while no graph shows, so a resize with the grid visible draws nothing.
    if (!graph.state.graphShowing)
        return;
    view_->prepareGraphArea();
    graph.redrawForNewSize();
    showGraphState();
}

void Program::logoPressed(bool rightButton) {
    advanced.logoMouseDown(rightButton ? kRightButton : 1);
}

void Program::logoClicked() {
    advanced.logoClick();
}

void Program::camData() {
    CamDataCommand(folder, host.dialogs, link.panel(),
                   [this] { layout[Control::RecordsGrid].visible = false; });
}

void Program::pid() {
    link.PID();
}

void Program::recomputeCompRatios() {
    UpdateCompRatios(analysis);
}

void Program::exitProgram() {
    // The exit sequence runs before the view is ended.
    exitSequence();
    view_->endProgram();
}

void Program::relayOut() {
    // Reruns the layout at the current window size.
    resized(layout.window.width, layout.window.height);
}

bool Program::graphShown() {
    // Any hidden grid counts as a graph shown, including while live readings draw their chart.
    return !layout[Control::RecordsGrid].visible;
}

void Program::showNewRecords() {
    FillGrid();
    view_->showState();
}

void Program::FillList(std::string& TotalInstr) {
    DataListingContext context{
        engine, settings, window, graph.state, host.dialogs, grid.CurrentRecordName, {}};
    lt::FillList(context, TotalInstr, 1);
}

ListingLines Program::listingLines() {
    ListingBox& listing = engine.listing;
    // The lines before the selected one take part.
    const std::size_t count =
        listing.ListIndex < 0 ? 0 : static_cast<std::size_t>(listing.ListIndex);
    return ListingLines{&listing.linesForColumnEdit(), count};
}

} // namespace lt
