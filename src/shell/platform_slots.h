// What the program uses in place of the platform's parts until the window or
// the command-line tool attaches its own.
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/host.h"
#include "shell/program_view.h"

namespace lt {

// A graph panel that draws nothing.
class NoCanvas : public Canvas {
  public:
    void clear() override {}
    void setScale(double, double, double, double) override {}
    void setColour(Rgb) override {}
    void setWidth(int) override {}
    void setStyle(LineStyle) override {}
    void line(double, double, double, double) override {}
    void dot(double, double) override {}
    void text(double, double, std::string_view) override {}
};

// The attached viewer launcher, or none: every start fails, which the
// commands report.
class LauncherSlot : public Launcher {
  public:
    void attach(Launcher* launcher) { launcher_ = launcher; }
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        return launcher_ && launcher_->startDetached(program, arguments);
    }

  private:
    Launcher* launcher_ = nullptr;
};

// Events during long work go through the attached view, which first shows
// what the work has drawn so far.
class ViewEvents : public EventPump {
  public:
    ViewEvents(ProgramView* const& view, EventPump& events) : view_(view), events_(events) {}
    void processEvents() override { view_->processEvents(events_); }

  private:
    ProgramView* const& view_;
    EventPump& events_;
};

} // namespace lt
