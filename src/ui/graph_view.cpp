/*
 * Lays out the graph panels, the Off, Ret and Adv buttons, and the data listing with its heading
 * in a column at the right edge. After attach, the engine draws into this view's canvases and
 * paintGraphArea paints them. refresh copies the button and listing state from the engine and the
 * graph. Button clicks, listing selections and panel clicks go through afterAction, which shows
 * the models again and emits changed. syncing_ keeps the row changes that refresh makes itself
 * from being passed back to the engine.
 */
#include "ui/graph_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/graph_view_painter.h"
#include "ui/twips.h"

namespace lt::ui {

namespace {

// The size is passed along, so every byte, including a zero byte, becomes one Latin-1 character.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GraphView"));
    listing_ = new QListWidget(this);
    listing_->setObjectName(QStringLiteral("DataListing"));
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(8);
    listing_->setFont(mono);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("DataListingHeading"));
    heading_->setFont(mono);
    off_ = new QPushButton(QStringLiteral("Off"), this);
    ret_ = new QPushButton(QStringLiteral("Ret"), this);
    adv_ = new QPushButton(QStringLiteral("Adv"), this);
    for (QPushButton* b : {off_, ret_, adv_}) {
        QFont font = b->font();
        font.setPointSizeF(8);
        b->setFont(font);
    }
    connect(off_, &QPushButton::clicked, this,
            [this] { afterAction([this] { graph_->offButton(); }); });
    connect(ret_, &QPushButton::clicked, this,
            [this] { afterAction([this] { graph_->retardButton(); }); });
    connect(adv_, &QPushButton::clicked, this,
            [this] { afterAction([this] { graph_->advanceButton(); }); });
    // Mouse presses on a list arrive at its viewport, so that is the widget filtered.
    listing_->viewport()->installEventFilter(this);
    connect(listing_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Ignored while refreshListing sets the row, before attach, and when the selection is
        // cleared (row -1).
        if (syncing_ || !engine_ || row < 0)
            return;
        afterAction([this, row] {
            // The index is set before the click handler runs, so the handler sees the chosen row.
            engine_->listing.ListIndex = row;
            engine_->dataListingClick();
        });
    });
}

