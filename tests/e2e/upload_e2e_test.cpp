// "Read Data from Logger" in real time: the QSerialPort adapter against
// lobetracker-sim on a pseudo-terminal, and lobetracker-cli upload.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <span>

#include "app/cli/cli_runner.h"
#include "core/system_clock.h"
#include "link/logger_link.h"
#include "link/logger_port.h"
#include "records/saved_records.h"
#include "sim/scenario_setup.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_link_client.h"
#include "support/sim_process.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_serial_port.h"

#include "watched_ports.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// The logger's clock set to the computer's, so no clock question comes.
std::string clockNow(sim::ClockStart& start) {
    // Fills the logger clock setup with the local date and time in the logger's formats, and
    // returns "date time" for --clock.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Sixteen bytes hold "MM/DD/YY" or "HH:MM:SS" together with the terminating null.
    char date[16], time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    start = {time, date, false};
    return std::string(date) + " " + time;
}

// Remembers when each message came.
class ClockedDialogs : public ScriptedDialogs {
  public:
    Answer message(const MessageBox& box) override {
        // The time is taken before the scripted answer is given, so a test can measure how long
        // after a cut the message came.
        times.push_back(std::chrono::steady_clock::now());
        return ScriptedDialogs::message(box);
    }
    std::vector<std::chrono::steady_clock::time_point> times;
};

// Message shown when the port closes mid-upload, followed by the shared port-problems text.
const std::string kPortClosed =
    "The logger's port closed in the middle of the upload; the logger may have been "
    "unplugged.  Nothing received in this pass was used." +
    PortProblemsText();

class UploadEndToEnd : public ::testing::Test {
  protected:
    // The folders the upload writes into must exist, and COM port 1 is the one selected.
    void SetUp() override {
        fs::create_directories(home / "Cam Profiles");
        fs::create_directories(home / "Lobetrack Files");
        folder.root = home.path();
        settings.ComPort[0] = 1;
    }

    void startSimulator(int records, std::vector<std::string> faults = {}) {
        // setup mirrors the simulator's options so that buildScenario(setup) rebuilds the same
        // data to compare against.
        setup.records = records;
        const std::string clock = clockNow(setup.clock);
        std::vector<std::string> args{"--records", std::to_string(records),    "--clock", clock,
                                      "--log",     (home / "sim.log").string()};
        args.insert(args.end(), faults.begin(), faults.end());
        // Each call replaces the previous simulator and port.
        sim = std::make_unique<SimProcess>(args);
        ASSERT_FALSE(sim->device().empty());
        PortDeviceSources devices;
        devices.commandLine[1] = sim->device();
        port = std::make_unique<ui::QtSerialPort>(devices);
    }

    // Saves records as an earlier upload did; returns the file's bytes.
    std::string saveEarlier(std::span<const CamRecord> list) {
        // Append adds the records to the in-memory table and Write saves SavedCamData.qmi; the
        // messages are then cleared so later checks see only the upload's.
        SavedRecordsContext context{records, settings, window.DataFileName, folder, dialogs,
                                    events,  {}};
        ReadSavedCamData(context, SavedDataMode::Append, list);
        ReadSavedCamData(context, SavedDataMode::Write);
        dialogs.messages.clear();
        dialogs.times.clear();
        return readAll(home / "Lobetrack Files" / "SavedCamData.qmi");
    }

    RecordTable readSavedFile() {
        // A fresh table, settings and name, so the result depends only on the saved file.
        RecordTable table;
        Settings s;
        std::string name;
        SavedRecordsContext context{table, s, name, folder, dialogs, events, {}};
        ReadSavedCamData(context, SavedDataMode::Read);
        return table;
    }

    TempFolder home;
    ProgramFolder folder;
    Settings settings;
    WindowState window;
    RecordTable records;
    ClockedDialogs dialogs;
    ui::QtEventPump events;
    SystemClock clock;
    std::function<void()> beforeRename;
    sim::ScenarioSetup setup;
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<ui::QtSerialPort> port;
    test::ScriptedLinkClient client;
};

TEST_F(UploadEndToEnd, OneProfileAndTenRecords) {
    // With ten records the profile file holds an "OC" line and then the logger's reply, each
    // ending in CRLF.
    startSimulator(10);
    LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename,
                    client);
    link.attachPort(*port);
    link.ReadDataFromLogger();

    const sim::LoggerScenario logger = sim::buildScenario(setup);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "10 records saved.",
                                   "New complete Cam Profile file   CP0000000.txt   and    10   "
                                   "new record(s) added to the TOP of the list."}));
    EXPECT_EQ(readAll(home / "Cam Profiles" / "CP0000000.txt"),
              "OC\r\n" + logger.profileReply + "\r\n");

    const RecordTable saved = readSavedFile();
    ASSERT_EQ(saved.NumCamRecords(), 10);
    // Saved record r must match the logger's record r-1 field for field.
    for (int r = 1; r <= 10; ++r)
        for (std::size_t f = 0; f < logger.records[0].size(); ++f)
            EXPECT_EQ(saved.record(r).fields[f], logger.records[r - 1][f])
                << "record " << r << " field " << f;
    // The new records name the profile file made in this pass.
    EXPECT_EQ(saved.record(1).fields[field::ProfileFile], "CP0000000.txt");
}

