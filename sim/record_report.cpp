/*
 * Formats a stored record's 35 values as the logger's reply to a record request. Each line is a
 * fixed marker followed by one, two or four values taken by index, and every line, the final "END"
 * included, ends in CR LF. The style only changes the wording of the exhaust lash marker.
 */
#include "sim/record_report.h"

namespace lt::sim {
namespace {

std::string fourValues(const RecordValues& v, int first) {
    // Four consecutive values starting at `first`, separated by single blanks; e.g. first 7 gives
    // the four check lifts 7 to 10.
    return v[first] + " " + v[first + 1] + " " + v[first + 2] + " " + v[first + 3];
}

} // namespace

std::string recordReportText(int recordNumber, const RecordValues& v,
                             const RecordReportStyle& style) {
    // Metric loggers print " mm" behind both lifts; the intake one ends at
    // its blank, so the unit stays outside the value.
    bool metric = v[6].size() > 3 && v[6].compare(v[6].size() - 3, 3, " mm") == 0;
    // Value 1 and value 2 share the "Time:" line, time first, then date.
    std::string lines[] = {
        "RECORD " + std::to_string(recordNumber),
        "Template: " + v[0],
        "Time: " + v[1] + " " + v[2],
        "Int CL: " + v[3] + " Exh CL: " + v[4],
        "Int Lift: " + v[5] + (metric ? " mm" : "") + "  Exh Lift: " + v[6],
        "Check Lifts: " + fourValues(v, 7),
        "Int Open BTDC: " + fourValues(v, 11),
        "Int Close ABDC: " + fourValues(v, 15),
        "Exh Open BBDC: " + fourValues(v, 19),
        "Exh Close ATDC: " + fourValues(v, 23),
        "Rotary Calib: " + v[27],
        "Int Rocker Ratio: " + v[28] + "  Intake Lash " + v[29],
        "Exh Rocker Ratio: " + v[30] + "  " +
            (style.withoutExhaustLash ? "Exh Lash " : "Exhaust Lash ") + v[31],
        "Lift Sensor 1 Calibration: " + v[32],
        "Lift Sensor 2 Calibration: " + v[33],
        "Dead Band Counts: " + v[34],
        "END",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace lt::sim
