#include "analysis/profile_conversion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"

namespace lt {

namespace {

constexpr int kChannelA = 0, kChannelB = 1, kPressure = 2, kEncoder = 3;

using SampleValues = std::span<const ProfileSample>;

std::vector<float> sampleDegrees(const SampleValues& values, double tdcCount, double RotCal) {
    std::vector<float> degrees;
    degrees.reserve(values.size());
    for (const auto& sample : values) {
        const double degree = (sample[kEncoder] - tdcCount) * RotCal;
        degrees.push_back(static_cast<float>(parseNumber(formatNumber(degree, "###0.00"))));
    }
    return degrees;
}

void padTo(std::string& line, std::size_t width) {
    if (line.size() < width)
        line.append(width - line.size(), ' ');
}

// Cam lift of one column; nothing when the rocker ratio makes it unobtainable.
std::optional<double> camLift(double counts, int minimum, double liftCal, double lash,
                              double ratio) {
    const double lift = ((counts - minimum) * liftCal + lash) / ratio;
    if (ratio == 0 || !std::isfinite(lift))
        return std::nullopt;
    return lift;
}

// Finds the exhaust opening and intake closing points as listed samples go by.
struct EventWatch {
    double exhaustOpenAbove;
    double intakeOpenAbove;
    double intakeClosedBelow;
    bool intakeOpen = false;

    void see(float degree, std::optional<double> exhaust, std::optional<double> intake,
             CamProfileReading& reading) {
        if (reading.ExhOpenDeg == kEventNotFound && exhaust && *exhaust > exhaustOpenAbove)
            reading.ExhOpenDeg = degree;
        if (!intake)
            return;
        if (!intakeOpen) {
            intakeOpen = *intake > intakeOpenAbove;
        } else if (reading.IntCloseDeg == kEventNotFound && *intake < intakeClosedBelow) {
            reading.IntCloseDeg = degree;
        }
    }
};

// ExtraTraceData: pressure in thousands of psi, or the cranking speed in
// thousands of RPM from the 5 ms sample interval.
struct ExtraTrace {
    std::int16_t GraphExtraData;
    std::optional<float> lastPressureDegree;
    float previousDegree = -9999;

