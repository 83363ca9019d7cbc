// A crate-motor record cells file ("602-Base-Data.qmi"): read into the
// baseline's cells, which the configuration then keeps from one start to the
// next, so they must come back from it as they were read.
#include "fuzz_support.h"
#include "records/baseline_commands.h"
#include "shell/config_file.h"

namespace {
std::string cellsText(const lt::Settings& settings) {
    std::string text = settings.BaselineRecordName + "\n";
    for (const std::string& cell : settings.BaselineRecordFields)
        text += cell + "\n";
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::ScratchFolder scratch;
    lt::ProgramFolder folder;
    folder.root = scratch.path();
    const std::filesystem::path crate = folder.root / lt::kCrateFolder;
    lt::fuzz::writeBytes(crate / "602-Base-Data.qmi", lt::fuzz::textOf(data, size));
    lt::fuzz::writeBytes(crate / "CP0000003.txt", "");
    lt::fuzz::writeBytes(crate / "GM 602", "");
    std::filesystem::create_directories(folder.root / lt::kProfilesFolder);

    lt::GridModel grid;
    lt::Settings settings;
    const std::string DataFileName = "SavedCamData.qmi";
    lt::fuzz::DeclineDialogs dialogs;
    lt::fuzz::QuietEvents events;
    lt::BaselineCommands commands({grid, settings, DataFileName, folder, dialogs, events, {}});
    commands.AssignCrateBaseline("602", "3", 1);
    if (settings.CrateCam != 1)
        return 0; // refused as corrupted

    const auto noFiles = [](const std::string&) { return std::string(); };
    lt::Settings next;
    lt::readConfigText(lt::configText(settings), next, noFiles);
    if (cellsText(next) != cellsText(settings))
        lt::fuzz::roundTripFailed("crate cells through AFConfig.qmi", cellsText(settings),
                                  cellsText(next));
    return 0;
}
