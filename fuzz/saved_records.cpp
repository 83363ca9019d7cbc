// The saved records file (a data file such as SavedCamData.qmi): what it reads
// as must be written so that it reads back the same, with the ratio fields
// and without.
#include "saved_records_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = lt::fuzz::textOf(data, size);
    for (const std::int16_t findCompRatio : {1, 0}) {
        lt::fuzz::SavedRecordsBench bench(findCompRatio);
        lt::fuzz::writeBytes(bench.file(), bytes);
        lt::RecordTable table = bench.read();
        const std::array<std::string, 13> settingsRead = bench.settings.CRSettings;
        bench.write(table); // also makes the texts safe in the table
        const lt::RecordTable again = bench.read();
        const int fields = findCompRatio == 1 ? lt::kCamRecordFieldCount : 40;
        const std::string wrote = lt::fuzz::tableText(table, fields);
        const std::string readBack = lt::fuzz::tableText(again, fields);
        if (wrote != readBack)
            lt::fuzz::roundTripFailed("saved records file", wrote, readBack);
        if (findCompRatio == 1 && bench.settings.CRSettings != settingsRead)
            lt::fuzz::roundTripFailed("ratio settings of the saved records file",
                                      settingsRead[0], bench.settings.CRSettings[0]);
    }
    return 0;
}
