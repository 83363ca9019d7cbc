// AFConfig.qmi: the settings it reads must be written so that they read back
// the same.
#include "shell/config_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No file system: the example folder's fix-up finds no folder.
    const auto noFiles = [](const std::string&) { return std::string(); };
    lt::Settings read;
    lt::readConfigText(lt::fuzz::textOf(data, size), read, noFiles);
    const std::string written = lt::configText(read);
    lt::Settings again;
    lt::readConfigText(written, again, noFiles);
    const std::string rewritten = lt::configText(again);
    if (rewritten != written)
        lt::fuzz::roundTripFailed("AFConfig.qmi", written, rewritten);
    return 0;
}
