// The files shipped in the home folder: committed copies match their
// generator, and they load as the program reads them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/delimited_field.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "profile_lift.h"
#include "records/saved_records.h"
#include "sim/shipped_files.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::sim {
namespace {

namespace fs = std::filesystem;
// The committed home folder; tests that open data files copy it first, so reading a file never
// changes the committed copy.
const fs::path kDataHome = LOBETRACKER_DATA_HOME;

// A copy of the shipped home folder with a record table wired to a data file.
struct ShippedHome {
    // Members are built in declaration order, and each later member uses an earlier one: folder
    // takes dir's path and context keeps references to the members above it, so this order must be
    // kept.
    lt::test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    RecordTable records;
    Settings settings;
    std::string DataFileName;
    lt::test::ScriptedDialogs dialogs;
    lt::test::CountingEventPump events;
    SavedRecordsContext context{records, settings, DataFileName, folder, dialogs, events, {}};

    // Copies the contents of the shipped home into this test's fresh temporary folder, subfolders
    // included.
    ShippedHome() { fs::copy(kDataHome, dir.path(), fs::copy_options::recursive); }
    // Opens a data file given relative to the copied home; any message box raised while reading
    // counts as a failure, since a shipped file is expected to load silently.
    void open(const std::string& relative) {
        settings.DataFilePath = (dir.path() / relative).string();
        ASSERT_TRUE(ReadSavedCamData(context, SavedDataMode::Read));
        EXPECT_TRUE(dialogs.messages.empty());
    }
    std::string profile(const std::string& name) {
        return lt::test::readAll(dir.path() / "Cam Profiles" / name);
    }
};

// Copies the first kRecordValueCount fields of a record into the value array the lift listing is
// built from.
RecordValues valuesOf(const CamRecord& r) {
    RecordValues v;
    for (int i = 0; i < kRecordValueCount; ++i)
        v[static_cast<std::size_t>(i)] = r.fields[static_cast<std::size_t>(i)];
    return v;
}

// Builds the lift listing from the profile text and the record's values, then measures the degrees
// between opening and closing at 0.050 lift; with no crossing it gives 0, which fails any nearness
// check instead of dereferencing nothing.
double duration050(const std::string& profile, const CamRecord& r, bool intake) {
    auto events = test::crossing(test::camLiftListing(profile, valuesOf(r)), intake, 0.050);
    return events ? events->close - events->open : 0;
}

// Every generated file must exist in the committed home and match it byte for byte.
TEST(ShippedFiles, CommittedCopiesAreWhatTheGeneratorMakes) {
    for (const ShippedFileText& f : generatedShippedFiles()) {
        SCOPED_TRACE(f.path);
        ASSERT_TRUE(fs::exists(kDataHome / f.path)) << "run scripts/generate-shipped-data.sh";
        EXPECT_TRUE(lt::test::readAll(kDataHome / f.path) == f.bytes)
            << "run scripts/generate-shipped-data.sh";
    }
}

// Each case gives a crate data file, the profile it must name, and its expected intake and exhaust
// durations.
TEST(ShippedFiles, CrateDataFilesHoldOneRecordNamingTheirProfile) {
    struct Case {
        const char* file;
        const char* profile;
        double intake, exhaust;
    } cases[] = {{"602", "CP0000003.txt", 194, 206}, {"604", "CP0000004.txt", 208, 221}};
    for (const Case& c : cases) {
        std::string name = std::string("GM ") + c.file;
        // The same file name is opened from three places: under Lobetrack Files, under
        // Cam-Crate-Baseline, and directly in the home folder.
        for (std::string place : {"Lobetrack Files/", "Cam-Crate-Baseline/", ""}) {
            SCOPED_TRACE(place + name);
            ShippedHome home;
            home.open(place + name);
            ASSERT_EQ(home.records.NumCamRecords(), 1);
            const CamRecord& r = home.records.record(1);
            EXPECT_EQ(r.fields[field::ProfileFile], c.profile);
            // The length of " crate cam" is 10, so this compares exactly the name and that suffix:
            // for "GM 602" (6 characters) the comment's first 16 characters must read "GM 602
            // crate cam".
            EXPECT_EQ(home.records.comment(1).substr(0, name.size() + 10), name + " crate cam");
            EXPECT_NE(home.records.DataFileComments.find("representative"), std::string::npos);
            // Opening plus closing plus 180 gives the duration, so for the 602 case the stored
            // intake timings must sum to 14 within 0.11 to make 194.
            EXPECT_NEAR(parseNumber(r.fields[field::IntOpen]) +
                            parseNumber(r.fields[field::IntClose]) + 180,
                        c.intake, 0.11);
            // The duration measured from the profile at 0.050 must agree with the stored timings
            // within half a degree.
            EXPECT_NEAR(duration050(home.profile(c.profile), r, true), c.intake, 0.5);
            EXPECT_NEAR(duration050(home.profile(c.profile), r, false), c.exhaust, 0.5);
        }
        // The baseline folder's copy of the profile must equal the one in Cam Profiles.
        EXPECT_EQ(lt::test::readAll(kDataHome / "Cam-Crate-Baseline" / c.profile),
                  lt::test::readAll(kDataHome / "Cam Profiles" / c.profile));
    }
}

// Base data files are read item by item; each must hold 50 items on 50 lines, one item per line.
TEST(ShippedFiles, BaseDataFilesGiveFiftyGridCells) {
    struct Case {
        const char* file;
        const char* profile;
        const char* intDur;
        const char* lobeSep;
        double exhaustDuration;
    } cases[] = {{"602-Base-Data.qmi", "CP0000003.txt", "194.00", "112.00", 206},
                 {"604-Base-Data.qmi", "CP0000004.txt", "208.00", "112.00", 221}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> lines =
            splitLines(lt::test::readAll(kDataHome / "Cam-Crate-Baseline" / c.file));
        ItemReader items(lines);
        std::vector<std::string> cells;
        // Stops at 50 items or at the end of the file, so a short file fails the size check rather
        // than reading past its end.
        while (cells.size() < 50 && !items.atEnd())
            cells.push_back(items.next());
        ASSERT_EQ(cells.size(), 50u);
        EXPECT_EQ(lines.size(), 50u);
        EXPECT_EQ(cells[3], c.lobeSep);
        EXPECT_EQ(cells[9], c.intDur);
        EXPECT_EQ(cells[24], c.profile);
        EXPECT_NEAR(parseNumber(cells[15]), 0.0879, 1e-4); // Rotary Calib
        EXPECT_EQ(cells[16], "1.50");
        EXPECT_NEAR(parseNumber(cells[20]), 0.000366, 1e-6); // Lift Cal 1
        // The baseline graph converts the crate profile with these cells.
        CamRecord calibration;
        // Cells 15 to 21 go into fields 27 to 33: cell 15 becomes field 27 and cell 20 becomes
        // field 32; every other field of the record stays at its default.
        for (int i = 0; i < 7; ++i)
            calibration.fields[static_cast<std::size_t>(27 + i)] =
                cells[static_cast<std::size_t>(15 + i)];
        std::string profile = lt::test::readAll(kDataHome / "Cam-Crate-Baseline" / c.profile);
        EXPECT_NEAR(duration050(profile, calibration, true), parseNumber(c.intDur), 0.5);
        EXPECT_NEAR(duration050(profile, calibration, false), c.exhaustDuration, 0.5);
    }
}

// The Example file must load six named records, of which exactly two name a profile, one is metric
// and one has a compression ratio.
TEST(ShippedFiles, ExampleHasSixRecordsToGraph) {
    ShippedHome home;
    home.open("Lobetrack Files/Example");
    ASSERT_EQ(home.records.NumCamRecords(), 6);
    int withProfile = 0, metric = 0, withRatio = 0;
    for (int r = 1; r <= 6; ++r) {
        const CamRecord& record = home.records.record(r);
        EXPECT_FALSE(home.records.comment(r).empty()) << "record " << r << " has a name";
        const std::string& profile = record.fields[field::ProfileFile];
        if (!profile.empty()) {
            ++withProfile;
            EXPECT_TRUE(fs::exists(home.dir.path() / "Cam Profiles" / profile));
            // Names are compared as strings, so a name such as "CP0000005.txt" sorts above the two
            // crate profiles.
            EXPECT_GT(profile, std::string("CP0000004.txt")) << "above the crate profiles";
            EXPECT_GT(duration050(home.profile(profile), record, true), 200);
        }
        // A record counts as metric when its exhaust lift ends in " mm"; the bool adds as 0 or 1.
        metric += record.fields[field::ExhLift].ends_with(" mm");
        withRatio += !record.fields[field::CompRatio].empty();
    }
    EXPECT_EQ(withProfile, 2);
    EXPECT_EQ(metric, 1);
    EXPECT_EQ(withRatio, 1);
    // The file also carries settings, and entry 12 must read back as "1.64".
    EXPECT_EQ(home.settings.CRSettings[12], "1.64");
    // A metric record stores its check lifts in millimetres.
    EXPECT_EQ(home.records.record(3).fields[field::RatedLift], "1.270");
    EXPECT_TRUE(home.records.record(3).fields[field::IntLift].ends_with(" mm"));
}

} // namespace
} // namespace lt::sim
