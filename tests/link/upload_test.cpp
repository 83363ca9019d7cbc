// "Read Data from Logger" against the simulated logger: what is sent, what is
// stored, what the user is told.
#include <gtest/gtest.h>

#include <regex>

#include "link/clock_text.h"
#include "link_bench.h"
#include "sim/cam_synth.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Each record number k from `from` through `to` adds four pieces, "O", "R", k as decimal text and
// a carriage return; recordRequests(1, 2) gives O R 1 CR O R 2 CR, and from > to gives an empty
// list.
std::vector<std::string> recordRequests(int from, int to) {
    std::vector<std::string> pieces;
    for (int k = from; k <= to; ++k)
        for (const std::string& p :
             {std::string("O"), std::string("R"), std::to_string(k), std::string("\r")})
            pieces.push_back(p);
    return pieces;
}

// Concatenates the expected piece lists in the order given, so a test can write a whole exchange
// as its phases one after another.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The four pieces each completed upload below begins with; the refused upload sends none of them.
const std::vector<std::string> kProfileRequest = {"w", "O", "C", "\r"};
const std::vector<std::string> kClockRead = {"w", "D", "D", "\r"};

// The profile part may be empty, and a space always follows it; addedText("", 1) gives " 1   new
// record(s) added to the TOP of the list." with three blanks after the count.
std::string addedText(const std::string& profile, int n) {
    return profile + " " + std::to_string(n) + "   new record(s) added to the TOP of the list.";
}

// The saving of the records file, then the report: it never claims records
// that did not reach the disk.
std::vector<std::string> reported(const std::string& added, int recordsInFile) {
    // recordsInFile counts every record in the saved file and can exceed the new count in `added`:
    // three new on top of two saved before gives reported(addedText(..., 3), 5).
    return {std::to_string(recordsInFile) + " records saved.", added};
}

// Only the fields the simulated logger supplied are compared, index by index; fields past
// values.size() are left to the caller.
void expectRecordFromLogger(const CamRecord& record, const sim::RecordValues& values) {
    for (std::size_t f = 0; f < values.size(); ++f)
        EXPECT_EQ(record.fields[f], values[f]) << "field " << f;
}

// The logger holds three records, so a fourth request is sent and its no-data reply ends the
// records pass.
TEST(Upload, FirstUploadStoresTheProfileAndTheRecords) {
    const sim::LoggerScenario scenario = LinkBench::scenario(3);
    LinkBench bench(scenario);
    int gridFills = 0;
    std::vector<std::string> listed;
    // The hooks count grid refills and keep a copy of each buffer handed to the listing.
    bench.client.fillGrid = [&] { ++gridFills; };
    bench.client.fillList = [&](std::string& text) { listed.push_back(text); };

    bench.link.ReadDataFromLogger();

    // Expected order: the profile request, a lone "w", the record requests 1 through 4, then the
    // clock read.
    EXPECT_EQ(bench.pieces(), joined({kProfileRequest, {"w"}, recordRequests(1, 4), kClockRead}));
    EXPECT_EQ(bench.dialogs.texts(),
              reported(addedText("New complete Cam Profile file   CP0000000.txt   and   ", 3), 3));
    // The reply ends with "END", so its read ends at the 2-second check
    // before the silence that would run the completeness test and its
    // clean-up: the file holds the reply as received, echo included.
    EXPECT_EQ(readAll(bench.profiles() / "CP0000000.txt"),
              "OC\r\n" + scenario.profileReply + "\r\n");

    ASSERT_EQ(bench.records.NumCamRecords(), 3);
    for (int r = 1; r <= 3; ++r)
        expectRecordFromLogger(bench.records.record(r), scenario.records[r - 1]);
    // Only record 1, the newest, carries the profile file name; the other new records get an empty
    // one.
    EXPECT_EQ(bench.records.record(1).fields[field::ProfileFile], "CP0000000.txt");
    EXPECT_EQ(bench.records.record(2).fields[field::ProfileFile], "");

    // The saved records file holds the same records.
    const RecordTable reread = bench.rereadSavedRecords();
    ASSERT_EQ(reread.NumCamRecords(), 3);
    EXPECT_EQ(reread.record(1).fields, bench.records.record(1).fields);

    EXPECT_EQ(gridFills, 1);
    // The listing is filled once per pass: the profile pass first, then the records pass, whose
    // buffer still holds the no-data reply to request 4.
    ASSERT_EQ(listed.size(), 2u) << "each pass hands its buffer to the listing";
    EXPECT_EQ(listed[0], "") << "the profile pass has emptied its buffer";
    EXPECT_NE(listed[1].find("NO DATA FOR RECORD 4"), std::string::npos);
    EXPECT_EQ(bench.window.DataChanged, 1);
    EXPECT_FALSE(bench.link.progress().visible);
    EXPECT_FALSE(bench.link.uploadBusy());
}

