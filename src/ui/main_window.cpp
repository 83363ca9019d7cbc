/*
 * Connects the program's state to the Qt main window. Each user action, whether a control signal,
 * shortcut, menu choice or timer tick, goes to the program and is followed by refresh, which
 * copies the program's layout, comments, grid, graph, panels, menus and timer state back onto the
 * widgets. The program calls back through the view methods here to pump events, show upload
 * progress and open other windows. Window geometry is kept in twips and converted both ways,
 * allowing for the frame and the status bar.
 */
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "ui/advanced_mode_dialog.h"
#include "ui/cam_card_window.h"
#include "ui/qt_dialogs.h"
#include "ui/tip_window.h"
#include "ui/tolerance_check_window.h"
#include "ui/twips.h"

namespace lt::ui {

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program), measure_(*this) {
    setObjectName(QStringLiteral("WideBandAF"));
    // The layout's twips were laid out for an 8-point window font.
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    controls_ = std::make_unique<MainWindowControls>(*client, program_);
    menu_ = std::make_unique<MainMenu>(*menuBar(), program_.menu,
                                       [this](const std::string& name) { menuChosen(name); });
    program_.setTextMeasure(measure_);
    // The blue progress line under the logo while an upload runs.
    uploadProgress_ = new QFrame(client);
    uploadProgress_->setStyleSheet(QStringLiteral("background: blue"));
    uploadProgress_->hide();
    uploadStatus_ = std::make_unique<UploadStatus>(*statusBar());
    // The observer is uploadStatus_, and the destructor detaches it before that member goes.
    program_.link.attachUploadObserver(*uploadStatus_);
    printing_ = std::make_unique<WindowPrinting>(program_.host, *this, program_.folder.root);
    connect(&tipTimer_, &QTimer::timeout, this, &MainWindow::helpTipTick);
    connect(&readingTimer_, &QTimer::timeout, this, &MainWindow::readingTick);
    // The profile graph in the graph area.
    graph_ = std::make_unique<GraphViewController>(program_, *controls_->graphArea, this);
    connect(graph_.get(), &GraphViewController::changed, this, &MainWindow::refresh);
    // "Please Wait", the service panel and its buttons.
    analysis_ = std::make_unique<AnalysisPanels>(program_, *client, this);
    connect(analysis_.get(), &AnalysisPanels::changed, this, &MainWindow::refresh);
    connect(controls_->graph, &QPushButton::clicked, this, [this] {
        program_.graphButton();
        refresh();
    });
    new AdvancedModeLogo(
        *controls_->logo, [this](bool right) { program_.logoPressed(right); },
        [this] {
            program_.logoClicked();
            refresh();
        });
    // Attached only once the controls, panels, graph and progress line exist, because the view
    // methods the program calls use them.
    program_.attachView(*this);
    connectControls();
    connectKeys();
    refresh();
}

MainWindow::~MainWindow() {
    program_.detachView();
    program_.link.detachUploadObserver();
    // Unloaded without the exit sequence: the settings are still kept.
    if (!exited_ && writesConfigOnUnload_)
        program_.unload();
}

void MainWindow::connectControls() {
    MainWindowControls& c = *controls_;
    connect(c.displayList, &QComboBox::currentIndexChanged, this, [this](int index) {
        program_.displayChoicePicked(index);
        refresh();
    });
    connect(c.recordComment, &CommentBox::edited, this, [this](const std::string& text) {
        program_.recordCommentChanged(text);
        refresh();
    });
    connect(c.recordComment, &CommentBox::focusLost, this, [this] {
        program_.recordCommentLostFocus();
        refresh();
    });
    connect(c.fileComment, &CommentBox::edited, this, [this](const std::string& text) {
        program_.fileCommentChanged(text);
        refresh();
    });
    connect(c.saveComment, &QPushButton::clicked, this, [this] {
        program_.saveCommentPressed();
        refresh();
    });
    connect(c.grid, &RecordsGridView::programChanged, this, &MainWindow::refresh);
    connect(c.exportData, &QPushButton::clicked, this, [this] {
        program_.runCommand("mnuFileExport");
        refresh();
    });
    connect(c.readData, &QPushButton::clicked, this, [this] {
        program_.link.ReadDataFromLogger();
        refresh();
    });
}

