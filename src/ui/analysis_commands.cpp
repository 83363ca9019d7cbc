/*
 * Connects the compression-ratio menu commands, the service panel, the "Please Wait" panel and the
 * Cam Data and PID buttons to the program. The constructor builds the widgets on the client area
 * and wraps the program's event pump so that the waiting panel is shown again before pending
 * events run. It also installs the ratio recompute hook, which the destructor clears. Each command
 * handled here ends with refresh and the changed signal, so the widgets follow the program's
 * layout and state after every command.
 */
#include "ui/analysis_commands.h"

#include "analysis/comp_ratio_commands.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/service_panel.h"
#include "shell/update_form.h"
#include "ui/twips.h"

namespace lt::ui {

namespace {

constexpr TwipsRect kCamDataButtonRect{7620, 1240, 900, 300};
constexpr TwipsRect kPidButtonRect{7620, 1580, 900, 300};

// The 16-colour palette by number.
QColor paletteColour(int number) {
    // Numbers outside 0 to 15 fall back to entry 15, 0xFFFFFF.
    static const QRgb colours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                     0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(colours[number >= 0 && number < 16 ? number : 15]);
}

void setBackground(QWidget& widget, int colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, paletteColour(colour));
    widget.setPalette(palette);
    // Without auto-fill, a child widget does not paint the palette's Window colour behind itself.
    widget.setAutoFillBackground(true);
}

} // namespace

// context_ takes state_ and pump_, which are declared before it and so are already built when it
// receives them.
AnalysisCommands::AnalysisCommands(Program& program, QWidget& client, QObject* parent)
    : QObject(parent), program_(program), client_(client),
      pump_(program.host.events, [this] { showPleaseWait(); }),
      context_{program.folder,
               program.settings,
               program.window,
               program.records,
               program.host.dialogs,
               pump_,
               state_,
               &program.grid,
               [&program] { return program.writeSavedRecords(); },
               &program.unfoundCompRatios} {
    // Each widget is created with client as its parent, so Qt owns and deletes it with the client
    // area.
    panel_ = new ServicePanelView(program.link.panel(), program.host.dialogs, program.host.events,
                                  &client);
    pleaseWait_ = new QGroupBox(QStringLiteral("Please Wait"), &client);
    pleaseWait_->setGeometry(toPixels(TwipsRect{240, 480, 2655, 615}));
    pleaseWaitLabel_ = new QLabel(pleaseWait_);
    QFont bold = pleaseWaitLabel_->font();
    bold.setBold(true);
    pleaseWaitLabel_->setFont(bold);
    // The label is inset 8 px on each side and 16 px from the top, which clears the group box
    // frame and title.
    pleaseWaitLabel_->setGeometry(8, 16, pleaseWait_->width() - 16, pleaseWait_->height() - 20);
    pleaseWait_->hide();
    // Shown in Advanced Mode only, beside the comment boxes.
    camDataButton_ = new QPushButton(QStringLiteral("Cam Data"), &client);
    camDataButton_->setGeometry(toPixels(kCamDataButtonRect));
    connect(camDataButton_, &QPushButton::clicked, this, &AnalysisCommands::camData);
    pidButton_ = new QPushButton(QStringLiteral("PID"), &client);
    pidButton_->setGeometry(toPixels(kPidButtonRect));
    connect(pidButton_, &QPushButton::clicked, this, &AnalysisCommands::pid);
    // The hook captures this object, and the destructor resets it so that the program is not left
    // holding a call into a destroyed object.
    program.hooks.recomputeCompRatios = [this] { UpdateCompRatios(context_); };
    // Each of these items is enabled only when the menu actually has it.
    for (const char* name : {"mnuCRFind", "mnuCRDontFind", "mnuPressureSensorRange"})
        if (program.menu.has(name))
            program.menu.setEnabled(name, true);
    refresh();
}

AnalysisCommands::~AnalysisCommands() {
    program_.hooks.recomputeCompRatios = nullptr;
}

bool AnalysisCommands::menuChosen(const std::string& name) {
    // These callbacks let the commands update the form, switch to TC and lay out the window again.
    const MainWindowRefresh refresh{
        [this] { UpdateForm(program_.settings, program_.window, program_.menu); },
        [this] { program_.SwitchToTC(); }, [this] { relayOut(); }};
    if (name == "mnuCRFind")
        mnuCRFind(program_.settings, program_.window, refresh);
    else if (name == "mnuCRDontFind")
        mnuCRDontFind(program_.settings, refresh);
    else if (name == "mnuCRSettings")
        mnuCRSettings(program_.settings, program_.window, program_.host.dialogs, {});
    else if (name == "mnuPressureSensorRange")
        mnuPressureSensorRange(program_.settings, program_.host.dialogs);
    else
        return false;
    // The this-> is required because the local named refresh shadows the member function.
    this->refresh();
    emit changed();
    return true;
}

void AnalysisCommands::camData() {
    CamDataCommand(program_.folder, program_.host.dialogs, program_.link.panel(),
                   [this] { program_.layout[Control::RecordsGrid].visible = false; });
    refresh();
    emit changed();
}

void AnalysisCommands::pid() {
    program_.link.PID();
    refresh();
    emit changed();
}

void AnalysisCommands::showPleaseWait() {
    const PleaseWaitPanel& wait = state_.pleaseWait;
    // The label text is converted as Latin-1, byte for byte.
    pleaseWaitLabel_->setText(QString::fromLatin1(wait.label.c_str()));
    setBackground(*pleaseWait_, wait.backColour);
    setBackground(*pleaseWaitLabel_, wait.labelBackColour);
    pleaseWait_->setVisible(wait.visible);
    // Raising the panel puts it above its sibling widgets, such as the service panel created
    // before it.
    if (wait.visible)
        pleaseWait_->raise();
}

void AnalysisCommands::refresh() {
    panel_->refresh();
    showPleaseWait();
    camDataButton_->setVisible(program_.layout[Control::CamDataButton].visible);
    pidButton_->setVisible(program_.layout[Control::PidButton].visible);
    // Until the calculator window exists, its settings page cannot open.
    if (program_.menu.has("mnuCRSettings"))
        program_.menu.setEnabled(
            "mnuCRSettings", compRatioSettingsEnabled(program_.settings, program_.window, false));
}

void AnalysisCommands::relayOut() {
    const QWidget* window = client_.window();
    // Qt reports the client size without the frame, so the frame pixels are added back and
    // converted, and resized then receives the outer size in twips as MainWindowModel.window holds
    // it.
    program_.resized(toTwips(window->width() + kFrameWidthPixels),
                     toTwips(window->height() + kFrameHeightPixels));
}

} // namespace lt::ui
