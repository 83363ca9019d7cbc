// Ratios the grid's refill finds missing are recomputed and saved, in the
// window and in the command-line tool alike: both run the same program.
#include <QTest>

#include "app/cli/cli_runner.h"
#include "core/home_folder.h"
#include "shipped_data.h"
#include "ui/graph_view.h"
#include "ui/window_bench.h"

namespace lt {
namespace {

std::filesystem::path exampleFile(const std::filesystem::path& home) {
    return home / "Lobetrack Files" / "Example";
}

// The shipped home opened on "Example", the ratio calculation on or off.
void seedWithRatiosOn(const std::filesystem::path& home, bool on = true) {
    seedHomeFolder(home, shippedData());
    Settings stored;
    stored.FindCompRatio = on ? 1 : 0;
    stored.DataFilePath = exampleFile(home).string();
    test::writeAll(home / "AFConfig.qmi", configText(stored));
}

class StaleRatiosTest : public QObject {
    Q_OBJECT

  private slots:
    void recomputedAlikeByTheWindowAndTheTool() {
        test::WindowBench window;
        seedWithRatiosOn(window.home.path());
        const std::string shipped = test::readAll(exampleFile(window.home.path()));
        window.start();
        const std::string byWindow = test::readAll(exampleFile(window.home.path()));
        QVERIFY2(byWindow != shipped, "the window recomputed the missing ratios and saved them");
        const int row = 1; // "Street 224 with CR": its profile holds the pressure

        test::TempFolder home;
        seedWithRatiosOn(home.path());
        const test::CliRun run = test::runCli(home.path(), {"records", "--display", "1"});
        QCOMPARE(run.status, 0);
        QCOMPARE(test::readAll(exampleFile(home.path())), byWindow);
        QCOMPARE(window.program.grid.cell(row, kCompRatioColumn), std::string("9.7"));
    }

    // The graph shows the readout of the one calculation the program holds.
    void peakPressureShowsWhatTheRecomputeFound() {
        test::WindowBench w;
        seedWithRatiosOn(w.home.path(), false);
        w.start();
        const ui::GraphView& view = *w.window->findChild<ui::GraphView*>("GraphView");
        QCOMPARE(view.peakPressureShown(), std::string());
        w.window->mainMenu().action("mnuCRFind")->trigger(); // recomputes every ratio
        const std::string found = w.program.compRatio.peakPressureReadout;
        QVERIFY2(found.ends_with(" psi"), found.c_str());
        QCOMPARE(view.peakPressureShown(), found);
    }
};

} // namespace
} // namespace lt

QTEST_MAIN(lt::StaleRatiosTest)
#include "stale_ratios_test.moc"
