// The Analysis menu: last on the menu bar, its windows on the graphed record.
#include <QtTest>

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "core/home_folder.h"
#include "shipped_data.h"
#include "ui/cam_card_window.h"
#include "ui/tolerance_check_window.h"
#include "window_bench.h"

using namespace lt;

namespace {

// The window on a home folder with the shipped files, opened on "Example".
struct Fixture : test::WindowBench {
    // Seeds the home folder with the shipped files and starts with settings that point to Example,
    // so the window opens on that file.
    Fixture() {
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.DataFilePath = (home / "Lobetrack Files/Example").string();
        startWith(stored);
    }
    void choose(const char* menuItem) { window->mainMenu().action(menuItem)->trigger(); }
    // After choosing the 602 baseline, clicking Graph flips its text to "Turn Off Graph",
    // confirming that a graph is showing.
    void graphOver602() {
        choose("mnuLobetrackerBaseline602");
        QTest::mouseClick(window->controls().graph, Qt::LeftButton);
        QCOMPARE(window->controls().graph->text(), QStringLiteral("Turn Off Graph"));
    }
};

} // namespace

class AnalysisMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void analysisIsTheLastMenuOnTheBar() {
        Fixture f;
        QAction* last = nullptr;
        // Hidden menu bar actions are skipped; last ends as the rightmost visible one.
        for (QAction* action : f.window->menuBar()->actions())
            if (action->isVisible())
                last = action;
        QVERIFY(last && last->menu());
        // The '&' marking a shortcut letter is removed before comparing.
        QCOMPARE(last->text().remove(QLatin1Char('&')), QStringLiteral("Analysis"));
        QStringList items;
        for (QAction* action : last->menu()->actions())
            items << action->text().remove(QLatin1Char('&'));
        QVERIFY(items.contains(QStringLiteral("Cam Card")));
        QVERIFY(items.contains(QStringLiteral("Tolerance Check")));
    }

    // Both windows refuse without a graph, and neither window gets created.
    void withoutAGraphTheWindowsSayWhy() {
        Fixture f;
        for (const char* item : {"mnuAnalysisCamCard", "mnuAnalysisToleranceCheck"}) {
            f.choose(item);
            QCOMPARE(f.dialogs.texts().back(),
                     std::string("No record is graphed.  Graph a record, then choose this again."));
        }
        QVERIFY(!f.window->camCardWindow());
        QVERIFY(!f.window->toleranceCheckWindow());
        // A graph without a baseline has nothing to check against.
        QTest::mouseClick(f.window->controls().graph, Qt::LeftButton);
        f.choose("mnuAnalysisToleranceCheck");
        QVERIFY(f.dialogs.texts().back().starts_with("No baseline is set."));
        QVERIFY(!f.window->toleranceCheckWindow());
    }

    void camCardShowsTheWholeCardAndCopiesIt() {
        Fixture f;
        f.graphOver602();
        f.choose("mnuAnalysisCamCard");
        auto* card = dynamic_cast<ui::CamCardWindow*>(f.window->camCardWindow());
        QVERIFY(card);
        // Waits until the card is exposed, so the scroll bars reflect its laid-out size.
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QVERIFY(card->text().startsWith(QStringLiteral("Cam Card: 1 ")));
        QVERIFY(card->text().contains(QStringLiteral("Lobe separation")));
        auto* text = card->findChild<QPlainTextEdit*>();
        QVERIFY(text->isReadOnly());
        QVERIFY(text->font().fixedPitch() || QFontInfo(text->font()).fixedPitch());
        // Nothing to scroll: the whole card shows at the window's own size.
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        // Clearing first makes the equality show that copy wrote the text.
        QApplication::clipboard()->clear();
        card->copy();
        QCOMPARE(QApplication::clipboard()->text(), card->text());
    }

    void toleranceCheckRunsAgainForTheToleranceSet() {
        Fixture f;
        f.graphOver602();
        f.choose("mnuAnalysisToleranceCheck");
        auto* check = dynamic_cast<ui::ToleranceCheckWindow*>(f.window->toleranceCheckWindow());
        QVERIFY(check);
        // A new check starts at the tolerance 0.002.
        QCOMPARE(check->toleranceBox().value(), 0.002);
        // The Example's street cam is far from the 602 crate cam.
        QVERIFY(check->verdict(true).startsWith(QStringLiteral("Intake:  FAIL")));
        // One table row per tolerance window plus one; the first cell of row 0 is above the
        // default tolerance, in line with the failing verdict.
        QCOMPARE(check->table().rowCount(), kToleranceWindows + 1);
        QVERIFY(check->table().item(0, 0)->text().toDouble() > 0.002);
        // Raising the tolerance to 0.5 and checking again turns both verdicts to PASS.
        check->toleranceBox().setValue(0.5);
        check->recheck();
        QVERIFY(check->verdict(true).startsWith(QStringLiteral("Intake:  PASS")));
        QVERIFY(check->verdict(false).startsWith(QStringLiteral("Exhaust: PASS")));
        // The tolerance stays for the next check of this run.
        QCOMPARE(f.program.liftTolerance, 0.5);
        // Choosing the item again gives a window whose box starts at 0.5, read from the program's
        // liftTolerance.
        f.choose("mnuAnalysisToleranceCheck");
        check = dynamic_cast<ui::ToleranceCheckWindow*>(f.window->toleranceCheckWindow());
        QCOMPARE(check->toleranceBox().value(), 0.5);
    }
};

QTEST_MAIN(AnalysisMenuTest)
#include "analysis_menu_test.moc"