// The edit runs once per pass, so twice. The middle value 3500 lies well off its neighbours 3000
// and 3006 and becomes 3003, their mean, while the other lines are left as they are.
TEST(Upload, EachPassEndsWithTheRpmNoiseEditOfTheListing) {
    LinkBench bench(LinkBench::scenario(1));
    std::vector<std::string> listing;
    int edits = 0;
    bench.client.fillList = [&](std::string&) {
        listing = {"0.0: 1.0 3000", "0.3: 1.0 3500", "0.6: 1.0 3006", "0.9: 1.0 3010"};
    };
    bench.client.lines = [&] {
        ++edits;
        // With four lines, index 3 selects the last one.
        return ListingLines{&listing, listing.size() - 1}; // the last line is selected
    };
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(listing[1], "0.3: 1.0 3003");
}

// With RecordToFile 1, the old capture is emptied before each pass reaches the listing. With 0,
// the file is not touched and both passes still see the old text.
TEST(Upload, RawCaptureFileStartsEmptyWithEachPass) {
    // Each setting gets a fresh bench, so nothing from the first run leaks into the second.
    for (const std::int16_t recordToFile : {0, 1}) {
        LinkBench bench(LinkBench::scenario(1));
        fs::create_directories(bench.home / "TCFiles");
        writeAll(bench.home / "TCFiles" / "TempRAW.txt", "old capture\r\n");
        bench.settings.RecordToFile = recordToFile;
        std::vector<std::string> sizesAtListing;
        bench.client.fillList = [&](std::string&) {
            sizesAtListing.push_back(readAll(bench.home / "TCFiles" / "TempRAW.txt"));
        };
        bench.link.ReadDataFromLogger();
        const std::string expected = recordToFile == 1 ? "" : "old capture\r\n";
        EXPECT_EQ(sizesAtListing, (std::vector<std::string>{expected, expected})) << recordToFile;
    }
}

// The logger still holds the same two records. The second upload requests only record 1, finds it
// among the saved records and stops; it adds nothing, writes no new profile file and leaves the
// records file byte for byte as it was.
TEST(Upload, SecondUploadWithoutANewMeasurement) {
    LinkBench bench(LinkBench::scenario(2));
    bench.link.ReadDataFromLogger();
    const std::string savedAfterFirst = readAll(bench.savedRecordsFile());
    // Marks where the second upload's pieces begin in the bench's running log.
    const std::size_t sentBefore = bench.pieces().size();
    bench.dialogs.messages.clear();

    bench.link.ReadDataFromLogger();

    const std::vector<std::string> all = bench.pieces();
    // The cast turns the size into the signed type used for iterator arithmetic.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(sentBefore), all.end()),
              joined({kProfileRequest, {"w"}, recordRequests(1, 1), kClockRead}));
    EXPECT_EQ(bench.dialogs.texts(),
              reported(addedText("Cam Profile file   CP0000000.txt  was already saved from a "
                                 "previous upload,   and   ",
                                 0),
                       2));
    EXPECT_FALSE(fs::exists(bench.profiles() / "CP0000001.txt"));
    EXPECT_EQ(bench.records.NumCamRecords(), 2);
    EXPECT_EQ(readAll(bench.savedRecordsFile()), savedAfterFirst);
}

// Twelve records are held, but only requests 1 through 10 are sent, so one upload takes at most
// ten.
TEST(Upload, ExactlyTenRequestsForTenNewRecords) {
    LinkBench bench(LinkBench::scenario(12));
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.pieces(), joined({kProfileRequest, {"w"}, recordRequests(1, 10), kClockRead}));
    EXPECT_EQ(bench.records.NumCamRecords(), 10);
    EXPECT_EQ(
        bench.dialogs.texts(),
        reported(addedText("New complete Cam Profile file   CP0000000.txt   and   ", 10), 10));
}

