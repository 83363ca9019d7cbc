/*
 * Passes mouse presses and left-button releases on the logo object to two callbacks through an
 * event filter installed on that logo. The filter is made a child of the logo, so Qt deletes it
 * together with the logo.
 */
#include "ui/advanced_mode_dialog.h"

#include <QEvent>
#include <QMouseEvent>

namespace lt::ui {

AdvancedModeLogo::AdvancedModeLogo(QObject& logo, std::function<void(bool)> pressed,
                                   std::function<void()> clicked)
    : QObject(&logo), pressed_(std::move(pressed)), clicked_(std::move(clicked)) {
    logo.installEventFilter(this);
}

bool AdvancedModeLogo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Every press is reported, with true only for the right button, while a release counts as
        // a click only for the left button.
        pressed_(mouse->button() == Qt::RightButton);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clicked_();
    }
    // The base filter's result is returned, so the logo still receives its own mouse events.
    return QObject::eventFilter(watched, event);
}

} // namespace lt::ui
