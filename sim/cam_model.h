// The parameters of a synthetic cam measurement: the cam itself, how the
// logger was set up on the engine, and how the engine was turned.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace lt::sim {

// One lobe; angles in crank degrees, lifts in inches.
struct LobeSpec {
    double durationAt050 = 200;  // between the 0.050" cam-lift points
    double maxValveLift = 0.400; // lobe lift times rocker ratio (cam-card lift)
    double centerline = 110;     // intake: after overlap TDC; exhaust: before it
    double rockerRatio = 1.5;
    double lash = 0.0; // valve lash, inches (0 for hydraulic lifters)
    // Constant-velocity ramp at the foot of each flank, in cam lift.
    double rampHeight = 0.008;
    double rampLength = 16; // crank degrees
};

// A cylinder-pressure trace recorded with the lift curves.
struct PressureSpec {
    double compressionRatio = 9.0;
    double rodToStroke = 1.6; // the rod ratio the calculation is told
    double sensorRange = 300; // psi at 410 + 3277 counts
    bool absoluteSensor = false;
    // Fraction of the compressed charge lost by 90 degrees after TDC (the
    // loss grows linearly from TDC).
    double leak = 0.0;
};

// An encoder hiccup: the count of sample `sample` runs ahead by half a step,
// giving one long and one short step.
struct GlitchSpec {
    int sample = 60;
};

struct CamModel {
    LobeSpec intake{194, 0.390, 108, 1.5, 0.0};
    LobeSpec exhaust{206, 0.410, 116, 1.5, 0.0};

    std::string templateName = "HYD 1.5";
    // Cam lifts, inches, at which the record reports events; the first is the
    // rated lift. One above a lobe's lift reports the nose as both events.
    std::array<double, 4> checkLifts{0.050, 0.006, 0.100, 0.200};
    double liftCal1 = 0.0003662; // intake sensor (channel B), inches of valve lift per count
    double liftCal2 = 0.0003662; // exhaust sensor (channel A)
    int idleCountsA = 310;       // lift channel reading with the valve closed
    int idleCountsB = 285;
    double rotCal = 0.0878906; // crank degrees per encoder count (4096 a turn)
    int tdcCount = 12000;      // encoder count at firing TDC (encoderWraps picks its own)
    int deadBand = 3;

    double crankingRpm = 150;  // one sample every 5 ms
    double speedRipple = 0.03; // cranking speed varies by this fraction, 8 times a cycle
    double firstDegree = -160; // crank degrees of the first and last sample
    double lastDegree = 880;

    std::optional<GlitchSpec> glitch;
    bool encoderWraps = false; // counts pass 32767 and print as negative numbers
    bool intakeOnChannelA = false;
    std::optional<PressureSpec> pressure;
    bool metric = false; // the logger reports its lifts in millimetres
};

} // namespace lt::sim