TEST_F(UploadEndToEnd, SimulatorKilledInTheMiddleOfARecord) {
    startSimulator(4);
    // An earlier upload's records file, which must come through whole.
    CamRecord earlier;
    earlier.fields[field::Template] = "EARLIER";
    const CamRecord list[] = {earlier};
    SavedRecordsContext context{records, settings, window.DataFileName, folder, dialogs,
                                events,  {}};
    ReadSavedCamData(context, SavedDataMode::Append, list);
    ReadSavedCamData(context, SavedDataMode::Write);
    const std::string savedBefore = readAll(home / "Lobetrack Files" / "SavedCamData.qmi");
    dialogs.messages.clear();

    // The wrapped port runs the lambda, which kills the simulator outright, after the request for
    // record 3.
    CableCutter cutter(*port, "OR3\r", 120, -1, [&] { sim->stop(SIGKILL); });
    LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename,
                    client);
    link.attachPort(cutter);
    link.ReadDataFromLogger();

    // A single message is expected. The profile file from the earlier pass stays, but no record is
    // added, the saved file is byte for byte unchanged, and the link is idle with the port closed.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The logger's port closed in the middle of the upload; the logger may have been "
              "unplugged.  Nothing received in this pass was used." +
                  PortProblemsText());
    EXPECT_TRUE(fs::exists(home / "Cam Profiles" / "CP0000000.txt"));
    EXPECT_EQ(records.NumCamRecords(), 1);
    EXPECT_EQ(readAll(home / "Lobetrack Files" / "SavedCamData.qmi"), savedBefore);
    EXPECT_FALSE(link.uploadBusy());
    EXPECT_FALSE(port->isOpen());

    // The device is gone: the next upload says so and changes nothing.
    link.attachPort(*port);
    // The plain port is attached again, but its device is gone, so the message explains that and
    // the saved file stays the same.
    link.ReadDataFromLogger();
    EXPECT_EQ(dialogs.texts().back(), "Com Port  1 is not valid.  " + PortProblemsText() +
                                          "\r\rCom Port 1 is " + sim->device() +
                                          ": no such device.  Is the logger plugged in?");
    EXPECT_EQ(readAll(home / "Lobetrack Files" / "SavedCamData.qmi"), savedBefore);
}

// Why the Qt port did not open, as the "is not valid" message explains it.
TEST_F(UploadEndToEnd, PortOpenReasons) {
    // No records are needed, only a device to open.
    startSimulator(0);
    writeAll(home / "plain file", "not a serial device");
    PortDeviceSources devices;
    devices.commandLine = {{1, sim->device()},
                           {2, (home / "no such device").string()},
                           {3, (home / "plain file").string()}};
    ui::QtSerialPort first(devices), second(devices);
    // An open with nothing returned succeeded, and holding port 1 open here makes it Busy for the
    // second adapter.
    ASSERT_FALSE(first.open(1, kLoggerPortSettings).has_value());
    using Reason = PortOpenError::Reason;
    const struct {
        int number;
        Reason reason;
    } cases[] = {
        {1, Reason::Busy}, {2, Reason::NotFound}, {3, Reason::Other}, {4, Reason::NoDevice}};
    for (const auto& c : cases) {
        const std::optional<PortOpenError> error = second.open(c.number, kLoggerPortSettings);
        ASSERT_TRUE(error.has_value()) << c.number;
        EXPECT_EQ(error->reason, c.reason) << c.number << ": " << error->description;
        EXPECT_EQ(error->device, second.deviceName(c.number)) << c.number;
    }
    EXPECT_EQ(second.deviceName(4), "");
}

// The simulator killed while the program waits for the rest of a reply and
// no byte is on the way: noticed within a second or two, one message, and
// the pass adds nothing (no truncated profile file, no half record).
TEST_F(UploadEndToEnd, SimulatorKilledWhileTheProgramWaits) {
    struct Case {
        const char* name;
        std::vector<std::string> fault;
        const char* request;
        bool profileSaved;
    } cases[] = {
        {"profile", {"--stop-profile-after", "600"}, "OC\r", false},
        {"record 1", {"--stop-record-after", "150"}, "OR1\r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no profile files and an empty table, so one case does not affect
        // the next.
        fs::remove_all(home / "Cam Profiles");
        fs::create_directories(home / "Cam Profiles");
        records.clear();
        startSimulator(2, c.fault);
        CamRecord earlier;
        earlier.fields[field::Template] = "EARLIER";
        const CamRecord list[] = {earlier};
        const std::string savedBefore = saveEarlier(list);

        CableCutter cutter(*port, c.request, 100, 0.8, [&] { sim->stop(SIGKILL); });
        LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename,
                        client);
        link.attachPort(cutter);
        link.ReadDataFromLogger();

        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kPortClosed});
        // A set cutAt shows that the cut actually happened.
        EXPECT_NE(cutter.cutAt, std::chrono::steady_clock::time_point{});
        // The timing is only checked when a message came; the texts check above already fails when
        // none did.
        if (!dialogs.times.empty()) {
            EXPECT_LT(std::chrono::duration<double>(dialogs.times[0] - cutter.cutAt).count(), 2.0);
        }
        EXPECT_EQ(fs::exists(home / "Cam Profiles" / "CP0000000.txt"), c.profileSaved);
        EXPECT_EQ(records.NumCamRecords(), 1);
        EXPECT_EQ(readAll(home / "Lobetrack Files" / "SavedCamData.qmi"), savedBefore);
        EXPECT_FALSE(port->isOpen());
        dialogs.messages.clear();
        dialogs.times.clear();
    }
}

