// The main window's controls: created once, then placed, captioned and shown
// or hidden as the program's window model says.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>

#include "state/window_layout.h"
#include "ui/comment_box.h"
#include "ui/records_grid_view.h"

namespace lt::ui {

struct MainWindowControls {
    MainWindowControls(QWidget& client, Program& program);

    // Places and shows every control as the model says.
    void show(const MainWindowModel& model);

    QLabel* logo = nullptr;
    QPushButton* readData = nullptr;
    QPushButton* exportData = nullptr;
    QPushButton* graph = nullptr;
    QLabel* displayLabel = nullptr;
    QComboBox* displayList = nullptr;
    QLabel* recordCommentLabel = nullptr;
    QPushButton* saveComment = nullptr;
    CommentBox* recordComment = nullptr;
    QLabel* fileCommentLabel = nullptr;
    CommentBox* fileComment = nullptr;
    QWidget* graphArea = nullptr;
    QLabel* divisions = nullptr;
    RecordsGridView* grid = nullptr;

  private:
    void showDisplayList(const MainWindowModel& model);
    std::map<Control, QWidget*> placed_;
    QFont windowFont_;
};

} // namespace lt::ui
