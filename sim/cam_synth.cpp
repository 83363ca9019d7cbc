/*
 * Turns a cam model into what a logger would produce. synthesize takes each lobe's truth from the
 * kinematics and prints the record. It then parses the record's calibrations back so the counts
 * agree with the printed record, builds the sample counts, adds any glitch and writes the profile
 * reply. storedProfileFileText reshapes a received reply into the kept file.
 */
#include "sim/cam_synth.h"

#include <cmath>
#include <string>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "sim/cam_kinematics.h"

namespace lt::sim {
namespace {

constexpr double kMmPerInch = 25.4;

// Fixed decimals, never "-0.0".
std::string fixed(double value, int decimals) {
    std::string pattern = "0." + std::string(static_cast<std::size_t>(decimals), '0');
    std::string text = formatNumber(value, pattern);
    // A value that rounds to zero may print with a minus sign; text of only '-', '0' and '.' is
    // zero, so the sign goes.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

LobeTruth lobeTruth(const CamKinematics& kinematics, const CamModel& model, bool intake) {
    const LobeSpec& spec = intake ? model.intake : model.exhaust;
    const LobeShape& shape = kinematics.shape(intake);
    LobeTruth t;
    t.centerline = spec.centerline;
    t.peakDegree = kinematics.peak(intake);
    t.maxCamLift = shape.maxCamLift();
    // E.g. a 0.260 cam lift at 1.5 with 0.016 lash gives 0.374.
    t.maxValveLift = std::max(0.0, t.maxCamLift * spec.rockerRatio - spec.lash);
    for (std::size_t j = 0; j < 4; ++j) {
        // Opening and closing sit half a width either side of the nose.
        double half = shape.halfWidthAt(model.checkLifts[j]);
        t.openDegree[j] = t.peakDegree - half;
        t.closeDegree[j] = t.peakDegree + half;
        // Intake: before overlap TDC and after intake BDC; exhaust: before
        // exhaust BDC and after overlap TDC.
        t.reportedOpen[j] = (intake ? 360 : 180) - t.openDegree[j];
        t.reportedClose[j] = t.closeDegree[j] - (intake ? 540 : 360);
    }
    t.durationAt050 = 2 * shape.halfWidthAt(0.050);
    return t;
}

// Fills the 35 values in record order: name, time, date, centerlines, max lifts, check lifts, the
// four event columns, calibrations and dead band.
RecordValues recordValues(const CamModel& m, const SynthOptions& o, const ProfileTruth& truth) {
    RecordValues v;
    v[0] = m.templateName;
    v[1] = o.time;
    v[2] = o.date;
    v[3] = fixed(m.intake.centerline, 1);
    v[4] = fixed(m.exhaust.centerline, 1);
    double scale = m.metric ? kMmPerInch : 1;
    v[5] = fixed(truth.intake.maxValveLift * scale, 3);
    v[6] = fixed(truth.exhaust.maxValveLift * scale, 3) + (m.metric ? " mm" : "");
    for (int j = 0; j < 4; ++j) {
        v[7 + j] = fixed(m.checkLifts[j], 3);
        v[11 + j] = fixed(truth.intake.reportedOpen[j], 1);
        v[15 + j] = fixed(truth.intake.reportedClose[j], 1);
        v[19 + j] = fixed(truth.exhaust.reportedOpen[j], 1);
        v[23 + j] = fixed(truth.exhaust.reportedClose[j], 1);
    }
    v[27] = fixed(m.rotCal, 7);
    v[28] = fixed(m.intake.rockerRatio, 2);
    v[29] = fixed(m.intake.lash, 3);
    v[30] = fixed(m.exhaust.rockerRatio, 2);
    v[31] = fixed(m.exhaust.lash, 3);
    v[32] = fixed(m.liftCal1, 7);
    v[33] = fixed(m.liftCal2, 7);
    v[34] = std::to_string(m.deadBand);
    return v;
}

// Channel A and B counts, pressure counts and the unwrapped encoder count.
struct Sample {
    int a, b, pressure;
    long count;
};

std::string sampleLine(std::size_t i, const Sample& s) {
    // The encoder count is a 16-bit value printed signed.
    long printed = s.count > 32767 ? s.count - 65536 : s.count;
    return std::to_string(i) + ": " + std::to_string(s.a) + " " + std::to_string(s.b) + " " +
           std::to_string(s.pressure) + " " + std::to_string(printed) + " " +
           std::to_string(i * 5) + "\r\n";
}

} // namespace

double lobeCamLift(const LobeSpec& lobe, double degreesFromPeak) {
    return LobeShape(lobe).camLift(degreesFromPeak);
}

SynthResult synthesize(const CamModel& model, const SynthOptions& options) {
    CamKinematics kinematics(model);
    SynthResult result;
    ProfileTruth& truth = result.truth;
    truth.intake = lobeTruth(kinematics, model, true);
    truth.exhaust = lobeTruth(kinematics, model, false);
    result.record = recordValues(model, options, truth);

    // Counts are made from the calibrations as the record prints them, so
    // that converting them back with the record gives the model's lifts.
    const RecordValues& v = result.record;
    // Parsing the printed text gives the calibrations rounded as a reader of the record will see
    // them.
    double rotCal = parseNumber(v[27]);
    double liftCal1 = parseNumber(v[32]);
    double liftCal2 = parseNumber(v[33]);
    // With encoderWraps, TDC sits 300 degrees of counts below 32767, e.g. 32767 - 3413 = 29354 at
    // 0.0878906, so later samples pass 32767 and print negative.
    truth.tdcCount =
        model.encoderWraps ? 32767 - static_cast<int>(std::lround(300 / rotCal)) : model.tdcCount;
    truth.channelsSwapped = model.intakeOnChannelA;
    truth.hasPressure = kinematics.pressure().has_value();
    if (truth.hasPressure) {
        truth.clearanceVolume = kinematics.pressure()->clearanceVolume();
        truth.peakPressure = kinematics.pressure()->sensorPsi(0);
    }
    truth.sampleDegrees = kinematics.sampleDegrees(model.firstDegree, model.lastDegree);
    truth.sampleCount = static_cast<int>(truth.sampleDegrees.size());

    std::vector<Sample> samples;
    for (double theta : truth.sampleDegrees) {
        // E.g. 0.390 of intake lift at 0.0003662 a count adds 1065 to the idle 285.
        int exhaust = model.idleCountsA +
                      static_cast<int>(std::lround(kinematics.valveLift(false, theta) / liftCal2));
        int intake = model.idleCountsB +
                     static_cast<int>(std::lround(kinematics.valveLift(true, theta) / liftCal1));
        // Each value is rebased onto the other channel's idle count before the swap, so channel A
        // keeps idleCountsA whichever valve it reads.
        if (model.intakeOnChannelA) {
            exhaust += model.idleCountsB - model.idleCountsA;
            intake += model.idleCountsA - model.idleCountsB;
            std::swap(exhaust, intake);
        }
        int pressure = truth.hasPressure ? kinematics.pressure()->sensorCounts(theta) : 0;
        // Kept as long and unwrapped; sampleLine wraps it when printing.
        samples.push_back(
            {exhaust, intake, pressure, truth.tdcCount + std::lround(theta / rotCal)});
    }
    // The glitch needs two samples before it and three after, and adds half the mean step, e.g. 5
    // counts for a 10-count step.
    if (model.glitch && model.glitch->sample >= 2 && model.glitch->sample + 3 < truth.sampleCount) {
        double step = static_cast<double>(samples.back().count - samples.front().count) /
                      (truth.sampleCount - 1);
        samples[static_cast<std::size_t>(model.glitch->sample)].count += std::lround(step / 2);
        truth.glitchSample = model.glitch->sample;
    }

    std::string& text = result.profileReply;
    text = "LOGVANE MICRO CAM PROFILE\r\n";
    // Header values are single words: the profile reader takes any line with
    // a colon for a sample line.
    text += "TIME: " + options.time + "\r\n";
    text += "DATE: " + options.date + "\r\n";
    text += "SAMPLES: " + std::to_string(samples.size()) + "\r\n";
    text += "PROFILE FOLLOWS\r\n\r\n";
    text += "TDC[COUNT]: " + std::to_string(truth.tdcCount) + "\r\n";
    for (std::size_t i = 0; i < samples.size(); ++i)
        text += sampleLine(i, samples[i]);
    text += "END\r\n";
    return result;
}

// The search for "TDC[" ignores case, and each later search is bounded by distance, so a reply
// without that layout only gets CR LF added.
std::string storedProfileFileText(const std::string& received) {
    std::string text = received;
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t tdc = upper.find("TDC[");
    if (tdc != std::string::npos && text.size() >= 101 && tdc >= 4) {
        std::size_t emptyLine = text.rfind("\r\n\r\n", tdc - 4);
        if (emptyLine != std::string::npos && emptyLine + 40 >= tdc && emptyLine >= 4) {
            std::size_t lineStart = text.rfind("\r\n", emptyLine - 4);
            if (lineStart != std::string::npos && lineStart + 60 >= emptyLine)
                text.erase(lineStart + 2, emptyLine - lineStart);
        }
    }
    return text + "\r\n";
}

} // namespace lt::sim
