// The cam card of a graphed profile, as cam makers print it: durations at
// 0.006", 0.050" and 0.200" cam lift, gross cam and valve lift, centerlines,
// lobe separation, overlap and the 0.050" opening and closing points.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/profile_calibration.h"
#include "analysis/profile_graph_state.h"
#include "analysis/profile_listing.h"

namespace lt {

inline constexpr double kAdvertisedLift = 0.006;
inline constexpr double kCardLift050 = 0.050;
inline constexpr double kCardLift200 = 0.200;

// Crank degrees; nothing where the lift never reaches the level.
struct LobeCard {
    std::optional<double> advertisedDuration; // at 0.006"
    std::optional<double> duration050;
    std::optional<double> duration200;
    double camLift = 0;               // inches, the highest listed lift
    std::optional<double> valveLift;  // cam lift x rocker ratio - lash
    std::optional<double> centerline; // intake ATDC, exhaust BTDC of overlap TDC
    std::optional<double> opens050;   // intake BTDC, exhaust BBDC
    std::optional<double> closes050;  // intake ABDC, exhaust ATDC
    double rockerRatio = 0;
    double lash = 0;
};

struct CamCard {
    LobeCard intake;
    LobeCard exhaust;
    std::optional<double> lobeSeparation;
    std::optional<double> overlap050; // negative when the lobes do not overlap
    float shiftDeg = 0;               // the graph's shift, in the degrees above
};

// The card of a profile's listed samples with the rocker ratios and lashes
// of its record; shiftDeg is added to every degree, as in the events report.
CamCard camCard(std::span<const ListedSample> samples, const ProfileCalibration& calibration,
                float shiftDeg = 0);

// The listed points of one pass of the graph, up to where its profile ends.
std::vector<ListedSample> graphedSamples(const ProfilePointTable& points, int which);

// The card as text for the screen and a copy, LF lines, in fixed-pitch columns.
std::string camCardText(const CamCard& card, const std::string& recordName);
// The card as CSV: header item,intake,exhaust and one row per item.
std::string camCardCsv(const CamCard& card);

} // namespace lt
