// Whatever the logger or the cable does, the upload ends with a message and
// no saved record is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "link/logger_port.h"
#include "link_bench.h"
#include "support/full_disk.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Shown when the wake-up gets no answer.
const std::string kWake = "Logger did not wake up automatically.  You may have to press a button "
                          "to get readings on the screen before trying this operation again.";
// The timeout for a pass that received next to nothing, followed by the general port advice.
const std::string kAlmostNothing =
    "Timed out waiting with almost nothing being received." + PortProblemsText();
// Shown when a reply stops coming before its end marker.
const std::string kTenSeconds =
    "Timed out after waiting 10 seconds, but no 'End of Data' marker found.";
// Shown when the port closes during a pass; everything that pass received is dropped.
const std::string kPortClosed =
    "The logger's port closed in the middle of the upload; the logger may have been "
    "unplugged.  Nothing received in this pass was used." +
    PortProblemsText();

// A home folder with one record saved before the upload.
void saveOneRecord(LinkBench& bench) {
    // One record with only its template filled, written to the saved-records file before the
    // upload. Tests can then check that the file is left exactly as it was.
    CamRecord earlier;
    earlier.fields[field::Template] = "EARLIER";
    const CamRecord records[] = {earlier};
    bench.saveBeforehand(records);
}

// Both passes fail in the same way: the profile pass and the records pass each show the wake-up
// message and then the timeout, so four messages follow the one from the earlier save. Nothing is
// added, the saved file stays as it was, and the progress display is hidden again.
TEST(UploadFaults, SilentLogger) {
    LinkBench bench(
        LinkBench::scenario(3, true, [](sim::ScenarioSetup& s) { s.faults.silent = true; }));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::NoAnswer);
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{"1 records saved.", kWake, kAlmostNothing, kWake,
                                        kAlmostNothing}));
    // Each pass starts with seven "w" wake-up pieces. The profile pass then asks with O, C, CR,
    // and the records pass with O, R, 1, CR.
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

// The clock starts three seconds before midnight, so every wait crosses from the end of the day
// back to zero seconds since midnight.
TEST(UploadFaults, SilentLoggerAcrossMidnight) {
    LinkBench bench(
        LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) { s.faults.silent = true; }),
        {2026, 6, 15, 23, 59, 57}); // the first reply is awaited from 23:59:59
    bench.events.onEvents = [&] {
        // Throwing after 120 simulated seconds turns a wait that never ends into a failed test
        // instead of a hang.
        if (bench.clock.elapsed() > 120)
            throw std::runtime_error("the upload waits for ever");
    };
    bench.link.ReadDataFromLogger();
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{kWake, kAlmostNothing, kWake, kAlmostNothing}));
}

// The logger stops after 150 characters of record 1, so that reply never reaches its end.
TEST(UploadFaults, LoggerStopsInTheMiddleOfARecord) {
    LinkBench bench(LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) {
        s.faults.stopIn = sim::ReplyKind::Record;
        s.faults.stopAfterChars = 150;
    }));
    bench.link.ReadDataFromLogger();

    // The timeout comes first, then the save of the one record, then the summary for the new
    // profile file and that record.
    ASSERT_EQ(bench.dialogs.messages.size(), 3u);
    EXPECT_EQ(bench.dialogs.messages[0].text, kTenSeconds);
    EXPECT_EQ(bench.dialogs.messages[1].text, "1 records saved.");
    EXPECT_EQ(bench.dialogs.messages[2].text,
              "New complete Cam Profile file   CP0000000.txt   and    1   new record(s) added to "
              "the TOP of the list.");
    // Some 8 to 10 seconds after the last character, which came right after
    // the 1.5 s wait that follows the request's CR.
    const double afterRequest = bench.dialogs.times[0] - bench.timeOf({"O", "R", "1", "\r"});
    EXPECT_GT(afterRequest, 1.5 + 8);
    EXPECT_LT(afterRequest, 1.5 + 10.5);

    // The partial reply is decoded as far as it goes.
    ASSERT_EQ(bench.records.NumCamRecords(), 1);
    // Record 1 is the one just uploaded; its later fields are empty because the reply stopped.
    const CamRecord& r = bench.records.record(1);
    EXPECT_FALSE(r.fields[field::Template].empty());
    EXPECT_TRUE(r.fields[field::DeadBand].empty());
}

