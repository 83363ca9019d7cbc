// The logger link inside the program: its commands are offered, the graph
// standing over the grid stops an upload, and an upload refills the grid.
#include <gtest/gtest.h>

#include "link/link_bench.h"
#include "program_fixture.h"
#include "shell/program.h"

namespace lt::test {
namespace {

TEST(ProgramLink, CommandsOfferedAndTheGraphCheck) {
    TempFolder home;
    std::filesystem::create_directories(home / "Cam Profiles");
    std::filesystem::create_directories(home / "Lobetrack Files");
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
    EXPECT_TRUE(program.layout[Control::ReadDataButton].enabled);
    EXPECT_TRUE(program.menu.item("mnuComPort").enabled);
    EXPECT_TRUE(program.menu.item("mnuLoggerTime").enabled);

    sim::LoggerModel logger(LinkBench::scenario(2));
    sim::SimulatedSerialPort port(logger, clock);
    program.link.attachPort(port);
    program.settings.ComPort[0] = 1;

    program.layout[Control::RecordsGrid].visible = false;
    program.link.ReadDataFromLogger();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "Turn off the graph before trying to Read Data from Logger."});
    EXPECT_TRUE(port.transcript().empty());

    program.layout[Control::RecordsGrid].visible = true;
    program.link.ReadDataFromLogger();
    EXPECT_EQ(program.records.NumCamRecords(), 2);
    EXPECT_EQ(program.window.DataChanged, 1);
}

// The saved records file could not be written after an upload: the records
// stay in the table, and the save at exit writes them once it can.
TEST(ProgramLink, RecordsNotSavedByTheUploadAreSavedAtExit) {
    TempFolder home;
    std::filesystem::create_directories(home / "Cam Profiles");
    writeAll(home / "Lobetrack Files", "a file where the data folder should be");
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
    const sim::LoggerScenario scenario = LinkBench::scenario(2);
    sim::LoggerModel logger(scenario);
    sim::SimulatedSerialPort port(logger, clock);
    program.link.attachPort(port);
    program.settings.ComPort[0] = 1;

    EXPECT_EQ(program.link.ReadDataFromLogger(), UploadResult::WriteFailed);
    ASSERT_EQ(program.records.NumCamRecords(), 2);
    EXPECT_EQ(dialogs.texts().back(), "The 2 new record(s) of this upload could not be saved: "
                                      "the data file could not be written.  The logger still "
                                      "holds them.");

    std::filesystem::remove(home / "Lobetrack Files");
    program.exitSequence();
    RecordTable saved;
    Settings settings;
    std::string name;
    SavedRecordsContext context{saved, settings, name, program.folder, dialogs, events, {}};
    ReadSavedCamData(context, SavedDataMode::Read);
    ASSERT_EQ(saved.NumCamRecords(), 2);
    EXPECT_EQ(saved.record(1).fields[field::Template], scenario.records[0][field::Template]);
}

// After "New" the upload's save goes to SavedCamData.qmi with the new records
// alone: what that file held before does not come back into the new file.
TEST(ProgramLink, AnUploadAfterNewSavesOnlyItsOwnRecords) {
    ProgramBench bench;
    std::filesystem::create_directories(bench.home / "Cam Profiles");
    bench.writeDataFile("Engine", 3);
    const std::filesystem::path defaultFile = bench.dataFile("SavedCamData.qmi");
    writeAll(defaultFile, dataFileText(4));
    bench.startAndShow();
    ASSERT_TRUE(bench.program.runCommand("mnuFileNew"));
    bench.activate();

    sim::LoggerModel logger(LinkBench::scenario(2));
    sim::SimulatedSerialPort port(logger, bench.clock);
    bench.program.link.attachPort(port);
    bench.program.settings.ComPort[0] = 1;
    bench.program.link.ReadDataFromLogger();
    EXPECT_EQ(bench.program.records.NumCamRecords(), 2);

    ProgramBench reader;
    reader.program.settings.DataFilePath = defaultFile.string();
    reader.program.readSavedRecords();
    EXPECT_EQ(reader.program.records.NumCamRecords(), 2);
    reader.program.settings.DataFilePath = bench.dataFile("Engine").string();
    reader.program.readSavedRecords();
    EXPECT_EQ(reader.program.records.NumCamRecords(), 3);
}

} // namespace
} // namespace lt::test
