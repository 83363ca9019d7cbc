#include "app/cli/console_dialogs.h"

namespace lt::cli {

std::string withNewLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

Answer ConsoleDialogs::message(const MessageBox& box) {
    out_ << withNewLines(box.text) << '\n' << std::flush;
    switch (box.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return questionAnswer_ == Answer::Yes ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return questionAnswer_ == Answer::Yes ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

std::optional<std::string> ConsoleDialogs::input(const InputBox& box) {
    // Nobody types here: an input box is answered as if cancelled, unless the
    // questions are to be accepted, which takes the offered default.
    if (questionAnswer_ == Answer::Yes)
        return box.defaultText;
    return std::nullopt;
}

} // namespace lt::cli
