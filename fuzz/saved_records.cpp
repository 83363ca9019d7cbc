// The saved records file (a data file such as SavedCamData.qmi): what it reads
// as must be written so that it reads back the same, with the ratio fields
// and without.
#include "core/blank_trim.h"
#include "saved_records_trip.h"

namespace {
// The file's general comment reads back without its blank lines, each line
// ended by CR LF: what was written is compared in that form.
std::string asGeneralCommentReads(const std::string& comment) {
    std::string out;
    std::size_t start = 0;
    while (start < comment.size()) {
        std::size_t end = comment.find("\r\n", start);
        if (end == std::string::npos)
            end = comment.size();
        const std::string line = comment.substr(start, end - start);
        if (!lt::trimmed(line).empty())
            out += line + "\r\n";
        start = end + 2;
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = lt::fuzz::textOf(data, size);
    for (const std::int16_t findCompRatio : {1, 0}) {
        lt::fuzz::SavedRecordsBench bench(findCompRatio);
        lt::fuzz::writeBytes(bench.file(), bytes);
        lt::RecordTable table = bench.read();
        const std::array<std::string, 13> settingsRead = bench.settings.CRSettings;
        bench.write(table); // also makes the texts safe in the table
        table.DataFileComments = asGeneralCommentReads(table.DataFileComments);
        const lt::RecordTable again = bench.read();
        const int fields = findCompRatio == 1 ? lt::kCamRecordFieldCount : 40;
        const std::string wrote = lt::fuzz::tableText(table, fields);
        const std::string readBack = lt::fuzz::tableText(again, fields);
        if (wrote != readBack)
            lt::fuzz::roundTripFailed("saved records file", wrote, readBack);
        if (findCompRatio == 1 && bench.settings.CRSettings != settingsRead)
            lt::fuzz::roundTripFailed("ratio settings of the saved records file", settingsRead[0],
                                      bench.settings.CRSettings[0]);
    }
    return 0;
}
