/*
 * Opens text files in a desktop viewer and runs the help commands. ShowTextFile may first show the
 * notice on how to return, then tries each command of textViewerCommands in turn and reports the
 * path when none starts. Each help command first copies its help file to a backup name in the Text
 * folder and shows that copy.
 */
#include "peripheral/help_viewer.h"

#include <filesystem>
#include <system_error>

namespace lt {

const std::vector<std::string>& textViewerCommands() {
    static const std::vector<std::string> commands{
        "xdg-open", "gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma"};
    return commands;
}

void ShowTextFile(Dialogs& dialogs, Launcher& launcher, const std::string& Path,
                  const std::string& ShownName, std::int16_t NoNotice) {
    if (NoNotice == 0)
        dialogs.show("When you are finished viewing the " + ShownName +
                     " document, click on the [X] box in the upper right corner to return to "
                     "this program.");
    // The search ends at the first viewer whose start returns true, so later viewers are not
    // tried.
    for (const std::string& viewer : textViewerCommands())
        if (launcher.startDetached(viewer, {Path}))
            return;
    dialogs.show("An appropriate viewer was not found on your system.\r" + Path);
}

namespace {

void showHelpCopy(HelpHost& host, const char* file, const char* copy) {
    const std::filesystem::path text = host.folder.rootText() + host.folder.TextFolder;
    std::error_code ec;
    // overwrite_existing replaces the previous copy on each call; the error_code form reports a
    // missing source through ec instead of throwing.
    std::filesystem::copy_file(text / file, text / copy,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        host.dialogs.show(std::string("The help file ") + file +
                          " could not be found in the Text folder.");
        return;
    }
    // With an empty ShownName and NoNotice 0, the notice is still shown, with no document name in
    // its text.
    ShowTextFile(host.dialogs, host.launcher, (text / copy).string(), "", 0);
}

} // namespace

void showProgramHelp(HelpHost& host) {
    // The program keeps no file open between commands; this is only the
    // pause for pending events.
    host.events.processEvents();
    showHelpCopy(host, kCamHelpFile, kCamHelpCopy);
}

void showCompRatioHelp(HelpHost& host) {
    showHelpCopy(host, kCompRatioHelpFile, kCompRatioHelpCopy);
}

} // namespace lt
