#include <QtTest>

#include "core/text_lines.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"

using namespace lt;

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void captionWithoutADataFile() {
        test::TempFolder home;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
        program.start({});
        ui::MainWindow window(program);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Lobetracker Data Logger - Quillmark Inc.   [ Untitled ]"));
    }

    void closingWritesTheConfigurationAndChangedRecords() {
        test::TempFolder home;
        test::writeAll(home / "AFConfig.qmi", "-5\r\nline two\r\nR3\r\n\tR4 \r\nR5\r\n");
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
        program.start({});
        program.window.DataChanged = 1;
        ui::MainWindow window(program);
        window.show();
        QVERIFY(window.close());

        const auto lines = splitLines(test::readAll(home / "AFConfig.qmi"));
        QCOMPARE(lines.size(), std::size_t{111});
        QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral(" 240 "));
        QCOMPARE(QString::fromStdString(lines[1]), QString());
        QCOMPARE(QString::fromStdString(lines[3]), QStringLiteral("\tR4 "));
        QVERIFY(std::filesystem::exists(home / "Lobetrack Files" / "SavedCamData.qmi"));
        QCOMPARE(QString::fromStdString(dialogs.texts().at(0)), QStringLiteral("0 records saved."));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
