// compression: the compression ratio of one record, or of all records with
// the data file saved afterwards, as with "Find Compression Ratio" on.
#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "app/cli/analysis_support.h"

namespace lt::cli {

namespace {

// Prints one CSV row: the record number, then its ratio, tolerance and leakage fields as the
// record holds them.
void printRatio(CliContext& context, int row) {
    const CamRecord& record = context.program.records.record(row);
    context.out << row << ',' << record.fields[field::CompRatio] << ','
                << record.fields[field::CompRatioTolerance] << ',' << record.fields[field::Leakage]
                << '\n';
}

} // namespace

int runCompression(CliContext& context, const std::vector<std::string>& arguments) {
    const bool all = hasFlag(arguments, "--all");
    std::optional<int> row;
    if (!all) {
        row = recordArgument(context, arguments);
        if (!row)
            return kCannotRun;
    } else {
        loadRecords(context, arguments);
    }
    Program& program = context.program;
    // Turned on for this run, so the ratio is computed as it would be with the menu option on.
    program.settings.FindCompRatio = 1;
    AnalysisContext& analysis = context.program.analysis;
    if (all) {
        bool saved = true;
        // UpdateCompRatios saves through this hook. The lambda keeps the result of the last write,
        // so the exit status is 1 if saving failed.
        analysis.saveDataFile = [&] { return saved = program.writeSavedRecords(); };
        UpdateCompRatios(analysis);
        for (int r = 1; r <= program.records.NumCamRecords(); ++r)
            printRatio(context, r);
        return saved ? 0 : 1;
    }
    const std::string name = gridCellText(program.records.record(*row).fields[field::ProfileFile]);
    // An oversized profile is refused before it is read.
    if (const std::optional<std::string> refusal = camProfileTooLarge(program.folder, name)) {
        context.err << "lobetracker-cli: " << *refusal << '\n';
        return kCannotRun;
    }
    // A blank profile name is not read, and the record's stored values are printed unchanged.
    if (!trimBlanks(name).empty())
        applyCompRatio(analysis, ReadCamProfileFile(analysis, *row, name, 0).compRatio);
    printRatio(context, *row);
    return 0;
}

} // namespace lt::cli
