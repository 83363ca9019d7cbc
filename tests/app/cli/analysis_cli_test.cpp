// lobetracker-cli's analysis commands, run as a shop script runs them.
#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/cam_events.h"
#include "analysis/cam_profile_reader.h"
#include "analysis/lift_kinematics.h"
#include "cli_runner.h"
#include "core/csv_text.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "records/saved_records.h"

namespace lt {
namespace {

// Lobe specs for a pressure-trace measurement; the synthesized compression ratio is the argument.
sim::CamModel pressureModel(double ratio) {
    sim::CamModel model;
    model.intake = {230, 0.480, 108, 1.5, 0.0, 0.008, 6.0};
    model.exhaust = {220, 0.480, 114, 1.5, 0.0, 0.008, 6.0};
    sim::PressureSpec p;
    p.compressionRatio = ratio;
    p.rodToStroke = 1.70; // as the shipped settings say
    model.pressure = p;
    return model;
}

// A home folder whose data file holds a record with a pressure trace, one
// without, and one whose profile cell names a path.
struct CliHome : test::AnalysisFixture {
    // Record 1 has a pressure trace and record 2 has none. Record 3's profile cell is "../x", a
    // path leading out of the profiles folder to a copy of record 1's profile. The data file is
    // written last, so the CLI process reads all three records.
    CliHome() {
        addMeasurement(sim::synthesize(pressureModel(10.5)), "CP0000001.txt");
        addMeasurement(sim::synthesize(sim::CamModel{}), "CP0000002.txt");
        test::writeAll(folder.root / "x", readProfile(1));
        records.addAtEnd(test::recordFrom(sim::synthesize(sim::CamModel{}), "../x"));
        std::string name;
        SavedRecordsContext saved{records, settings, name, folder, dialogs, events, {}};
        ReadSavedCamData(saved, SavedDataMode::Write);
    }
    // Reads the profile named by the record's ProfileFile cell from the cam profiles folder.
    std::string readProfile(int row) const {
        return test::readAll(folder.root / kCamProfilesFolder /
                             records.record(row).fields[field::ProfileFile]);
    }
};

// The output has to be byte for byte what readCamProfile lists from the same file with the
// record's calibration, line endings included.
TEST(AnalysisCli, ListingIsTheReadersListingText) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"listing", "--record", "1"});
    EXPECT_EQ(run.status, 0);
    const CamProfileReading expected =
        readCamProfile(home.readProfile(1), recordCalibration(home.records.record(1)), {}, 0);
    EXPECT_EQ(run.out, expected.listing.TotalInstr);
    EXPECT_TRUE(run.out.ends_with("\r\n"));
}

// A profile cell naming a path gives status 2 and no output, the file it names is left in place,
// and a record that does not exist gives status 2 as well.
TEST(AnalysisCli, AProfileCellWithAPathReadsNothing) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"listing", "--record", "3"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::exists(home.folder.root / "x"));
    EXPECT_EQ(test::runCli(home.folder.root, {"listing", "--record", "4"}).status, 2);
}

// The raw data runs from -100 to 900 degrees. The command's output must equal FindCamEvents on the
// same text, and a missing file gives status 2.
TEST(AnalysisCli, CamDataPrintsTheEventFindersReport) {
    CliHome home;
    sim::CamModel model;
    model.firstDegree = -100;
    sim::RawCamDataOptions options;
    options.lastDegree = 900;
    const std::string raw = sim::rawCamDataText(model, options);
    test::writeAll(home.folder.root / "raw.txt", raw);
    const test::CliRun run =
        test::runCli(home.folder.root, {"camdata", (home.folder.root / "raw.txt").string()});
    EXPECT_EQ(run.status, 0);
    RawCamData data = readRawCamData(raw);
    EXPECT_EQ(run.out, FindCamEvents(data));
    EXPECT_EQ(test::runCli(home.folder.root, {"camdata", "/no/such/file"}).status, 2);
}

