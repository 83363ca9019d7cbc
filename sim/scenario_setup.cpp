/*
 * Turns a ScenarioSetup into the LoggerScenario the simulated logger serves. Settings are copied
 * over, a template table is built, and each stored record is synthesized from a slightly shifted
 * cam. Each record's time stamp lies 12 minutes further back than the one before, and the full
 * profile comes from record 1.
 */
#include "sim/scenario_setup.h"

#include <cstdio>

#include "sim/cam_synth.h"
#include "sim/logger_clock.h"

namespace lt::sim {
namespace {

// Older records are the same engine measured again after small changes.
constexpr double kAdvanceSteps[] = {0, 2, -2, 4, -1, 1, 3, -3, 0.5, -0.5};
constexpr double kMinutesBetweenRecords = 12;

std::vector<LoggerTemplate> defaultTemplates(const CamModel& cam) {
    // Twelve templates: the first carries the cam's own name, rocker ratios ("%.2f", e.g. 1.5
    // gives "1.50") and lashes ("%.3f", e.g. 0.016), two more are fixed, and the rest get only
    // names, "TEMPLATE 4" to "TEMPLATE 12".
    std::vector<LoggerTemplate> t(12);
    char ratio[16], lash[16], exRatio[16], exLash[16];
    std::snprintf(ratio, sizeof ratio, "%.2f", cam.intake.rockerRatio);
    std::snprintf(lash, sizeof lash, "%.3f", cam.intake.lash);
    std::snprintf(exRatio, sizeof exRatio, "%.2f", cam.exhaust.rockerRatio);
    std::snprintf(exLash, sizeof exLash, "%.3f", cam.exhaust.lash);
    t[0] = {cam.templateName, ratio, exRatio, lash, exLash};
    t[1] = {"SOLID 1.6", "1.60", "1.60", "0.016", "0.018"};
    t[2] = {"ROLLER 1.7", "1.70", "1.70", "0.000", "0.000"};
    for (std::size_t i = 3; i < t.size(); ++i)
        t[i].name = "TEMPLATE " + std::to_string(i + 1);
    return t;
}

} // namespace

CamModel recordCam(const ScenarioSetup& setup, int k) {
    CamModel cam = setup.cam;
    // k counts from 1, so record 1 gets no shift and the steps repeat every 10 records; k 3 gives
    // -2, moving the intake centerline 2 degrees later and the exhaust 2 degrees earlier.
    double advance = kAdvanceSteps[(k - 1) % 10];
    cam.intake.centerline -= advance;
    cam.exhaust.centerline += advance;
    return cam;
}

LoggerScenario buildScenario(const ScenarioSetup& setup) {
    LoggerScenario s;
    s.clock = setup.clock;
    s.live = setup.live;
    s.liveSeconds = setup.liveSeconds;
    s.liveEnd = setup.liveEnd;
    s.faults = setup.faults;
    s.calibrationSeconds = setup.calibrationSeconds;
    s.templates = defaultTemplates(setup.cam);
    // Each record was taken some minutes before the next; a lost clock
    // blanks the newest one, taken after the power button was pressed.
    ClockStart running = setup.clock;
    // The history clock runs even for a lost clock, so older records still get real stamps.
    running.lost = false;
    LoggerClock history(running);
    for (int k = 1; k <= setup.records; ++k) {
        // Record k is stamped 720 * k seconds before the clock start; the first eight characters
        // and the text after the ninth fill the two SynthOptions fields.
        std::string stamp = history.text(-60 * kMinutesBetweenRecords * k);
        SynthOptions o{stamp.substr(0, 8), stamp.substr(9)};
        if (setup.clock.lost && k == 1)
            o = {"00:00:00", "00/00/00"};
        SynthResult r = synthesize(recordCam(setup, k), o);
        s.records.push_back(r.record);
        if (k == 1 && setup.profile)
            s.profileReply = r.profileReply;
    }
    // With no records, a requested profile is still synthesized from the base cam.
    if (setup.records == 0 && setup.profile)
        s.profileReply = synthesize(setup.cam).profileReply;
    return s;
}

} // namespace lt::sim
