/*
 * Checks how the window printing turns a window into a one-page PDF and how it keeps the printer
 * choice. Most cases build a Printing bench with a plain coloured window; one builds the whole
 * main window on the shipped files. Each picks a PDF printer the way OK in the set-up dialog
 * would, calls printWindowImage, and reads the file back with readPrintedPdf. The checks cover the
 * page orientation and where the single picture lands against the printer's printable area in
 * points. Further cases cover a print asked during the settle, a computer with no default printer,
 * failures reported in one message, and the set-up dialog's Cancel and OK.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

#include "core/home_folder.h"
#include "printed_pdf.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"
#include "ui/window_printing.h"

using namespace lt;

namespace {

// A window of one colour and a given size, as any of the program's windows.
class PlainWindow : public QWidget {
  public:
    // WA_DontShowOnScreen lets show() make the widget visible and paintable without a window
    // appearing; the style sheet fills it with one colour.
    explicit PlainWindow(QSize size) {
        setAttribute(Qt::WA_DontShowOnScreen);
        setStyleSheet(QStringLiteral("background: #2060c0"));
        resize(size);
        show();
    }
};

struct Printing {
    test::TempFolder home;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    QWidget parent;
    // Declared after everything it is built from, so dialogs, events, clock, parent and home exist
    // before it and are destroyed after it.
    ui::WindowPrinting printing{{dialogs, events, clock}, parent, home.path()};

    std::filesystem::path pdf(const std::string& name) const { return home / name; }
    // What OK in the set-up dialog does with "Print to File (PDF)".
    QPrinter& printTo(const std::filesystem::path& file) {
        // Returns the printer object that printing now holds; the reference is good only while
        // that choice stands, since OK in the set-up dialog replaces the object.
        printing.choosePrinter(ui::pdfPrinter(QString::fromStdString(file.string())));
        return *printing.chosenPrinter();
    }
};

// The main window on the shipped files, opened on "Example".
struct MainWindowFixture {
    test::TempFolder home;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    std::unique_ptr<ui::MainWindow> window;

    MainWindowFixture() {
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.DataFilePath = (home / "Lobetrack Files/Example").string();
        test::writeAll(home / "AFConfig.qmi", configText(stored));
        // The window is built before program.start() and refreshed after it, the same order
        // WindowBench::start uses.
        window = std::make_unique<ui::MainWindow>(program);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        program.start({});
        window->refresh();
        window->show();
    }
    void choose(const char* menuItem) { window->mainMenu().action(menuItem)->trigger(); }
};

// Half a point allows for rounding between the printer's layout and the numbers written into the
// PDF.
constexpr double kPointTolerance = 0.5;

// Counts pixels of exactly the given colour by visiting every pixel, so antialiased edges do not
// count.
int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The printable area of the page the printer last printed, in points.
QRectF printableArea(const QPrinter& printer) {
    // paintRect in points, the same unit and top-left origin readPrintedPdf reports placements in.
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

} // namespace

class WindowPrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void printMenuPrintsTheMainWindowWithItsGraphOnALandscapePage() {
        MainWindowFixture f;
        // Opens that record and clicks the graph control so the graph is showing and its traces
        // are in the picture.
        f.choose("mnuLobetrackerBaseline602");
        QTest::mouseClick(f.window->controls().graph, Qt::LeftButton);
        QVERIFY(f.program.graph.state.graphShowing);
        QAction* print = f.window->mainMenu().action("mnuFilePrint");
        QVERIFY(print->isEnabled());
        QVERIFY(f.window->mainMenu().action("mnuFilePrinterSetup")->isEnabled());

        // The picture is the window as shown, graph included.
        const QImage picture = ui::PrintWindowImage(*f.window);
        // deviceIndependentSize divides by the device pixel ratio, so the picture is compared with
        // the window in logical pixels.
        QCOMPARE(picture.deviceIndependentSize().toSize(), f.window->size());
        QVERIFY(pixelsOf(picture, qRgb(255, 0, 0)) > 100); // the exhaust trace
        QVERIFY(pixelsOf(picture, qRgb(0, 0, 255)) > 100); // the intake trace

        const auto file = f.home / "window.pdf";
        // Choosing the PDF printer directly skips the set-up dialog.
        f.window->printing().choosePrinter(ui::pdfPrinter(QString::fromStdString(file.string())));
        const int eventsBefore = f.events.count;
        const double before = f.clock.elapsed();
        print->trigger();
        QVERIFY(f.dialogs.messages.empty());
        // The screen settles for two seconds with events running before the page is made.
        QVERIFY(f.clock.elapsed() - before > 1.99);
        QVERIFY(f.events.count - eventsBefore >= 10);

        const auto pages = test::readPrintedPdf(file);
        QCOMPARE(pages.size(), std::size_t{1});
        const test::PrintedPage& page = pages[0];
        QVERIFY(page.width > page.height);
        QCOMPARE(page.pictures.size(), std::size_t{1});
        const test::PrintedPicture& placed = page.pictures[0];
        QCOMPARE(placed.pixelWidth, picture.width());
        QCOMPARE(placed.pixelHeight, picture.height());
        // Lossless: thin lines and small text stay readable.
        QCOMPARE(placed.filter, std::string("/FlateDecode"));
        // The printable area is read from the chosen printer after printing, since it holds the
        // last page's layout.
        const QRectF area = printableArea(*f.window->printing().chosenPrinter());
        QVERIFY(std::abs(placed.left - area.left()) < kPointTolerance);
        QVERIFY(std::abs(placed.top - area.top()) < kPointTolerance);
        QVERIFY(std::abs(placed.width - area.width()) < kPointTolerance);
        // The height follows from filling the width and keeping the shape: a 1000×500 picture on a
        // 770-point-wide area should stand 385 points tall.
        QVERIFY(std::abs(placed.height - area.width() * picture.height() / picture.width()) <
                kPointTolerance);
    }

    void eachShapeOfWindowOnItsPage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("fillsWidth");
        // The picture fills the width when its width-to-height ratio is at least that of the
        // printable area, and the height otherwise.
        QTest::newRow("wide") << QSize(900, 400) << true << true;
        // Wider than tall but not as wide as the turned page: fills the height.
        QTest::newRow("a little wide") << QSize(520, 500) << true << false;
        QTest::newRow("tall") << QSize(300, 700) << false << false;
        // A square stays upright and fills the smaller dimension, the width.
        QTest::newRow("square") << QSize(500, 500) << false << true;
    }

    void eachShapeOfWindowOnItsPage() {
        QFETCH(QSize, size);
        QFETCH(bool, landscape);
        QFETCH(bool, fillsWidth);
        Printing p;
        PlainWindow window(size);
        QPrinter& printer = p.printTo(p.pdf("page.pdf"));
        p.printing.printWindowImage(window);
        QVERIFY(p.dialogs.messages.empty());

        const auto pages = test::readPrintedPdf(p.pdf("page.pdf"));
        QCOMPARE(pages.size(), std::size_t{1});
        QCOMPARE(pages[0].width > pages[0].height, landscape);
        QCOMPARE(pages[0].pictures.size(), std::size_t{1});
        const test::PrintedPicture& placed = pages[0].pictures[0];
        // The picture keeps the window's pixel size.
        QCOMPARE(QSize(placed.pixelWidth, placed.pixelHeight), size);
        const QRectF area = printableArea(printer);
        QVERIFY(std::abs(placed.left - area.left()) < kPointTolerance);
        QVERIFY(std::abs(placed.top - area.top()) < kPointTolerance);
        if (fillsWidth)
            QVERIFY(std::abs(placed.width - area.width()) < kPointTolerance);
        else
            QVERIFY(std::abs(placed.height - area.height()) < kPointTolerance);
        QVERIFY(placed.width <= area.width() + kPointTolerance);
        QVERIFY(placed.height <= area.height() + kPointTolerance);
        // The shape is kept.
        QVERIFY(std::abs(placed.width * size.height() - placed.height * size.width()) <
                kPointTolerance * size.width());
    }

    void twoPrintsGiveTwoDocuments() {
        Printing p;
        PlainWindow window(QSize(800, 600));
        p.printTo(p.pdf("page.pdf"));
        p.printing.printWindowImage(window);
        // Renaming the first output lets the second print reuse the same name, showing it writes a
        // new document rather than adding a page.
        std::filesystem::rename(p.pdf("page.pdf"), p.pdf("first.pdf"));
        window.resize(300, 600);
        p.printing.printWindowImage(window);

        const auto first = test::readPrintedPdf(p.pdf("first.pdf"));
        const auto second = test::readPrintedPdf(p.pdf("page.pdf"));
        QCOMPARE(first.size(), std::size_t{1});
        QCOMPARE(second.size(), std::size_t{1});
        QVERIFY(first[0].width > first[0].height);
        QVERIFY(second[0].width < second[0].height);
        QCOMPARE(second[0].pictures.size(), std::size_t{1});
        // The second picture is the window after its resize to 300×600.
        QCOMPARE(second[0].pictures[0].pixelWidth, 300);
    }

    // During the settle the user may choose "Print" or the printer set-up
    // again: the running print goes on to its own printer, once.
    void aPrintAskedDuringTheSettleIsIgnored() {
        Printing p;
        PlainWindow window(QSize(640, 480));
        p.printTo(p.pdf("first.pdf"));
        bool asked = false;
        // Runs once, at the first event-pump run during the settle: it chooses a new printer and
        // asks for another print while the first is still running.
        p.events.onEvents = [&] {
            if (asked)
                return;
            asked = true;
            p.printTo(p.pdf("second.pdf"));
            p.printing.printWindowImage(window);
        };
        p.printing.printWindowImage(window);
        QVERIFY(asked);
        QCOMPARE(test::readPrintedPdf(p.pdf("first.pdf")).size(), std::size_t{1});
        // No second.pdf means the nested request was dropped and did not redirect the running
        // print.
        QVERIFY(!std::filesystem::exists(p.pdf("second.pdf")));
        // The new choice holds for the next print.
        p.events.onEvents = nullptr;
        p.printing.printWindowImage(window);
        QCOMPARE(test::readPrintedPdf(p.pdf("second.pdf")).size(), std::size_t{1});
    }

    void withoutAPrinterOffersAPdfFileInTheHomeFolder() {
        // The offer of a PDF file is taken only when no default printer exists.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this computer has a default printer");
        Printing p;
        PlainWindow window(QSize(640, 480));
        // Cancel: nothing printed, nothing said.
        p.dialogs.pickFile(std::nullopt);
        p.printing.printWindowImage(window);
        QCOMPARE(p.dialogs.fileDialogs.size(), std::size_t{1});
        QVERIFY(p.dialogs.messages.empty());
        // The home folder stays empty, so no file was written.
        QVERIFY(std::filesystem::is_empty(p.home.path()));

        // A name without the ending gets ".pdf".
        p.dialogs.pickFile(p.pdf("engine page").string());
        p.printing.printWindowImage(window);
        QCOMPARE(p.dialogs.fileDialogs.size(), std::size_t{2});
        const FileDialog& asked = p.dialogs.fileDialogs.back();
        QCOMPARE(asked.initialFolder, p.home.path().string());
        // The filter is written as a description and a pattern joined by a bar.
        QCOMPARE(asked.filter, std::string("PDF Files (*.pdf)|*.pdf"));
        QVERIFY(asked.promptOverwrite);
        QVERIFY(p.dialogs.messages.empty());
        const auto pages = test::readPrintedPdf(p.pdf("engine page.pdf"));
        QCOMPARE(pages.size(), std::size_t{1});
        QVERIFY(pages[0].width > pages[0].height);
        // Nothing was chosen for the prints that follow: the next one asks again.
        QCOMPARE(p.printing.chosenPrinter(), nullptr);
    }

    void aFailedPrintSaysWhyOnce_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // The parent folder does not exist, so the PDF cannot be opened.
        QTest::newRow("no such folder") << QSize(640, 480) << QStringLiteral("gone/page.pdf")
                                        << QStringLiteral("No such file or directory");
        QTest::newRow("a folder in the way")
            << QSize(640, 480) << QStringLiteral("taken") << QStringLiteral("taken");
        // A 0×0 window gives no picture to print.
        QTest::newRow("no picture") << QSize(0, 0) << QStringLiteral("page.pdf")
                                    << QStringLiteral("picture could not be taken");
    }

    void aFailedPrintSaysWhyOnce() {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        Printing p;
        // Made for every row, but only the row aimed at "taken" writes there.
        std::filesystem::create_directory(p.pdf("taken"));
        // A plain widget, never shown; the "no picture" row sizes it 0×0.
        QWidget window;
        window.resize(size);
        p.printTo(p.pdf(file.toStdString()));
        p.printing.printWindowImage(window);
        QCOMPARE(p.dialogs.messages.size(), std::size_t{1});
        const std::string text = p.dialogs.messages[0].text;
        // The message opens with a fixed sentence and a carriage return, then gives the reason.
        QVERIFY2(text.starts_with("The window could not be printed:\r"), text.c_str());
        QVERIFY2(text.find(reason.toStdString()) != std::string::npos, text.c_str());
        // No page.pdf is left behind, not even for the row whose file name was valid.
        QVERIFY(!std::filesystem::exists(p.pdf("page.pdf")));
    }

    void printerSetupCancelChangesNothingAndOkKeepsTheChoice() {
        Printing p;
        PlainWindow window(QSize(640, 480));
        QPrinter& before = p.printTo(p.pdf("chosen.pdf"));
        // The timer is set before printerSetup() opens its modal dialog, because that call blocks
        // until the dialog closes; the timer fires inside the dialog's own event loop.
        answerPrintDialog(false);
        p.printing.printerSetup();
        // Cancel keeps the very same printer object.
        QCOMPARE(p.printing.chosenPrinter(), &before);

        answerPrintDialog(true);
        p.printing.printerSetup();
        QVERIFY(p.printing.chosenPrinter() != nullptr);
        // OK gives a new printer object that keeps the output file of the earlier choice.
        QVERIFY(p.printing.chosenPrinter() != &before);
        QCOMPARE(p.printing.chosenPrinter()->outputFileName(),
                 QString::fromStdString(p.pdf("chosen.pdf").string()));
        p.printing.printWindowImage(window);
        QCOMPARE(test::readPrintedPdf(p.pdf("chosen.pdf")).size(), std::size_t{1});
    }

  private:
    // Closes the next print dialog with OK or Cancel once it shows.
    static void answerPrintDialog(bool ok) {
        // Fires 50 ms later, by which time the dialog is the active modal widget.
        QTimer::singleShot(50, [ok] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A set-up, not a print: its button does not say "Print".
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot, data rows included.
QTEST_MAIN(WindowPrintingTest)
#include "window_printing_test.moc"
