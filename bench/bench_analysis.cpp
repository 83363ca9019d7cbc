// The profile reader with the compression-ratio calculation on a long
// profile, and the recompute of all ratios over a data file of 100 records.
#include <benchmark/benchmark.h>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "sim/cam_synth.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace {

using namespace lt;

// A cranking measurement with cylinder pressure, `degreesPerSample` apart
// from -160 to 900 degrees.
sim::SynthResult measurement(double degreesPerSample, double ratio) {
    sim::CamModel model;
    model.intake = {230, 0.480, 108, 1.5, 0.0, 0.008, 6.0};
    model.exhaust = {220, 0.480, 114, 1.5, 0.0, 0.008, 6.0};
    model.crankingRpm = degreesPerSample / (6 * 0.005);
    sim::PressureSpec pressure;
    pressure.compressionRatio = ratio;
    pressure.rodToStroke = 1.7;
    model.pressure = pressure;
    return sim::synthesize(model);
}

// A home folder with `count` records, each naming its own profile file.
struct Home {
    Home(int count, double degreesPerSample) {
        std::filesystem::create_directories(folder.root / kCamProfilesFolder);
        settings.FindCompRatio = 1;
        settings.CRSettings[1] = "0";
        settings.CRSettings[2] = "300";
        settings.CRSettings[3] = "0";
        settings.CRSettings[12] = "1.70";
        for (int r = 1; r <= count; ++r) {
            const sim::SynthResult synth = measurement(degreesPerSample, 8 + (r % 7));
            const std::string name = "CP" + std::to_string(1000000 + r) + ".txt";
            test::writeAll(folder.root / kCamProfilesFolder / name,
                           sim::storedProfileFileText(synth.profileReply));
            CamRecord record;
            for (std::size_t k = 0; k < synth.record.size(); ++k)
                record.fields[k] = synth.record[k];
            record.fields[field::ProfileFile] = name;
            records.addAtEnd(record);
        }
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    Settings settings;
    WindowState window;
    RecordTable records;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    CompRatioState state;
    AnalysisContext context{folder, settings, window, records, dialogs, events, state, nullptr, {}};
};

void BM_ReadCamProfileFileWithFindVolume(benchmark::State& state) {
    // About 0.35 degrees a sample gives a profile of 3,000 samples.
    Home home(1, 0.353);
    for (auto _ : state) {
        const CamProfileReading reading =
            ReadCamProfileFile(home.context, 1, home.records.record(1).fields[39], 0);
        applyCompRatio(home.context, reading.compRatio);
        benchmark::DoNotOptimize(reading.listing.TotalInstr.data());
    }
    state.counters["samples"] =
        ReadCamProfileFile(home.context, 1, home.records.record(1).fields[39], 0)
            .LobetrackCycleDataCount() +
        1.0;
}
BENCHMARK(BM_ReadCamProfileFileWithFindVolume)->Unit(benchmark::kMillisecond);

void BM_UpdateCompRatios100Records(benchmark::State& state) {
    // Cranking at 150 RPM: 4.5 degrees a sample, about 240 samples a profile;
    // the second size is 3,000 samples a profile.
    Home home(100, state.range(0) / 1000.0);
    for (auto _ : state)
        UpdateCompRatios(home.context);
    state.counters["records"] = home.records.NumCamRecords();
}
BENCHMARK(BM_UpdateCompRatios100Records)
    ->ArgName("millidegrees_a_sample")
    ->Arg(4500)
    ->Arg(353)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
