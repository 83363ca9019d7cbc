/*
 * Implements the dialog double. Each call first records what it was shown, then takes the next
 * scripted reply from its queue, or a default when the queue is empty. Message boxes and file
 * dialogs also add to the shared sequence; input boxes do not.
 */
#include "support/scripted_dialogs.h"

namespace lt::test {

namespace {
// defaultButton counts from 0 in the buttons' order: YesNoCancel with 2 gives Cancel, with 1 gives
// No, and with anything else gives Yes.
Answer defaultAnswer(const MessageBox& box) {
    switch (box.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return box.defaultButton == 1 ? Answer::Cancel : Answer::Ok;
    case Buttons::YesNo:
        return box.defaultButton == 1 ? Answer::No : Answer::Yes;
    case Buttons::YesNoCancel:
        return box.defaultButton == 2 ? Answer::Cancel
                                      : (box.defaultButton == 1 ? Answer::No : Answer::Yes);
    }
    // Reached only when buttons holds a value outside the listed cases.
    return Answer::Ok;
}
} // namespace

Answer ScriptedDialogs::message(const MessageBox& box) {
    messages.push_back(box);
    sequence.push_back(box.text);
    if (answers_.empty())
        return defaultAnswer(box);
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<std::string> ScriptedDialogs::input(const InputBox& box) {
    inputs.push_back(box);
    if (typed_.empty())
        return box.defaultText;
    auto text = typed_.front();
    typed_.pop_front();
    return text;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialog& dialog) {
    fileDialogs.push_back(dialog);
    sequence.push_back(dialog.title);
    if (files_.empty())
        return std::nullopt;
    auto path = files_.front();
    files_.pop_front();
    return path;
}

// Save dialogs draw from the same queue as open dialogs, so scripted paths are used in call order
// across both.
std::optional<std::string> ScriptedDialogs::saveFile(const FileDialog& dialog) {
    return openFile(dialog);
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const MessageBox& box : messages)
        out.push_back(box.text);
    return out;
}

} // namespace lt::test
