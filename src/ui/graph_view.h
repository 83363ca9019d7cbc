// The graph area of the main window: the three panels with their labels and
// cursor, the graph buttons, and the data listing beside them. It shows the
// graph engine's models and passes clicks back to the engine and the graph.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "analysis/profile_graph.h"
#include "graph/graph_engine.h"
#include "ui/qt_canvas.h"

namespace lt::ui {

inline constexpr int kListingWidthPixels = 210;

class GraphView : public QWidget {
    Q_OBJECT

  public:
    explicit GraphView(QWidget* parent = nullptr);

    void attach(GraphEngine& engine, ProfileGraph& graph);
    // The peak-pressure readout shown over the graph, kept by the caller.
    void showPeakPressure(const std::string* readout) { peakPressure_ = readout; }
    std::string peakPressureShown() const { return peakPressure_ ? *peakPressure_ : std::string(); }
    std::array<QtCanvas, kPanelCount>& canvases() { return canvases_; }
    QtCanvas& motionCanvas() { return motionCanvas_; }
    // The engine's graph area follows the widget's size (less the listing).
    void fitAreaToWidget();
    // Shows the models again.
    void refresh();

  signals:
    void changed();
    // A Shift + right-click on the data listing.
    void listingExportRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int panelAt(QPoint pixel, QPointF& inScale) const;
    void refreshListing();
    void placeButtons();
    void afterAction(const std::function<void()>& action);

    GraphEngine* engine_ = nullptr;
    ProfileGraph* graph_ = nullptr;
    std::array<QtCanvas, kPanelCount> canvases_;
    QtCanvas motionCanvas_;
    QLabel* heading_ = nullptr;
    QListWidget* listing_ = nullptr;
    QPushButton* off_ = nullptr;
    QPushButton* ret_ = nullptr;
    QPushButton* adv_ = nullptr;
    const std::string* peakPressure_ = nullptr;
    int pressedPanel_ = -1;
    bool syncing_ = false;
};

} // namespace lt::ui
