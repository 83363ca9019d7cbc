// The calculator window's logic on its two pages: the lift templates editor
// and the compression-ratio settings. The window reports the user's actions
// here; what the page asks of the outside comes in through CalculatorHost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "records/calculator_model.h"
#include "state/lift_templates.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

// "Keep Settings" with the rod-length choice but no rod ratio to keep.
inline constexpr const char* kNoRodRatioText =
    "The rod ratio needs a rod length and a stroke above 0.  Enter both, or choose the typical "
    "rod ratio.";

struct CalculatorHost {
    const ProgramFolder& folder;
    Settings& settings;  // CRSettings
    WindowState& window; // CompRatiosStale, DataFileName
    Dialogs& dialogs;
    EventPump& events;
    Clock& clock;
    // The logger's templates: saveFlag 0 reads them all, 1 writes the fields
    // that changed. Returns 1 when the logger could not be reached.
    std::function<std::int16_t(LiftTemplates&, std::int16_t)> TransferTemplates;
    // The saved records file written in full; false when it did not reach the disk.
    std::function<bool()> writeSavedRecords;
    // The compression-ratio help text shown in the text viewer.
    std::function<void()> showCompRatioHelp;
};

class CalculatorPage {
  public:
    CalculatorPage(std::int16_t CalcKind, CalculatorHost host);
    CalculatorPage(const CalculatorPage&) = delete;
    CalculatorPage& operator=(const CalculatorPage&) = delete;

    void attachView(CalculatorView& view) { view_ = &view; }
    void detachView() { view_ = &noView_; }

    // Reads the definition file and the page's data (the templates file and
    // the logger, or CRSettings) and fills the model.
    void open();

    // An input got the focus: its value comes back if what is typed is refused.
    void inputFocused(int index);
    void inputEdited(int index, std::string text);
    // Applies the page's rule and the limit check; false when the value was
    // refused (the old one is back and the input has the focus again).
    bool leaveInput(int index);
    void choicePicked(int index, int position);

    void actionPressed();
    void helpPressed();
    void cancelPressed();
    void printPressed();

    const CalculatorModel& model() const { return model_; }
    std::int16_t kind() const { return CalcKind_; }
    // The shown table of the templates page, from the logger.
    LiftTemplates LoggerTemplates;
    // From the templates file on this computer.
    LiftTemplates ComputerTemplates;

  private:
    void layOut(const CalcDefinition& definition);
    void openTemplates();
    void openSettings();
    void chooseTemplate(int position);
    void recalculate();
    void recalculateTemplates();
    void recalculateSettings();
    void chamberVolumeRule();
    bool withinLimits(int index);
    bool outputOutsideLimits();
    void saveTemplates();
    void keepSettings();
    void close();
    LiftTemplates& shownTemplates();
    CalcInputControl& input(int index) { return model_.inputs[static_cast<std::size_t>(index)]; }
    CalcOutputControl& output(int index) { return model_.outputs[static_cast<std::size_t>(index)]; }

    struct NoView : CalculatorView {
        void showPage() override {}
        void focusInput(int) override {}
        void printWindow() override {}
        void closePage() override {}
    };

    std::int16_t CalcKind_;
    CalculatorHost host_;
    CalculatorModel model_;
    CalcDefinition definition_;
    std::string focusValue_;
    NoView noView_;
    CalculatorView* view_ = &noView_;
};

} // namespace lt
