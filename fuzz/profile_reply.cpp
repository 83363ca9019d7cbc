// The logger's reply to the profile request, taken through the upload's
// profile pass: completeness, clean-up and the saved profile file, which is
// then read back as a profile.
#include <fstream>
#include <iterator>

#include "analysis/profile_file_reader.h"
#include "fuzz_link.h"
#include "link/profile_files.h"
#include "link/upload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::FuzzLink link(lt::fuzz::textOf(data, size));
    const std::filesystem::path profiles = link.folder.root / lt::kCamProfilesFolder;
    std::filesystem::create_directories(profiles);
    lt::Upload upload(link.context);
    upload.ProfilePass = 1;
    std::string NextFileName;
    std::int16_t DoMatch = 0;
    const lt::PassEnd end = upload.ReadRecordedData(NextFileName, DoMatch);
    if (end == lt::PassEnd::WriteFailed)
        std::abort();
    if (end == lt::PassEnd::Done) {
        std::ifstream in(profiles / NextFileName, std::ios::binary);
        const std::string saved{std::istreambuf_iterator<char>(in), {}};
        if (!saved.ends_with("\r\n"))
            lt::fuzz::roundTripFailed("saved profile file", "...\r\n", saved);
        lt::readProfileText(saved);
    }
    return 0;
}
