// One run of the program: its settings, window state and records, and the
// start-up and exit sequences that tie them to the files in the home folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/record_table.h"
#include "records/saved_records.h"
#include "shell/config_file.h"
#include "shell/host_services.h"
#include "shell/program_folder.h"
#include "shell/settings.h"
#include "shell/window_state.h"

namespace lt {

inline constexpr const char* kKestrovaHandOffFile = "KestrovaOut.txt";

class Program {
  public:
    Program(ProgramFolder folder, HostServices host);

    // Command-line test, configuration, mode set-up and caption.
    void start(const std::vector<std::string>& arguments);
    // Writes what changed and the configuration; always completes.
    void exitSequence();

    void SwitchToTC();
    void WriteCaption(const std::string& TempFN);
    bool readSavedRecords();
    bool writeSavedRecords();

    std::filesystem::path configPath() const { return folder.file(kConfigFileName); }

    ProgramFolder folder;
    HostServices host;
    Settings settings;
    WindowState window;
    RecordTable records;
    // Runs between writing a file and putting it in place (tests stand a crash there).
    std::function<void()> beforeRename;

  private:
    SavedRecordsContext savedRecordsContext();
    void showExitError(int errorNumber);
};

} // namespace lt