// Without "Exhaust Lash " the reply never counts as complete. The pass therefore goes on at the
// first check, 2 s after the 1.5 s wait, and the record is still decoded with its exhaust lash.
TEST(UploadFaults, RecordReplyWithoutExhaustLashEndsAtTheTwoSecondCheck) {
    LinkBench bench(LinkBench::scenario(
        1, true, [](sim::ScenarioSetup& s) { s.faults.recordWithoutExhaustLash = true; }));
    bench.link.ReadDataFromLogger();
    ASSERT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_FALSE(bench.records.record(1).fields[field::ExhLash].empty());
    const double r1 = bench.timeOf({"O", "R", "1", "\r"});
    // r2 is the next "O" sent after the request at r1.
    const double r2 = bench.timeOf({"O"}, r1);
    // 1.5 s, then the first check after 2 s; a complete reply would wait for
    // the 2.2 s of silence after its last character.
    EXPECT_GT(r2 - r1, 1.5 + 2.0);
    EXPECT_LT(r2 - r1, 1.5 + 2.2);
}

// Only the reply to the OR2 request is changed: its first chunk becomes the echo plus END, 8
// characters in all, and later chunks are dropped. That reply ends the pass with "No data was
// recorded.", nothing from the pass is kept (record 1 included), and no saved-records file is
// made.
TEST(UploadFaults, ShortEndReplyAddsNothing) {
    LinkBench bench(LinkBench::scenario(3));
    TamperingPort cable(bench.port);
    bool answered = false;
    cable.rewrite = [&](const std::string& sent, const std::string& chunk) {
        if (sent.find("OR2\r") == std::string::npos)
            return chunk;
        // Every chunk after the first is dropped, so only those 8 characters arrive.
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

// The profile reply keeps coming. It is cut a little past 100000 characters and written out. The
// records pass then opens the port again and still reads its one record.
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

TEST(UploadFaults, AProfileReplyWithoutItsTdcLineIsNoProfileFile) {
    LinkBench bench(LinkBench::scenario(2));
    TamperingPort cable(bench.port);
    // The profile comes, but its TDC line does not read as one.
    cable.rewrite = [](const std::string& sent, const std::string& received) {
        std::string chunk = received;
        // While no OR1 request has gone out, every '[' becomes '(', so the profile reply has no
        // "TDC[" header.
        if (sent.find("OR1\r") == std::string::npos)
            std::replace(chunk.begin(), chunk.end(), '[', '(');
        return chunk;
    };
    bench.link.attachPort(cable);
    // The upload still ends normally. The first message says the reply held no profile, no profile
    // file is written, and both records are added with an empty file name.
    EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::Ended);
    const std::vector<std::string> texts = bench.dialogs.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), kNoProfileInReply);
    EXPECT_FALSE(fs::exists(bench.profiles() / "CP0000000.txt"));
    ASSERT_EQ(bench.records.NumCamRecords(), 2);
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(bench.records.record(r).fields[field::ProfileFile], "") << r;
}

// Forty stray characters come before the replies, yet every field of record 1 must still match
// what the logger holds.
TEST(UploadFaults, NoiseBeforeTheReplies) {
    const sim::LoggerScenario scenario =
        LinkBench::scenario(2, true, [](sim::ScenarioSetup& s) { s.faults.noiseChars = 40; });
    LinkBench bench(scenario);
    bench.link.ReadDataFromLogger();
    ASSERT_EQ(bench.records.NumCamRecords(), 2);
    for (std::size_t f = 0; f < scenario.records[0].size(); ++f)
        EXPECT_EQ(bench.records.record(1).fields[f], scenario.records[0][f]) << "field " << f;
}

// The port opens only once. The profile pass succeeds and writes its file, then the records pass
// cannot open the port, reports port 1 as not valid with the system's reason, and adds nothing.
TEST(UploadFaults, PortGoneBetweenThePasses) {
    LinkBench bench(LinkBench::scenario(2));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    TamperingPort cable(bench.port);
    cable.opensLeft = 1;
    bench.link.attachPort(cable);
    EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::NoAnswer);
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{"1 records saved.",
                                        "Com Port  1 is not valid.  " + PortProblemsText() +
                                            "\r\rCom Port 1 is sim1: no such device.  Is the "
                                            "logger plugged in?"}));
    EXPECT_TRUE(fs::exists(bench.profiles() / "CP0000000.txt"));
    EXPECT_EQ(bench.records.NumCamRecords(), 1);
    EXPECT_EQ(readAll(bench.savedRecordsFile()), saved);
}

