// WideBandAF, the main window: shows the program's state and passes the
// user's actions back to it.
#pragma once

#include <QMainWindow>

#include "shell/program.h"

namespace lt::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);

    void refreshCaption();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Program& program_;
    bool exited_ = false;
};

} // namespace lt::ui
