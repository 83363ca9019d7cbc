// Every caption of the default-size window shows whole in the window's font:
// the buttons and labels, the "Display" list, the grid's captions and cells
// (in "Basic" and in "All Data") and the labels over the graph. Measured with
// the style's own text rectangles, as the widgets paint.
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>

#include "core/home_folder.h"
#include "core/text_lines.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/graph_view.h"
#include "ui/graph_view_painter.h"
#include "ui/main_window.h"
#include "ui/twips.h"
#include "window_bench.h"

using namespace lt;

namespace {

// Records with the widest names and values the grid can get: a name of 20
// capital W (cut back to fit the record column), times and dates stamped by
// the computer, long template and profile file names.
std::string wideRecordsText() {
    // Four names: 20 capital W, the widest the grid can get; a plain name that fits whole; 20
    // lower-case m; and a single digit.
    const std::vector<std::string> names = {"WWWWWWWWWWWWWWWWWWWW", "Street 224 with CR",
                                            "mmmmmmmmmmmmmmmmmmmm", "7"};
    LineWriter w;
    w.line("Lobetracker v1.10");
    for (const std::string& name : names) {
        // Each record has 40 field lines: the template in field 0, a time and a date each marked "
        // *" in fields 1 and 2, a profile file name in field 39, and the wide value "-188.888" in
        // every other field.
        for (int f = 0; f < 40; ++f) {
            if (f == 0)
                w.line("HYD 1.5 ROLLER");
            else if (f == 1)
                w.line("14:32:10 *");
            else if (f == 2)
                w.line("06/14/26 *");
            else if (f == 39)
                w.line("CP0000123.txt");
            else
                w.line("-188.888");
        }
        w.line(name);
        // The same marker line follows the name of every record; after the last record come the
        // comments marker and the closing marker.
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("~~-9997~~");
    return w.text();
}

// Both data choices run the same start-up. Only the wide file is written here; "Example" comes
// from the seeded shipped files.
struct Fixture : test::WindowBench {
    // The shipped files, and a data file: the wide records, or "Example".
    Fixture(std::int16_t displayChoice, bool example) {
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.GridDisplayChoice = displayChoice;
        // With FindCompRatio set, the ratio columns take part in the width checks as well.
        stored.FindCompRatio = 1; // the three ratio columns too
        const auto data = home / "Lobetrack Files" / (example ? "Example" : "Wide");
        if (!example)
            test::writeAll(data, wideRecordsText());
        stored.DataFilePath = data.string();
        startWith(stored);
        // Shown first, then refreshed, so the widgets have their real sizes when the tests measure
        // them.
        window->show();
        window->refresh();
    }
};

// Builds the failure message, naming the widget kind, its text, the pixels the text needs and the
// pixels it has.
QString message(const QString& what, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
        .arg(what, text)
        .arg(needed)
        .arg(room);
}

// Fills a button style option the way painting does, asks the style for the contents rectangle,
// and checks both the text's advance width and the font's line height against it.
void verifyButtonFits(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    const int needed = metrics.horizontalAdvance(button.text());
    QVERIFY2(needed <= room.width(),
             qPrintable(message(QStringLiteral("button"), button.text(), needed, room.width())));
    QVERIFY2(metrics.height() <= room.height(), qPrintable(button.text()));
}

// The room is contentsRect, so the label's frame and margins are already taken off before the text
// is compared.
void verifyLabelFits(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int needed = metrics.horizontalAdvance(label.text());
    const QRect room = label.contentsRect();
    QVERIFY2(needed <= room.width(),
             qPrintable(message(QStringLiteral("label"), label.text(), needed, room.width())));
    QVERIFY2(metrics.height() <= room.height(), qPrintable(label.text()));
}

// The grid's captions on at most two lines, and every cell on its line.
void verifyGridFits(QTableView& grid) {
    // A caption may wrap, so it is laid out with word wrap in a box of the label's width and 1000
    // pixels high; the height it ends up taking must fit the header's label rectangle.
    QHeaderView& header = *grid.horizontalHeader();
    const QFontMetrics captionMetrics(header.font());
    const QFontMetrics cellMetrics(grid.font());
    // The room for cell text is the style's item text rectangle minus this margin on each side,
    // the focus-frame margin plus one pixel.
    const int textMargin =
        grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    int shown = 0;
    for (int col = 0; col < grid.model()->columnCount(); ++col) {
        if (grid.isColumnHidden(col))
            continue;
        ++shown;
        QStyleOptionHeader option;
        option.initFrom(&header);
        // Each section is measured as if it stood at the origin; only its width and the header's
        // height matter here.
        option.rect = QRect(0, 0, header.sectionSize(col), header.height());
        const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        const QString caption = grid.model()->headerData(col, Qt::Horizontal).toString();
        const QRect wrapped =
            captionMetrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, caption);
        QVERIFY2(
            wrapped.width() <= room.width() && wrapped.height() <= room.height(),
            qPrintable(message(QStringLiteral("caption"), caption, wrapped.width(), room.width())));
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            const QModelIndex index = grid.model()->index(row, col);
            QStyleOptionViewItem item;
            item.initFrom(&grid);
            item.rect = QRect(0, 0, grid.columnWidth(col), grid.rowHeight(row));
            item.features = QStyleOptionViewItem::HasDisplay;
            item.text = index.data().toString();
            const int cellRoom =
                grid.style()->subElementRect(QStyle::SE_ItemViewItemText, &item, &grid).width() -
                2 * textMargin;
            const int needed = cellMetrics.horizontalAdvance(item.text);
            QVERIFY2(needed <= cellRoom,
                     qPrintable(message(QStringLiteral("cell"), item.text, needed, cellRoom)));
        }
    }
    // Requires more than five visible columns, so a grid with almost every column hidden cannot
    // pass by checking next to nothing.
    QVERIFY(shown > 5);
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

