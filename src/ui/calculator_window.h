// frmCalcData, the calculator window: shows a calculator page and passes the
// user's typing, choices and buttons to it. It does not block the main
// window, and it closes without saving as soon as another window of the
// program becomes active; the boxes it shows itself do not count.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "records/calculator_page.h"
#include "ui/calculator_controls.h"

namespace lt::ui {

class CalculatorWindow : public QWidget, private CalculatorView {
    Q_OBJECT

  public:
    // printWindow takes the window's image and prints it.
    CalculatorWindow(CalculatorPage& page, std::function<void(QWidget&)> printWindow,
                     QWidget* parent);
    ~CalculatorWindow() override;

    const CalculatorControls& controls() const { return controls_; }

  signals:
    // The window closed itself or was closed; not sent when it is taken away.
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showPage() override;
    void focusInput(int index) override;
    void printWindow() override;
    void closePage() override;

    void connectControls();
    // Runs a call into the page; boxes it shows meanwhile do not close the window.
    void pageCall(const std::function<void()>& call);
    void inputFocused(int index);
    void inputLeft(int index);
    void activationLost();
    int inputIndexOf(QObject* watched) const;

    CalculatorPage& page_;
    std::function<void(QWidget&)> printWindow_;
    CalculatorControls controls_;
    int pageCalls_ = 0;
    bool closing_ = false;
};

} // namespace lt::ui
