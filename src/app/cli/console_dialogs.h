// Message boxes for the command-line tool: each box's text goes to standard
// output (its CR line breaks as new lines); questions get a fixed answer.
#pragma once

#include <ostream>
#include <utility>

#include "core/host.h"

namespace lt::cli {

class ConsoleDialogs : public Dialogs {
  public:
    explicit ConsoleDialogs(std::ostream& out) : out_(out) {}

    // Yes/No questions are answered with this; OK/Cancel follows it too.
    void answerQuestionsWith(Answer answer) { questionAnswer_ = answer; }

    Answer message(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> openFile(const FileDialog&) override { return std::nullopt; }
    // The path given on the command line, once; asked again, it is cancelled.
    std::optional<std::string> saveFile(const FileDialog&) override {
        return std::exchange(savePath_, std::nullopt);
    }
    void answerSaveWith(std::string path) { savePath_ = std::move(path); }

  private:
    std::ostream& out_;
    Answer questionAnswer_ = Answer::No;
    std::optional<std::string> savePath_;
};

std::string withNewLines(const std::string& text);

} // namespace lt::cli
