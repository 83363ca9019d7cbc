// Starts a text viewer as its own process, detached, with an argument list.
#pragma once

#include "core/host.h"

namespace lt::ui {

class QtLauncher : public Launcher {
  public:
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;
};

} // namespace lt::ui