// The everyday upload: three new records in the logger, then one that an
// earlier upload saved.
TEST_F(UploadEndToEnd, NewRecordsAboveTheOneSavedBefore) {
    startSimulator(4);
    const sim::LoggerScenario logger = sim::buildScenario(setup);
    CamRecord earlier;
    // A copy of the logger's fourth record, whose time differs from the logger's.
    for (std::size_t f = 0; f < logger.records[3].size(); ++f)
        earlier.fields[f] = logger.records[3][f];
    earlier.fields[field::Time] = "07:00:00"; // the logger's clock was set since
    const CamRecord list[] = {earlier};
    // The saved file now holds only this record.
    saveEarlier(list);

    CableCutter watched(*port, "", 0, 0, nullptr); // records what is sent, cuts nothing
    LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename,
                    client);
    link.attachPort(watched);
    link.ReadDataFromLogger();

    // Four records are saved: the three new ones on top and the earlier one below them.
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "4 records saved.", "New complete Cam Profile file   CP0000000.txt   and    3   "
                                      "new record(s) added to the TOP of the list."}));
    // Record 4 is requested and record 5 is not, so the pass stops at the record it already had.
    EXPECT_NE(watched.sent().find("OR4\r"), std::string::npos);
    EXPECT_EQ(watched.sent().find("OR5\r"), std::string::npos)
        << "the pass stops at the saved record";
    const RecordTable saved = readSavedFile();
    ASSERT_EQ(saved.NumCamRecords(), 4);
    for (int r = 1; r <= 3; ++r)
        for (std::size_t f = 0; f < logger.records[0].size(); ++f)
            EXPECT_EQ(saved.record(r).fields[f], logger.records[r - 1][f])
                << "record " << r << " field " << f;
    EXPECT_EQ(saved.record(1).fields[field::ProfileFile], "CP0000000.txt");
    // The earlier record stays last with its own fields, including its changed time.
    EXPECT_EQ(saved.record(4).fields, earlier.fields);
}

// A data file that cannot be written fails the command, with the reason on
// standard output; progress goes to standard error only when it is a terminal.
TEST_F(UploadEndToEnd, CommandLineUpload) {
    struct Case {
        const char* name;
        bool writable;
        bool errOnTerminal;
    } cases[] = {
        {"data file cannot be written, standard error a pipe", false, false},
        {"standard error a terminal", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startSimulator(2);
        const TempFolder cliHome;
        // "blocked" is a regular file, so "blocked/E" cannot be created and the error says "Not a
        // directory".
        writeAll(cliHome / "blocked", "a file where a folder should be");
        const fs::path dataFile = c.writable ? cliHome / "Engine.qmi" : cliHome / "blocked" / "E";
        const CliRun run =
            runProgram(LOBETRACKER_CLI,
                       {"--home", cliHome.path().string(), "--port", "1=" + sim->device(), "upload",
                        "--no", "--file", dataFile.string()},
                       {}, c.errOnTerminal ? ErrorTo::Terminal : ErrorTo::Pipe);

        // An unwritable data file gives exit status 1, no saved or added lines, and the reason on
        // standard output.
        EXPECT_EQ(run.status, c.writable ? 0 : 1) << run.out;
        EXPECT_EQ(run.out.find("records saved.") != std::string::npos, c.writable) << run.out;
        EXPECT_EQ(run.out.find("added to the TOP") != std::string::npos, c.writable) << run.out;
        EXPECT_EQ(run.out.find("ReadSavedCamDataEr: Not a directory") != std::string::npos,
                  !c.writable)
            << run.out;
        // Progress steps appear only when standard error is a terminal; with a pipe it must stay
        // empty.
        if (c.errOnTerminal) {
            for (const char* step :
                 {"Profile pass: reading the cam profile ...", "Records pass: reading record 1 ...",
                  "Records pass: reading record 3 ...", "Saving the new records ...",
                  "Reading the logger's clock ...", "Upload finished."})
                EXPECT_NE(run.err.find(step), std::string::npos) << step << "\n" << run.err;
        } else {
            EXPECT_EQ(run.err, "");
        }
        // The case's simulator is ended before the next startSimulator call starts another one.
        sim.reset();
    }
}

} // namespace
} // namespace lt::test
