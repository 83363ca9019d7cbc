/*
 * Covers the Graph button and what the window shows around it: the graph against a baseline, the
 * boxes it raises, redrawing on resize, exports, graph menu commands and turning on Advanced Mode
 * from the logo. Each test builds a Fixture, which seeds the shipped files, writes a config that
 * opens the "Example" data file with GraphScaleIndex 1, then creates the window and starts the
 * program. WindowWatchingDialogs answers boxes from a script and can snapshot the window each time
 * one comes up. A RecordingLauncher is attached where a test needs to see viewer start-ups.
 */
#include <QtTest>

#include <QListWidget>

#include "core/delimited_field.h"
#include "core/home_folder.h"
#include "core/text_lines.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/graph_view.h"
#include "ui/main_window.h"

using namespace lt;

namespace {

// Notes what the window shows at the moment each box comes up.
struct WindowAtBox {
    // The box text, followed by the grid's hidden state, the Graph button's caption and the logo's
    // hidden state at that moment.
    std::string text;
    bool gridHidden;
    QString graphCaption;
    bool logoHidden;
};

class WindowWatchingDialogs : public test::ScriptedDialogs {
  public:
    // The snapshot is taken before the scripted answer is given, so it shows the window as it
    // stands while the box is up.
    Answer message(const MessageBox& box) override {
        if (watch)
            seen.push_back(watch(box));
        return ScriptedDialogs::message(box);
    }
    // Empty by default: no snapshot is taken until watchTheWindowAtEachBox sets it.
    std::function<WindowAtBox(const MessageBox&)> watch;
    std::vector<WindowAtBox> seen;
};

using test::RecordingLauncher;

// The window on a home folder with the shipped files, opened on "Example".
struct Fixture {
    test::TempFolder home;
    WindowWatchingDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    std::unique_ptr<ui::MainWindow> window;

    Fixture() {
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.GraphScaleIndex = 1;
        stored.DataFilePath = (home / "Lobetrack Files/Example").string();
        test::writeAll(home / "AFConfig.qmi", configText(stored));
        // Built before start, as in the calculator bench, then refreshed so that the grid and the
        // buttons reflect the opened data file.
        window = std::make_unique<ui::MainWindow>(program);
        program.start({});
        window->refresh();
    }
    ui::MainWindowControls& controls() { return window->controls(); }
    void choose(const char* menuItem) { window->mainMenu().action(menuItem)->trigger(); }
    void watchTheWindowAtEachBox() {
        // The lambda captures this, so snapshots only work while the Fixture is alive; dialogs is
        // one of its members, so it lives exactly as long.
        dialogs.watch = [this](const MessageBox& box) {
            return WindowAtBox{box.text, controls().grid->isHidden(), controls().graph->text(),
                               controls().logo->isHidden()};
        };
    }
    // Found by object name under the main window.
    ui::GraphView& view() { return *window->findChild<ui::GraphView*>("GraphView"); }
};

// Counts only exact colour matches, so blended edge pixels are not counted; the tests compare
// against lower bounds instead of exact counts.
int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void graphsTheSelectedRecordOverTheCrateBaseline() {
        Fixture f;
        // Choosing the crate baseline stores its profile file name and checks that menu entry.
        f.choose("mnuLobetrackerBaseline602");
        QCOMPARE(f.program.settings.BaselineProfileFile, std::string("CP0000003.txt"));
        QVERIFY(f.window->mainMenu().action("mnuLobetrackerBaseline602")->isChecked());

        ui::MainWindowControls& c = f.controls();
        QVERIFY(c.graph->isEnabled());
        QTest::mouseClick(c.graph, Qt::LeftButton);
        QCOMPARE(c.graph->text(), QStringLiteral("Turn Off Graph"));
        QVERIFY(c.grid->isHidden());
        QVERIFY(!c.graphArea->isHidden());
        QVERIFY(c.logo->isHidden());

        // The first canvas holds the lift traces drawn in pure red and pure blue and the black
        // lines.
        const QImage panel = f.view().canvases()[0].toImage();
        QVERIFY(pixelsOf(panel, qRgb(255, 0, 0)) > 100); // the exhaust
        QVERIFY(pixelsOf(panel, qRgb(0, 0, 255)) > 100); // the intake
        QVERIFY(pixelsOf(panel, qRgb(0, 0, 0)) > 200);   // the baseline and the 360 line
        auto* listing = f.view().findChild<QListWidget*>("DataListing");
        // The data listing holds more than 100 lines and can be seen from the main window.
        QVERIFY(listing->count() > 100);
        QVERIFY(listing->isVisibleTo(f.window.get()));
        QCOMPARE(f.view().findChild<QLabel*>("DataListingHeading")->text(),
                 QStringLiteral("Deg          Ex Lift   In Lift"));

        // The Graph button toggles: a second click brings the grid back and restores the caption.
        QTest::mouseClick(c.graph, Qt::LeftButton);
        QCOMPARE(c.graph->text(), QStringLiteral("Graph Data"));
        QVERIFY(!c.grid->isHidden());
    }

