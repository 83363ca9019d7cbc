/*
 * Connects the profile reader to the compression-ratio finder and shows the results. findCompRatio
 * turns a reading and the settings into a result tagged with its record row. applyCompRatio writes
 * the three fields into that record, the grid and the peak-pressure readout, and may show the
 * Advanced Mode report. UpdateCompRatios runs the read and the apply over every record behind a
 * please-wait panel.
 */
#include "analysis/comp_ratio_update.h"

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_summary.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"

namespace lt {

FindVolumeInput findVolumeInput(const CamProfileReading& reading, const Settings& settings) {
    FindVolumeInput input;
    input.N = reading.LobetrackCycleDataCount();
    input.DegNowArray = reading.DegNowArray;
    input.PressureArray = reading.PressureArray;
    input.ExhOpenDeg = reading.ExhOpenDeg;
    input.IntCloseDeg = reading.IntCloseDeg;
    input.AbsPres = reading.AbsPres;
    // The rod-to-stroke ratio and the adapter volume come from fixed slots of CRSettings.
    input.rodToStroke = parseNumber(settings.CRSettings[12]);
    input.adapterCc = parseNumber(settings.CRSettings[3]);
    return input;
}

CompRatioFinding findCompRatio(const CamProfileReading& reading, const Settings& settings,
                               int row) {
    return {row, reading.AbsPres, computeFindVolume(findVolumeInput(reading, settings))};
}

void applyCompRatio(AnalysisContext& context, const CompRatioFinding& finding) {
    // No result clears the peak-pressure readout; a FoundError of 1 changes nothing at all.
    if (!finding.result) {
        context.state.peakPressureReadout.clear();
        return;
    }
    const FindVolumeResult& result = *finding.result;
    if (result.FoundError == 1)
        return;
    const int row = finding.row;
    // A row outside 1..NumCamRecords skips the record and grid but still updates the readout and
    // may show the report.
    if (row >= 1 && row <= context.records.NumCamRecords()) {
        CamRecord& record = context.records.record(row);
        for (int k = 0; k < 3; ++k)
            record.fields[static_cast<std::size_t>(field::CompRatio + k)] =
                result.fields[static_cast<std::size_t>(k)];
        // The record gets the fields whenever a result arrives, but the grid only when
        // FindCompRatio is 1 and a grid exists.
        if (context.settings.FindCompRatio == 1 && context.grid)
            for (int k = 0; k < 3; ++k)
                context.grid->setCell(row, kCompRatioColumn + k,
                                      gridCellText(result.fields[static_cast<std::size_t>(k)]));
    }
    context.state.peakPressureReadout =
        formatNumber(result.latestPtdc, "##0.0", Precision::Single) +
        (finding.AbsPres == 1 ? " psia" : " psi");
    // A recompute of all records shows no reports, except those of a failed summary.
    const bool quietRecompute = result.summary && context.window.CompRatiosStale == 1;
    if (context.window.AdvancedMode == 1 && !quietRecompute) {
        MessageBox report;
        report.text = compRatioReport(result);
        report.table = true;
        context.dialogs.message(report);
    }
}

void UpdateCompRatios(AnalysisContext& context) {
    PleaseWaitPanel& panel = context.state.pleaseWait;
    // The panel is copied so it can be put back as it was, only hidden, after the loop.
    const PleaseWaitPanel before = panel;
    panel.backColour = kLightGreen;
    panel.labelBackColour = kLightGreen;
    panel.label = "Updating Comp. Ratios";
    panel.visible = true;
    // The selected row is remembered here and restored after the loop.
    const int selectionStart = context.grid ? context.grid->currentRow : 0;

    for (int row = 1; row <= context.records.NumCamRecords(); ++row) {
        const std::string cell =
            gridCellText(context.records.record(row).fields[field::ProfileFile]);
        if (!trimBlanks(cell).empty()) {
            // Reads the file without the baseline and asks only for the output the ratio needs.
            const CamProfileReading reading =
                ReadCamProfileFile(context, row, cell, 0, ProfileOutput::CompRatioOnly);
            applyCompRatio(context, reading.compRatio);
            const CamRecord& record = context.records.record(row);
            // A record whose ratio field is still blank after the apply is handed to unfound, when
            // that is set.
            if (context.unfound &&
                trimBlanks(gridCellText(record.fields[field::CompRatio])).empty())
                context.unfound->remember(record, context.settings);
        }
        // Events are processed after every row, blank rows included.
        context.events.processEvents();
    }

    panel = before;
    panel.visible = false;
    if (context.grid)
        context.grid->currentRow = selectionStart;
    // The data file is saved once, after all rows, when a save callback is set.
    if (context.saveDataFile)
        context.saveDataFile();
}

} // namespace lt