bool GraphView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listing_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && press->modifiers() == Qt::ShiftModifier) {
            // The export takes this press; the cursor stays where it is.
            emit listingExportRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GraphView::attach(GraphEngine& engine, ProfileGraph& graph) {
    engine_ = &engine;
    graph_ = &graph;
    // The engine draws into the view's own canvases, which live as long as the view does.
    engine.setCanvases({&canvases_[0], &canvases_[1], &canvases_[2]});
    engine.setMotionCanvas(motionCanvas_);
    fitAreaToWidget();
    refresh();
}

void GraphView::fitAreaToWidget() {
    if (!engine_)
        return;
    GraphArea& area = engine_->area;
    // At least one pixel each way, even when the widget is narrower than the listing. Example: a
    // width of 800 leaves 590 pixels for the panels.
    area.widthTwips = toTwips(std::max(1, width() - kListingWidthPixels));
    area.heightTwips = toTwips(std::max(1, height()));
    const QSize panel = graphAreaPixels(area, twipsPerPixel());
    // A size is applied only when it differs; after a resize the controller asks for a redraw,
    // since a new size starts the panels blank.
    for (QtCanvas& canvas : canvases_)
        if (canvas.size() != panel)
            canvas.resize(panel);
    const QSize motion = motionViewPixels(area, twipsPerPixel()).size();
    if (motionCanvas_.size() != motion)
        motionCanvas_.resize(motion);
}

// Does nothing before attach; otherwise runs the action, shows the models again and tells the
// owner.
void GraphView::afterAction(const std::function<void()>& action) {
    if (!graph_)
        return;
    action();
    refresh();
    emit changed();
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitAreaToWidget();
    placeButtons();
    // The heading takes one line of its font plus 2 pixels and starts 2 pixels inside the listing
    // column; the list fills the height below it.
    const int headingHeight = heading_->fontMetrics().height() + 2;
    heading_->setGeometry(width() - kListingWidthPixels + 2, 0, kListingWidthPixels - 2,
                          headingHeight);
    listing_->setGeometry(width() - kListingWidthPixels, headingHeight, kListingWidthPixels,
                          height() - headingHeight);
}

void GraphView::placeButtons() {
    if (!engine_ || !graph_)
        return;
    const GraphButtonPlaces places =
        graphButtonPlaces(engine_->area, graph_->state, twipsPerPixel());
    off_->setGeometry(places.off);
    ret_->setGeometry(places.ret);
    adv_->setGeometry(places.adv);
}

void GraphView::refresh() {
    if (!engine_ || !graph_)
        return;
    const bool buttons = engine_->area.graphButtonsVisible;
    off_->setVisible(buttons);
    ret_->setVisible(buttons);
    adv_->setText(latin1(graph_->state.advButtonCaption));
    // Adv stays visible with the other buttons hidden whenever the graph gives it a caption other
    // than "Adv".
    adv_->setVisible(buttons || graph_->state.advButtonCaption != "Adv");
    placeButtons();
    listing_->setVisible(engine_->listing.visible);
    heading_->setVisible(engine_->listing.visible);
    heading_->setText(latin1(engine_->listing.columnHeading));
    refreshListing();
    update();
}

void GraphView::refreshListing() {
    const ListingBox& box = engine_->listing;
    syncing_ = true;
    const int count = static_cast<int>(box.size());
    const int shown = listing_->count();
    const auto showsLine = [&](int row) {
        return listing_->item(row)->text() == latin1(box.line(static_cast<std::size_t>(row)));
    };
    // Live readings add a line every tick: those are appended, not the whole listing again.
    const bool onlyAdded = shown <= count && (shown == 0 || (showsLine(0) && showsLine(shown - 1)));
    QStringList lines;
    lines.reserve(count - (onlyAdded ? shown : 0));
    if (!onlyAdded)
        listing_->clear();
    for (int row = onlyAdded ? shown : 0; row < count; ++row)
        lines << latin1(box.line(static_cast<std::size_t>(row)));
    if (!lines.isEmpty())
        listing_->addItems(lines);
    // Setting the row while syncing_ is set keeps currentRowChanged from reaching the engine.
    listing_->setCurrentRow(box.ListIndex);
    syncing_ = false;
}

void GraphView::paintEvent(QPaintEvent*) {
    if (!engine_ || !graph_)
        return;
    QPainter painter(this);
    // With no readout given, empty text is drawn.
    paintGraphArea(painter, GraphScene{engine_->area, canvases_, graph_->state,
                                       peakPressure_ ? *peakPressure_ : std::string(),
                                       twipsPerPixel(), &motionCanvas_});
}

// Returns the first visible panel that contains the pixel, or -1. inScale gets the point in that
// panel's scale, measured by its canvas from the panel's top-left corner.
int GraphView::panelAt(QPoint pixel, QPointF& inScale) const {
    const GraphArea& area = engine_->area;
    for (int e = 0; e < kPanelCount; ++e) {
        const GraphPanel& panel = area.panels[static_cast<std::size_t>(e)];
        const QRect box(toPixels(panel.leftTwips), toPixels(panel.topTwips),
                        toPixels(panel.widthTwips), toPixels(panel.heightTwips));
        if (panel.visible && box.contains(pixel)) {
            inScale = canvases_[static_cast<std::size_t>(e)].fromPixel(pixel - box.topLeft());
            return e;
        }
    }
    return -1;
}

void GraphView::mousePressEvent(QMouseEvent* event) {
    pressedPanel_ = -1;
    // A press in the listing column, or before attach, selects no panel.
    if (!engine_ || event->position().x() >= width() - kListingWidthPixels)
        return;
    QPointF inScale;
    pressedPanel_ = panelAt(event->position().toPoint(), inScale);
    if (pressedPanel_ >= 0)
        engine_->panelMouseDown(pressedPanel_, static_cast<float>(inScale.x()),
                                static_cast<float>(inScale.y()));
}

void GraphView::mouseReleaseEvent(QMouseEvent*) {
    if (pressedPanel_ < 0)
        return;
    const int panel = pressedPanel_;
    // Cleared before the click, so a later release without a new press does nothing.
    pressedPanel_ = -1;
    afterAction([this, panel] { engine_->panelClick(panel); });
}

} // namespace lt::ui