    void aRecordWithoutProfileSaysSo() {
        Fixture f;
        // Row 4 is selected; its record has no profile, so the click only raises the box and the
        // grid stays on screen.
        f.program.grid.selectSingleRow(4);
        QTest::mouseClick(f.controls().graph, Qt::LeftButton);
        QVERIFY(f.dialogs.texts().back().starts_with("You must select (click on) a row"));
        QVERIFY(!f.controls().grid->isHidden());
    }

    // The report notice, the no-viewer box and the Advanced Mode diagnostics
    // come up over what the graph has changed so far: the grid is hidden
    // before the profile is read; the caption and the logo change before the
    // report.
    void messagesOfTheGraphShowOverWhatItChanged() {
        Fixture f;
        RecordingLauncher noViewer(false);
        f.program.attachLauncher(noViewer);
        // With the report included, this launcher reporting no viewer, and Advanced Mode on, one
        // click raises three boxes.
        f.choose("mnuReportInclude");
        f.program.window.AdvancedMode = 1;
        f.watchTheWindowAtEachBox();
        QTest::mouseClick(f.controls().graph, Qt::LeftButton);

        // The diagnostics come first and already see the grid hidden. The report notice and the
        // no-viewer box follow, and by then the caption and the logo have changed too.
        QCOMPARE(f.dialogs.seen.size(), std::size_t{3});
        const WindowAtBox& diagnostics = f.dialogs.seen[0];
        QVERIFY(diagnostics.text.find("Cycle  Description") != std::string::npos);
        QVERIFY(diagnostics.gridHidden);
        for (const WindowAtBox& box : {f.dialogs.seen[1], f.dialogs.seen[2]}) {
            QVERIFY2(box.gridHidden, box.text.c_str());
            QCOMPARE(box.graphCaption, QStringLiteral("Turn Off Graph"));
            QVERIFY2(box.logoHidden, box.text.c_str());
        }
        QVERIFY(f.dialogs.seen[1].text.starts_with("When you are finished viewing"));
        QVERIFY(f.dialogs.seen[2].text.starts_with("An appropriate viewer was not found"));
        // The launcher was still asked to start a viewer before the no-viewer box came up.
        QVERIFY(!noViewer.started.empty());
    }

