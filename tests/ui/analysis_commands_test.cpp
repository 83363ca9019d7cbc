// The analysis commands as the main window runs them.
#include <QApplication>
#include <QTest>

#include "records/cam_record.h"
#include "sim/cam_synth.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/analysis_commands.h"
#include "ui/twips.h"

namespace lt {
namespace {

class AnalysisCommandsTest : public QObject {
    Q_OBJECT

    struct Window {
        test::TempFolder home;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
        QWidget client;
    };

  private slots:
    void menusAreAvailableAndSettingsWaitsForTheCalculator() {
        Window w;
        ui::AnalysisCommands commands(w.program, w.client);
        QVERIFY(w.program.menu.item("mnuCRFind").enabled);
        QVERIFY(w.program.menu.item("mnuPressureSensorRange").enabled);
        QVERIFY(w.program.menu.item("mnuCRSettings").enabled);
        QVERIFY(w.program.hooks.recomputeCompRatios);

        QVERIFY(commands.menuChosen("mnuCRFind"));
        QCOMPARE(w.program.settings.FindCompRatio, std::int16_t(1));
        QVERIFY(w.program.menu.item("mnuCRFind").checked);
        QVERIFY(!w.program.menu.item("mnuCRSettings").enabled);

        QVERIFY(commands.menuChosen("mnuCRDontFind"));
        QCOMPARE(w.program.settings.FindCompRatio, std::int16_t(0));
        QVERIFY(w.program.menu.item("mnuCRDontFind").checked);
        QVERIFY(commands.menuChosen("mnuCRSettings"));
        QCOMPARE(w.dialogs.texts().back(),
                 std::string("This feature has not yet been released or activated."));
        QVERIFY(!commands.menuChosen("mnuFileSave"));
    }

    void recomputeShowsThePleaseWaitPanelInLightGreen() {
        Window w;
        ui::AnalysisCommands commands(w.program, w.client);
        w.client.show();
        CamRecord record;
        record.fields[field::ProfileFile] = "CP0000001.txt"; // missing: nothing to compute
        w.program.records.addAtEnd(record);
        bool shown = false;
        w.events.onEvents = [&] {
            shown =
                !commands.pleaseWaitView().isHidden() &&
                commands.pleaseWaitView().palette().color(QPalette::Window) == QColor(0, 255, 0) &&
                commands.pleaseWaitView().findChild<QLabel*>()->text() == "Updating Comp. Ratios";
        };
        w.program.hooks.recomputeCompRatios();
        QVERIFY(shown);
        commands.refresh();
        QVERIFY(commands.pleaseWaitView().isHidden());
        QCOMPARE(commands.pleaseWaitView().geometry(),
                 ui::toPixels(TwipsRect{240, 480, 2655, 615}));
    }

    void pressureSensorRangeAsksThroughTheWindowsDialogs() {
        Window w;
        ui::AnalysisCommands commands(w.program, w.client);
        w.dialogs.type("200");
        QVERIFY(commands.menuChosen("mnuPressureSensorRange"));
        QCOMPARE(w.program.settings.PressureSensorRange, std::string("200"));
    }

    void camDataFillsTheServicePanelInPlaceOfTheGrid() {
        Window w;
        ui::AnalysisCommands commands(w.program, w.client);
        sim::CamModel model;
        model.intake = {224, 0.480, 108, 1.6, 0.020};
        model.exhaust = {232, 0.500, 116, 1.6, 0.022};
        model.firstDegree = -100;
        sim::RawCamDataOptions options;
        options.lastDegree = 900;
        test::writeAll(w.home / "raw.txt", sim::rawCamDataText(model, options));
        w.dialogs.pickFile((w.home / "raw.txt").string());
        w.program.layout[Control::CamDataButton].visible = false; // as outside Advanced Mode
        commands.refresh();
        QVERIFY(commands.camDataButton().isHidden());
        w.program.layout[Control::CamDataButton].visible = true;
        commands.refresh();
        QVERIFY(!commands.camDataButton().isHidden());
        commands.camDataButton().click();
        QVERIFY(!commands.panelView().isHidden());
        QVERIFY(commands.panelView().textBox()->toPlainText().startsWith("Exh CntrLine: "));
        QVERIFY(!w.program.layout[Control::RecordsGrid].visible);
    }
};

} // namespace
} // namespace lt

QTEST_MAIN(lt::AnalysisCommandsTest)
#include "analysis_commands_test.moc"
