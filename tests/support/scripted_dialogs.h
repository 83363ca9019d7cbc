// A Dialogs double: answers from a queue and records every box it was shown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/host.h"

namespace lt::test {

class ScriptedDialogs : public Dialogs {
  public:
    // Answers in the order the boxes come; a box with no scripted answer gets
    // its default button (OK, or the box's default) and an input box its default text.
    void answer(Answer a) { answers_.push_back(a); }
    void type(std::optional<std::string> text) { typed_.push_back(std::move(text)); }
    void pickFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    Answer message(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> openFile(const FileDialog& dialog) override;
    std::optional<std::string> saveFile(const FileDialog& dialog) override;

    std::vector<MessageBox> messages;
    std::vector<InputBox> inputs;
    std::vector<FileDialog> fileDialogs;
    // Every box and file dialog in the order they came: a box's text, a file
    // dialog's title.
    std::vector<std::string> sequence;

    std::vector<std::string> texts() const;

  private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> typed_;
    std::deque<std::optional<std::string>> files_;
};

} // namespace lt::test