void MainWindow::connectKeys() {
    // The window takes the commands' keys before the control with the focus sees them.
    for (const Command* command : program_.commands.keyed()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(command->key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key = command->key] {
            program_.keyPressed(key);
            refresh();
        });
    }
}

void MainWindow::refresh() {
    // Guards against nested calls: updating the controls can emit their change signals, whose
    // handlers call refresh again.
    if (syncing_)
        return;
    syncing_ = true;
    setWindowTitle(toQt(program_.window.caption));
    showGeometry();
    controls_->show(program_.layout);
    controls_->recordComment->show(program_.comments.recordText);
    controls_->fileComment->show(program_.records.DataFileComments);
    controls_->grid->refresh();
    graph_->view().refresh();
    analysis_->refresh();
    program_.refreshMenus();
    menu_->refresh();
    // Started only when inactive, so a refresh does not restart a running interval; stopped as
    // soon as the program's timer stops.
    if (program_.tipTimer.running && !tipTimer_.isActive())
        tipTimer_.start(program_.tipTimer.intervalMs);
    else if (!program_.tipTimer.running)
        tipTimer_.stop();
    // The reading timer is only started here, by the same rule.
    if (program_.live.timer.running && !readingTimer_.isActive())
        readingTimer_.start(program_.live.timer.intervalMs);
    syncing_ = false;
}

void MainWindow::showGeometry() {
    MainWindowModel& layout = program_.layout;
    // Model sizes are outer sizes in twips: the frame is taken off and the status bar added, the
    // reverse of resizeEvent, so a size the user set survives the round trip.
    const QSize wanted(toPixels(layout.window.width) - kFrameWidthPixels,
                       toPixels(layout.window.height) - kFrameHeightPixels + statusBarHeight());
    if (size() != wanted)
        resize(wanted);
    // A move is applied once per request and the flag is cleared, so later refreshes leave the
    // window where the user put it.
    if (layout.moveRequested) {
        layout.moveRequested = false;
        move(toPixels(layout.window.left), toPixels(layout.window.top));
    }
}

