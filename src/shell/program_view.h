// What the program asks of the screen that shows it. The window implements
// it; the command-line tool shows nothing, and the program's work runs the
// same either way.
#pragma once

#include "core/host.h"
#include "peripheral/startup_tip.h"
#include "records/calculator_page.h"

namespace lt {

class ProgramView {
  public:
    virtual ~ProgramView() = default;
    // The models changed: show them again now, so that a message that
    // follows shows over what has changed so far.
    virtual void showState() = 0;
    // A long command lets events run; what it has drawn so far and the
    // "Please Wait" panel show first.
    virtual void processEvents(EventPump& events) = 0;
    // The graph's panels take the graph area's size as it shows now, and
    // the area shows when the layout says so; called before a drawing.
    virtual void prepareGraphArea() = 0;
    // The window's size changed while a graph shows: draw it again once the
    // area has its new size.
    virtual void redrawGraphSoon() = 0;
    // Opens the tip window and returns when it was closed.
    virtual void showStartupTip(StartupTip& tip) = 0;
    virtual void busyPointer(bool busy) = 0;
    // The upload's progress line or the service panel changed.
    virtual void linkChanged() = 0;
    // The exit sequence has run ("Exit", "Send to Kestrova"): the window goes.
    virtual void endProgram() = 0;
    // "Print": the window's picture on one page.
    virtual void printWindow() = 0;
    // "Windows Printer Setup": the printer the next "Print" uses.
    virtual void printerSetup() = 0;
    // Shows the calculator window on this page; nullptr takes the open one away.
    virtual void showCalculator(CalculatorPage* page) = 0;
    // Analysis > "Cam Card" and "Tolerance Check": their windows, which read
    // the program's graphed record.
    virtual void showCamCard() = 0;
    virtual void showToleranceCheck() = 0;
};

// No screen: events still run, nothing is drawn.
class HeadlessView : public ProgramView {
  public:
    void showState() override {}
    void processEvents(EventPump& events) override { events.processEvents(); }
    void prepareGraphArea() override {}
    void redrawGraphSoon() override {}
    void showStartupTip(StartupTip&) override {}
    void busyPointer(bool) override {}
    void linkChanged() override {}
    void endProgram() override {}
    // Nothing shows, so there is nothing to print.
    void printWindow() override {}
    void printerSetup() override {}
    void showCalculator(CalculatorPage*) override {}
    void showCamCard() override {}
    void showToleranceCheck() override {}
};

} // namespace lt
