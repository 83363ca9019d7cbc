/*
 * Shows the service panel model in a framed fixed-pitch text box and passes its four buttons to
 * the panel logic. Text flows both ways: every edit is written back to the model with CR LF line
 * ends, and refresh copies the model's text into the box with LF alone. During that copy the
 * change signal is blocked, so the copy is not written back. Positions are given in twips and
 * turned into pixels by toPixels.
 */
#include "ui/service_panel.h"

#include <QFontDatabase>

#include "analysis/service_panel.h"
#include "ui/twips.h"

namespace lt::ui {

namespace {

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The model keeps CR LF line ends; the text box breaks lines at LF.
QString shownText(const std::string& text) {
    std::string shown = text;
    // Erasing only the CR leaves the LF at the same index, and the next search starts there, so
    // each pair loses one character: "a\r\nb" becomes "a\nb".
    for (std::size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at))
        shown.erase(at, 1);
    return latin1(shown);
}

std::string modelText(const QString& shown) {
    const QByteArray latin = shown.toLatin1();
    std::string text;
    // The inverse of shownText: each LF gets a CR in front of it, so "a\nb" becomes "a\r\nb"
    // again.
    for (char c : latin) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

QPushButton* button(const char* caption, int leftTwips, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    // All four buttons share one row, 6000 twips down, 1000 wide and 375 high; only the left edge
    // differs.
    b->setGeometry(toPixels(TwipsRect{leftTwips, 6000, 1000, 375}));
    return b;
}

} // namespace

ServicePanelView::ServicePanelView(ServicePanel& panel, Dialogs& dialogs, EventPump& events,
                                   QWidget* parent)
    : QFrame(parent), panel_(panel), dialogs_(dialogs), events_(events) {
    setObjectName("servicePanel");
    setFrameShape(QFrame::Box);
    setGeometry(toPixels(TwipsRect{3120, 1080, 7215, 6495}));
    setAutoFillBackground(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("servicePanelText");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    text_->setFont(fixed);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth); // a vertical scroll bar only
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setGeometry(toPixels(TwipsRect{120, 240, 6975, 5655}));
    // What the user types stays in the model, so a later report is appended to it.
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { panel_.text = modelText(text_->toPlainText()); });

    connect(button("Close", 120, this), &QPushButton::clicked, this, [this] {
        ServicePanelClose(panel_);
        refresh();
    });
    connect(button("Select All", 1200, this), &QPushButton::clicked, this, [this] { selectAll(); });
    connect(button("Clear", 2520, this), &QPushButton::clicked, this, [this] {
        if (ServicePanelClear(panel_, dialogs_, events_))
            refresh();
    });
    connect(button("PID Off", 3600, this), &QPushButton::clicked, this,
            [this] { panel_.PidStop = 1; });
    refresh();
}

void ServicePanelView::refresh() {
    const QString shown = shownText(panel_.text);
    if (text_->toPlainText() != shown) {
        // Without the blocker, setPlainText would fire textChanged, and the lambda would feed the
        // box's copy back into panel_.text.
        const QSignalBlocker quiet(text_);
        text_->setPlainText(shown);
        text_->moveCursor(QTextCursor::End);
    }
    setVisible(panel_.visible);
    if (panel_.visible)
        raise();
}

void ServicePanelView::selectAll() {
    // Focus moves to the box before the text is selected, and pending events are run after each
    // step.
    text_->setFocus();
    events_.processEvents();
    text_->selectAll();
    events_.processEvents();
}

} // namespace lt::ui
