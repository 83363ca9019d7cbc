// Window events run at most every few milliseconds while a long drawing asks
// for them at every point: often enough to stay responsive, rarely enough
// not to slow the drawing.
#pragma once

#include <QElapsedTimer>

namespace lt::ui {

class EventThrottle {
  public:
    static constexpr int kIntervalMs = 25;

    EventThrottle() { sinceLast_.start(); }
    // True, and the interval starts again, when events may run now.
    bool due() {
        if (sinceLast_.elapsed() < kIntervalMs)
            return false;
        sinceLast_.restart();
        return true;
    }

  private:
    QElapsedTimer sinceLast_;
};

} // namespace lt::ui
