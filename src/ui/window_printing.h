// Printing a window's picture on one page: the main window's "Print" and
// "Windows Printer Setup", and "Print" of the program's other windows.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "state/host_services.h"

namespace lt::ui {

// The window as it shows, menu bar and status bar included, at its size in
// screen pixels. The frame and caption are the window manager's and are not
// in it. A null image when the window has nothing to show (no size).
QImage PrintWindowImage(QWidget& window);

// Prints the picture on one page of `printer` (turned and scaled as
// print_layout says) and ends the document: the page goes to the printer or
// the file. Empty when done, else the reason, in the printing system's terms
// where it gives any.
std::string PrintPictureToPage(QPrinter& printer, const QImage& picture);

class WindowPrinting {
  public:
    // Messages and the PDF file question go through host.dialogs; the settle
    // before printing waits on host.clock with host.events running. A PDF
    // saved for want of a printer is offered in `pdfFolder` first.
    WindowPrinting(HostServices host, QWidget& dialogParent, std::filesystem::path pdfFolder);
    ~WindowPrinting();
    WindowPrinting(const WindowPrinting&) = delete;
    WindowPrinting& operator=(const WindowPrinting&) = delete;

    // Grabs `window` and prints it on one page on the printer chosen in the
    // set-up, else on the system's default printer; with neither, offers to
    // save the page as a PDF file. Reports a failure itself. A print asked for
    // while one is under way is ignored.
    void printWindowImage(QWidget& window);
    // The printer set-up dialog. OK keeps its choice for the prints that
    // follow; Cancel changes nothing.
    void printerSetup();

    // The printer the prints go to, once one was chosen; null before.
    QPrinter* chosenPrinter() const { return chosen_.get(); }
    // What OK in the set-up dialog does (tests choose a PDF file this way).
    void choosePrinter(std::unique_ptr<QPrinter> printer);

  private:
    // Where this print goes: the chosen printer, the default one, or a PDF
    // file the user names; null when the user cancelled the file question.
    std::shared_ptr<QPrinter> printTarget();
    void settle();

    HostServices host_;
    QWidget& dialogParent_;
    std::filesystem::path pdfFolder_;
    std::shared_ptr<QPrinter> chosen_;
    bool printing_ = false;
};

// A printer that writes one PDF file.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

} // namespace lt::ui
