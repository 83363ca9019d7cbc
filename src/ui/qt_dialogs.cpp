#include "ui/qt_dialogs.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/qt_dialogs_message_box.h"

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

// Tells when a widget has come up on screen: shown, then exposed, which is
// when the window manager has placed it (a box centred over a window that is
// not placed yet would land at the screen's corner).
class ShowWatch : public QObject {
  public:
    ShowWatch(QWidget& widget, std::function<void()> placed)
        : widget_(&widget), placed_(std::move(placed)) {
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, [this] {
            const QWindow* window = widget_ ? widget_->windowHandle() : nullptr;
            if ((window && window->isExposed()) || ++polls_ * kPollMs >= kLongestWaitMs) {
                poll_.stop();
                placed_();
            }
        });
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !poll_.isActive()) {
            polls_ = 0;
            poll_.start();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static constexpr int kPollMs = 10;
    static constexpr int kLongestWaitMs = 2000;
    QPointer<QWidget> widget_;
    std::function<void()> placed_;
    QTimer poll_;
    int polls_ = 0;
};

QString qtFilter(const std::string& filter) {
    // "All Files (*.*)|*.*" -> "All Files (*)"
    const std::size_t bar = filter.find('|');
    QString name = toQt(filter.substr(0, bar));
    name.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    return name;
}

constexpr int kFileDialogWidth = 820;
constexpr int kInputPromptWidth = 420;
constexpr int kFileDialogHeight = 480;

// File names are the system's bytes (UTF-8), not the 8-bit text of messages.
QString startPath(const FileDialog& dialog) {
    return QString::fromStdString(dialog.initialFolder + "/" + dialog.fileName);
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) {
    setParent(parent);
}

QtDialogs::~QtDialogs() {
    // The window never showed: the notices still reach the user.
    parent_ = nullptr;
    showHeld();
}

void QtDialogs::setParent(QWidget* parent) {
    parent_ = parent;
    parentShown_ = parent_ && parent_->isVisible();
    showWatch_.reset();
    if (!parent_)
        return;
    showWatch_ = std::make_unique<ShowWatch>(*parent_, [this] {
        if (parentShown_)
            return;
        parentShown_ = true;
        showHeld();
    });
}

void QtDialogs::showHeld() {
    const std::vector<MessageBox> held = std::exchange(held_, {});
    for (const MessageBox& box : held)
        message(box);
}

Answer QtDialogs::message(const MessageBox& box) {
    if (box.buttons == Buttons::Ok && parent_ && !parentShown_) {
        held_.push_back(box);
        return Answer::Ok;
    }
    ProgramMessageBox dialog(box, parent_);
    return dialog.answer(dialog.exec());
}

std::optional<std::string> QtDialogs::input(const InputBox& box) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(toQt(box.title));
    dialog.setLabelText(toQt(box.prompt));
    dialog.setTextValue(toQt(box.defaultText));
    // A long prompt wraps instead of stretching the box across the screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(kInputPromptWidth);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQt(dialog.textValue());
}

std::optional<std::string> QtDialogs::openFile(const FileDialog& dialog) {
    return askForFile(dialog, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialog& dialog) {
    return askForFile(dialog, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogs::askForFile(const FileDialog& dialog,
                                                 QFileDialog::AcceptMode mode) {
    QFileDialog box(parent_, toQt(dialog.title), startPath(dialog), qtFilter(dialog.filter));
    box.setAcceptMode(mode);
    box.setFileMode(mode == QFileDialog::AcceptOpen || dialog.mustExist ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.promptOverwrite);
    // The size, type and date of a file show whole; the name takes the rest.
    if (auto* files = box.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    const QSize hint = box.sizeHint();
    box.resize(std::max(hint.width(), kFileDialogWidth),
               std::max(hint.height(), kFileDialogHeight));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().constFirst().toStdString();
}

} // namespace lt::ui
