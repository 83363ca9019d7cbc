// The logger's reply to a template request.
#include "fuzz_support.h"
#include "link/logger_templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::parseTemplateReply(lt::fuzz::textOf(data, size));
    return 0;
}
