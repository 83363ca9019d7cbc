// card, check and the CSV output of records and events, run as a shop script
// runs them, on records synthesized from the 602 crate cam and its variants.
#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "cli_runner.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "records/saved_records.h"
#include "sim/scenario_setup.h"

namespace lt {
namespace {

// Every record and most expected values in these tests come from this one call, so the card checks
// follow whatever namedCam fills in for "602".
sim::CamModel crate602() {
    sim::CamModel cam;
    sim::namedCam("602", cam);
    return cam;
}

// Record 1 is the 602 cam, 2 the same cam installed 4 degrees retarded, 3
// the same cam ground 0.004" low. Their profile names keep clear of the crate
// baselines' own in "Cam Profiles".
struct CardHome : test::AnalysisFixture {
    // Measurements are added in the order 11, 12, 13, which makes them records 1, 2 and 3.
    CardHome() {
        const sim::CamModel cam = crate602();
        sim::CamModel retarded = cam;
        // The intake centerline grows by 4 and the exhaust's shrinks by 4, which shifts both lobes
        // together. The check test expects the baseline search to report this record as "Advance 4
        // deg applied".
        retarded.intake.centerline += 4;
        retarded.exhaust.centerline -= 4;
        sim::CamModel low = cam;
        // maxValveLift is valve lift, so taking 0.004 off cam lift is scaled by each lobe's rocker
        // ratio. With a 1.5 ratio, for example, valve lift drops by 0.006.
        for (sim::LobeSpec* lobe : {&low.intake, &low.exhaust})
            lobe->maxValveLift -= 0.004 * lobe->rockerRatio;
        addMeasurement(sim::synthesize(cam), "CP0000011.txt");
        addMeasurement(sim::synthesize(retarded), "CP0000012.txt");
        addMeasurement(sim::synthesize(low), "CP0000013.txt");
        std::string name;
        // The CLI runs in a separate process, so the records must be saved into the folder on disk
        // before any run can read them.
        SavedRecordsContext saved{records, settings, name, folder, dialogs, events, {}};
        ReadSavedCamData(saved, SavedDataMode::Write);
    }
    // Every call starts a new child against the same folder, so it sees the fixture's records and
    // any file an earlier run wrote.
    test::CliRun run(const std::vector<std::string>& arguments) const {
        return test::runCli(folder.root, arguments);
    }
};

// The CSV rows as item -> (intake, exhaust).
std::map<std::string, std::pair<std::string, std::string>> csvItems(const std::string& csv) {
    // Each line is split at its first two commas; for example, "x,1,2" maps x to ("1", "2"). The
    // header row is kept as the entry "item", and a repeated item keeps its last row.
    std::map<std::string, std::pair<std::string, std::string>> items;
    for (const std::string& line : splitLines(csv)) {
        const auto a = line.find(',');
        const auto b = line.find(',', a + 1);
        items[line.substr(0, a)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
    }
    return items;
}

TEST(CardCli, TheCardOfTheCrateCam) {
    CardHome home;
    const test::CliRun text = home.run({"card", "--record", "1"});
    ASSERT_EQ(text.status, 0) << text.out << text.err;
    for (const char* part : {"Cam Card: ", "Lift levels are cam lift", "Duration @ .050\"",
                             "Lobe separation", " ATDC", " BBDC"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;

    const test::CliRun csv = home.run({"card", "--record", "1", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Rows end in CRLF. The exact "" comparison for lobe_separation below only holds if splitLines
    // removes those ends.
    EXPECT_TRUE(csv.out.starts_with("item,intake,exhaust\r\n")) << csv.out;
    EXPECT_TRUE(csv.out.ends_with("\r\n"));
    const auto items = csvItems(csv.out);
    const sim::CamModel cam = crate602();
    const struct {
        const char* item;
        double intake, exhaust, within;
    } expected[] = {
        {"duration_050", cam.intake.durationAt050, cam.exhaust.durationAt050, 0.5},
        {"centerline", cam.intake.centerline, cam.exhaust.centerline, 0.5},
        {"valve_lift", cam.intake.maxValveLift, cam.exhaust.maxValveLift, 0.001},
        {"cam_lift", cam.intake.maxValveLift / 1.5, cam.exhaust.maxValveLift / 1.5, 0.001},
    };
    // Degrees must match within 0.5 and lifts within 0.001 inch.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.item);
        ASSERT_TRUE(items.contains(e.item));
        EXPECT_NEAR(parseNumber(items.at(e.item).first), e.intake, e.within);
        EXPECT_NEAR(parseNumber(items.at(e.item).second), e.exhaust, e.within);
    }
    EXPECT_NEAR(parseNumber(items.at("lobe_separation").first), 112, 0.5);
    // Lobe separation has one value for the whole cam, so it fills the intake column and leaves
    // the exhaust column empty.
    EXPECT_EQ(items.at("lobe_separation").second, "");
    // The count of eleven includes the header, which csvItems keeps as an entry, so the card has
    // ten data rows.
    EXPECT_EQ(items.size(), 11u);
}

TEST(CheckCli, ExitStatusSaysPassFailOrBadUsage) {
    CardHome home;
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* said; // on standard output or error
    } runs[] = {
        {{"check", "--record", "1", "--crate", "602"}, 0, "Intake:  PASS"},
        {{"check", "--record", "2", "--crate", "602"}, 0, "Closest match: Advance 4 deg applied"},
        {{"check", "--record", "3", "--crate", "602"}, 1, "Intake:  FAIL"},
        {{"check", "--record", "3", "--crate", "602", "--tolerance", "0.005"}, 0, "Exhaust: PASS"},
        {{"check", "--record", "1", "--crate", "604"}, 1, "FAIL"},
        {{"check", "--record", "1"}, 2, "no baseline is set"},
        {{"check", "--record", "9", "--crate", "602"}, 2, "no record 9"},
        {{"check", "--crate", "602"}, 2, "--record N is required"},
        {{"check", "--record", "1", "--tolerance", "0"}, 2, "--tolerance takes inches"},
        {{"check", "--record", "1", "--tolerance", "2x"}, 2, "--tolerance takes inches"},
    };
    for (const auto& r : runs) {
        const test::CliRun run = home.run(r.arguments);
        SCOPED_TRACE(r.said);
        EXPECT_EQ(run.status, r.status) << run.out << run.err;
        // Messages may go to either stream, so both streams are searched together.
        EXPECT_NE((run.out + run.err).find(r.said), std::string::npos) << run.out << run.err;
    }
}

TEST(CsvCli, RecordsAndEventsAsCsv) {
    CardHome home;
    const test::CliRun records = home.run({"records", "--csv", "--display", "0"});
    ASSERT_EQ(records.status, 0) << records.err;
    const auto rows = splitLines(records.out);
    // Two lines would mean something besides the three records had gone missing; the count also
    // shows that no empty grid row is written as CSV.
    ASSERT_EQ(rows.size(), 4u) << records.out; // the captions and three records
    EXPECT_TRUE(rows[0].starts_with("Record,")) << rows[0];
    EXPECT_TRUE(records.out.ends_with("\r\n"));
    // The table text stays as it was without --csv.
    EXPECT_EQ(home.run({"records", "--display", "0"}).out.find(','), std::string::npos);

    const std::string header = "profile,lift,intake_opens,intake_closes,intake_duration,"
                               "exhaust_opens,exhaust_closes,exhaust_duration";
    const struct {
        std::vector<std::string> arguments;
        std::size_t rows;
    } reports[] = {
        {{"events", "--record", "1", "--csv"}, 11},
        {{"events", "--record", "1", "--csv", "--crate", "602"}, 21},
        {{"events", "--record", "2", "--csv", "--crate", "602", "--differences"}, 31},
    };
    for (const auto& r : reports) {
        const test::CliRun run = home.run(r.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = splitLines(run.out);
        ASSERT_EQ(lines.size(), r.rows) << run.out;
        EXPECT_EQ(lines[0], header);
        EXPECT_TRUE(lines[1].starts_with("record,0.05,")) << lines[1];
        // The file keeps the report's text.
        EXPECT_TRUE(test::readAll(home.folder.root / "CamEvents.txt").starts_with("Cam File: "));
    }
    // Retarded 4 degrees: the intake opens 4 degrees later than the baseline's.
    const auto lines = splitLines(
        home.run({"events", "--record", "2", "--csv", "--crate", "602", "--differences"}).out);
    const std::string& difference = lines[21];
    ASSERT_TRUE(difference.starts_with("difference,0.05,")) << difference;
    // "difference,0.05," is 16 characters long, so the text from there begins with intake_opens.
    // parseNumber has to stop reading at the next comma.
    EXPECT_NEAR(parseNumber(difference.substr(16)), 4, 0.5) << difference;
}

} // namespace
} // namespace lt
