// ServiceSettings.txt: what reads back must be what was written.
#include <cmath>
#include <cstring>

#include "fuzz_support.h"
#include "shell/service_settings.h"

namespace {
// Two NaNs count as the same number, since NaN never equals itself and a NaN code would otherwise
// fail every round trip.
bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const lt::ServiceSettings read = lt::parseServiceSettings(lt::fuzz::textOf(data, size));
    const std::string written = lt::serviceSettingsText(read);
    const lt::ServiceSettings again = lt::parseServiceSettings(written);
    // Only the two access codes are compared; on a mismatch the written text and the text of what
    // read back are both shown.
    if (!sameNumber(again.firstAccessCode, read.firstAccessCode) ||
        again.secondAccessCode != read.secondAccessCode)
        lt::fuzz::roundTripFailed("ServiceSettings.txt", written, lt::serviceSettingsText(again));
    return 0;
}
