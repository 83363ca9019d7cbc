// Builds a logger's contents from a few choices: a cam, how many stored
// records, metric or not, the clock and the faults. Used by lobetracker-sim
// and by tests that want a plausible logger without writing one by hand.
#pragma once

#include <string>
#include <vector>

#include "sim/cam_model.h"
#include "sim/logger_scenario.h"

namespace lt::sim {

struct ScenarioSetup {
    CamModel cam; // record 1's cam; older records are small variations of it
    int records = 5;
    bool profile = true; // holds the full profile of record 1
    ClockStart clock;
    LiveMode live = LiveMode::Streaming;
    double liveSeconds = 0;
    LiveEnd liveEnd = LiveEnd::Prompt;
    double calibrationSeconds = 8;
    FaultModes faults;
};

LoggerScenario buildScenario(const ScenarioSetup& setup);

// The cam of record k (1 = newest) of a setup.
CamModel recordCam(const ScenarioSetup& setup, int k);

// Reads "--name value" options (a scenario file holds the same options, one
// a line, "#" starting a comment). Returns the error text, empty when all
// went well.
std::string applyScenarioOption(ScenarioSetup& setup, const std::string& name,
                                const std::string& value);
// Option names that take no value.
bool isScenarioFlag(const std::string& name);
std::string scenarioOptionsHelp();
// A scenario file: one option a line, with or without its "--".
std::string applyScenarioText(ScenarioSetup& setup, const std::string& text);
// The cams the simulator knows by name: "602", "604" and "example".
bool namedCam(const std::string& name, CamModel& cam);

} // namespace lt::sim
