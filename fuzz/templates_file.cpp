// CALC/templates.txt: the templates read from it are written and read back.
#include "records/templates_file.h"
#include "fuzz_support.h"

namespace {
// Flattens every field of every template into one text, each followed by '|', so a failed
// comparison shows as readable text.
std::string joined(const lt::LiftTemplates& templates) {
    std::string text;
    for (const lt::LiftTemplate& slot : templates)
        for (const std::string& field : slot)
            text += field + "|";
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "templates.txt";
    lt::fuzz::writeBytes(file, lt::fuzz::textOf(data, size));
    const lt::LiftTemplates read = lt::readTemplatesFile(file);
    // An error returned by the write stops the run with its description, kept apart from the
    // round-trip check below.
    if (const auto error = lt::writeTemplatesFile(file, read)) {
        std::fprintf(stderr, "templates.txt not written: %s\n", error->description.c_str());
        std::abort();
    }
    const lt::LiftTemplates again = lt::readTemplatesFile(file);
    if (again != read)
        lt::fuzz::roundTripFailed("templates.txt", joined(read), joined(again));
    return 0;
}
