// A cam profile file ("CP" + digits + ".txt"), read and converted as the
// graph and the compression ratio read it.
#include "analysis/cam_profile_reader.h"
#include "analysis/profile_file_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = lt::fuzz::textOf(data, size);
    const lt::ProfileFileContent content = lt::readProfileText(text);
    const lt::ProfileSampleTable& table = content.LobetrackCycleData;
    if (table.N >= static_cast<int>(table.cells.size()))
        std::abort();
    // A calibration like a shop's: 1.5 rockers, no lash, a 2048-count encoder.
    const lt::ProfileCalibration calibration{360.0 / 2048, 1.5, 0, 1.5, 0, 0.0005, 0.0005};
    for (const std::int16_t extra : {0, 2}) {
        const lt::CamProfileReading reading =
            lt::readCamProfile(text, calibration, lt::PressureSensor{}, extra);
        if (reading.listing.samples.empty() != reading.listing.TotalInstr.empty())
            std::abort();
    }
    return 0;
}
