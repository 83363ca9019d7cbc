#include "ui/main_window.h"

#include <QCloseEvent>

#include "ui/qt_dialogs.h"

namespace lt::ui {

namespace {
constexpr int kTwipsPerPixel = 15;
}

MainWindow::MainWindow(Program& program, QWidget* parent) : QMainWindow(parent), program_(program) {
    setObjectName(QStringLiteral("WideBandAF"));
    resize(10635 / kTwipsPerPixel, 7000 / kTwipsPerPixel);
    refreshCaption();
}

void MainWindow::refreshCaption() { setWindowTitle(toQt(program_.window.caption)); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exited_) {
        program_.window.CancelExit = 0;
        program_.exitSequence();
        if (program_.window.CancelExit == 1) {
            event->ignore();
            return;
        }
        exited_ = true;
    }
    event->accept();
}

} // namespace lt::ui
