/*
 * Builds the modal start-up tip dialog from a twips layout model and reports to the StartupTip how
 * it was closed. OK, the frame's close button and Escape all pass the state of the "don't show
 * again" box to closeWithOk. Only the dialog's result differs: accepted for OK, rejected
 * otherwise. Help is passed to the tip together with the dialogs service.
 */
#include "ui/tip_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/qt_dialogs.h"
#include "ui/twips.h"

namespace lt::ui {

TipWindow::TipWindow(StartupTip& tip, const TipWindowModel& layout, Dialogs& dialogs,
                     QWidget* parent)
    : QDialog(parent), tip_(tip) {
    setObjectName(QStringLiteral("TipWindow"));
    setWindowTitle(toQt(layout.caption));
    setModal(true);
    // The layout's window size includes the caption and the frame, as the desktop measures a
    // window; Qt's fixed size leaves them out, so the fixed frame pixels are taken off.
    setFixedSize(toPixels(layout.window.width) - kFrameWidthPixels,
                 toPixels(layout.window.height) - kFrameHeightPixels);
    move(toPixels(layout.window.left), toPixels(layout.window.top));

    auto* text = new QLabel(toQt(layout.text), this);
    text->setObjectName(QStringLiteral("TipText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(toPixels(layout.label));

    dontShowAgain_ = new QCheckBox(toQt(kDontShowAgainCaption), this);
    dontShowAgain_->setObjectName(QStringLiteral("DontShowAgain"));
    dontShowAgain_->setGeometry(toPixels(layout.checkBox));
    dontShowAgain_->setVisible(layout.checkBoxVisible);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("TipOk"));
    ok->setGeometry(toPixels(layout.okButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TipWindow::okPressed);

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("TipHelp"));
    help->setGeometry(toPixels(layout.helpButton));
    help->setVisible(layout.helpButtonVisible);
    // The dialogs reference is captured, so it must stay alive as long as the window does.
    connect(help, &QPushButton::clicked, this, [this, &dialogs] { tip_.help(dialogs); });
}

void TipWindow::okPressed() {
    tip_.closeWithOk(dontShowAgain_->isChecked());
    accept();
}

} // namespace lt::ui

namespace lt::ui {

void TipWindow::reject() {
    tip_.closeWithOk(dontShowAgain_->isChecked());
    QDialog::reject();
}

} // namespace lt::ui
