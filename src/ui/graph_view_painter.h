// Paints the graph area as the window shows it: the panels' surfaces, their
// scale labels, the units and status labels, the shift label and the "+"
// cursor markers. The window and the command-line tool's PNG share it.
#pragma once

#include <QPainter>
#include <QRect>
#include <array>
#include <string>

#include "analysis/profile_graph_state.h"
#include "graph/graph_model.h"
#include "ui/qt_canvas.h"

namespace lt::ui {

struct GraphScene {
    const GraphArea& area;
    const std::array<QtCanvas, kPanelCount>& canvases;
    const ProfileGraphState& profile;
    std::string peakPressure; // the compression-ratio calculation's readout
    double twipsPerPixel = 15; // the window's (see ui/twips.h); 15 for pictures
    // The motion view's surface, painted when the area shows the view.
    const QtCanvas* motionCanvas = nullptr;
};

// Pixel size of the graph area and of each panel.
QSize graphAreaPixels(const GraphArea& area, double twipsPerPixel = 15);
// Where the motion view lies in the graph area, in pixels.
QRect motionViewPixels(const GraphArea& area, double twipsPerPixel = 15);

void paintGraphArea(QPainter& painter, const GraphScene& scene);
// The graph buttons as the window places them, for pictures without widgets.
void paintGraphButtons(QPainter& painter, const GraphScene& scene);
// The data listing with its heading and selected line, for pictures without widgets.
void paintListing(QPainter& painter, QRect where, const ListingBox& listing);

// Where the graph buttons sit: right-aligned at the top of the panels, below
// the labels over them, so that they never cover the record's caption.
struct GraphButtonPlaces {
    QRect off;
    QRect ret;
    QRect adv;
};
GraphButtonPlaces graphButtonPlaces(const GraphArea& area, const ProfileGraphState& profile,
                                    double twipsPerPixel = 15);

// The labels over the panels as painted: where each one's text lies.
struct GraphLabelPlaces {
    QRect units;
    QRect status;
    QRect shift;
    QRect peakPressure;
};
GraphLabelPlaces graphLabelPlaces(const GraphScene& scene);
// The font of the labels over the panels (bold for the shift label).
QFont graphLabelFont(bool bold = false);

} // namespace lt::ui
