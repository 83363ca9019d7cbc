// Live readings (F1 starts, F2 stops): each tick of a 100 ms timer takes one
// reading line from the logger, lists it, writes it to the raw file when
// RecordToFile is 1, and draws it on the strip chart with x in seconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/host.h"
#include "graph/graph_engine.h"
#include "link/live_reader.h"
#include "state/host_services.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

inline constexpr const char* kRawFolder = "TCFiles";
inline constexpr const char* kRawFileName = "TempRAW.txt";
inline constexpr int kReadingIntervalMs = 100;

// The reading timer: started by Start, never stopped (after Stop its ticks do nothing).
struct ReadingTimer {
    bool running = false;
    int intervalMs = 0;
};

struct LiveReadingsParts {
    Settings& settings;
    WindowState& window;
    const ProgramFolder& folder;
    HostServices host;
    Launcher& launcher;
    GraphEngine& engine;
    LiveReader& reader;
};

class LiveReadings {
  public:
    explicit LiveReadings(LiveReadingsParts parts) : p_(parts) {}
    LiveReadings(const LiveReadings&) = delete;
    LiveReadings& operator=(const LiveReadings&) = delete;

    void Start();
    void Stop();
    void tick();
    bool running() const { return p_.window.StopRequested == 0; }

    std::filesystem::path rawFilePath() const;
    // The raw file of this run could not be made or written (already reported).
    bool rawFileFailed() const { return rawFileFailed_; }
    // Called with each listing line as it is taken (the command-line tool prints them).
    std::function<void(const std::string&)> onLine;

    ReadingTimer timer;
    double RecordTime = 0;
    std::string LastText1;

  private:
    void openRawFile();
    void writeRawLine(const std::string& line);
    void takeReading();

    LiveReadingsParts p_;
    std::ofstream rawFile_;
    bool rawFileFailed_ = false;
};

} // namespace lt
