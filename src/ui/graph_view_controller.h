// Puts the program's profile graph into the main window: the graph view over
// the graph area, drawing on the view's canvases, and the redraw when the
// area changes size.
#pragma once

#include <QObject>
#include <QWidget>

#include "shell/program.h"
#include "ui/event_throttle.h"
#include "ui/graph_view.h"

namespace lt::ui {

class GraphViewController : public QObject {
    Q_OBJECT

  public:
    // graphArea: the main window's graph area, which the view fills.
    GraphViewController(Program& program, QWidget& graphArea, QObject* parent = nullptr);
    ~GraphViewController() override;

    // The view takes the graph area's size; the area shows when the layout says so.
    void prepareGraphArea();
    // Draws again once the window has placed the area at its new size.
    void redrawSoon();
    // While a long drawing lets events run: what was drawn so far, at most
    // every few milliseconds; false when it is too soon for events to run.
    bool showProgress();

    GraphView& view() { return *view_; }

  signals:
    // The program's models changed; the window shows them again.
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Program& program_;
    QWidget& graphArea_;
    GraphView* view_;
    EventThrottle throttle_;
    bool redrawPending_ = false;
};

} // namespace lt::ui