// The cable is pulled once more than 100 characters have come after the OR3 request, in the middle
// of record 3. Records 1 and 2 of that pass are dropped along with it.
TEST(UploadFaults, UnpluggedInTheMiddleOfARecord) {
    LinkBench bench(LinkBench::scenario(4));
    saveOneRecord(bench);
    const std::string saved = readAll(bench.savedRecordsFile());
    TamperingPort cable(bench.port);
    std::size_t receivedAtRequest = 0;
    cable.unplugWhen = [&](const std::string& sent, std::size_t received) {
        if (sent.find("OR3\r") == std::string::npos)
            return false;
        // received counts from the start of the upload, so the count at the request is stored once
        // and later counts are compared with it.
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

// The cable pulled while the program waits for the logger with no byte on
// the way: noticed at once, one message, and the pass adds nothing.
TEST(UploadFaults, UnpluggedWhileWaiting) {
    struct Case {
        const char* name;
        int records;
        sim::ReplyKind stopIn; // the logger stops sending this reply ...
        std::size_t stopAfter;
        std::vector<std::string> after; // ... and the cable goes this long after this request
        double seconds;
        bool profileSaved;
    } cases[] = {
        {"for the rest of the profile",
         2,
         sim::ReplyKind::Profile,
         600,
         {"O", "C", "\r"},
         2.5,
         false},
        {"for the rest of record 1",
         2,
         sim::ReplyKind::Record,
         150,
         {"O", "R", "1", "\r"},
         2.5,
         true},
        {"for record 3, before it comes",
         4,
         sim::ReplyKind::None,
         0,
         {"O", "R", "3", "\r"},
         0.1,
         true},
        {"in the records pass's wake-up",
         2,
         sim::ReplyKind::None,
         0,
         {"w", "O", "C", "\r", "w"},
         0,
         true},
    };
    // Each case saves one record first, clears its messages, and then pulls the cable from the
    // event hook once the given pieces have been sent and the given seconds have passed.
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(c.records, true, [&](sim::ScenarioSetup& s) {
            s.faults.stopIn = c.stopIn;
            s.faults.stopAfterChars = c.stopAfter;
        }));
        saveOneRecord(bench);
        const std::string saved = readAll(bench.savedRecordsFile());
        // The message from the earlier save is cleared, so only the upload's own messages are
        // compared.
        bench.dialogs.messages.clear();
        bench.dialogs.times.clear();
        double unpluggedAt = -1;
        bench.events.onEvents = [&] {
            // timeOf gives a negative time until those pieces have been sent.
            const double sentAt = bench.timeOf(c.after);
            // Setting unpluggedAt once keeps the cable from being pulled a second time.
            if (unpluggedAt < 0 && sentAt >= 0 &&
                bench.clock.secondsSinceMidnight() >= sentAt + c.seconds) {
                bench.port.unplug();
                unpluggedAt = bench.clock.secondsSinceMidnight();
            }
        };
        EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::NoAnswer) << c.name;

        EXPECT_GE(unpluggedAt, 0) << c.name;
        EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{kPortClosed}) << c.name;
        if (!bench.dialogs.times.empty()) {
            // At the latest at the first read after the 1.5 s wait that follows a request.
            EXPECT_LT(bench.dialogs.times[0] - unpluggedAt, 1.5 + 0.25) << c.name;
        }
        // Only a cable pulled during the profile pass leaves no profile file.
        EXPECT_EQ(fs::exists(bench.profiles() / "CP0000000.txt"), c.profileSaved) << c.name;
        EXPECT_EQ(bench.records.NumCamRecords(), 1) << c.name;
        EXPECT_EQ(readAll(bench.savedRecordsFile()), saved) << c.name;
        EXPECT_FALSE(bench.link.progress().visible) << c.name;
        EXPECT_FALSE(bench.link.uploadBusy()) << c.name;
    }
}

// The reply after record 3 holds no record. The request for record 4 is therefore the last one
// sent, the timeout message shows, and records 1 to 3 are kept field for field.
TEST(UploadFaults, ReplyWithoutARecordEndsThePass) {
    const sim::LoggerScenario scenario = LinkBench::scenario(
        10, true, [](sim::ScenarioSetup& s) { s.faults.questionAfterRecord = 3; });
    LinkBench bench(scenario);
    bench.link.ReadDataFromLogger();

    EXPECT_EQ(bench.count("R"), 4) << "no request after the reply that held no record";
    ASSERT_GE(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.dialogs.messages[0].text, kTenSeconds);
    ASSERT_EQ(bench.records.NumCamRecords(), 3);
    for (int r = 1; r <= 3; ++r)
        for (std::size_t f = 0; f < scenario.records[0].size(); ++f)
            EXPECT_EQ(bench.records.record(r).fields[f], scenario.records[r - 1][f])
                << "record " << r << " field " << f;
}

