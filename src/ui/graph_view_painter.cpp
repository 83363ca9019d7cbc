/*
 * Turns the graph model's twip coordinates into pixels and paints the graph area with QPainter:
 * the background, each visible panel's canvas and scale labels, the motion view, the cursor
 * markers and the labels over the panels. Placement is worked out by separate functions
 * (motionViewPixels, graphLabelPlaces, graphButtonPlaces) that the painters call themselves, so a
 * caller asking where a label or button lies gets the same rectangles that are painted. Every size
 * derives from one twipsPerPixel value, 15 by default. Each public painter saves and restores the
 * QPainter state, so font and pen changes stay inside it.
 */
#include "ui/graph_view_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>

namespace lt::ui {

namespace {

// Rounds to the nearest pixel, halves away from zero: at 15 twips per pixel, 300 twips give 20 px,
// 7 twips give 0 and 8 twips give 1.
int toPixels(int twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Each byte becomes the character with the same code, so record text is shown byte for byte
// without any UTF-8 decoding.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A label's text with its CR (or CR LF) line breaks.
QString labelText(const std::string& text) {
    QString shown = latin1(text);
    // CR LF is replaced first; replacing lone CRs first would turn each CR LF pair into two line
    // breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// The upper label sits at a fixed 2, 12 pixel offset from the panel's corner, and the lower one on
// the pixel row its value maps to on the canvas; both are drawn in 8-point black.
void paintScaleLabels(QPainter& painter, const GraphPanel& panel, const QtCanvas& canvas,
                      QPoint origin) {
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    if (panel.upperLabel.visible)
        painter.drawText(origin + QPoint(2, 12), latin1(panel.upperLabel.text));
    if (panel.lowerLabel.visible) {
        const QPointF at = canvas.toPixel(0, panel.lowerLabel.y);
        painter.drawText(origin + QPoint(2, static_cast<int>(at.y())),
                         latin1(panel.lowerLabel.text));
    }
}

// Draws the cursor as a 13.5-point "+" centred in a 20 by 24 pixel box around the canvas point, so
// the glyph's middle lies on the cursor position whatever the font's metrics.
void paintCursor(QPainter& painter, const GraphPanel& panel, const QtCanvas& canvas,
                 QPoint origin) {
    if (!panel.cursor.visible)
        return;
    QFont font = painter.font();
    font.setPointSizeF(13.5);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The origin is added after toPixel because canvas pixels count from the panel's own corner.
    const QPointF centre = canvas.toPixel(panel.cursor.x, panel.cursor.y) + origin;
    const QRectF box(centre.x() - 10, centre.y() - 12, 20, 24);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("+"));
}

// The motion view's surface and its scale labels: velocity at the left,
// acceleration at the right, each at its scale's ends.
void paintMotionView(QPainter& painter, const MotionView& view, const QtCanvas& canvas,
                     QRect where) {
    // Background first, then the canvas at the view's corner, then the labels over both.
    painter.fillRect(where, QColor(240, 240, 240));
    canvas.drawOnto(painter, where.topLeft());
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const auto label = [&](const ScaleLabel& l, bool right, const QString& text) {
        // Each baseline comes from the pixel row of the label's scale value, and l.y > 0 counts as
        // the top end. Right-hand labels are measured so their last character ends 3 px from the
        // right edge; left-hand ones start 3 px in.
        const int line = static_cast<int>(canvas.toPixel(0, l.y).y()) + where.top();
        const int x =
            right ? where.right() - metrics.horizontalAdvance(text) - 3 : where.left() + 3;
        // Above the line at the top end, below it at the bottom end.
        const int y = l.y > 0 ? line - metrics.descent() - 1 : line + metrics.ascent() + 1;
        painter.drawText(x, y, text);
    };
    // The legend text goes only on the top labels, so each side names its curve once.
    label(view.velocityTop, false,
          latin1(view.velocityTop.text) + QLatin1String("   velocity (solid)"));
    label(view.velocityBottom, false, latin1(view.velocityBottom.text));
    label(view.accelerationTop, true,
          QLatin1String("acceleration (dashed)   ") + latin1(view.accelerationTop.text));
    label(view.accelerationBottom, true, latin1(view.accelerationBottom.text));
}

} // namespace

// The view spans the whole area width from x 0; only its vertical band comes from the model.
QRect motionViewPixels(const GraphArea& area, double twipsPerPixel) {
    const TwipsBand band = motionViewBand(area);
    return {0, toPixels(band.top, twipsPerPixel), toPixels(area.widthTwips, twipsPerPixel),
            toPixels(band.height, twipsPerPixel)};
}

QSize graphAreaPixels(const GraphArea& area, double twipsPerPixel) {
    return {toPixels(area.widthTwips, twipsPerPixel), toPixels(area.heightTwips, twipsPerPixel)};
}

// Starts from the application font so the family follows the platform; only size and weight are
// fixed.
QFont graphLabelFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

GraphLabelPlaces graphLabelPlaces(const GraphScene& scene) {
    const int width = graphAreaPixels(scene.area, scene.twipsPerPixel).width();
    const QFontMetrics metrics(graphLabelFont());
    const QFontMetrics boldMetrics(graphLabelFont(true));
    // An empty text gets a zero-size rectangle at its corner. Otherwise the bounding box is taken
    // inside a 100000-pixel square, large enough that only the text's own line breaks split it.
    auto textAt = [](const QFontMetrics& m, QPoint topLeft, const QString& text) {
        if (text.isEmpty())
            return QRect(topLeft, QSize(0, 0));
        return m.boundingRect(QRect(topLeft, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop,
                              text);
    };
    GraphLabelPlaces places;
    places.units = textAt(metrics, QPoint(2, 2), latin1(scene.area.unitsLabel));
    // The status and shift labels share a left edge at 9% of the area width, for example 54 px in
    // a 600 px area.
    const int statusLeft = static_cast<int>(width * 0.09);
    places.status = textAt(metrics, QPoint(statusLeft, 2), labelText(scene.profile.statusLabel2));
    // Two lines of status (the baseline's file) stay above the shift label.
    const int shiftTop = std::max(30, 2 + 2 * metrics.lineSpacing());
    // With a 13 px line spacing, 2 + 26 = 28 falls below the floor, so the shift label starts at
    // 30; with 16 px it starts at 34.
    places.shift =
        textAt(boldMetrics, QPoint(statusLeft, shiftTop), labelText(scene.profile.shiftLabel));
    const GraphButtonPlaces buttons =
        graphButtonPlaces(scene.area, scene.profile, scene.twipsPerPixel);
    // The peak pressure readout starts at 70% of the width and 3 px below the Adv button, so it
    // clears the buttons.
    places.peakPressure =
        textAt(metrics, QPoint(static_cast<int>(width * 0.7), buttons.adv.bottom() + 3),
               labelText(scene.peakPressure));
    return places;
}

void paintGraphArea(QPainter& painter, const GraphScene& scene) {
    const GraphArea& area = scene.area;
    const double perPixel = scene.twipsPerPixel;
    // All drawing is clipped to the area's pixel rectangle at the painter's origin.
    const QRect bounds(QPoint(0, 0), graphAreaPixels(area, perPixel));
    painter.save();
    painter.setClipRect(bounds);
    painter.fillRect(bounds, QColor(240, 240, 240));
    // Canvases and panels are matched by index; a hidden panel paints nothing, not even its scale
    // labels.
    for (std::size_t e = 0; e < scene.canvases.size(); ++e) {
        const GraphPanel& panel = area.panels[e];
        if (!panel.visible)
            continue;
        const QPoint origin(toPixels(panel.leftTwips, perPixel),
                            toPixels(panel.topTwips, perPixel));
        scene.canvases[e].drawOnto(painter, origin);
        paintScaleLabels(painter, panel, scene.canvases[e], origin);
    }
    // The motion view needs both the area's flag and a canvas from the scene; without a canvas it
    // is skipped.
    if (area.motion.shown && scene.motionCanvas)
        paintMotionView(painter, area.motion, *scene.motionCanvas,
                        motionViewPixels(area, perPixel));
    // Cursors are drawn in a second pass so they lie over every panel and over the motion view.
    for (std::size_t e = 0; e < scene.canvases.size(); ++e) {
        const GraphPanel& panel = area.panels[e];
        if (panel.visible)
            paintCursor(
                painter, panel, scene.canvases[e],
                QPoint(toPixels(panel.leftTwips, perPixel), toPixels(panel.topTwips, perPixel)));
    }

    // Labels come last, at the rectangles graphLabelPlaces reports, so they sit on top of all
    // graphics.
    const GraphLabelPlaces places = graphLabelPlaces(scene);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    painter.setFont(graphLabelFont());
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(places.units, flags, latin1(area.unitsLabel));
    painter.setPen(Qt::black);
    painter.drawText(places.status, flags, labelText(scene.profile.statusLabel2));
    // An empty readout is not drawn, though its place is still computed as a zero-size rectangle.
    if (!scene.peakPressure.empty())
        painter.drawText(places.peakPressure, flags, labelText(scene.peakPressure));
    if (scene.profile.shiftLabelVisible) {
        painter.setFont(graphLabelFont(true));
        painter.drawText(places.shift, flags, labelText(scene.profile.shiftLabel));
    }
    painter.restore();
}

// At 15 twips per pixel in a 9000-twip area the right edge is 596, so a 40 px Adv starts at 556,
// Ret at 512 and Off at 468, each 20 px tall with 4 px between them.
GraphButtonPlaces graphButtonPlaces(const GraphArea& area, const ProfileGraphState& profile,
                                    double twipsPerPixel) {
    const int right = toPixels(area.widthTwips, twipsPerPixel) - 4;
    const int top = toPixels(kPanelTopTwips, twipsPerPixel) + 4;
    // A width of zero or less in the profile means the default 40 px.
    const int advWidth =
        profile.advButtonWidthTwips > 0 ? toPixels(profile.advButtonWidthTwips, twipsPerPixel) : 40;
    GraphButtonPlaces places;
    places.adv = QRect(right - advWidth, top, advWidth, 20);
    places.ret = QRect(places.adv.left() - 44, top, 40, 20);
    places.off = QRect(places.ret.left() - 44, top, 40, 20);
    return places;
}

void paintGraphButtons(QPainter& painter, const GraphScene& scene) {
    // Returns only when the graph buttons are hidden and Adv keeps its usual caption; any other
    // caption keeps the Adv button on show by itself.
    if (!scene.area.graphButtonsVisible && scene.profile.advButtonCaption == "Adv")
        return;
    const GraphButtonPlaces places =
        graphButtonPlaces(scene.area, scene.profile, scene.twipsPerPixel);
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    // Each button is a flat grey box with a one-pixel border inside its rectangle and its caption
    // centred.
    auto button = [&](QRect r, const QString& caption) {
        painter.fillRect(r, QColor(225, 225, 225));
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignCenter, caption);
    };
    if (scene.area.graphButtonsVisible) {
        button(places.off, QStringLiteral("Off"));
        button(places.ret, QStringLiteral("Ret"));
    }
    button(places.adv, latin1(scene.profile.advButtonCaption));
    painter.restore();
}

void paintListing(QPainter& painter, QRect where, const ListingBox& listing) {
    painter.save();
    painter.fillRect(where, Qt::white);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(where.adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8);
    painter.setFont(font);
    // The heading's baseline is one line below the top, and listing lines follow from the second
    // line on.
    const int lineHeight = QFontMetrics(font).height();
    painter.setPen(Qt::black);
    painter.drawText(where.left() + 4, where.top() + lineHeight, latin1(listing.columnHeading));
    // Rows that fit below the heading with one line to spare, at least one: a 200 px box with 14
    // px lines gives (200 - 28) / 14 = 12.
    const int rows = std::max(1, (where.height() - 2 * lineHeight) / lineHeight);
    const int count = static_cast<int>(listing.size());
    // Keep the selected line in view, as a list box scrolls to it.
    int first = 0;
    // With 12 rows and 50 lines, index 25 starts the view at 19 (25 - 6) and index 48 at 38, the
    // last full page; an index under 12 leaves it at 0.
    if (listing.ListIndex >= rows)
        first = std::min(listing.ListIndex - rows / 2, std::max(0, count - rows));
    for (int r = 0; r < rows && first + r < count; ++r) {
        const int y = where.top() + lineHeight * (r + 2);
        // The highlight box runs from just below the previous baseline to 3 px under this one, so
        // it covers the line's glyphs.
        const QRect lineBox(where.left() + 1, y - lineHeight + 3, where.width() - 2, lineHeight);
        const bool selected = first + r == listing.ListIndex;
        if (selected)
            painter.fillRect(lineBox, QColor(0, 120, 215));
        painter.setPen(selected ? Qt::white : Qt::black);
        painter.drawText(where.left() + 4, y,
                         latin1(listing.line(static_cast<std::size_t>(first + r))));
    }
    painter.restore();
}

} // namespace lt::ui
