// A calculator definition file (".CLC"), from which the window is laid out.
#include "records/calc_definition.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "Fuzz.CLC";
    lt::fuzz::writeBytes(file, lt::fuzz::textOf(data, size));
    const lt::CalcDefinition definition = lt::readCalcDefinition(file);
    for (const lt::CalcInputDefinition& input : definition.inputs)
        if (input.group < 0 || input.group > 1)
            std::abort();
    return 0;
}