// A file that cannot be written (a full disk, a folder gone) fails the
// upload with the system's reason; nothing claims the records were added.
TEST(UploadFaults, FailedWrites) {
    struct Case {
        const char* name;
        const char* blockedFolder; // a regular file stands where this folder was
        std::string firstMessageStart;
        int recordsKept; // in the table, for the save at exit
    } cases[] = {
        {"profile file", "Cam Profiles",
         "The Cam Profile file CP0000000.txt could not be written: Not a directory", 0},
        {"saved records file", "Lobetrack Files", "ReadSavedCamDataEr: Not a directory", 3},
    };
    // A regular file put where the folder was makes every write into it fail with "Not a
    // directory". When the profile file fails, no record is kept. When the saved-records file
    // fails, the three new records stay in the table and DataChanged is set so that they are saved
    // at exit.
    for (const Case& c : cases) {
        LinkBench bench(LinkBench::scenario(3));
        fs::remove_all(bench.home / c.blockedFolder);
        writeAll(bench.home / c.blockedFolder, "not a folder");
        EXPECT_EQ(bench.link.ReadDataFromLogger(), UploadResult::WriteFailed) << c.name;

        const std::vector<std::string> texts = bench.dialogs.texts();
        ASSERT_FALSE(texts.empty()) << c.name;
        // Only the start is compared, because the message goes on after it.
        EXPECT_TRUE(texts[0].starts_with(c.firstMessageStart)) << c.name << ": " << texts[0];
        // No message may claim that records were added.
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("added to the TOP"), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(bench.records.NumCamRecords(), c.recordsKept) << c.name;
        EXPECT_EQ(bench.window.DataChanged, c.recordsKept > 0 ? 1 : 0) << c.name;
    }
}

// The disk fills in the middle of the upload: the file that did not fit is
// named with the system's reason, nothing half-written is left, the saved
// records are whole, and the logger keeps what was not saved.
TEST(UploadFaults, FullDisk) {
    // FullDisk keeps files from growing past room bytes while it exists. With room 0, the profile
    // file fails first. With 120 earlier records, the saved-records file is larger than 9000
    // bytes, so the profile file fits but the rewrite of the records file does not; the 3 new
    // records then stay beside the 120 earlier ones, 123 in all.
    struct Case {
        const char* name;
        int earlierRecords; // saved before: makes the records file the larger
        std::uint64_t room; // bytes a file may grow to
        std::string firstMessageStart;
        int recordsKept; // in the table, for the save at exit
        bool profileSaved;
    } cases[] = {
        {"at the profile file", 1, 0,
         "The Cam Profile file CP0000000.txt could not be written: File too large", 1, false},
        {"at the saved records file", 120, 9000, "ReadSavedCamDataEr: File too large", 123, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBench bench(LinkBench::scenario(3));
        std::vector<CamRecord> earlier(static_cast<std::size_t>(c.earlierRecords));
        for (CamRecord& r : earlier)
            r.fields[field::Template] = "EARLIER";
        bench.saveBeforehand(earlier);
        const std::string saved = readAll(bench.savedRecordsFile());
        // The saved file must be larger than room, so no rewrite of it can fit.
        ASSERT_GT(saved.size(), c.room);
        bench.dialogs.messages.clear();
        // Declared outside the block so that the size limit ends before the files are read back.
        UploadResult result;
        {
            FullDisk full(c.room);
            result = bench.link.ReadDataFromLogger();
        }
        EXPECT_EQ(result, UploadResult::WriteFailed);
        const std::vector<std::string> texts = bench.dialogs.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(texts[0].starts_with(c.firstMessageStart)) << texts[0];
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("added to the TOP"), std::string::npos) << text;
        EXPECT_EQ(readAll(bench.savedRecordsFile()), saved);
        EXPECT_EQ(fs::exists(bench.profiles() / "CP0000000.txt"), c.profileSaved);
        // Only .txt files and SavedCamData.qmi may remain; any other file would be a leftover from
        // a failed write.
        for (const fs::path& folder : {bench.profiles(), bench.savedRecordsFile().parent_path()})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_TRUE(entry.path().extension() == ".txt" ||
                            entry.path().filename() == "SavedCamData.qmi")
                    << "left behind: " << entry.path();
        EXPECT_EQ(bench.records.NumCamRecords(), c.recordsKept);
        // The records stay in the table: the save at exit, on a disk with room, keeps them all.
        if (c.recordsKept > c.earlierRecords) {
            // Only when new records were kept: writing the table with room to spare and reading
            // the file back must give all of them.
            SavedRecordsContext context{bench.records,
                                        bench.settings,
                                        bench.window.DataFileName,
                                        bench.folder,
                                        bench.dialogs,
                                        bench.events,
                                        {}};
            ReadSavedCamData(context, SavedDataMode::Write);
            EXPECT_EQ(bench.rereadSavedRecords().NumCamRecords(), c.recordsKept);
        }
    }
}

} // namespace
} // namespace lt::test
