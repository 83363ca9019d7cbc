/*
 * Turns the clearance volumes of cycles 0..3 into one compression ratio. Each side, compression
 * and expansion, keeps its counted volumes and takes their mean and relative spread. The two means
 * are averaged into the clearance volume, from which the ratio, tolerance and leakage follow.
 * compRatioReport lays out that summary and a per-cycle table as text.
 */
#include "analysis/comp_ratio_summary.h"

#include <algorithm>
#include <vector>

#include "analysis/clearance_volume.h"
#include "core/format_pattern.h"
#include "core/number_text.h"

namespace lt {

bool countsAsVolume(float Vc, bool solved) {
    return solved && Vc > 0 && Vc < kLargestClearanceVolume;
}

namespace {

constexpr int kSummaryCycles = 4;

struct SideStatistics {
    int count = 0;
    float mean = 0, spread = 0, adjustedSpread = 0;
};

SideStatistics statistics(const std::vector<float>& volumes) {
    SideStatistics s;
    s.count = static_cast<int>(volumes.size());
    if (volumes.empty())
        return s;
    float sum = 0;
    for (float v : volumes)
        sum += v;
    s.mean = sum / static_cast<float>(s.count);
    const auto [low, high] = std::minmax_element(volumes.begin(), volumes.end());
    // Spread is relative to the mean. Volumes 4.0 and 4.4 give mean 4.2 and spread 0.4/4.2 ≈
    // 0.095, which the 1.5 factor raises to ≈ 0.143. A single volume gives spread 0.
    s.spread = (*high - *low) / s.mean;
    // Few cycles say little about the scatter: two widen it, one or four
    // fall back to a fixed 10 percent.
    s.adjustedSpread = s.count == 3 ? s.spread : s.count == 2 ? s.spread * 1.5f : 0.1f;
    return s;
}

std::string F(float value) {
    return formatNumber(value, "####0.0", Precision::Single);
}

} // namespace

// Reads four cycles, so result.cycles must hold at least that many.
void summarizeCompRatio(FindVolumeResult& result) {
    std::vector<float> comp, exp;
    for (int c = 0; c < kSummaryCycles; ++c) {
        const CycleReadings& cycle = result.cycles[static_cast<std::size_t>(c)];
        if (countsAsVolume(cycle.VcComp, cycle.compSolved))
            comp.push_back(cycle.VcComp);
        if (countsAsVolume(cycle.VcExp, cycle.expSolved))
            exp.push_back(cycle.VcExp);
    }
    // Cleared first, so a failed summary leaves no ratio from an earlier run.
    result.summary.reset();
    result.fields = {};
    const SideStatistics C = statistics(comp), E = statistics(exp);
    // Both sides need at least one counted volume; otherwise summary and fields stay empty.
    if (C.count == 0 || E.count == 0)
        return;
    CompRatioSummary s;
    const float Vmean = (C.mean + E.mean) / 2;
    // Example: a mean clearance volume of 5 gives (43.98 + 5) / 5 ≈ 9.8.
    s.CR = (static_cast<float>(kSweptVolume) + Vmean) / Vmean;
    // A fraction of Vmean, positive when the compression side's volume is larger; the fields and
    // report show it times 100.
    s.leakage = (C.mean - E.mean) / Vmean;
    // With CR 9.8 and a widest adjusted spread of 0.1 this is 0.49; it never falls below 0.3.
    s.tolerance = std::max(s.CR * std::max(C.adjustedSpread, E.adjustedSpread) / 2, 0.3f);
    s.spreadComp = C.spread;
    s.spreadExp = E.spread;
    result.summary = s;
    // Ratio, tolerance and leakage percent in that order, which applyCompRatio copies into
    // consecutive record fields.
    result.fields = {F(s.CR), F(s.tolerance), F(s.leakage * 100)};
}

namespace {

std::string cycleLine(int c, const char* description, float Vc, float Ptdc, float P, float Er,
                      float ErTdc) {
    const auto num = [](float v) { return formatNumber(v, "###.000", Precision::Single); };
    // A zero volume shows a ratio of 0 instead of dividing by zero.
    const float ownCR = Vc == 0 ? 0.0f : (static_cast<float>(kSweptVolume) + Vc) / Vc;
    return numberText(c) + description +
           formatNumber(Vc * kCubicCmPerCubicInch, "###.0", Precision::Single) + "   " + num(Ptdc) +
           "   " + num(P) + "   " + num(ownCR) + "   " + num(Er) + "   " + num(ErTdc) + "\r";
}

} // namespace

std::string compRatioReport(const FindVolumeResult& r) {
    std::string text;
    if (r.summary) {
        const CompRatioSummary& s = *r.summary;
        text += "Prototype Calculations:\r";
        text += "Comp. Ratio = " + F(s.CR) + "\r";
        text += "Leakage = " + F(s.leakage * 100) + "%\r";
        // A side with one volume, or with equal volumes, has spread 0 and gets no line.
        if (s.spreadComp > 0)
            text += "Spread on Compression side = " + F(s.spreadComp * 100) + "%\r";
        if (s.spreadExp > 0)
            text += "Spread on Expansion side = " + F(s.spreadExp * 100) + "%\r";
        text += "\r";
    }
    text += "Cycle  Description                               Cl.Vol   PkPrs      Prs      CR      "
            " Er  "
            "     PkEr \r\r";
    // The table lists cycles 0 to 2; cycle 3 only feeds the summary.
    for (int c = 0; c < 3; ++c) {
        const CycleReadings& y = r.cycles[static_cast<std::size_t>(c)];
        text += cycleLine(c, "          Compress Vol, PkPres, Pres.   ", y.VcComp, y.Ptdc, y.Pcomp,
                          y.ErComp, y.ErTdc);
        text += cycleLine(c, "          Expansion Vol, PkPres, Pres.   ", y.VcExp,
                          y.PtdcForExpansion, y.Pexp, y.ErExp, y.ErTdc);
        text += "\r";
    }
    return text;
}

} // namespace lt
