// ShowTextFile and the help commands: text files open in the desktop's text
// viewer, started detached with an argument list (never through a shell).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/host.h"
#include "state/program_folder.h"

namespace lt {

inline constexpr const char* kCamHelpFile = "CamHelp.txt";
inline constexpr const char* kCamHelpCopy = "CamHelpBKP.txt";
inline constexpr const char* kCompRatioHelpFile = "CompRatioHelp.txt";
inline constexpr const char* kCompRatioHelpCopy = "CompRatioHelpBKP.txt";

// The viewers tried in order, each given the file's path as its one argument.
const std::vector<std::string>& textViewerCommands();

// NoNotice 0 shows how to come back first.
void ShowTextFile(Dialogs& dialogs, Launcher& launcher, const std::string& Path,
                  const std::string& ShownName, std::int16_t NoNotice);

struct HelpHost {
    const ProgramFolder& folder;
    Dialogs& dialogs;
    EventPump& events;
    Launcher& launcher;
};

// "Help" > "Help": a fresh copy of the help file is shown, so edits made in
// the viewer never reach the shipped text.
void showProgramHelp(HelpHost& host);
// Both "Help on Compression Ratio" items.
void showCompRatioHelp(HelpHost& host);

} // namespace lt
