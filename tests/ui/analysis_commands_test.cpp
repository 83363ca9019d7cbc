// The analysis commands and panels as the main window runs them.
#include <QApplication>
#include <QTest>

#include "records/cam_record.h"
#include "sim/cam_synth.h"
#include "ui/twips.h"
#include "ui/window_bench.h"

namespace lt {
namespace {

// Notes how the "Please Wait" panel looks each time it comes up.
class ShowWatcher : public QObject {
  public:
    // Filters the panel's events, so each Show is noted even if the panel is hidden again before
    // the test looks.
    explicit ShowWatcher(QGroupBox& panel) : panel_(panel) { panel.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Notes for each Show whether the panel was pure green and labelled "Updating Comp.
        // Ratios"; it expects the panel to hold a label.
        if (watched == &panel_ && event->type() == QEvent::Show)
            seen.push_back(panel_.palette().color(QPalette::Window) == QColor(0, 255, 0) &&
                           panel_.findChild<QLabel*>()->text() == "Updating Comp. Ratios");
        // Passes the event on, so the panel still handles it.
        return QObject::eventFilter(watched, event);
    }
    std::vector<bool> seen;

  private:
    QGroupBox& panel_;
};

class AnalysisCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void menusAreAvailableAndSettingsWaitsForTheCalculator() {
        test::WindowBench w;
        w.start();
        QAction* find = w.window->mainMenu().action("mnuCRFind");
        QVERIFY(find->isEnabled());
        QVERIFY(w.window->mainMenu().action("mnuPressureSensorRange")->isEnabled());
        QVERIFY(w.window->mainMenu().action("mnuCRSettings")->isEnabled());

        // Turning finding on sets FindCompRatio to 1 and checks the item.
        find->trigger();
        QCOMPARE(w.program.settings.FindCompRatio, std::int16_t(1));
        QVERIFY(find->isChecked());
        // The calculator's settings page opens while the ratio is found.
        QVERIFY(w.window->mainMenu().action("mnuCRSettings")->isEnabled());

        w.window->mainMenu().action("mnuCRDontFind")->trigger();
        QCOMPARE(w.program.settings.FindCompRatio, std::int16_t(0));
        QVERIFY(w.window->mainMenu().action("mnuCRDontFind")->isChecked());
        QVERIFY(!find->isChecked());
        // With finding off, choosing the settings item only shows the not-released message.
        w.window->mainMenu().action("mnuCRSettings")->trigger();
        QCOMPARE(w.dialogs.texts().back(),
                 std::string("This feature has not yet been released or activated."));
    }

    void recomputeShowsThePleaseWaitPanelInLightGreen() {
        test::WindowBench w;
        w.start();
        w.window->show();
        QGroupBox& panel = w.window->analysisPanels().pleaseWaitView();
        ShowWatcher watcher(panel);
        CamRecord record;
        // The named profile file does not exist, so the recompute shows the panel with nothing to
        // compute.
        record.fields[field::ProfileFile] = "CP0000001.txt"; // missing: nothing to compute
        w.program.records.addAtEnd(record);
        w.program.recomputeCompRatios();
        // Exactly one Show, and on it the panel was green and labelled.
        QCOMPARE(watcher.seen, std::vector<bool>{true});
        // After a refresh the panel is hidden, sitting at its twips rectangle converted to pixels.
        w.window->refresh();
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.geometry(), ui::toPixels(TwipsRect{240, 480, 2655, 615}));
    }

    void pressureSensorRangeAsksThroughTheWindowsDialogs() {
        test::WindowBench w;
        w.start();
        // The queued text answers the input box that the menu item opens.
        w.dialogs.type("200");
        w.window->mainMenu().action("mnuPressureSensorRange")->trigger();
        QCOMPARE(w.program.settings.PressureSensorRange, std::string("200"));
    }

    void camDataFillsTheServicePanelInPlaceOfTheGrid() {
        test::WindowBench w;
        w.start();
        ui::AnalysisPanels& panels = w.window->analysisPanels();
        sim::CamModel model;
        model.intake = {224, 0.480, 108, 1.6, 0.020};
        model.exhaust = {232, 0.500, 116, 1.6, 0.022};
        model.firstDegree = -100;
        sim::RawCamDataOptions options;
        options.lastDegree = 900;
        // The model is written as raw cam data and queued as the file the cam data button will
        // pick.
        test::writeAll(w.home / "raw.txt", sim::rawCamDataText(model, options));
        w.dialogs.pickFile((w.home / "raw.txt").string());
        // Visibility comes from the layout entry and takes effect on refresh.
        w.program.layout[Control::CamDataButton].visible = false; // as outside Advanced Mode
        panels.refresh();
        QVERIFY(panels.camDataButton().isHidden());
        w.program.layout[Control::CamDataButton].visible = true;
        panels.refresh();
        QVERIFY(!panels.camDataButton().isHidden());
        // Clicking loads the picked file: the panel view shows text starting "Exh CntrLine: " and
        // the grid is hidden.
        panels.camDataButton().click();
        QVERIFY(!panels.panelView().isHidden());
        QVERIFY(panels.panelView().textBox()->toPlainText().startsWith("Exh CntrLine: "));
        QVERIFY(!w.program.layout[Control::RecordsGrid].visible);
    }
};

} // namespace
} // namespace lt

QTEST_MAIN(lt::AnalysisCommandsTest)
#include "analysis_commands_test.moc"
