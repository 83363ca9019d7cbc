// A logger's reply to a record request: decoded into a record, which must
// then survive the saved records file as it came.
#include "link/record_reply.h"
#include "link/reply_reader.h"
#include "saved_records_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reply = lt::fuzz::textOf(data, size);
    lt::completeRecordReply(reply);
    const lt::CamRecord record = lt::decodeRecordReply(reply);

    lt::fuzz::SavedRecordsBench bench(1);
    lt::RecordTable table;
    table.addAtEnd(record);
    const std::string decoded = lt::fuzz::tableText(table, lt::kCamRecordFieldCount);
    bench.write(table);
    const lt::RecordTable again = bench.read();
    const std::string readBack = lt::fuzz::tableText(again, lt::kCamRecordFieldCount);
    if (readBack != decoded)
        lt::fuzz::roundTripFailed("decoded record through the saved records file", decoded,
                                  readBack);
    lt::isAlreadySaved(record, again);
    return 0;
}
