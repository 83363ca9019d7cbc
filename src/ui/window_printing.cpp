#include "ui/window_printing.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

#include "peripheral/print_layout.h"
#include "ui/qt_dialogs.h"

namespace lt::ui {

namespace {

// The screen's last repaints land before the page is made.
constexpr double kSettleSeconds = 2.0;
constexpr double kSettleSlice = 0.05;

std::string printerProblem(const QPrinter& printer) {
    const std::string name = fromQt(printer.printerName());
    const std::string printerText = name.empty() ? "the printer" : "the printer \"" + name + "\"";
    switch (printer.printerState()) {
    case QPrinter::Aborted:
        return "printing was cancelled.";
    case QPrinter::Error:
        return "the printing system reported an error for " + printerText + ".";
    default:
        return printerText + " did not take the page.";
    }
}

// Qt's PDF writer says nothing of why it cannot write; the file system does.
std::string pdfFileProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + fromQt(path) + ": " + fromQt(file.errorString()) + ".";
    return {};
}

bool writesPdf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat;
}

class BusyPointer {
  public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

void showFailure(Dialogs& dialogs, const std::string& reason) {
    MessageBox box;
    box.text = "The window could not be printed:\r" + reason;
    box.icon = Icon::Exclamation;
    dialogs.message(box);
}

} // namespace

QImage PrintWindowImage(QWidget& window) {
    if (window.width() <= 0 || window.height() <= 0)
        return {};
    return window.grab().toImage();
}

std::string PrintPictureToPage(QPrinter& printer, const QImage& picture) {
    if (picture.isNull())
        return "the window's picture could not be taken.";
    const QSizeF shown = picture.deviceIndependentSize();
    const PrintSize pictureSize{shown.width(), shown.height()};
    printer.setPageOrientation(pageOrientationFor(pictureSize) == PageOrientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    if (writesPdf(printer))
        if (std::string problem = pdfFileProblem(printer.outputFileName()); !problem.empty())
            return problem;
    QPainter painter;
    if (!painter.begin(&printer))
        return printerProblem(printer);
    // The painter starts at the printable area's top-left corner.
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const PicturePlacement placed = placePictureOnPage(pictureSize, {area.width(), area.height()});
    // Text and thin lines stay sharp: no JPEG in the PDF that Qt makes.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(placed.left, placed.top, placed.width, placed.height), picture);
    if (!painter.end())
        return printerProblem(printer);
    if (writesPdf(printer) && QFileInfo(printer.outputFileName()).size() <= 0)
        return "nothing was written to " + fromQt(printer.outputFileName()) + ".";
    return {};
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

WindowPrinting::WindowPrinting(HostServices host, QWidget& dialogParent,
                               std::filesystem::path pdfFolder)
    : host_(host), dialogParent_(dialogParent), pdfFolder_(std::move(pdfFolder)) {}

WindowPrinting::~WindowPrinting() = default;

void WindowPrinting::choosePrinter(std::unique_ptr<QPrinter> printer) {
    chosen_ = std::move(printer);
}

void WindowPrinting::printWindowImage(QWidget& window) {
    // The settle lets events run, and with them another "Print".
    if (printing_)
        return;
    printing_ = true;
    // Held here: a set-up during the settle must not take the printer away.
    const std::shared_ptr<QPrinter> target = printTarget();
    std::string problem;
    if (target) {
        BusyPointer busy;
        const QImage picture = PrintWindowImage(window);
        settle();
        problem = PrintPictureToPage(*target, picture);
    }
    printing_ = false;
    if (!problem.empty())
        showFailure(host_.dialogs, problem);
}

std::shared_ptr<QPrinter> WindowPrinting::printTarget() {
    if (chosen_)
        return chosen_;
    // A new printer each time: it follows a change of the system's default.
    if (!QPrinterInfo::defaultPrinter().isNull())
        return std::make_shared<QPrinter>(QPrinter::HighResolution);
    FileDialog dialog;
    dialog.title = "No printer is set up: save the page as a PDF file";
    dialog.filter = "PDF Files (*.pdf)|*.pdf";
    dialog.initialFolder = pdfFolder_.string();
    dialog.fileName = "Lobetracker.pdf";
    dialog.promptOverwrite = true;
    std::optional<std::string> path = host_.dialogs.saveFile(dialog);
    if (!path)
        return {};
    QString file = QString::fromStdString(*path);
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return pdfPrinter(file);
}

void WindowPrinting::settle() {
    const double start = host_.clock.secondsSinceMidnight();
    for (;;) {
        const double now = host_.clock.secondsSinceMidnight();
        // Past midnight the clock starts again from 0: the wait is over.
        if (now < start || now - start >= kSettleSeconds)
            return;
        host_.events.processEvents();
        host_.clock.pause(kSettleSlice);
    }
}

void WindowPrinting::printerSetup() {
    // The dialog works on a copy of the choice, so that Cancel leaves it as it was.
    auto candidate = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (chosen_) {
        if (writesPdf(*chosen_)) {
            candidate->setOutputFormat(QPrinter::PdfFormat);
            candidate->setOutputFileName(chosen_->outputFileName());
        } else {
            candidate->setPrinterName(chosen_->printerName());
        }
        candidate->setPageSize(chosen_->pageLayout().pageSize());
        candidate->setCopyCount(chosen_->copyCount());
    }
    QPrintDialog dialog(candidate.get(), &dialogParent_);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // Only the printer and its properties: the window is always one whole page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    // It only chooses the printer: nothing prints when it closes.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (dialog.exec() == QDialog::Accepted)
        chosen_ = std::move(candidate);
}

} // namespace lt::ui
