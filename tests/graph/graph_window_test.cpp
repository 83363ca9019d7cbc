/*
 * Qt tests that drive the main window as a user would. Each runs on a temporary home folder seeded
 * with the shipped files and a stored config that opens the Example data file at graph scale index
 * 1. Dialogs are scripted, and the event pump and clock are virtual, so message texts and queued
 * inputs can be checked through the dialogs object. Tests trigger menu actions by object name,
 * click the window's controls and read the drawn graph back from the view's canvases as images.
 */
#include <QtTest>

#include <QListWidget>

#include "core/delimited_field.h"
#include "core/home_folder.h"
#include "core/text_lines.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/graph_view.h"
#include "ui/main_window.h"

using namespace lt;

namespace {

// The window on a home folder with the shipped files, opened on "Example".
struct Fixture {
    test::TempFolder home;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    // The program runs on the temporary folder with the scripted dialogs, counting event pump and
    // virtual clock.
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    std::unique_ptr<ui::MainWindow> window;

    // The home folder is seeded and the config written before the window is built and the program
    // started. Refresh then brings the controls in line with the loaded state.
    Fixture() {
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.GraphScaleIndex = 1;
        stored.DataFilePath = (home / "Lobetrack Files/Example").string();
        test::writeAll(home / "AFConfig.qmi", configText(stored));
        window = std::make_unique<ui::MainWindow>(program);
        program.start({});
        window->refresh();
    }
    ui::MainWindowControls& controls() { return window->controls(); }
    void choose(const char* menuItem) { window->mainMenu().action(menuItem)->trigger(); }
    ui::GraphView& view() { return *window->findChild<ui::GraphView*>("GraphView"); }
};

// Only exact matches of the colour are counted.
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
    // The baseline menu item sets the baseline file and checks itself. Clicking Graph swaps the
    // grid and logo for the graph area. The first panel must then hold red exhaust, blue intake
    // and black baseline and 360-line pixels, and the listing must be filled. A second click
    // brings the grid back.
    void graphsTheSelectedRecordOverTheCrateBaseline() {
        Fixture f;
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

        const QImage panel = f.view().canvases()[0].toImage();
        QVERIFY(pixelsOf(panel, qRgb(255, 0, 0)) > 100); // the exhaust
        QVERIFY(pixelsOf(panel, qRgb(0, 0, 255)) > 100); // the intake
        QVERIFY(pixelsOf(panel, qRgb(0, 0, 0)) > 200);   // the baseline and the 360 line
        auto* listing = f.view().findChild<QListWidget*>("DataListing");
        QVERIFY(listing->count() > 100);
        QVERIFY(listing->isVisibleTo(f.window.get()));
        QCOMPARE(f.view().findChild<QLabel*>("DataListingHeading")->text(),
                 QStringLiteral("Deg          Ex Lift   In Lift"));

        QTest::mouseClick(c.graph, Qt::LeftButton);
        QCOMPARE(c.graph->text(), QStringLiteral("Graph Data"));
        QVERIFY(!c.grid->isHidden());
    }

    // Row 4 has no profile, so Graph only shows a message and leaves the grid in view.
    void aRecordWithoutProfileSaysSo() {
        Fixture f;
        f.program.grid.selectSingleRow(4);
        QTest::mouseClick(f.controls().graph, Qt::LeftButton);
        QVERIFY(f.dialogs.texts().back().starts_with("You must select (click on) a row"));
        QVERIFY(!f.controls().grid->isHidden());
    }

    // mnuLineThickest maps to LineThickness 2, and mnuReportWithDifferences to GraphReportChoice
    // 2.
    void menuCommandsChangeTheirSettings() {
        Fixture f;
        f.choose("mnuLineThickest");
        QCOMPARE(f.program.settings.LineThickness, std::int16_t(2));
        QVERIFY(f.window->mainMenu().action("mnuLineThickest")->isChecked());
        f.choose("mnuReportWithDifferences");
        QCOMPARE(f.program.settings.GraphReportChoice, std::int16_t(2));
        f.choose("mnuLobetrackerBaselineGraphOff");
        QCOMPARE(
            f.dialogs.texts().back(),
            std::string("A Baseline (comparison) graph will no longer be included on the graph."));
    }

    // Two answers are queued before the clicks. The left click after the right-button arming
    // consumes them, which turns on advanced mode, shows mnuShowRPM and writes ServiceSettings.txt
    // into the home folder.
    void advancedModeFromTheLogo() {
        Fixture f;
        f.dialogs.type("73814");
        f.dialogs.type("KZV");
        QLabel* logo = f.controls().logo;
        QTest::mousePress(logo, Qt::RightButton);
        QTest::mouseRelease(logo, Qt::RightButton);
        QVERIFY(f.dialogs.inputs.empty()); // the right button only arms it
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(f.program.window.AdvancedMode, std::int16_t(1));
        QCOMPARE(f.dialogs.texts().back(), std::string("Advanced Mode"));
        QVERIFY(f.window->mainMenu().action("mnuShowRPM")->isVisible());
        QVERIFY(std::filesystem::exists(f.home / "ServiceSettings.txt"));
    }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
