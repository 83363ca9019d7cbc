// Builds what a logger would have measured on a cam model: the profile as the
// logger sends it, the profile file the program keeps, the record report, a
// raw "Cam Data" file, and the truth that the model was built from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sim/cam_model.h"
#include "sim/record_report.h"

namespace lt::sim {

// Crank-degree events of one lobe at the four check lifts, as the logger
// reports them: opening before and closing after the reference point.
struct LobeTruth {
    double centerline = 0; // as in LobeSpec
    double peakDegree = 0; // crank degrees, 0 = firing TDC
    double maxCamLift = 0;
    double maxValveLift = 0;            // at the valve, lash taken up
    std::array<double, 4> openDegree{}; // crank degrees where the cam lift passes each check lift
    std::array<double, 4> closeDegree{};
    std::array<double, 4> reportedOpen{};  // BTDC/BBDC as the record states them
    std::array<double, 4> reportedClose{}; // ABDC/ATDC
    double durationAt050 = 0;
};

struct ProfileTruth {
    LobeTruth intake;
    LobeTruth exhaust;
    int sampleCount = 0;
    int tdcCount = 0;
    int glitchSample = -1;        // the sample whose count runs ahead, -1 for none
    bool channelsSwapped = false; // intake on channel A
    bool hasPressure = false;
    double clearanceVolume = 0;        // cubic inches of the nominal cylinder
    double peakPressure = 0;           // psi, as the sensor reads (gauge unless absolute)
    std::vector<double> sampleDegrees; // crank degrees of every sample, glitch-free
};

// Cam lift in inches of one lobe at a crank angle measured from its peak
// (solves the lobe on each call; keep a LobeShape for many points).
double lobeCamLift(const LobeSpec& lobe, double degreesFromPeak);

struct SynthOptions {
    std::string time = "10:00:00"; // the logger's clock when the record was taken
    std::string date = "06/15/26";
};

struct SynthResult {
    RecordValues record;      // the 35 values of the record report
    std::string profileReply; // the "O","C" reply without the echo
    ProfileTruth truth;
};

SynthResult synthesize(const CamModel& model, const SynthOptions& options = {});

// The profile file the program keeps from a profile reply received after its
// echo: the line before the empty line above "TDC[" is dropped, CR LF added.
std::string storedProfileFileText(const std::string& receivedReply);

struct RawCamDataOptions {
    bool headerOC = false;          // "OC" and two more header lines before the data
    bool colonLines = false;        // "index: a b c d" lines instead of "a,b,c,d"
    bool exhaustUpsideDown = false; // the sensor counts down as the valve opens
    double lastDegree = 1000;       // crank degrees; two firing TDCs at 0 and 720
};

// A raw "Cam Data" file: 12-bit counts of both lift sensors and the pressure
// sensor, and the encoder wrapping from 4095 to 0.
std::string rawCamDataText(const CamModel& model, const RawCamDataOptions& options = {});

} // namespace lt::sim
