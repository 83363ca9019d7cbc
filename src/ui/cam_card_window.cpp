/*
 * Shows a card's text read-only in a fixed-pitch font without wrapping, with Copy and Close
 * buttons below it, and gives the text view a minimum size large enough to show the whole card.
 * The dialog deletes itself when closed.
 */
#include "ui/cam_card_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lt::ui {

CamCardWindow::CamCardWindow(const std::string& text, QWidget* parent)
    : QDialog(parent), view_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Cam Card"));
    setAttribute(Qt::WA_DeleteOnClose);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Each byte becomes one Latin-1 character.
    view_->setPlainText(QString::fromLatin1(text.c_str()));

    auto* copyButton = new QPushButton(QStringLiteral("Copy"), this);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    connect(copyButton, &QPushButton::clicked, this, &CamCardWindow::copy);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons);

    // The whole card in sight: its longest line and every line, with room
    // for the frame and the document's margins.
    const QFontMetrics metrics(view_->font());
    int widest = 0;
    const QStringList lines = view_->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Frame and document margin on both sides, plus 4 pixels on each side. Example: a frame of 1
    // and a margin of 4 give 2 * (1 + 4 + 4) = 18 pixels.
    const int margins =
        2 * (view_->frameWidth() + static_cast<int>(view_->document()->documentMargin()) + 4);
    // One extra average character of width and one extra line of height. Example: 20 lines with a
    // line spacing of 15 and margins of 18 give 21 * 15 + 18 = 333 pixels.
    view_->setMinimumSize(widest + margins + metrics.averageCharWidth(),
                          static_cast<int>(lines.size() + 1) * metrics.lineSpacing() + margins);
}

QString CamCardWindow::text() const {
    return view_->toPlainText();
}

void CamCardWindow::copy() {
    QApplication::clipboard()->setText(text());
}

} // namespace lt::ui
