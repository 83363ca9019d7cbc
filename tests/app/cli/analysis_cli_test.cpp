// lobetracker-cli's analysis commands, run as a shop script runs them.
#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/cam_events.h"
#include "analysis/cam_profile_reader.h"
#include "cli_runner.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "records/saved_records.h"

namespace lt {
namespace {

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
    CliHome() {
        addMeasurement(sim::synthesize(pressureModel(10.5)), "CP0000001.txt");
        addMeasurement(sim::synthesize(sim::CamModel{}), "CP0000002.txt");
        test::writeAll(folder.root / "x", readProfile(1));
        records.addAtEnd(test::recordFrom(sim::synthesize(sim::CamModel{}), "../x"));
        std::string name;
        SavedRecordsContext saved{records, settings, name, folder, dialogs, events, {}};
        ReadSavedCamData(saved, SavedDataMode::Write);
    }
    std::string readProfile(int row) const {
        return test::readAll(folder.root / kCamProfilesFolder /
                             records.record(row).fields[field::ProfileFile]);
    }
};

TEST(AnalysisCli, ListingIsTheReadersListingText) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"listing", "--record", "1"});
    EXPECT_EQ(run.status, 0);
    const CamProfileReading expected =
        readCamProfile(home.readProfile(1), recordCalibration(home.records.record(1)), {}, 0);
    EXPECT_EQ(run.out, expected.listing.TotalInstr);
    EXPECT_TRUE(run.out.ends_with("\r\n"));
}

TEST(AnalysisCli, AProfileCellWithAPathReadsNothing) {
    CliHome home;
    const test::CliRun run = test::runCli(home.folder.root, {"listing", "--record", "3"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::exists(home.folder.root / "x"));
    EXPECT_EQ(test::runCli(home.folder.root, {"listing", "--record", "4"}).status, 2);
}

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

TEST(AnalysisCli, CompressionOfOneRecordDoesNotSave) {
    CliHome home;
    const std::string before = test::readAll(home.folder.dataFolder() / kDefaultSavedRecordsFile);
    const test::CliRun run = test::runCli(home.folder.root, {"compression", "--record", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1,")) << run.out;
    EXPECT_EQ(test::readAll(home.folder.dataFolder() / kDefaultSavedRecordsFile), before);
    EXPECT_EQ(test::runCli(home.folder.root, {"compression"}).status, 2);
}

} // namespace
} // namespace lt
