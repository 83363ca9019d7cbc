// kinematics --record N [--file PATH] [--csv]: the velocity and acceleration
// of both lobes of a record's cam profile, their peaks and a table by degree,
// or the table as comma-separated values for a spreadsheet.
#include <cstdio>

#include "analysis/lift_kinematics.h"
#include "app/cli/analysis_support.h"
#include "core/csv_text.h"

namespace lt::cli {

namespace {

// Plain decimals wide enough for the values' scale: lift in thousandths of an
// inch, velocity to a thousandth of a thousandth, acceleration two places finer.
constexpr int kLiftDecimals = 4;
constexpr int kVelocityDecimals = 6;
constexpr int kAccelerationDecimals = 8;

// The header row comes first, then one row per degree. Intake columns come before exhaust here,
// the reverse of the table text. The degree is written with no decimals.
std::string csvText(const LiftKinematics& k) {
    std::string text = csvRow({"degree", "intake_lift", "intake_velocity", "intake_acceleration",
                               "exhaust_lift", "exhaust_velocity", "exhaust_acceleration"});
    for (const KinematicsRow& row : k.rows)
        text += csvRow({csvNumber(row.degree, 0), csvNumber(row.intake.lift, kLiftDecimals),
                        csvNumber(row.intake.velocity, kVelocityDecimals),
                        csvNumber(row.intake.acceleration, kAccelerationDecimals),
                        csvNumber(row.exhaust.lift, kLiftDecimals),
                        csvNumber(row.exhaust.velocity, kVelocityDecimals),
                        csvNumber(row.exhaust.acceleration, kAccelerationDecimals)});
    return text;
}

// The peak must hold a value, since it is dereferenced unchecked. The label is left-aligned in 28
// columns, the value 12 wide at the given decimals and the units in 9. The degree is rounded to a
// whole number, and snprintf cuts the line at 120 characters.
std::string peakLine(const char* what, const std::optional<MotionPeak>& peak, const char* units,
                     int decimals) {
    char line[120];
    std::snprintf(line, sizeof line, "  %-28s %12.*f %-9s at %4.0f deg\n", what, decimals,
                  peak->value, units, peak->degree);
    return line;
}

std::string peaksText(const char* lobe, const LobePeaks& p) {
    std::string text = std::string(lobe) + "\n";
    // A missing opening velocity is taken as a lobe with no lift. One line then stands for all
    // four peaks, and the other three are only read when this one is present.
    if (!p.openingVelocity)
        return text + "  no lift: no peaks\n";
    text += peakLine("peak opening velocity", p.openingVelocity, "in/deg", kVelocityDecimals);
    text += peakLine("peak closing velocity", p.closingVelocity, "in/deg", kVelocityDecimals);
    text += peakLine("peak positive acceleration", p.positiveAcceleration, "in/deg^2",
                     kAccelerationDecimals);
    text += peakLine("peak negative acceleration", p.negativeAcceleration, "in/deg^2",
                     kAccelerationDecimals);
    return text;
}

// Exhaust columns come before intake. The literal 4, 6 and 8 decimals match kLiftDecimals,
// kVelocityDecimals and kAccelerationDecimals, so changing a constant leaves this table as it is.
std::string tableText(const LiftKinematics& k) {
    std::string text = "Degree  Ex Lift   Ex Vel     Ex Accel     In Lift   In Vel     In Accel\n";
    for (const KinematicsRow& row : k.rows) {
        char line[160];
        std::snprintf(line, sizeof line, "%6.0f  %7.4f  %9.6f  %11.8f  %7.4f  %9.6f  %11.8f\n",
                      row.degree, row.exhaust.lift, row.exhaust.velocity, row.exhaust.acceleration,
                      row.intake.lift, row.intake.velocity, row.intake.acceleration);
        text += line;
    }
    return text;
}

// The report runs in this order: the record and file line, the note giving twice
// kKinematicsHalfWindow as the fitting span, the exhaust then intake peaks, and then the table.
std::string reportText(const RecordProfile& profile, const LiftKinematics& k) {
    char window[240];
    std::snprintf(window, sizeof window,
                  "Cam lift in inches, velocity in inches per crank degree, acceleration in inches "
                  "per crank degree squared,\nfrom a cubic fitted over %.0f crank degrees around "
                  "each degree.\n",
                  2 * kKinematicsHalfWindow);
    return "Record " + std::to_string(profile.row) + ", profile " + profile.file + "\n" + window +
           "\n" + peaksText("Exhaust", k.exhaust) + peaksText("Intake", k.intake) + "\n" +
           tableText(k);
}

} // namespace

int runKinematics(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<RecordProfile> profile = recordProfile(context, arguments);
    if (!profile)
        return kCannotRun;
    // Kinematics are computed from the listing samples of the selected record's profile reading.
    const LiftKinematics k = liftKinematics(profile->reading.listing.samples);
    // Too few points ends with 1, not kCannotRun. The record itself was found and read; only the
    // calculation had nothing to work on.
    if (k.empty()) {
        context.err << "lobetracker-cli: record " << profile->row
                    << "'s profile has too few points for velocity and acceleration\n";
        return 1;
    }
    // With --csv the whole report is replaced: no record line, window note or peaks, just the CSV
    // rows.
    context.out << (hasFlag(arguments, "--csv") ? csvText(k) : reportText(*profile, k))
                << std::flush;
    return 0;
}

} // namespace lt::cli
