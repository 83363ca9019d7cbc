/*
 * Builds the main window's fixed set of widgets once and then, on each show call, copies a
 * MainWindowModel onto them: geometry, visibility, enabled state, font and caption per control,
 * followed by the logo picture and the display list. The placed_ map ties each model Control to
 * its widget, so show only touches widgets listed there. Every widget hangs off the client widget
 * (the divisions label off the graph area), so Qt's parent ownership deletes them.
 */
#include "ui/main_window_controls.h"

#include <QSignalBlocker>

#include "ui/logo_picture.h"
#include "ui/qt_dialogs.h"
#include "ui/twips.h"

namespace lt::ui {

namespace {
// Gives the widget an object name and hands it back, so creation and naming fit in one assignment.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

MainWindowControls::MainWindowControls(QWidget& client, Program& program)
    : windowFont_(client.font()) {
    logo = named(new QLabel(&client), "Logo");
    readData = named(new QPushButton(&client), "ReadDataButton");
    exportData = named(new QPushButton(&client), "ExportButton");
    graph = named(new QPushButton(&client), "GraphButton");
    displayLabel = named(new QLabel(&client), "DisplayLabel");
    displayList = named(new QComboBox(&client), "DisplayList");
    recordCommentLabel = named(new QLabel(&client), "RecordCommentLabel");
    recordComment = named(new CommentBox(&client), "RecordCommentBox");
    fileCommentLabel = named(new QLabel(&client), "FileCommentLabel");
    fileComment = named(new CommentBox(&client), "FileCommentBox");
    // Over the record comment box's top edge, as its caption line is.
    saveComment = named(new QPushButton(&client), "SaveCommentButton");
    graphArea = named(new QWidget(&client), "GraphArea");
    graphArea->setAutoFillBackground(true);
    graphArea->setPalette(QPalette(Qt::white));
    divisions = named(new QLabel(graphArea), "DivisionsLabel");
    // Left unnamed; the grid view also gets the program.
    grid = new RecordsGridView(program, &client);
    // The map iterates in Control order, and only controls listed here are placed by show.
    placed_ = {{Control::Logo, logo},
               {Control::ReadDataButton, readData},
               {Control::ExportButton, exportData},
               {Control::GraphButton, graph},
               {Control::DisplayLabel, displayLabel},
               {Control::DisplayList, displayList},
               {Control::RecordCommentLabel, recordCommentLabel},
               {Control::SaveCommentButton, saveComment},
               {Control::RecordCommentBox, recordComment},
               {Control::FileCommentLabel, fileCommentLabel},
               {Control::FileCommentBox, fileComment},
               {Control::GraphArea, graphArea},
               {Control::RecordsGrid, grid},
               {Control::DivisionsLabel, divisions}};
}

void MainWindowControls::show(const MainWindowModel& model) {
    for (const auto& [control, widget] : placed_) {
        const ControlState& state = model[control];
        widget->setGeometry(toPixels(state.rect));
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
        // Rebuilt from the window font every time: a control the model no longer marks bold goes
        // back to normal weight.
        QFont font = windowFont_;
        font.setBold(state.bold);
        // A size of zero or less keeps the window font's own size.
        if (state.fontPoints > 0)
            font.setPointSize(state.fontPoints);
        widget->setFont(font);
        const QString caption = toQt(state.caption);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(caption);
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label != logo)
            label->setText(caption);
    }
    // The export button keeps the font size of the button above it.
    exportData->setFont(QFont(readData->font().family(), readData->font().pointSize()));
    // The pixmap is rebuilt only when the label's size has changed, not on every refresh.
    if (logo->pixmap().size() != logo->size())
        logo->setPixmap(logoPixmap(logo->size()));
    showDisplayList(model);
}

void MainWindowControls::showDisplayList(const MainWindowModel& model) {
    // Blocks the combo box's signals so refilling it or setting its index is not taken as the
    // user's choice.
    const QSignalBlocker quiet(displayList);
    // The items are refilled only when their count differs; a list with the same count keeps its
    // present texts.
    if (displayList->count() != static_cast<int>(model.displayItems.size())) {
        displayList->clear();
        for (const std::string& item : model.displayItems)
            displayList->addItem(toQt(item));
    }
    displayList->setCurrentIndex(model.displayIndex);
}

} // namespace lt::ui
