// Closes every message box that comes up, noting what it showed and over what.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace lt::test {

// A timer polls every 5 ms for an active modal message box; it keeps firing inside the box's own
// event loop, so a box opened by the code under test is closed without the test's help.
struct BoxCloser {
    struct Seen {
        QString text;
        QWidget* parent;
        bool parentVisible;
    };
    std::vector<Seen> seen;
    QTimer timer;

    BoxCloser() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Any other modal widget, or none, is left alone.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QWidget* parent = box->parentWidget();
            // Records the text, the parent, and whether the parent was visible at that moment.
            seen.push_back({box->text(), parent, parent && parent->isVisible()});
            box->accept();
        });
        timer.start();
    }
    // Counts the boxes seen whose text matches exactly.
    std::size_t count(const QString& text) const {
        return static_cast<std::size_t>(std::count_if(
            seen.begin(), seen.end(), [&](const Seen& box) { return box.text == text; }));
    }
};

} // namespace lt::test
