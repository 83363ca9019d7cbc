/*
 * Builds the same waiting panel, service panel and Cam Data and PID buttons, but without any menu
 * commands. The buttons call the program's camData and pid directly and then emit changed. The
 * waiting panel's contents come from program.compRatio. Nothing here watches the program, so
 * refresh must be called again after its state changes.
 */
#include "ui/analysis_panels.h"

#include "ui/twips.h"

namespace lt::ui {

namespace {

constexpr TwipsRect kCamDataButtonRect{7620, 1240, 900, 300};
constexpr TwipsRect kPidButtonRect{7620, 1580, 900, 300};

// The 16-colour palette by number.
QColor paletteColour(int number) {
    static const QRgb colours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                     0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // Numbers outside 0 to 15 fall back to entry 15, 0xFFFFFF.
    return QColor(colours[number >= 0 && number < 16 ? number : 15]);
}

void setBackground(QWidget& widget, int colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, paletteColour(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

AnalysisPanels::AnalysisPanels(Program& program, QWidget& client, QObject* parent)
    : QObject(parent), program_(program) {
    panel_ = new ServicePanelView(program.link.panel(), program.host.dialogs, program.host.events,
                                  &client);
    pleaseWait_ = new QGroupBox(QStringLiteral("Please Wait"), &client);
    // The panel is placed at 240,480 twips and sized 2655 x 615, with the label inset within it.
    pleaseWait_->setGeometry(toPixels(TwipsRect{240, 480, 2655, 615}));
    pleaseWaitLabel_ = new QLabel(pleaseWait_);
    QFont bold = pleaseWaitLabel_->font();
    bold.setBold(true);
    pleaseWaitLabel_->setFont(bold);
    pleaseWaitLabel_->setGeometry(8, 16, pleaseWait_->width() - 16, pleaseWait_->height() - 20);
    pleaseWait_->hide();
    // Shown in Advanced Mode only, beside the comment boxes.
    camDataButton_ = new QPushButton(QStringLiteral("Cam Data"), &client);
    camDataButton_->setGeometry(toPixels(kCamDataButtonRect));
    // The button handlers do not call refresh, which leaves redrawing to whoever listens to
    // changed.
    connect(camDataButton_, &QPushButton::clicked, this, [this] {
        program_.camData();
        emit changed();
    });
    pidButton_ = new QPushButton(QStringLiteral("PID"), &client);
    pidButton_->setGeometry(toPixels(kPidButtonRect));
    connect(pidButton_, &QPushButton::clicked, this, [this] {
        program_.pid();
        emit changed();
    });
    refresh();
}

void AnalysisPanels::showPleaseWait() {
    // The label text, both colours and the visibility all come from the program's ratio state as
    // the calculation last left it.
    const PleaseWaitPanel& wait = program_.compRatio.pleaseWait;
    pleaseWaitLabel_->setText(QString::fromLatin1(wait.label.c_str()));
    setBackground(*pleaseWait_, wait.backColour);
    setBackground(*pleaseWaitLabel_, wait.labelBackColour);
    pleaseWait_->setVisible(wait.visible);
    // Raising the panel keeps it above its sibling widgets while it shows.
    if (wait.visible)
        pleaseWait_->raise();
}

void AnalysisPanels::refresh() {
    panel_->refresh();
    showPleaseWait();
    // Button visibility is read from the layout model on each refresh.
    camDataButton_->setVisible(program_.layout[Control::CamDataButton].visible);
    pidButton_->setVisible(program_.layout[Control::PidButton].visible);
}

} // namespace lt::ui