int MainWindow::statusBarHeight() {
    return statusBar()->sizeHint().height();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Reported back as outer twips, with the frame added and the status bar removed.
    program_.resized(toTwips(width() + kFrameWidthPixels),
                     toTwips(height() + kFrameHeightPixels - statusBarHeight()));
    refresh();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    program_.moved(toTwips(x()), toTwips(y()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show triggers activation. Deferring it with a zero timer lets the show finish
    // first, so screen() gives the window's screen.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    QTimer::singleShot(0, this, &MainWindow::activate);
}

void MainWindow::activate() {
    const QScreen* shown = screen();
    // With no screen, a 1024 by 768 desktop is assumed.
    const QRect desk = shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    program_.activated(toTwips(desk.width()), toTwips(desk.height() - statusBarHeight()));
    refresh();
}

void MainWindow::helpTipTick() {
    program_.helpTipTimerTick();
    refresh();
}

void MainWindow::readingTick() {
    // There are three cases: still running after the tick repaints the chart only, stopped by this
    // tick refreshes everything, and not running before does nothing.
    const bool wasRunning = program_.live.running();
    program_.liveReadingTick();
    // Only the chart changes while readings run; a stop may have changed more.
    if (wasRunning && program_.live.running())
        graph_->view().refresh();
    else if (wasRunning)
        refresh();
}

void MainWindow::showStartupTip(StartupTip& tip) {
    const TipWindowModel layout =
        startupTipLayout(program_.layout.window.left, program_.layout.window.top);
    TipWindow window(tip, layout, program_.host.dialogs, this);
    // exec blocks until the tip window closes.
    window.exec();
    // Back from another window of the program: that is an activation.
    QTimer::singleShot(0, this, &MainWindow::activate);
}

void MainWindow::menuChosen(const std::string& name) {
    program_.runCommand(name);
    refresh();
}

void MainWindow::processEvents(EventPump& events) {
    analysis_->showPleaseWait();
    // Events are pumped only while the graph shows progress; "Please Wait" is shown either way.
    if (graph_->showProgress())
        events.processEvents();
}

void MainWindow::busyPointer(bool busy) {
    // Override cursors stack, so each busy call must be paired with a non-busy one.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void MainWindow::linkChanged() {
    const UploadProgress& p = program_.link.progress();
    // The line's length comes from the progress in twips and is at least 1 px; its thickness is
    // already in pixels.
    uploadProgress_->setGeometry(toPixels(UploadProgress::left), toPixels(UploadProgress::top),
                                 std::max(1, toPixels(p.length)), UploadProgress::thicknessPixels);
    uploadProgress_->setVisible(p.visible);
    analysis_->panelView().refresh();
    analysis_->showPleaseWait();
}

void MainWindow::showCalculator(CalculatorPage* page) {
    // This is null when the host's dialogs are not Qt dialogs, and then no reparenting is done.
    auto* dialogs = dynamic_cast<QtDialogs*>(&program_.host.dialogs);
    if (calculator_) {
        // Taken away for another page: no activation follows.
        disconnect(calculator_, &CalculatorWindow::closed, this, nullptr);
        delete calculator_;
        // Dialog boxes return to this window before a new calculator, if any, takes them.
        if (dialogs)
            dialogs->setParent(this);
    }
    // A null page just closes the current calculator.
    if (!page)
        return;
    calculator_ = new CalculatorWindow(
        *page, [this](QWidget& window) { printing_->printWindowImage(window); }, this);
    // dialogs is captured as found now, at the time the calculator opens.
    connect(calculator_, &CalculatorWindow::closed, this, [this, dialogs] {
        if (dialogs)
            dialogs->setParent(this);
        // Back from another window of the program: that is an activation.
        QTimer::singleShot(0, this, &MainWindow::activate);
    });
    calculator_->show();
    calculator_->activateWindow();
    // The calculator's boxes come up over it, so that closing one gives the
    // focus back to the calculator and not to this window.
    if (dialogs)
        dialogs->setParent(calculator_);
}

void MainWindow::showCamCard() {
    // Without a graphed cam card nothing opens, and any earlier card window stays.
    const std::optional<CamCard> card = program_.graphedCamCard();
    if (!card)
        return;
    // Deleting the previous window first keeps at most one card window open.
    delete camCard_;
    camCard_ = new CamCardWindow(camCardText(*card, program_.grid.CurrentRecordName), this);
    camCard_->show();
}

void MainWindow::showToleranceCheck() {
    delete toleranceCheck_;
    toleranceCheck_ = new ToleranceCheckWindow(
        program_.liftTolerance,
        [this](double tolerance) { return program_.graphedToleranceCheck(tolerance); }, this);
    toleranceCheck_->show();
}

void MainWindow::endProgram() {
    // Set before closing, so closeEvent accepts without asking the program and the destructor
    // skips unload.
    exited_ = true;
    QMainWindow::close();
    QCoreApplication::quit();
}

void MainWindow::printWindow() {
    printing_->printWindowImage(*this);
}

void MainWindow::printerSetup() {
    printing_->printerSetup();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exited_) {
        // The program may refuse, and then the close event is ignored and the window stays open.
        if (!program_.closeRequested()) {
            event->ignore();
            return;
        }
        exited_ = true;
    }
    event->accept();
}

} // namespace lt::ui
