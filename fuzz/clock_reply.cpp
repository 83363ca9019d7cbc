// The logger's reply to the clock request: cut into its time and date, then
// read as minutes as the upload's clock check does.
#include "fuzz_link.h"
#include "link/clock_text.h"
#include "link/logger_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::FuzzLink link(lt::fuzz::textOf(data, size));
    std::string TempTime, TempDate;
    lt::SetLoggerTimeSub(link.context, 1, TempTime, TempDate, 0);
    lt::minuteOf(TempTime, TempDate);
    lt::minuteOfDay(TempTime);
    return 0;
}
