// The seven calibration values that turn a profile's raw counts into crank
// degrees and cam lift: from the record's grid row, or from the baseline copy.
#pragma once

#include <array>
#include <string>

#include "records/cam_record.h"

namespace lt {

struct ProfileCalibration {
    double RotCal = 0;  // crank degrees per encoder count
    double IntRAR = 0;  // intake rocker arm ratio
    double IntLash = 0; // inches
    double ExhRAR = 0;
    double ExhLash = 0;
    double LiftCal1 = 0; // inches of valve lift per count of channel B (intake)
    double LiftCal2 = 0; // the same for channel A (exhaust)
};

// A record's text as its grid cell shows it: "~" for a number below -200 or above 1000.
std::string gridCellText(const std::string& fieldText);

// Grid columns 15 to 21 of the record's row (fields 27 to 33).
ProfileCalibration recordCalibration(const CamRecord& record);
// BaselineRecordFields keeps the baseline row's cells by grid column.
ProfileCalibration baselineCalibration(const std::array<std::string, 50>& BaselineRecordFields);

} // namespace lt