// An empty logger ends at its very first request with its own message, no clock read and no
// records file. Three held records end at request 4 with the usual report.
TEST(Upload, NoDataForRecord) {
    struct Case {
        const char* name;
        int held;
        int lastRequest;
        std::vector<std::string> messages;
    } cases[] = {
        {"at record 1", 0, 1, {"No data was recorded."}},
        {"at record 4", 3, 4,
         reported(addedText("New complete Cam Profile file   CP0000000.txt   and   ", 3), 3)},
    };
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(c.held));
        bench.link.ReadDataFromLogger();
        // The clock is read only when at least one record came in.
        const std::vector<std::string> clock = c.held ? kClockRead : std::vector<std::string>{};
        EXPECT_EQ(bench.pieces(),
                  joined({kProfileRequest, {"w"}, recordRequests(1, c.lastRequest), clock}))
            << c.name;
        EXPECT_EQ(bench.dialogs.texts(), c.messages) << c.name;
        EXPECT_EQ(bench.records.NumCamRecords(), c.held) << c.name;
        EXPECT_EQ(fs::exists(bench.savedRecordsFile()), c.held > 0) << c.name;
    }
}

// Lengths count the whole buffer, including the 4-character echo. With the 25-character tail,
// length 300 pads the reply with 271 'x' characters and 299 with 270; only the 300-character
// buffer is saved as a profile file, and the report's profile part is then empty.
TEST(Upload, ProfileOfFewerThan300Characters) {
    // The buffer holds the echo "OC" CR LF and the reply.
    for (const std::size_t length : {299u, 300u}) {
        sim::LoggerScenario scenario = LinkBench::scenario(1);
        const std::string tail = "TDC[0] 0.000 0.000\r\nEND\r\n";
        scenario.profileReply = std::string(length - 4 - tail.size(), 'x') + tail;
        LinkBench bench(scenario);
        bench.link.ReadDataFromLogger();
        const bool saved = length == 300;
        EXPECT_EQ(fs::exists(bench.profiles() / "CP0000000.txt"), saved) << length;
        ASSERT_EQ(bench.records.NumCamRecords(), 1) << "the records pass runs anyway";
        EXPECT_EQ(bench.records.record(1).fields[field::ProfileFile], saved ? "CP0000000.txt" : "");
        EXPECT_EQ(
            bench.dialogs.texts(),
            reported(
                addedText(saved ? "New complete Cam Profile file   CP0000000.txt   and   " : "", 1),
                1))
            << length;
    }
}

// The hook calls ReadDataFromLogger again on its 101st call, while the first upload is still
// running. The nested call sends nothing, so "C" and "1" each go out once and only one record is
// stored.
TEST(Upload, SecondClickWhileRunningDoesNothing) {
    LinkBench bench(LinkBench::scenario(1));
    int clicks = 0;
    bench.events.onEvents = [&] {
        if (clicks++ == 100)
            bench.link.ReadDataFromLogger();
    };
    bench.link.ReadDataFromLogger();
    EXPECT_GT(clicks, 100);
    EXPECT_EQ(bench.count("C"), 1);
    EXPECT_EQ(bench.count("1"), 1);
    EXPECT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_FALSE(bench.link.uploadBusy());
}

// The graph check comes before anything is sent, and the busy flag is not left set by the refusal.
TEST(Upload, RefusedWhileTheGraphIsShown) {
    LinkBench bench(LinkBench::scenario(1));
    bench.client.shown = [] { return true; };
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(
        bench.dialogs.texts(),
        std::vector<std::string>{"Turn off the graph before trying to Read Data from Logger."});
    EXPECT_TRUE(bench.pieces().empty());
    EXPECT_FALSE(bench.link.uploadBusy());
}

// The lash values are in inches and are stored in millimetres: 0.010 × 25.4 = .254 and 0.020 ×
// 25.4 = .508.
TEST(Upload, MetricRecord) {
    LinkBench bench(LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) {
        s.cam.metric = true;
        s.cam.intake.lash = 0.010;
        s.cam.exhaust.lash = 0.020;
    }));
    bench.link.ReadDataFromLogger();
    ASSERT_EQ(bench.records.NumCamRecords(), 1);
    const CamRecord& r = bench.records.record(1);
    EXPECT_TRUE(r.fields[field::ExhLift].ends_with(" mm")) << r.fields[field::ExhLift];
    EXPECT_TRUE(r.fields[field::IntLift].ends_with(" mm")) << r.fields[field::IntLift];
    EXPECT_EQ(r.fields[field::IntLash], ".254");
    EXPECT_EQ(r.fields[field::ExhLash], ".508");
    EXPECT_EQ(r.fields[7], "1.270") << "check lift .050 in";
}

