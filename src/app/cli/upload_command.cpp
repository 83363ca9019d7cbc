// upload: "Read Data from Logger" on the logger's port; every message printed.
// On a terminal, standard error follows the upload step by step; scripts,
// which read standard output, see only the messages.
#include <unistd.h>

#include "app/cli/cli_command.h"
#include "link/logger_link.h"

namespace lt::cli {

namespace {

class TerminalProgress : public UploadObserver {
  public:
    explicit TerminalProgress(std::ostream& err) : err_(err) {}
    void stepStarted(UploadStep step, int record) override {
        err_ << uploadStepText(step, record) << " ..." << std::endl;
    }
    // A line a step is enough; counting characters would mix with the
    // messages on the same terminal.
    void replyGrew(std::size_t) override {}
    void uploadEnded() override { err_ << "Upload finished." << std::endl; }

  private:
    std::ostream& err_;
};

} // namespace

int runUpload(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    Program& program = context.program;
    program.readSavedRecords();
    if (hasFlag(arguments, "--no"))
        context.dialogs.answerQuestionsWith(Answer::No);
    const auto port = attachLoggerPort(context);
    LoggerLink& link = program.link;
    TerminalProgress progress(context.err);
    if (::isatty(STDERR_FILENO))
        link.attachUploadObserver(progress);
    const UploadResult result = link.ReadDataFromLogger();
    link.detachUploadObserver();
    return result == UploadResult::Ended ? 0 : 1;
}

} // namespace lt::cli
