#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace lt::ui {

QString toQt(const std::string& text) {
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // The core keeps CR as the line break of a message; Qt wants LF.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

std::string fromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QList<Answer> answers;
};

ButtonSet buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok}, {Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, QMessageBox::Cancel}, {Answer::Ok, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, QMessageBox::No}, {Answer::Yes, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                {Answer::Yes, Answer::No, Answer::Cancel}};
    }
    return {{QMessageBox::Ok}, {Answer::Ok}};
}

QString qtFilter(const std::string& filter) {
    // "All Files (*.*)|*.*" -> "All Files (*)"
    const std::size_t bar = filter.find('|');
    QString name = toQt(filter.substr(0, bar));
    name.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    return name;
}

} // namespace

Answer QtDialogs::message(const MessageBox& box) {
    QMessageBox dialog(parent_);
    dialog.setWindowTitle(toQt(box.shownTitle()));
    dialog.setText(toQt(box.text));
    dialog.setIcon(qtIcon(box.icon));
    const ButtonSet set = buttonsOf(box.buttons);
    QMessageBox::StandardButtons all;
    for (auto b : set.buttons)
        all |= b;
    dialog.setStandardButtons(all);
    const int defaultIndex = std::clamp(box.defaultButton, 0, static_cast<int>(set.buttons.size()) - 1);
    dialog.setDefaultButton(set.buttons[defaultIndex]);
    const int clicked = dialog.exec();
    for (qsizetype i = 0; i < set.buttons.size(); ++i)
        if (clicked == set.buttons[i])
            return set.answers[i];
    // Closing the box counts as its cancel button, or its only button.
    return box.buttons == Buttons::YesNo ? Answer::No : set.answers.back();
}

std::optional<std::string> QtDialogs::input(const InputBox& box) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, toQt(box.title), toQt(box.prompt),
                                               QLineEdit::Normal, toQt(box.defaultText), &ok);
    if (!ok)
        return std::nullopt;
    return fromQt(text);
}

std::optional<std::string> QtDialogs::openFile(const FileDialog& dialog) {
    QFileDialog::Options options;
    const QString path = QFileDialog::getOpenFileName(parent_, toQt(dialog.title),
                                                      toQt(dialog.initialFolder + "/" + dialog.fileName),
                                                      qtFilter(dialog.filter), nullptr, options);
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const FileDialog& dialog) {
    QFileDialog::Options options;
    if (!dialog.promptOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    const QString path = QFileDialog::getSaveFileName(parent_, toQt(dialog.title),
                                                      toQt(dialog.initialFolder + "/" + dialog.fileName),
                                                      qtFilter(dialog.filter), nullptr, options);
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace lt::ui
