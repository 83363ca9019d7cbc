// "Read Data from Logger" in real time: the QSerialPort adapter against
// lobetracker-sim on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <ctime>
#include <filesystem>

#include "core/system_clock.h"
#include "link/logger_link.h"
#include "link/logger_port.h"
#include "records/saved_records.h"
#include "sim/scenario_setup.h"
#include "support/sim_process.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_serial_port.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// The logger's clock set to the computer's, so no clock question comes.
std::string clockNow(sim::ClockStart& start) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    start = {time, date, false};
    return std::string(date) + " " + time;
}

// Passes everything on to the real port; once record `k` was asked for and
// `bytes` of its reply came, runs `cut` (the test kills the simulator).
class CableCutter : public SerialPort {
  public:
    CableCutter(SerialPort& inner, std::string request, std::size_t bytes,
                std::function<void()> cut)
        : inner_(inner), request_(std::move(request)), bytes_(bytes), cut_(std::move(cut)) {}
    std::optional<std::string> open(int n, std::string_view s) override {
        return inner_.open(n, s);
    }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bool write(std::string_view bytes) override {
        sent_ += bytes;
        return inner_.write(bytes);
    }
    std::string readAvailable() override {
        std::string chunk = inner_.readAvailable();
        if (sent_.ends_with(request_) || counting_) {
            counting_ = true;
            counted_ += chunk.size();
            if (counted_ > bytes_ && cut_) {
                cut_();
                cut_ = nullptr;
            }
        }
        return chunk;
    }

  private:
    SerialPort& inner_;
    std::string request_;
    std::size_t bytes_;
    std::function<void()> cut_;
    std::string sent_;
    bool counting_ = false;
    std::size_t counted_ = 0;
};

class UploadEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(home / "Cam Profiles");
        fs::create_directories(home / "Lobetrack Files");
        folder.root = home.path();
        settings.ComPort[0] = 1;
    }

    void startSimulator(int records) {
        setup.records = records;
        const std::string clock = clockNow(setup.clock);
        sim = std::make_unique<SimProcess>(
            std::vector<std::string>{"--records", std::to_string(records), "--clock", clock,
                                     "--log", (home / "sim.log").string()});
        ASSERT_FALSE(sim->device().empty());
        PortDeviceSources devices;
        devices.commandLine[1] = sim->device();
        port = std::make_unique<ui::QtSerialPort>(devices);
    }

    RecordTable readSavedFile() {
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
    ScriptedDialogs dialogs;
    ui::QtEventPump events;
    SystemClock clock;
    std::function<void()> beforeRename;
    sim::ScenarioSetup setup;
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<ui::QtSerialPort> port;
};

TEST_F(UploadEndToEnd, OneProfileAndTenRecords) {
    startSimulator(10);
    LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename);
    link.attachPort(*port);
    link.ReadDataFromLogger();

    const sim::LoggerScenario logger = sim::buildScenario(setup);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "New complete Cam Profile file   CP0000000.txt   and    10   "
                                   "new record(s) added to the TOP of the list.",
                                   "10 records saved."}));
    EXPECT_EQ(readAll(home / "Cam Profiles" / "CP0000000.txt"),
              "OC\r\n" + logger.profileReply + "\r\n");

    const RecordTable saved = readSavedFile();
    ASSERT_EQ(saved.NumCamRecords(), 10);
    for (int r = 1; r <= 10; ++r)
        for (std::size_t f = 0; f < logger.records[0].size(); ++f)
            EXPECT_EQ(saved.record(r).fields[f], logger.records[r - 1][f])
                << "record " << r << " field " << f;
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

    CableCutter cutter(*port, "OR3\r", 120, [&] { sim->stop(SIGKILL); });
    LoggerLink link(settings, window, records, folder, {dialogs, events, clock}, beforeRename);
    link.attachPort(cutter);
    link.ReadDataFromLogger();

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
    link.ReadDataFromLogger();
    EXPECT_EQ(dialogs.texts().back(), "Com Port  1 is not valid.  " + PortProblemsText());
    EXPECT_EQ(readAll(home / "Lobetrack Files" / "SavedCamData.qmi"), savedBefore);
}

} // namespace
} // namespace lt::test

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
