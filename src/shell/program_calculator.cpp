// The calculator window's pages, wired to the program's parts.
#include "shell/program.h"

namespace lt {

void Program::openCalculatorPage(std::int16_t CalcKind) {
    // The logger's templates are read while events run; a second open
    // chosen meanwhile would pull the page away under that read.
    if (calculatorOpening_)
        return;
    calculatorOpening_ = true;
    if (calculator_) {
        view_->showCalculator(nullptr);
        calculator_.reset();
    }
    view_->processEvents(host.events);
    calculator_ = std::make_unique<CalculatorPage>(
        CalcKind, CalculatorHost{folder, settings, window, host.dialogs, host.events, host.clock,
                                 [this](LiftTemplates& templates, std::int16_t saveFlag) {
                                     return link.TransferTemplates(templates, saveFlag);
                                 },
                                 [this] { return writeSavedRecords(); },
                                 [this] { showCompRatioHelp(help); }});
    calculator_->open();
    calculatorOpening_ = false;
    view_->showCalculator(calculator_.get());
}

} // namespace lt
