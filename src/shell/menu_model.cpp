/*
 * Builds the main window's menu bar as one flat list of MenuItem rows in menu order, each naming
 * its parent, and answers lookups on that list by name. Three makers fill MenuItem's fields by
 * position (name, parent, caption, shortcut, checked, visible, enabled): submenus start visible
 * and enabled, command items start visible but disabled until the command table marks them, and
 * hidden items start invisible and disabled. children() rebuilds the tree by matching parent
 * names, so the order under each parent is the order of appending. Every lookup is a linear scan,
 * and item() throws on an unknown name.
 */
#include "shell/menu_model.h"

#include <stdexcept>

namespace lt {

// Returns the first item whose name matches, so with duplicate names only the first one is ever
// reached or changed.
MenuItem& MenuModel::item(std::string_view name) {
    for (MenuItem& i : items_)
        if (i.name == name)
            return i;
    // Every setChecked, setVisible and setEnabled call goes through here, so a misspelt name
    // throws instead of being ignored.
    throw std::out_of_range("no menu item " + std::string(name));
}

const MenuItem& MenuModel::item(std::string_view name) const {
    // Reuses the non-const scan; the scan writes nothing and the result goes back as const, so no
    // item is changed through the cast.
    return const_cast<MenuModel*>(this)->item(name);
}

// The same scan as item(), but an absent name gives false instead of throwing, so callers can test
// before asking for the item.
bool MenuModel::has(std::string_view name) const {
    for (const MenuItem& i : items_)
        if (i.name == name)
            return true;
    return false;
}

// Pointers into items_, in list order. The model has no member that adds or removes items after
// construction, so they stay valid for the model's life. Passing "" gives the bar: File, Options,
// Help, the Kestrova item, then Analysis.
std::vector<const MenuItem*> MenuModel::children(std::string_view parent) const {
    std::vector<const MenuItem*> out;
    for (const MenuItem& i : items_)
        if (i.parent == parent)
            out.push_back(&i);
    return out;
}

std::string graphScaleItemName(int index) {
    // No range check: index 3 gives "mnuGraphScale3", but 10 gives "mnuGraphScale10", which item()
    // throws on, since only indices 0 to kGraphScaleItemCount - 1 are built.
    return "mnuGraphScale" + std::to_string(index);
}

namespace {

// A submenu, always available.
MenuItem menu(std::string name, std::string parent, std::string caption) {
    // Submenus are always enabled, so the command table never has to mark them.
    return {std::move(name), std::move(parent), std::move(caption), "", false, true, true};
}
// A command's item: the command table decides whether it is available.
MenuItem command(std::string name, std::string parent, std::string caption,
                 std::string shortcut = "") {
    // Starts disabled: the item stays greyed until the command table enables it through
    // refreshMenus.
    return {std::move(name),
            std::move(parent),
            std::move(caption),
            std::move(shortcut),
            false,
            true,
            false};
}
MenuItem hidden(std::string name, std::string parent, std::string caption) {
    // Invisible and disabled, so nothing shows or runs it unless some code turns both back on.
    return {std::move(name), std::move(parent), std::move(caption), "", false, false, false};
}

void addFileMenu(std::vector<MenuItem>& m) {
    m.push_back(menu("mnuFile", "", "File"));
    m.push_back(command("mnuFileNew", "mnuFile", "New", "Ctrl+N"));
    m.push_back(command("mnuFileOpen", "mnuFile", "Open", "Ctrl+O"));
    m.push_back(command("mnuFileSave", "mnuFile", "Save", "Ctrl+S"));
    m.push_back(command("mnuFileSaveAs", "mnuFile", "Save As", "Ctrl+Shift+S"));
    m.push_back(command("mnuFileExport", "mnuFile", "Export Data to Notepad", "Ctrl+E"));
    m.push_back(hidden("mnuRecordAllData", "mnuFile", "Record All Data to File"));
    m.push_back(hidden("mnuDoNotRecord", "mnuFile", "Do Not Record to a File"));
    m.push_back(hidden("mnuRecordComments", "mnuFile", "Record Comments"));
    m.push_back(command("mnuFilePrint", "mnuFile", "Print", "Ctrl+P"));
    m.push_back(command("mnuFilePrinterSetup", "mnuFile", "Windows Printer Setup"));
    // Exit is made with menu() rather than command(), so it starts enabled even before the command
    // table marks anything. Its shortcut is set afterwards because menu() takes none.
    MenuItem exit = menu("mnuFileExit", "mnuFile", "Exit");
    exit.shortcut = "Ctrl+Q";
    m.push_back(exit);
}

void addGraphMenus(std::vector<MenuItem>& m) {
    m.push_back(menu("mnuGraphScale", "mnuOptions", "Graph Scale"));
    // Ten scale items with empty captions; the mode set-up fills in only the first three, so the
    // other seven keep "".
    for (int i = 0; i < kGraphScaleItemCount; ++i)
        m.push_back(command(graphScaleItemName(i), "mnuGraphScale", ""));
    m.push_back(hidden("mnuGraphScaleLPM", "mnuGraphScale", "LPM"));
    m.push_back(menu("mnuLineThickness", "mnuOptions", "Graph Line Thickness"));
    m.push_back(command("mnuLineThin", "mnuLineThickness", "Thin"));
    m.push_back(command("mnuLineThick", "mnuLineThickness", "Thick"));
    m.push_back(command("mnuLineThickest", "mnuLineThickness", "Thickest"));
    m.push_back(menu("mnuLobetrackerBaseline", "mnuOptions", "Baseline (comparison) Graph"));
    // The cylinder-pressure submenu and the extra-data commands below all hang under the baseline
    // submenu, not directly under Options.
    const char* base = "mnuLobetrackerBaseline";
    m.push_back(command("mnuLobetrackerBaselineGraph", base, "Choose or Change Baseline Graph"));
    m.push_back(command("mnuLobetrackerBaseline602", base, "Use 602 Crate Motor as Baseline"));
    m.push_back(command("mnuLobetrackerBaseline604", base, "Use 604 Crate Motor as Baseline"));
    m.push_back(command("mnuLobetrackerBaselineGraphOff", base, "Turn Off Baseline Graph"));
    m.push_back(menu("mnuCylinderPressure", base, "Cylinder Pressure"));
    m.push_back(command("mnuShowCylinderPressure", "mnuCylinderPressure",
                        "Show Cylinder Pressure on Graph"));
    m.push_back(command("mnuPressureSensorRange", "mnuCylinderPressure", "Pressure Sensor Range"));
    m.push_back(command("mnuNoExtraData", base, "Don't Show Extra Data on Graph"));
    m.push_back(command("mnuShowRPM", base, "Show RPM on Graph"));
}

void addRecordMenus(std::vector<MenuItem>& m) {
    m.push_back(menu("mnuCompRatio", "mnuOptions", "Compression Ratio"));
    m.push_back(command("mnuCRFind", "mnuCompRatio", "Find Compression Ratio"));
    m.push_back(command("mnuCRDontFind", "mnuCompRatio", "Don't Find Compression Ratio"));
    m.push_back(
        command("mnuCRSettings", "mnuCompRatio", "Settings for Calculating Compression Ratio"));
    m.push_back(command("mnuCRHelp", "mnuCompRatio", "Help on Compression Ratio"));
    m.push_back(menu("mnuReportAfterGraphing", "mnuOptions", "Report After Graphing"));
    m.push_back(command("mnuReportNone", "mnuReportAfterGraphing", "No Report"));
    m.push_back(command("mnuReportInclude", "mnuReportAfterGraphing", "Include Report"));
    m.push_back(command("mnuReportWithDifferences", "mnuReportAfterGraphing",
                        "Include Report with Differences"));
    m.push_back(command("mnuLobetrackerTemplates", "mnuOptions", "Lobetracker Templates"));
    m.push_back(menu("mnuLobetrackerDeleteRecord", "mnuOptions", "Delete Record"));
    m.push_back(command("mnuLobetrackerDeleteRecordSingle", "mnuLobetrackerDeleteRecord",
                        "Delete 1 Record"));
    m.push_back(command("mnuLobetrackerDeleteRecordRange", "mnuLobetrackerDeleteRecord",
                        "Delete Range of Records"));
    m.push_back(command("mnuComPort", "mnuOptions", "Com Port"));
    m.push_back(menu("mnuTimeDate", "mnuOptions", "Time/Date Options"));
    m.push_back(command("mnuLoggerTime", "mnuTimeDate", "Read and/or ReSet Logger Time"));
    m.push_back(command("mnuDontAskLoggerTime", "mnuTimeDate",
                        "Don't Ask About Updating Time if Logger Time is Lost"));
    m.push_back(command("mnuResetRecordTimeDate", "mnuTimeDate", "Reset Time/Date for a Record"));
}

void addOptionsMenu(std::vector<MenuItem>& m) {
    // The Options row comes before the graph and record groups whose items name "mnuOptions" as
    // their parent; the hidden live-reading items follow last.
    m.push_back(menu("mnuOptions", "", "Options"));
    addGraphMenus(m);
    addRecordMenus(m);
    m.push_back(hidden("mnuEditRPMNoise", "mnuOptions", "Edit Out RPM Noise"));
    m.push_back(hidden("mnuTemperatureUnits", "mnuOptions", "Temperature Units"));
    m.push_back(hidden("mnuThermocoupleScales", "mnuOptions", "Thermocouple Graph Scales"));
    m.push_back(hidden("mnuFuelType", "mnuOptions", "Fuel Type"));
    m.push_back(hidden("mnuStripChartTime", "mnuOptions", "Strip Chart Recording Time"));
}

void addHelpMenus(std::vector<MenuItem>& m) {
    m.push_back(menu("mnuHelp", "", "Help"));
    m.push_back(command("mnuHelpHelp", "mnuHelp", "Help"));
    // About is a submenu-style item, so it is always enabled; its caption is set by the mode
    // set-up.
    m.push_back(menu("mnuAbout", "mnuHelp", "About"));
    m.push_back(command("mnuHelpCompRatio", "mnuHelp", "Help on Compression Ratio"));
    m.push_back(command("mnuRemoteAccess", "mnuHelp", "Request Remote Access"));
    // Top-level (parent "") and made invisible, although it stays enabled, so it works as soon as
    // showKestrovaInstructions makes it visible.
    MenuItem kestrova = menu("mnuKestrovaHelp", "", "Send to Kestrova Help");
    kestrova.visible = false;
    m.push_back(kestrova);
}

// Last on the menu bar: what cam design and checking tools show of the graphed record.
void addAnalysisMenu(std::vector<MenuItem>& m) {
    m.push_back(menu("mnuAnalysis", "", "Analysis"));
    m.push_back(command("mnuAnalysisCamCard", "mnuAnalysis", "Cam Card"));
    m.push_back(command("mnuAnalysisToleranceCheck", "mnuAnalysis", "Tolerance Check"));
    m.push_back(command("mnuAnalysisMotion", "mnuAnalysis", "Velocity and Acceleration"));
}

} // namespace

MenuModel buildMainMenu() {
    // The append order is the bar's order: File, Options, Help and its hidden Kestrova item, then
    // Analysis.
    std::vector<MenuItem> m;
    addFileMenu(m);
    addOptionsMenu(m);
    addHelpMenus(m);
    addAnalysisMenu(m);
    return MenuModel(std::move(m));
}

} // namespace lt
