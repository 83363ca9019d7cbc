// A text viewer launcher that notes each start ("program path") instead of
// starting anything; viewerFound false stands for a system without a viewer.
#pragma once

#include <string>
#include <vector>

#include "core/host.h"

namespace lt::test {

class RecordingLauncher : public Launcher {
  public:
    explicit RecordingLauncher(bool viewerFound = true) : viewerFound_(viewerFound) {}
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        started.push_back(program + " " + arguments.at(0));
        return viewerFound_;
    }
    std::vector<std::string> started;

  private:
    bool viewerFound_;
};

} // namespace lt::test
