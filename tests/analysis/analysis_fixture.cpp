/*
 * Builds the analysis test fixture and its helpers. The constructor makes the "Cam Profiles"
 * folder in the temporary home, sizes the grid and sets default sensor and compression-ratio
 * settings, so a test can write profiles and add records at once. addMeasurement writes a
 * synthesized profile and appends a record naming it; readAndApply reads a profile and then
 * applies its ratio, in that order. listingLines turns listing text into rows, and crossingsAt
 * finds where one lift column passes a level.
 */
#include "analysis_fixture.h"

#include <sstream>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt::test {

AnalysisFixture::AnalysisFixture() {
    std::filesystem::create_directories(folder.root / kCamProfilesFolder);
    grid.setSize(kGridStartRows, kGridColumnsWithCompRatio);
    settings.PressureSensorRange = "300";
    // The range of 300 matches PressureSensorRange, so the default ratio settings and the sensor
    // agree.
    useCompRatioSettings(false, 300, 1.7);
}

void AnalysisFixture::writeProfile(const std::string& name, const std::string& text) const {
    writeAll(folder.root / kCamProfilesFolder / name, text);
}

CamProfileReading AnalysisFixture::readAndApply(int row, const std::string& name,
                                                std::int16_t DoBaseline) {
    CamProfileReading reading = ReadCamProfileFile(context, row, name, DoBaseline);
    applyCompRatio(context, reading.compRatio);
    return reading;
}

int AnalysisFixture::addMeasurement(const sim::SynthResult& synth, const std::string& profileName) {
    writeProfile(profileName, sim::storedProfileFileText(synth.profileReply));
    records.addAtEnd(recordFrom(synth, profileName));
    // The count after the append is used as the new record's row, so the first measurement in a
    // fresh fixture is row 1.
    return records.NumCamRecords();
}

void AnalysisFixture::useCompRatioSettings(bool absolute, double range, double rodToStroke,
                                           double adapterCc) {
    settings.CRSettings[1] = absolute ? "1" : "0";
    // Range is written with no decimals, the adapter with one and the rod ratio with two, so 1.7
    // becomes "1.70".
    settings.CRSettings[2] = formatNumber(range, "0");
    settings.CRSettings[3] = formatNumber(adapterCc, "0.0");
    settings.CRSettings[12] = formatNumber(rodToStroke, "0.00");
}

CamRecord recordFrom(const sim::SynthResult& synth, const std::string& profileName) {
    CamRecord record;
    // Fields are copied by position; the profile field is then overwritten so the record names the
    // file that was actually written.
    for (std::size_t k = 0; k < synth.record.size(); ++k)
        record.fields[k] = synth.record[k];
    record.fields[field::ProfileFile] = profileName;
    return record;
}

std::vector<ListingLine> listingLines(const std::string& TotalInstr) {
    std::vector<ListingLine> lines;
    for (const std::string& line : splitLines(TotalInstr)) {
        std::istringstream in(line);
        // Zero-initialized so that numbers a line lacks stay 0; every line gives a row, even one
        // that fails to parse.
        ListingLine l{};
        in >> l.degree >> l.exhaust >> l.intake;
        lines.push_back(l);
    }
    return lines;
}

Crossings crossingsAt(const std::vector<ListingLine>& lines, bool intake, double lift) {
    Crossings c;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double a = intake ? lines[i - 1].intake : lines[i - 1].exhaust;
        const double b = intake ? lines[i].intake : lines[i].exhaust;
        // Linear interpolation between the two lines: degrees 10 and 12 with lifts 0.040 and 0.060
        // put 0.050 at 11. It is computed for every pair but only kept where the lift strictly
        // crosses, so a equals b only in discarded values.
        const double at =
            lines[i - 1].degree + (lift - a) / (b - a) * (lines[i].degree - lines[i - 1].degree);
        // Only the first rise counts, and a fall only after it; later crossings are ignored.
        if (c.rise == -999 && a <= lift && b > lift)
            c.rise = at;
        else if (c.rise != -999 && c.fall == -999 && a >= lift && b < lift)
            c.fall = at;
    }
    return c;
}

} // namespace lt::test