// 2^40 = 1099511627776 bytes, made as sparse files so the test does not need the disk space. Each
// command has to refuse on size alone.
TEST(AnalysisCli, FilesTooLargeForALoggerAreRefusedWithTheReason) {
    CliHome home;
    const std::uintmax_t terabyte = std::uintmax_t{1} << 40; // sparse files
    std::filesystem::resize_file(home.folder.root / kCamProfilesFolder / "CP0000002.txt", terabyte);
    const std::string raw = (home.folder.root / "raw.txt").string();
    test::writeAll(raw, "");
    std::filesystem::resize_file(raw, terabyte);
    const std::string profileRefusal =
        "The file CP0000002.txt is too large to be a cam profile (1099511627776 bytes).";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
        std::string out;
    } cases[] = {
        {{"listing", "--record", "2"}, 2, "lobetracker-cli: " + profileRefusal + "\n", ""},
        {{"compression", "--record", "2"}, 2, "lobetracker-cli: " + profileRefusal + "\n", ""},
        {{"camdata", raw},
         2,
         "lobetracker-cli: The file " + raw +
             " is too large to be raw cam data (1099511627776 bytes).\n",
         ""},
        // As the window shows it: a message, and nothing graphed.
        {{"events", "--record", "2"}, 1, "", profileRefusal + "\n"},
    };
    // listing, compression and camdata put the reason on stderr after the program name and return
    // 2; events prints it on stdout and returns 1.
    for (const auto& c : cases) {
        const test::CliRun run = test::runCli(home.folder.root, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments[0];
        EXPECT_EQ(run.err, c.err) << c.arguments[0];
        EXPECT_EQ(run.out, c.out) << c.arguments[0];
    }
}

TEST(AnalysisCli, CompressionOfAllRecordsPrintsAndSaves) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"compression", "--all"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> rows;
    for (const std::string& line : splitLines(run.out))
        if (line.find(',') != std::string::npos)
            rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    EXPECT_TRUE(rows[0].starts_with("1,"));
    EXPECT_NEAR(parseNumber(rows[0].substr(2)), 10.5, 0.3);
    EXPECT_EQ(rows[1], "2,,,");
    EXPECT_EQ(rows[2], "3,,,");
    EXPECT_NE(run.out.find("3 records saved."), std::string::npos);

    const std::string saved = test::readAll(home.folder.dataFolder() / kDefaultSavedRecordsFile);
    EXPECT_TRUE(saved.starts_with("Lobetracker v1.10 +CR\r\n"));
    EXPECT_EQ(splitLines(saved).at(1 + field::CompRatio),
              rows[0].substr(2, rows[0].find(',', 2) - 2));
}

