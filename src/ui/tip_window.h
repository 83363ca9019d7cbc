// "Example Crate Motor Cams": the start-up tip window, shown modally.
#pragma once

#include <QCheckBox>
#include <QDialog>

#include "core/host.h"
#include "peripheral/startup_tip.h"

namespace lt::ui {

class TipWindow : public QDialog {
    Q_OBJECT

  public:
    TipWindow(StartupTip& tip, const TipWindowModel& layout, Dialogs& dialogs,
              QWidget* parent = nullptr);

  protected:
    // Closing the window by its frame counts as OK.
    void reject() override;

  private:
    void okPressed();

    StartupTip& tip_;
    QCheckBox* dontShowAgain_ = nullptr;
};

} // namespace lt::ui
