// The computer's clock, for the programs (tests use a virtual clock).
#pragma once

#include "core/host.h"

namespace lt {

class SystemClock : public Clock {
  public:
    double secondsSinceMidnight() const override;
    DateTime now() const override;
    void pause(double seconds) override;
};

} // namespace lt