// Working out one record leaves the data file unchanged byte for byte, and giving no record choice
// at all is status 2.
TEST(AnalysisCli, CompressionOfOneRecordDoesNotSave) {
    CliHome home;
    const std::string before = test::readAll(home.folder.dataFolder() / kDefaultSavedRecordsFile);
    const test::CliRun run = test::runCli(home.folder.root, {"compression", "--record", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1,")) << run.out;
    EXPECT_EQ(test::readAll(home.folder.dataFolder() / kDefaultSavedRecordsFile), before);
    EXPECT_EQ(test::runCli(home.folder.root, {"compression"}).status, 2);
}

// The kinematics the CLI ought to print: liftKinematics over the listing samples read with the
// record's own calibration.
LiftKinematics expectedKinematics(const CliHome& home, int row) {
    return liftKinematics(
        readCamProfile(home.readProfile(row), recordCalibration(home.records.record(row)), {}, 0)
            .listing.samples);
}

// A row's index is its degree minus the first row's degree, so rows come one per whole degree. The
// first '\n' has to sit right after a '\r'. Lift, velocity and acceleration are written with 4, 6
// and 8 decimals.
TEST(AnalysisCli, KinematicsCsvHasItsHeaderAndARowPerDegree) {
    CliHome home;
    const test::CliRun run =
        test::runCli(home.folder.root, {"kinematics", "--record", "2", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const LiftKinematics k = expectedKinematics(home, 2);
    ASSERT_GT(k.rows.size(), 600u);
    const std::vector<std::string> lines = splitLines(run.out);
    ASSERT_EQ(lines.size(), k.rows.size() + 1);
    EXPECT_EQ(lines[0], "degree,intake_lift,intake_velocity,intake_acceleration,exhaust_lift,"
                        "exhaust_velocity,exhaust_acceleration");
    EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1);
    // The row of the intake's fastest opening, in plain decimals.
    const MotionPeak fastest = *k.intake.openingVelocity;
    const KinematicsRow& row = k.rows[static_cast<std::size_t>(fastest.degree - k.rows[0].degree)];
    const std::string expected =
        csvNumber(fastest.degree, 0) + "," + csvNumber(row.intake.lift, 4) + "," +
        csvNumber(row.intake.velocity, 6) + "," + csvNumber(row.intake.acceleration, 8) + "," +
        csvNumber(row.exhaust.lift, 4) + "," + csvNumber(row.exhaust.velocity, 6) + "," +
        csvNumber(row.exhaust.acceleration, 8);
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    EXPECT_EQ(run.out.find('e', lines[0].size()), std::string::npos) << "no exponents";
}

// Lines are rebuilt with the command's own format. The intake's closing velocity has to come after
// the "Intake" heading and the exhaust's negative acceleration before it, which shows the exhaust
// section comes first. The table after its header line has one line per row.
TEST(AnalysisCli, KinematicsTextGivesEachLobesPeaksThenTheTable) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"kinematics", "--record", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const LiftKinematics k = expectedKinematics(home, 2);
    const auto at = [&](const std::string& text) { return run.out.find(text); };
    ASSERT_NE(at("Exhaust\n"), std::string::npos) << run.out;
    ASSERT_NE(at("Intake\n"), std::string::npos);
    EXPECT_LT(at("Exhaust\n"), at("Intake\n"));
    char line[120];
    std::snprintf(line, sizeof line, "  %-28s %12.6f %-9s at %4.0f deg\n", "peak closing velocity",
                  k.intake.closingVelocity->value, "in/deg", k.intake.closingVelocity->degree);
    EXPECT_GT(at(line), at("Intake\n")) << line << run.out.substr(0, 1200);
    std::snprintf(line, sizeof line, "  %-28s %12.8f %-9s at %4.0f deg\n",
                  "peak negative acceleration", k.exhaust.negativeAcceleration->value, "in/deg^2",
                  k.exhaust.negativeAcceleration->degree);
    EXPECT_LT(at(line), at("Intake\n")) << line;
    const std::size_t table = at("Degree  Ex Lift");
    ASSERT_NE(table, std::string::npos);
    EXPECT_EQ(splitLines(run.out.substr(table)).size(), k.rows.size() + 1);
}

// A profile from 100 to 112 degrees is too short for kinematics. The data file is saved again so
// the CLI sees record 4. Each failure gives no stdout and a reason on stderr: status 1 for too few
// points, 2 for a bad or missing record.
TEST(AnalysisCli, KinematicsOfARecordWithoutEnoughPointsFails) {
    CliHome home;
    sim::CamModel brief;
    brief.firstDegree = 100;
    brief.lastDegree = 112;
    ASSERT_EQ(home.addMeasurement(sim::synthesize(brief), "CP0000004.txt"), 4);
    std::string name;
    SavedRecordsContext saved{home.records, home.settings, name, home.folder,
                              home.dialogs, home.events,   {}};
    ReadSavedCamData(saved, SavedDataMode::Write);
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* error;
    } cases[] = {
        {{"kinematics", "--record", "4"}, 1, "record 4's profile has too few points"},
        {{"kinematics", "--record", "4", "--csv"}, 1, "record 4's profile has too few points"},
        {{"kinematics", "--record", "3"}, 2, "is not a file in"},
        {{"kinematics", "--record", "9"}, 2, "there is no record 9"},
        {{"kinematics"}, 2, "--record N is missing"},
    };
    for (const auto& c : cases) {
        const test::CliRun run = test::runCli(home.folder.root, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace lt
