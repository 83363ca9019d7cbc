// Reading a saved records file of about 100 MB: 150,000 records, each with a
// two-line comment, then as many bytes again of empty lines.
#include <benchmark/benchmark.h>

#include <fstream>

#include "core/text_lines.h"
#include "records/saved_records.h"
#include "support/saved_records_home.h"

namespace {

using namespace lt;

constexpr int kRecords = 150000;

void writeBigDataFile(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    LineWriter record;
    for (int f = 0; f < 40; ++f)
        record.line(f == 39 ? "CP0000001.txt" : "106.0");
    record.line("Street cam with notes");
    record.line("second line");
    record.line("~~-9999~~");
    out << "Lobetracker v1.10\r\n";
    for (int r = 0; r < kRecords; ++r)
        out << record.text();
    out << "~~comments~~\r\nBig file\r\n~~-9997~~\r\n";
    // The empty lines are written in 64 KiB blocks until at least as many bytes as the records
    // have gone out; the last block can overshoot by up to 65535 bytes.
    const std::string empty(65536, '\n');
    const auto recordsBytes = static_cast<std::size_t>(kRecords) * record.text().size();
    for (std::size_t written = 0; written < recordsBytes; written += empty.size())
        out << empty;
}

void BM_ReadSavedRecords(benchmark::State& state) {
    test::SavedRecordsHome home;
    std::filesystem::create_directories(home.folder.dataFolder());
    writeBigDataFile(home.defaultFile());
    for (auto _ : state) {
        // The whole file is read again on every iteration, and the count is checked each time.
        ReadSavedCamData(home.context, SavedDataMode::Read);
        if (home.records.NumCamRecords() != kRecords)
            state.SkipWithError("the records were not all read");
    }
}
// A fixed three iterations on wall time, because each read covers about 100 MB.
BENCHMARK(BM_ReadSavedRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