    void see(int j, float degree, float pressure, std::vector<std::string>& out) {
        const bool inRange = j < static_cast<int>(out.size());
        if (GraphExtraData == 2) {
            const bool jump = lastPressureDegree && std::fabs(degree - *lastPressureDegree) >= 100;
            // The reference moves on even after a jump, so that only the one
            // line after the jump goes without a value.
            lastPressureDegree = degree;
            if (!jump && inRange)
                out[static_cast<std::size_t>(j)] = formatNumber(pressure * 0.001, "##.000");
            return;
        }
        if (previousDegree > 0 && inRange) {
            const double rpm = (degree - previousDegree) / 0.005 / 360 * 60 * 0.001;
            out[static_cast<std::size_t>(j)] = formatNumber(rpm, "######.0000");
            if (j == 1)
                out[0] = out[1];
        }
        previousDegree = degree;
    }
};

} // namespace

namespace {

// Makes channel A the lobe whose peak comes first between 60 and 600
// degrees; sample 0 keeps its order.
void checkChannels(ProfileFileContent& content, const std::vector<float>& degrees) {
    ProfileSampleTable& table = content.LobetrackCycleData;
    int peakA = -1, peakB = -1;
    double largestA = -9999, largestB = -9999;
    for (int i = 0; i <= table.N; ++i) {
        const float degree = degrees[static_cast<std::size_t>(i)];
        if (degree < 60 || degree > 600)
            continue;
        const ProfileSample& sample = table.cells[static_cast<std::size_t>(i)];
        if (sample[kChannelA] > largestA) {
            largestA = sample[kChannelA];
            peakA = i;
        }
        if (sample[kChannelB] > largestB) {
            largestB = sample[kChannelB];
            peakB = i;
        }
    }
    if (peakA < 0 || peakB < 0 || peakB >= peakA)
        return;
    for (int i = 1; i <= table.N; ++i)
        std::swap(table.cell(kChannelA, i), table.cell(kChannelB, i));
    std::swap(content.minA, content.minB);
}

// A logger without a pressure sensor writes 0 for every sample's pressure.
bool holdsPressure(const SampleValues& values) {
    return std::any_of(values.begin(), values.end(),
                       [](const auto& sample) { return sample[kPressure] != 0; });
}

// Each listed line draws the entry after its own, so the last line reads the
// entry after the last sample: it gets the last sample's value rather than
// falling to zero. A profile without pressure has no pressure trace at all.
void finishExtraTrace(std::vector<std::string>& extra, int listed, bool withoutValues) {
    if (withoutValues) {
        extra.clear();
        return;
    }
    const auto after = static_cast<std::size_t>(listed);
    if (listed > 0 && after < extra.size() && extra[after].empty())
        extra[after] = extra[after - 1];
}

// Degree padded to 10 characters, exhaust lift, blanks to 20, intake lift.
void addListingLine(ProfileListing& listing, float degree, const std::string& exhaustText,
                    const std::string& intakeText) {
    const std::string degreeText = formatNumber(degree, "###0.00", Precision::Single);
    std::string line = degreeText;
    padTo(line, 10);
    line += exhaustText;
    padTo(line, 20);
    line += intakeText;
    listing.add(line, listedSampleOf(degreeText, exhaustText, intakeText, line));
}

} // namespace

CamProfileReading convertProfile(ProfileFileContent content, const ProfileCalibration& c,
                                 const PressureSensor& sensor, std::int16_t GraphExtraData,
                                 ProfileOutput output) {
    CamProfileReading reading;
    reading.AbsPres = sensor.AbsPres;
    std::vector<std::string>& extraTrace = reading.listing.ExtraTraceData;
    extraTrace.resize(kExtraTraceEntries);
    const std::vector<float> degrees =
        sampleDegrees(content.LobetrackCycleData.samples(), content.tdcCount, c.RotCal);
    checkChannels(content, degrees);
    const SampleValues values = content.LobetrackCycleData.samples();
    const ProfileSampleTable& table = content.LobetrackCycleData;

    EventWatch events{c.ExhLash / c.ExhRAR + 0.02, c.IntLash / c.IntRAR + 0.08,
                      c.IntLash / c.IntRAR + 0.01};
    ExtraTrace extra{GraphExtraData, std::nullopt};
    std::string exhaustText, intakeText; // a column without a lift repeats the line before
    int j = 0;
    for (int i = 0; i <= table.N; ++i) {
        const float degree = degrees[static_cast<std::size_t>(i)];
        const auto& sample = values[static_cast<std::size_t>(i)];
        const float pressure = static_cast<float>((sample[kPressure] - 410) * sensor.range / 3277);
        reading.DegNowArray.push_back(degree);
        reading.PressureArray.push_back(pressure);
        if (degree < 0 || degree > 720)
            continue;
        const auto exhaust =
            camLift(sample[kChannelA], content.minA, c.LiftCal2, c.ExhLash, c.ExhRAR);
        const auto intake =
            camLift(sample[kChannelB], content.minB, c.LiftCal1, c.IntLash, c.IntRAR);
        if (output == ProfileOutput::Full) {
            extra.see(j, degree, pressure, extraTrace);
            if (exhaust)
                exhaustText = formatNumber(*exhaust, "###0.000");
            if (intake)
                intakeText = formatNumber(*intake, "###0.000");
            addListingLine(reading.listing, degree, exhaustText, intakeText);
            if (exhaust)
                reading.listing.samples.back().exhaustUnrounded = *exhaust;
            if (intake)
                reading.listing.samples.back().intakeUnrounded = *intake;
        }
        events.see(degree, exhaust, intake, reading);
        ++j;
    }
    finishExtraTrace(extraTrace, j, GraphExtraData == 2 && !holdsPressure(values));
    reading.LobetrackCycleData = std::move(content.LobetrackCycleData);
    return reading;
}

} // namespace lt
