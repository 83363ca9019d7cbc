// print --record N [--file PATH] [--crate 602|604] --pdf OUT: the main window,
// at its size, with the record graphed over the baseline, printed into a PDF
// file as the window's "Print" lays out its page.
#include <QCoreApplication>
#include <filesystem>

#include "app/cli/graph_command.h"
#include "ui/main_window.h"
#include "ui/window_printing.h"

namespace lt::cli {

namespace {

// Posted work (the activation, a redraw at the new size) runs to its end.
void letTheWindowSettle() {
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// --file PATH is opened as the window's "Open" leaves it: the current data
// file, read by the mode set-up.
void openDataFileOption(CliContext& context, const std::vector<std::string>& arguments) {
    const auto file = optionValue(arguments, "--file");
    if (!file)
        return;
    Program& program = context.program;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(*file, ec);
    program.settings.DataFilePath = ec ? *file : path.string();
    program.adoptDataFile(program.settings.DataFilePath);
    program.SwitchToTC();
}

} // namespace

int runPrint(CliContext& context, const std::vector<std::string>& arguments) {
    const auto pdf = optionValue(arguments, "--pdf");
    if (!pdf) {
        context.err << "lobetracker-cli: --pdf OUT is required\n";
        return kCannotRun;
    }
    if (!recordOptionGiven(context, arguments))
        return kCannotRun;
    Program& program = context.program;
    ui::MainWindow window(program);
    // --crate and --file hold for this run only.
    window.leaveConfigurationUnwritten();
    program.start({});
    openDataFileOption(context, arguments);
    window.refresh();
    window.show();
    letTheWindowSettle();
    if (!selectRecordToGraph(context, arguments))
        return kCannotRun;
    program.graphButton();
    window.refresh();
    letTheWindowSettle();
    // The reason, such as a record without a profile, was shown as a message.
    if (!program.graph.state.graphShowing)
        return 1;
    const std::unique_ptr<QPrinter> printer = ui::pdfPrinter(QString::fromLocal8Bit(pdf->c_str()));
    const std::string problem = ui::PrintPictureToPage(*printer, ui::PrintWindowImage(window));
    if (!problem.empty()) {
        context.err << "lobetracker-cli: " << problem << '\n';
        return 1;
    }
    context.out << *pdf << '\n';
    return 0;
}

} // namespace lt::cli
