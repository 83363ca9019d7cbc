/*
 * Reads the seven calibration values, in a fixed order, from seven consecutive cells parsed
 * leniently. These are either a record's fields from RotaryCalib on, passed through their
 * grid-cell text, or the baseline row's columns from 15 on.
 */
#include "analysis/profile_calibration.h"

#include "core/lenient_parse.h"

namespace lt {

std::string gridCellText(const std::string& fieldText) {
    const double value = parseNumber(fieldText);
    // Only the parsed value is range-tested; text inside -200 to 1000 is returned exactly as
    // given.
    return (value < -200 || value > 1000) ? std::string("~") : fieldText;
}

namespace {

template <typename CellAt> ProfileCalibration calibrationFrom(CellAt cell) {
    ProfileCalibration c;
    c.RotCal = parseNumber(cell(0));
    c.IntRAR = parseNumber(cell(1));
    c.IntLash = parseNumber(cell(2));
    c.ExhRAR = parseNumber(cell(3));
    c.ExhLash = parseNumber(cell(4));
    c.LiftCal1 = parseNumber(cell(5));
    c.LiftCal2 = parseNumber(cell(6));
    return c;
}

} // namespace

ProfileCalibration recordCalibration(const CamRecord& record) {
    return calibrationFrom([&](int k) {
        return gridCellText(record.fields[static_cast<std::size_t>(field::RotaryCalib + k)]);
    });
}

ProfileCalibration baselineCalibration(const std::array<std::string, 50>& BaselineRecordFields) {
    constexpr int kFirstCalibrationColumn = 15;
    return calibrationFrom([&](int k) {
        return BaselineRecordFields[static_cast<std::size_t>(kFirstCalibrationColumn + k)];
    });
}

} // namespace lt