    // Dragging the window's edge resizes it in many steps: each redraws the
    // graph at the new size, and none runs the report or the hand-off again.
    void resizingRedrawsTheGraphOnly() {
        Fixture f;
        RecordingLauncher viewer(true);
        f.program.attachLauncher(viewer);
        f.choose("mnuReportInclude");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // With the launch flag set, the first graph writes the hand-off file next to the report.
        f.program.window.LaunchedByKestrova = 1; // each graph writes the hand-off too
        QTest::mouseClick(f.controls().graph, Qt::LeftButton);
        QCOMPARE(viewer.started.size(), std::size_t{1});
        const auto report = f.home / "CamEvents.txt";
        const auto handOff = f.home / "KestrovaOut.txt";
        QVERIFY(std::filesystem::exists(report) && std::filesystem::exists(handOff));
        // Both files are removed, so a resize that ran the report or the hand-off again would show
        // up as a new file.
        std::filesystem::remove(report);
        std::filesystem::remove(handOff);
        // The box count and the panel size are taken as the baseline for after the resizes.
        const std::size_t boxes = f.dialogs.messages.size();
        const QSize panelBefore = f.view().canvases()[0].size();

        // Six steps, each 15 by 10 pixels larger with a 10 ms pause, stand for an edge drag; the
        // longer wait afterwards lets any queued redraw run.
        for (int step = 1; step <= 6; ++step) {
            f.window->resize(f.window->width() + 15, f.window->height() + 10);
            QTest::qWait(10);
        }
        QTest::qWait(50);
        QCOMPARE(viewer.started.size(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(report));
        QVERIFY(!std::filesystem::exists(handOff));
        QCOMPARE(f.dialogs.messages.size(), boxes);
        const QImage panel = f.view().canvases()[0].toImage();
        QVERIFY(panel.size() != panelBefore);
        QVERIFY(pixelsOf(panel, qRgb(255, 0, 0)) > 100); // the exhaust, drawn at the new size
        QCOMPARE(f.controls().graph->text(), QStringLiteral("Turn Off Graph"));
    }

    // The button exports the grid; a Shift + right-click on the data listing
    // exports the listing of the graphed profile, and leaves the cursor where it was.
    void exportsTheGridOrTheGraphedListing() {
        Fixture f;
        RecordingLauncher viewer(true);
        f.program.attachLauncher(viewer);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const auto exportFile = f.home / "Export.txt";
        QVERIFY(f.controls().exportData->isEnabled());
        QVERIFY(f.window->mainMenu().action("mnuFileExport")->isEnabled());
        QTest::mouseClick(f.controls().exportData, Qt::LeftButton);
        // The button writes the grid export, which starts with the data file's name, and passes it
        // to the viewer once.
        QVERIFY(test::readAll(exportFile).starts_with("File: Example\r\n"));
        QCOMPARE(viewer.started.size(), std::size_t{1});

        QTest::mouseClick(f.controls().graph, Qt::LeftButton);
        auto* listing = f.view().findChild<QListWidget*>("DataListing");
        QVERIFY(listing->count() > 100);
        const int cursorRow = listing->currentRow();
        // The click goes on the fifth listing line, away from the current row, so the check on the
        // cursor shows that the click did not move it.
        const QRect fifth = listing->visualItemRect(listing->item(4));
        QTest::mouseClick(listing->viewport(), Qt::RightButton, Qt::ShiftModifier, fifth.center());
        // The expected export is the profile name line, 31 dashes, the column heading, then every
        // listing line, each ended by CR LF.
        std::string expected = "Profile File: CP0000006.txt\r\n" + std::string(31, '-') +
                               "\r\nDeg       ELft      ILft \r\n";
        for (int row = 0; row < listing->count(); ++row)
            expected += listing->item(row)->text().toStdString() + "\r\n";
        QCOMPARE(test::readAll(exportFile), expected);
        QCOMPARE(listing->currentRow(), cursorRow);
        QCOMPARE(viewer.started.size(), std::size_t{2});

        // A right-click alone is a plain click on the listing: no export.
        std::filesystem::remove(exportFile);
        // After Export.txt is removed, a right-click without Shift must not write it again, and
        // the button must still write the grid.
        QTest::mouseClick(listing->viewport(), Qt::RightButton, Qt::NoModifier, fifth.center());
        QVERIFY(!std::filesystem::exists(exportFile));
        QTest::mouseClick(f.controls().exportData, Qt::LeftButton);
        QVERIFY(test::readAll(exportFile).starts_with("File: Example\r\n"));
    }

    void menuCommandsChangeTheirSettings() {
        Fixture f;
        f.choose("mnuLineThickest");
        // mnuLineThickest stores a thickness of 2 and checks its item; mnuReportWithDifferences
        // stores report choice 2.
        QCOMPARE(f.program.settings.LineThickness, std::int16_t(2));
        QVERIFY(f.window->mainMenu().action("mnuLineThickest")->isChecked());
        f.choose("mnuReportWithDifferences");
        QCOMPARE(f.program.settings.GraphReportChoice, std::int16_t(2));
        f.choose("mnuLobetrackerBaselineGraphOff");
        QCOMPARE(
            f.dialogs.texts().back(),
            std::string("A Baseline (comparison) graph will no longer be included on the graph."));
    }

    void advancedModeFromTheLogo() {
        Fixture f;
        // Two typed answers are queued for the two input boxes that the logo clicks will bring up.
        f.dialogs.type("73814");
        f.dialogs.type("KZV");
        QLabel* logo = f.controls().logo;
        QTest::mousePress(logo, Qt::RightButton);
        QTest::mouseRelease(logo, Qt::RightButton);
        // After the right button alone no input box has been asked for yet; the left click that
        // follows asks both.
        QVERIFY(f.dialogs.inputs.empty()); // the right button only arms it
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(f.program.window.AdvancedMode, std::int16_t(1));
        QCOMPARE(f.dialogs.texts().back(), std::string("Advanced Mode"));
        QVERIFY(f.window->mainMenu().action("mnuShowRPM")->isVisible());
        // Turning the mode on also shows the hidden menu item mnuShowRPM and writes
        // ServiceSettings.txt into the home folder.
        QVERIFY(std::filesystem::exists(f.home / "ServiceSettings.txt"));
    }

    // Its service buttons show as soon as the mode is on; a graph on screen stays.
    void advancedModeShowsItsButtonsAtOnce() {
        // Run once with the grid showing and once with a graph showing, each on a fresh Fixture.
        for (const bool graphShowing : {false, true}) {
            Fixture f;
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            if (graphShowing)
                QTest::mouseClick(f.controls().graph, Qt::LeftButton);
            f.dialogs.type("73814");
            f.dialogs.type("KZV");
            QTest::mousePress(f.controls().logo, Qt::RightButton);
            QTest::mouseRelease(f.controls().logo, Qt::RightButton);
            QTest::mouseClick(f.controls().logo, Qt::LeftButton);
            QCOMPARE(f.dialogs.texts().back(), std::string("Advanced Mode"));
            ui::AnalysisPanels& analysis = f.window->analysisPanels();
            QVERIFY(analysis.camDataButton().isVisible());
            QVERIFY(analysis.pidButton().isVisible());
            // The mode must leave the screen as it was: the grid stays hidden and the caption
            // stays "Turn Off Graph" only when a graph was showing.
            QCOMPARE(f.controls().grid->isHidden(), graphShowing);
            QCOMPARE(f.controls().graph->text(), graphShowing ? QStringLiteral("Turn Off Graph")
                                                              : QStringLiteral("Graph Profile"));
        }
    }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
