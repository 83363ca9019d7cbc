// The raw "Cam Data" file: what the logger's converters read, before any
// calibration.
#include <algorithm>
#include <cmath>
#include <string>

#include "sim/cam_kinematics.h"
#include "sim/cam_synth.h"

namespace lt::sim {
namespace {

int twelveBits(double counts) {
    // Rounds to the nearest count and clamps to the 12-bit converter range; e.g. -3.2 gives 0 and
    // 4100.6 gives 4095.
    return static_cast<int>(std::clamp(std::lround(counts), 0L, 4095L));
}

} // namespace

std::string rawCamDataText(const CamModel& model, const RawCamDataOptions& options) {
    CamKinematics kinematics(model);
    PressureTrace pressure = kinematics.pressureOrDefault();
    std::vector<double> degrees = kinematics.sampleDegrees(model.firstDegree, options.lastDegree);

    std::string text;
    if (options.headerOC) {
        text += "OC\r\n";
        // The sample count in the header is the number of sampled degrees, matching the data lines
        // that follow.
        text += "CAM DATA " + std::to_string(degrees.size()) + " SAMPLES\r\n";
        text += options.colonLines ? "N: EXH INT PRES ENC\r\n" : "EXH,INT,PRES,ENC\r\n";
    }
    // Brings tdcCount into 0..4095 even when negative; e.g. -10 gives 4086.
    long base = ((model.tdcCount % 4096) + 4096) % 4096;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        double theta = degrees[i];
        int exhaust =
            twelveBits(model.idleCountsA + kinematics.valveLift(false, theta) / model.liftCal2);
        int intake =
            twelveBits(model.idleCountsB + kinematics.valveLift(true, theta) / model.liftCal1);
        if (options.exhaustUpsideDown)
            exhaust = 4096 - exhaust;
        int cylinder = pressure.sensorCounts(theta);
        // Adds the angle in encoder counts to the TDC base and wraps; e.g. base 4086 plus 20
        // counts gives 4106, which wraps to 10.
        long encoder = ((base + std::lround(theta / model.rotCal)) % 4096 + 4096) % 4096;
        std::string values[] = {std::to_string(exhaust), std::to_string(intake),
                                std::to_string(cylinder), std::to_string(encoder)};
        // Colon lines carry a sample index counted from 0; comma lines carry only the four values.
        if (options.colonLines)
            text += std::to_string(i) + ": " + values[0] + " " + values[1] + " " + values[2] + " " +
                    values[3];
        else
            text += values[0] + "," + values[1] + "," + values[2] + "," + values[3];
        text += "\r\n";
    }
    return text;
}

} // namespace lt::sim
