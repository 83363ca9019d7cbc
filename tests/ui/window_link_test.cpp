// The window around the logger link: an upload's reply reaches the data
// listing, and the "PID" button shows its exchange on the service panel.
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

#include <algorithm>
#include <set>

#include "sim/logger_model.h"
#include "sim/scenario_setup.h"
#include "sim/simulated_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"
#include "window_bench.h"

using namespace lt;

namespace {

// Asks the simulated logger for the given number of records plus a cam profile.
sim::LoggerScenario scenarioWith(int records) {
    sim::ScenarioSetup setup;
    setup.records = records;
    setup.profile = true;
    return sim::buildScenario(setup);
}

struct Fixture : test::WindowBench {
    sim::LoggerModel logger{scenarioWith(2)};
    // The simulated port answers from the logger model and keeps time on the bench's virtual
    // clock.
    sim::SimulatedSerialPort port{logger, clock};

    // The two data folders are made in the fresh home and the port attached before start(); the
    // port number is set afterwards and the window refreshed so it shows the change.
    Fixture() {
        for (const char* folder : {"Lobetrack Files", "Cam Profiles"})
            std::filesystem::create_directories(home / folder);
        program.link.attachPort(port);
        start();
        program.settings.ComPort[0] = 1;
        window->refresh();
    }
};

} // namespace

class WindowLinkTest : public QObject {
    Q_OBJECT

  private slots:
    void theUploadFillsTheDataListing() {
        Fixture f;
        const ListingBox& listing = f.program.engine.listing;
        QVERIFY(listing.empty());
        f.program.link.ReadDataFromLogger();
        // Two records, as scenarioWith(2) set up.
        QCOMPARE(int(f.program.records.NumCamRecords()), 2);
        // Each pass hands its reply to the listing; the last one asked for the
        // empty third slot.
        QVERIFY(!listing.empty());
        QCOMPARE(listing.lines().back(), std::string("NO DATA FOR RECORD 3"));
    }

    // The status bar follows the upload step by step.
    void theStatusBarFollowsTheUpload() {
        Fixture f;
        std::set<QString> shown;
        // Each run of the event pump adds the current status message to the set, so repeats
        // collapse. The hook is cleared before the set goes out of scope, because the set is
        // destroyed before the fixture whose pump would call it.
        f.events.onEvents = [&] { shown.insert(f.window->statusBar()->currentMessage()); };
        f.program.link.ReadDataFromLogger();
        f.events.onEvents = nullptr;
        for (const char* step : {"Profile pass: reading the cam profile",
                                 "Records pass: reading record 1", "Records pass: reading record 3",
                                 "Saving the new records", "Reading the logger's clock"})
            QVERIFY2(shown.contains(QString::fromLatin1(step)), step);
        // Record 2's message carries a count of characters received that changes, so it is matched
        // by its start and end only.
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("Records pass: reading record 2 (")) &&
                   text.endsWith(QStringLiteral(" characters received)"));
        }));
        QCOMPARE(f.window->statusBar()->currentMessage(), QStringLiteral("Upload finished."));
    }

    void thePidButtonShowsItsExchange() {
        Fixture f;
        // Advanced mode and the switch to TC, followed by a refresh, are what the test expects to
        // make the PID button shown.
        f.program.window.AdvancedMode = 1;
        f.program.SwitchToTC();
        f.window->refresh();
        QPushButton& pid = f.window->analysisPanels().pidButton();
        QVERIFY(!pid.isHidden());
        pid.click();
        const std::string& text = f.program.link.panel().text;
        // The panel text opens with the command sent, and the last bytes written to the port are a
        // lone carriage return.
        QVERIFY2(text.starts_with("Sent: MAN  VojiCnt% =  0\r\n"), text.c_str());
        QVERIFY(f.program.link.panel().visible);
        QCOMPARE(f.port.transcript().back().bytes, std::string("\r"));
    }

    // The window shows the "Please Wait" panel with the template being read.
    void readingTemplatesShowsThePleaseWaitPanel() {
        Fixture f;
        f.window->show();
        QGroupBox& panel = f.window->analysisPanels().pleaseWaitView();
        std::vector<QString> shown;
        // A label is recorded only while the panel is visible and only when it differs from the
        // last one kept, so twelve entries means twelve distinct labels in order.
        f.events.onEvents = [&] {
            const QString label = panel.findChild<QLabel*>()->text();
            if (panel.isVisible() && (shown.empty() || shown.back() != label))
                shown.push_back(label);
        };
        LiftTemplates templates;
        // Reading templates from slot 0 returns 0, and the panel's label steps from template 1 to
        // 12.
        QCOMPARE(f.program.link.TransferTemplates(templates, 0), std::int16_t(0));
        f.events.onEvents = nullptr;
        QCOMPARE(int(shown.size()), 12);
        QCOMPARE(shown.front(), QStringLiteral("Reading Template 1"));
        QCOMPARE(shown.back(), QStringLiteral("Reading Template 12"));
        // The panel is hidden again once the transfer returns.
        QVERIFY(panel.isHidden());
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot.
QTEST_MAIN(WindowLinkTest)
#include "window_link_test.moc"