// The scripted answers are used in order: two Oks for the two messages, then No when the user is
// asked to set the clock.
TEST(Upload, BlankLoggerClockGetsTheComputersTimeWithAnAsterisk) {
    LinkBench bench(
        LinkBench::scenario(2, true, [](sim::ScenarioSetup& s) { s.clock.lost = true; }));
    bench.dialogs.answer(Answer::Ok);
    bench.dialogs.answer(Answer::Ok);
    bench.dialogs.answer(Answer::No); // leave the clock as it is
    bench.link.ReadDataFromLogger();

    ASSERT_EQ(bench.records.NumCamRecords(), 2);
    const CamRecord& r = bench.records.record(1);
    // The time is matched by a pattern because virtual time passes while the upload runs; the
    // asterisk marks a time taken from the computer.
    EXPECT_TRUE(std::regex_match(r.fields[field::Time], std::regex(R"(10:0\d:\d\d \*)")))
        << r.fields[field::Time];
    EXPECT_EQ(r.fields[field::Date], "06/15/26 *");
    // Only record 1 had a blank clock in the logger, which the message below reports as " 1
    // record(s)".
    EXPECT_FALSE(bench.records.record(2).fields[field::Time].ends_with("*"));
    // Message 0 is the save line; message 1 holds the report and then the note about the blank
    // clock.
    ASSERT_GE(bench.dialogs.messages.size(), 2u);
    EXPECT_EQ(bench.dialogs.messages[1].text,
              addedText("New complete Cam Profile file   CP0000000.txt   and   ", 2) +
                  "\r\rBecause the time and date in the logger were blank for  1 record(s), their "
                  "time and date were set to the time and date of this computer now, with an "
                  "asterisk '*'.");
}

// The everyday upload: new records in the logger, then ones saved before.
TEST(Upload, StopsAtTheFirstRecordSavedBefore) {
    // Five records are held and the last two were saved before, so requests stop at 4. The three
    // new records go on top, and the two earlier ones keep their stored fields, including their
    // own time and profile name.
    const sim::LoggerScenario scenario = LinkBench::scenario(5);
    LinkBench bench(scenario);
    // Records 4 and 5 came with an earlier upload; the logger's clock has
    // been set since, which does not make them new.
    std::vector<CamRecord> earlier(2);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t f = 0; f < scenario.records[3 + i].size(); ++f)
            earlier[i].fields[f] = scenario.records[3 + i][f];
        earlier[i].fields[field::Time] = "08:00:00";
    }
    earlier[0].fields[field::ProfileFile] = "CP0000003.txt";
    // Messages are cleared after the earlier save, so only the upload's dialogs are checked.
    bench.saveBeforehand(earlier);
    bench.dialogs.messages.clear();
    std::vector<std::string> listed;
    bench.client.fillList = [&](std::string& text) { listed.push_back(text); };

    EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::Ended);

    EXPECT_EQ(bench.pieces(), joined({kProfileRequest, {"w"}, recordRequests(1, 4), kClockRead}));
    EXPECT_EQ(bench.dialogs.texts(),
              reported(addedText("New complete Cam Profile file   CP0000000.txt   and   ", 3), 5));
    ASSERT_EQ(bench.records.NumCamRecords(), 5);
    for (int r = 1; r <= 3; ++r)
        expectRecordFromLogger(bench.records.record(r), scenario.records[r - 1]);
    EXPECT_EQ(bench.records.record(1).fields[field::ProfileFile], "CP0000000.txt");
    EXPECT_EQ(bench.records.record(4).fields, earlier[0].fields);
    EXPECT_EQ(bench.records.record(5).fields, earlier[1].fields);

    const RecordTable reread = bench.rereadSavedRecords();
    ASSERT_EQ(reread.NumCamRecords(), 5);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(reread.record(r).fields, bench.records.record(r).fields) << "record " << r;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1], "END\r\n") << "what decoding record 4 left";
}

// The listing, its RPM noise edit and the raw capture get the last reply as
// the decoding left it: a decoded record has given up its values.
TEST(Upload, ListingGetsWhatDecodingLeftOfTheLastReply) {
    // With twelve held, the last reply is record 10's, and decoding it leaves only "END". With two
    // held, the last reply is the no-data one, which is not decoded and reaches the listing whole,
    // echo included.
    struct Case {
        const char* name;
        int held;
        std::string listed;
    } cases[] = {
        {"ten records, the last decoded", 12, "END\r\n"},
        {"no more data, not decoded", 2, "OR3\r\nNO DATA FOR RECORD 3\r\n"},
    };
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(c.held));
        std::vector<std::string> listed;
        bench.client.fillList = [&](std::string& text) { listed.push_back(text); };
        bench.link.ReadDataFromLogger();
        ASSERT_EQ(listed.size(), 2u) << c.name;
        EXPECT_EQ(listed[1], c.listed) << c.name;
    }
}

} // namespace
} // namespace lt::test
