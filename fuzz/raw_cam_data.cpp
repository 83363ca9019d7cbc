// A raw "Cam Data" file as the event finder reads it.
#include "analysis/raw_cam_data.h"
#include "analysis/cam_events.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::RawCamData raw = lt::readRawCamData(lt::fuzz::textOf(data, size));
    if (raw.Cnt >= static_cast<int>(raw.TempIn.size()))
        std::abort();
    lt::FindCamEvents(raw);
    return 0;
}
