// Lets pending window events run from inside a long operation.
#pragma once

#include <QCoreApplication>

#include "core/host.h"

namespace lt::ui {

class QtEventPump : public EventPump {
  public:
    void processEvents() override { QCoreApplication::processEvents(); }
};

} // namespace lt::ui
