// Whatever the logger or the cable does, the upload ends with a message and
// no saved record is lost.
#include <gtest/gtest.h>

#include <stdexcept>

#include "link/logger_port.h"
#include "link_bench.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

const std::string kWake = "Logger did not wake up automatically.  You may have to press a button "
                          "to get readings on the screen before trying this operation again.";
const std::string kAlmostNothing =
    "Timed out waiting with almost nothing being received." + PortProblemsText();
const std::string kTenSeconds =
    "Timed out after waiting 10 seconds, but no 'End of Data' marker found.";

// A home folder with one record saved before the upload.
void saveOneRecord(LinkBench& bench) {
    CamRecord earlier;
    earlier.fields[field::Template] = "EARLIER";
    const CamRecord records[] = {earlier};
    SavedRecordsContext context{bench.records,
                                bench.settings,
                                bench.window.DataFileName,
                                bench.folder,
                                bench.dialogs,
                                bench.events,
                                {}};
    ReadSavedCamData(context, SavedDataMode::Append, records);
    ReadSavedCamData(context, SavedDataMode::Write);
}

TEST(UploadFaults, SilentLogger) {
    LinkBench bench(
        LinkBench::scenario(3, true, [](sim::ScenarioSetup& s) { s.faults.silent = true; }));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{"1 records saved.", kWake, kAlmostNothing, kWake,
                                        kAlmostNothing}));
    std::vector<std::string> expected(7, "w");
    for (const char* p : {"O", "C", "\r"})
        expected.push_back(p);
    expected.insert(expected.end(), 7, "w");
    for (const char* p : {"O", "R", "1", "\r"})
        expected.push_back(p);
    EXPECT_EQ(bench.pieces(), expected);
    EXPECT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_EQ(readAll(bench.savedRecordsFile()), saved);
    EXPECT_FALSE(bench.link.progress().visible);
}

TEST(UploadFaults, SilentLoggerAcrossMidnight) {
    LinkBench bench(
        LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) { s.faults.silent = true; }),
        {2026, 6, 15, 23, 59, 57}); // the first reply is awaited from 23:59:59
    bench.events.onEvents = [&] {
        if (bench.clock.elapsed() > 120)
            throw std::runtime_error("the upload waits for ever");
    };
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{kWake, kAlmostNothing, kWake, kAlmostNothing}));
}

TEST(UploadFaults, LoggerStopsInTheMiddleOfARecord) {
    LinkBench bench(LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) {
        s.faults.stopIn = sim::ReplyKind::Record;
        s.faults.stopAfterChars = 150;
    }));
    bench.link.ReadDataFromLogger();

    ASSERT_EQ(bench.dialogs.messages.size(), 3u);
    EXPECT_EQ(bench.dialogs.messages[0].text, kTenSeconds);
    EXPECT_EQ(bench.dialogs.messages[1].text,
              "New complete Cam Profile file   CP0000000.txt   and    1   new record(s) added to "
              "the TOP of the list.");
    // Some 8 to 10 seconds after the last character, which came right after
    // the 1.5 s wait that follows the request's CR.
    const double afterRequest = bench.dialogs.times[0] - bench.timeOf({"O", "R", "1", "\r"});
    EXPECT_GT(afterRequest, 1.5 + 8);
    EXPECT_LT(afterRequest, 1.5 + 10.5);

    // The partial reply is decoded as far as it goes.
    ASSERT_EQ(bench.records.NumCamRecords(), 1);
    const CamRecord& r = bench.records.record(1);
    EXPECT_FALSE(r.fields[field::Template].empty());
    EXPECT_TRUE(r.fields[field::DeadBand].empty());
}

TEST(UploadFaults, RecordReplyWithoutExhaustLashEndsAtTheTwoSecondCheck) {
    LinkBench bench(LinkBench::scenario(
        1, true, [](sim::ScenarioSetup& s) { s.faults.recordWithoutExhaustLash = true; }));
    bench.link.ReadDataFromLogger();
    ASSERT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_FALSE(bench.records.record(1).fields[field::ExhLash].empty());
    const double r1 = bench.timeOf({"O", "R", "1", "\r"});
    const double r2 = bench.timeOf({"O"}, r1);
    // 1.5 s, then the first check after 2 s; a complete reply would wait for
    // the 2.2 s of silence after its last character.
    EXPECT_GT(r2 - r1, 1.5 + 2.0);
    EXPECT_LT(r2 - r1, 1.5 + 2.2);
}

