// Virtual time for tests: a pause moves the clock on at once, so a
// ten-second time-out costs nothing and happens exactly when it should.
#pragma once

#include <functional>

#include "core/host.h"

namespace lt::test {

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(DateTime start = {2026, 6, 15, 10, 0, 0}) : start_(start) {}

    double secondsSinceMidnight() const override;
    DateTime now() const override;
    void pause(double seconds) override { elapsed_ += seconds; }

    void advance(double seconds) { elapsed_ += seconds; }
    double elapsed() const { return elapsed_; }

  private:
    DateTime start_;
    double elapsed_ = 0;
};

// Counts how often events were let run, and runs a hook each time (a test
// may let a "user" act in the middle of a long operation).
class CountingEventPump : public EventPump {
  public:
    void processEvents() override {
        ++count;
        if (onEvents)
            onEvents();
    }
    int count = 0;
    std::function<void()> onEvents;
};

} // namespace lt::test
