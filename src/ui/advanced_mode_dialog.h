// The logo picture's part in Advanced Mode: watches the logo for a
// right-button press (arming) and a click (the access-code questions).
#pragma once

#include <QObject>
#include <functional>

namespace lt::ui {

class AdvancedModeLogo : public QObject {
    Q_OBJECT

  public:
    AdvancedModeLogo(QObject& logo, std::function<void(bool rightButton)> pressed,
                     std::function<void()> clicked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(bool)> pressed_;
    std::function<void()> clicked_;
};

} // namespace lt::ui