TEST(UploadFaults, ShortEndReplyAddsNothing) {
    LinkBench bench(LinkBench::scenario(3));
    TamperingPort cable(bench.port);
    bool answered = false;
    cable.rewrite = [&](const std::string& sent, const std::string& chunk) {
        if (sent.find("OR2\r") == std::string::npos)
            return chunk;
        if (answered)
            return std::string();
        answered = true;
        return std::string("OR2\r\nEND"); // echo and "END": 8 characters
    };
    bench.link.attachPort(cable);
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"No data was recorded."});
    EXPECT_EQ(bench.records.NumCamRecords(), 0) << "record 1 stays for the next upload";
    EXPECT_FALSE(fs::exists(bench.savedRecordsFile()));
}

TEST(UploadFaults, ReplyOverTheSizeLimitIsCutAndProcessed) {
    LinkBench bench(
        LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) { s.faults.floodProfile = true; }));
    bench.link.ReadDataFromLogger();
    ASSERT_TRUE(fs::exists(bench.profiles() / "CP0000000.txt"));
    const auto size = fs::file_size(bench.profiles() / "CP0000000.txt");
    EXPECT_GT(size, 100000u);
    EXPECT_LT(size, 100000u + 5000u);
    EXPECT_EQ(bench.records.NumCamRecords(), 1) << "the records pass opens the port again";
    EXPECT_GE(bench.port.openCount(), 2);
}

TEST(UploadFaults, NoiseBeforeTheReplies) {
    const sim::LoggerScenario scenario =
        LinkBench::scenario(2, true, [](sim::ScenarioSetup& s) { s.faults.noiseChars = 40; });
    LinkBench bench(scenario);
    bench.link.ReadDataFromLogger();
    ASSERT_EQ(bench.records.NumCamRecords(), 2);
    for (std::size_t f = 0; f < scenario.records[0].size(); ++f)
        EXPECT_EQ(bench.records.record(1).fields[f], scenario.records[0][f]) << "field " << f;
}

TEST(UploadFaults, PortGoneBetweenThePasses) {
    LinkBench bench(LinkBench::scenario(2));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    TamperingPort cable(bench.port);
    cable.opensLeft = 1;
    bench.link.attachPort(cable);
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{"1 records saved.",
                                        "Com Port  1 is not valid.  " + PortProblemsText()}));
    EXPECT_TRUE(fs::exists(bench.profiles() / "CP0000000.txt"));
    EXPECT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_EQ(readAll(bench.savedRecordsFile()), saved);
}

TEST(UploadFaults, UnpluggedInTheMiddleOfARecord) {
    LinkBench bench(LinkBench::scenario(4));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    TamperingPort cable(bench.port);
    std::size_t receivedAtRequest = 0;
    cable.unplugWhen = [&](const std::string& sent, std::size_t received) {
        if (sent.find("OR3\r") == std::string::npos)
            return false;
        if (!receivedAtRequest)
            receivedAtRequest = received;
        return received > receivedAtRequest + 100;
    };
    bench.link.attachPort(cable);
    bench.link.ReadDataFromLogger();

    ASSERT_EQ(bench.dialogs.messages.size(), 2u);
    EXPECT_EQ(bench.dialogs.messages[1].text,
              "The logger's port closed in the middle of the upload; the logger may have been "
              "unplugged.  Nothing received in this pass was used." +
                  PortProblemsText());
    EXPECT_EQ(bench.records.NumCamRecords(), 1) << "records 1 and 2 stay new for the next upload";
    EXPECT_EQ(readAll(bench.savedRecordsFile()), saved);
    EXPECT_FALSE(bench.link.progress().visible);
    EXPECT_FALSE(bench.link.uploadBusy());
}

} // namespace
} // namespace lt::test