  private slots:
    // The window has its default width: kWindowWidth twips in pixels less the frame width.
    void theControlsShowTheirCaptionsWhole() {
        Fixture f(0, false);
        ui::MainWindowControls& c = f.controls();
        QCOMPARE(f.window->width(), ui::toPixels(kWindowWidth) - ui::kFrameWidthPixels);
        for (const QPushButton* button : {c.readData, c.exportData, c.graph, c.saveComment})
            verifyButtonFits(*button);
        for (const QLabel* label : {c.displayLabel, c.recordCommentLabel, c.fileCommentLabel})
            verifyLabelFits(*label);
    }

    // Every one of the six entries of the Display list must fit the list's edit field, measured
    // for a list that cannot be edited.
    void theDisplayListShowsEveryEntryWhole() {
        Fixture f(0, false);
        QComboBox& list = *f.controls().displayList;
        QCOMPARE(list.count(), 6);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = false;
        const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &list);
        const QFontMetrics metrics(list.font());
        for (int i = 0; i < list.count(); ++i) {
            // The label is drawn a pixel in from each side of the field.
            const int needed = metrics.horizontalAdvance(list.itemText(i)) + 2;
            QVERIFY2(needed <= field.width(),
                     qPrintable(message(QStringLiteral("entry"), list.itemText(i), needed,
                                        field.width())));
        }
    }

    // Choices 0, 1 and 3 of the Display list, each run as its own row of the grid test.
    void theGridShowsCaptionsAndCellsWhole_data() {
        QTest::addColumn<int>("displayChoice");
        QTest::newRow("Basic") << 0;
        QTest::newRow("All Data") << 1;
        QTest::newRow("Time+Basic+Template") << 3;
    }
    void theGridShowsCaptionsAndCellsWhole() {
        QFETCH(int, displayChoice);
        Fixture f(static_cast<std::int16_t>(displayChoice), false);
        QTableView& grid = *f.controls().grid;
        // Four records give five rows; the grid keeps one row past the last record.
        QCOMPARE(grid.model()->rowCount(), 5);
        // The widest name was cut back to fit; the others are whole.
        QVERIFY(grid.model()->index(0, 0).data().toString().startsWith(QStringLiteral("1 WWW")));
        QCOMPARE(grid.model()->index(1, 0).data().toString(),
                 QStringLiteral("2 Street 224 with CR"));
        verifyGridFits(grid);
    }

    // Each of the first three columns is pressed 2 pixels inside its right edge with Ctrl held.
    // The program must report the click inside that column's own twips span, so the conversion has
    // to follow the widths shown on screen rather than the model's twips widths.
    void aCtrlClickLandsInTheColumnClickedWhenColumnsAreShownWider() {
        // In "All Data" the grid shows the time column wider than its share.
        Fixture f(1, false);
        QTableView& grid = *f.controls().grid;
        // Guards the premise: column 1 is shown wider than its twips width in pixels.
        QVERIFY(grid.columnWidth(1) > ui::toPixels(f.program.grid.colWidth(1)));
        for (int col = 0; col < 3; ++col) {
            const QPoint inside(grid.columnViewportPosition(col) + grid.columnWidth(col) - 2,
                                grid.rowViewportPosition(1) + 2);
            QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, inside);
            QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, inside);
            int left = 0;
            // The left edge in twips is the sum of the earlier columns' widths plus one grid line
            // after each of them.
            for (int c = 0; c < col; ++c)
                left += f.program.grid.colWidth(c) + kGridLineTwips;
            QVERIFY2(f.program.grid.GridMouseX >= left &&
                         f.program.grid.GridMouseX < left + f.program.grid.colWidth(col),
                     qPrintable(QString::number(col)));
        }
    }

    void theLabelsOverTheGraphShowWholeBesideTheButtons() {
        Fixture f(0, true);
        // A baseline is chosen first so that the status label also carries the "Baseline File:"
        // text.
        f.window->mainMenu().action("mnuLobetrackerBaseline602")->trigger();
        ui::MainWindowControls& c = f.controls();
        QTest::mouseClick(c.graph, Qt::LeftButton);
        QCOMPARE(c.graph->text(), QStringLiteral("Turn Off Graph"));
        auto& view = *f.window->findChild<ui::GraphView*>(QStringLiteral("GraphView"));
        // The scene is built from the program's state with a fixed peak-pressure text, and
        // graphLabelPlaces places the three labels from it the way the painter does.
        const ui::GraphScene scene{f.program.engine.area, view.canvases(), f.program.graph.state,
                                   "170.9 psi", ui::twipsPerPixel()};
        const ui::GraphLabelPlaces places = ui::graphLabelPlaces(scene);
        const QSize area = ui::graphAreaPixels(scene.area, scene.twipsPerPixel);
        const QString status = QString::fromLatin1(f.program.graph.state.statusLabel2.c_str());
        QVERIFY(status.contains(QStringLiteral("1 Street 224 with CR")));
        QVERIFY(status.contains(QStringLiteral("Baseline File: GM 602")));
        // Each label must end inside the graph area and overlap no visible button of the view;
        // each visible button is checked to fit its own caption as well.
        for (const QRect& label : {places.units, places.status, places.peakPressure}) {
            QVERIFY2(label.right() < area.width(), qPrintable(status));
            for (QPushButton* button : view.findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                QVERIFY2(!button->geometry().intersects(label), qPrintable(button->text()));
                verifyButtonFits(*button);
            }
        }
        QVERIFY(!places.units.intersects(places.status));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
