/*
 * Builds a cam card from a profile's listed samples. For each lobe, findLobeCrossings is called
 * for three lift levels, one level at a time. The crossings become durations, 0.050" opening and
 * closing points and a centerline, measured against fixed dead centres. The highest listed lift,
 * together with the record's rocker ratio and lash, gives the valve lift. camCard joins the two
 * lobes to get lobe separation and overlap. camCardText and camCardCsv only format a finished
 * card, writing "-" or an empty cell for each missing value. graphedSamples turns a graph's point
 * table into the samples these functions take.
 */
#include "analysis/cam_card.h"

#include <algorithm>
#include <array>

#include "analysis/events_report.h"
#include "core/csv_text.h"
#include "core/format_pattern.h"

namespace lt {

namespace {

// Entries 0, 1 and 2 fill advertisedDuration, duration050 and duration200 in lobeCard, in that
// order.
constexpr std::array<double, 3> kCardLevels{kAdvertisedLift, kCardLift050, kCardLift200};
// Crank degree of overlap TDC. The other dead centres used are 180 (exhaust BDC) and 540 (intake
// BDC).
constexpr double kOverlapTdc = 360;

// Where each of a lobe's events is measured from: intake from overlap TDC
// and intake BDC, exhaust from exhaust BDC and overlap TDC.
struct DeadCentres {
    // An opening is counted back from this degree: an intake opening at 340 gives 360 - 340 = 20
    // BTDC.
    double opensBefore;
    // A closing is counted on from this degree: an intake closing at 580 gives 580 - 540 = 40
    // ABDC.
    double closesAfter;
};

// Gives nothing unless both crossings were found; an opening at 340 and a closing at 580 give a
// duration of 240.
std::optional<double> duration(const LevelCrossing& c) {
    if (!c.opening || !c.closing)
        return std::nullopt;
    return *c.closing - *c.opening;
}

LobeCard lobeCard(std::span<const ListedSample> samples, int valve, float shiftDeg, double ratio,
                  double lash) {
    // One level at a time: the events report looks for a level only once the
    // one below it was found, and a lash above 0.006" hides that level.
    std::array<LevelCrossing, kCardLevels.size()> found;
    // Each call passes a single level, so element [0] is that level's crossing.
    for (std::size_t i = 0; i < kCardLevels.size(); ++i)
        found[i] = findLobeCrossings(samples, valve, shiftDeg, std::span(&kCardLevels[i], 1))[0];
    const bool intake = valve == EventCrossingTable::Intake;
    const DeadCentres from = intake ? DeadCentres{kOverlapTdc, 540} : DeadCentres{180, kOverlapTdc};
    LobeCard card;
    card.rockerRatio = ratio;
    card.lash = lash;
    card.advertisedDuration = duration(found[0]);
    card.duration050 = duration(found[1]);
    card.duration200 = duration(found[2]);
    for (const ListedSample& s : samples)
        card.camLift = std::max(card.camLift, intake ? s.intake : s.exhaust);
    // A ratio of 0 or less leaves valveLift empty, and the card prints "-". For example, 0.300 cam
    // lift x 1.5 - 0.020 lash = 0.430; when the lash is larger than the product, the result is
    // held at 0.
    if (ratio > 0)
        card.valveLift = std::max(0.0, card.camLift * ratio - lash);
    const LevelCrossing& at050 = found[1];
    if (at050.opening)
        card.opens050 = from.opensBefore - *at050.opening;
    if (at050.closing)
        card.closes050 = *at050.closing - from.closesAfter;
    if (at050.opening && at050.closing) {
        // The middle of the two 0.050" crossings. Intake crossings at 340 and 580 give a middle of
        // 460, and 460 - 360 = 100 ATDC. An exhaust middle of 250 gives 360 - 250 = 110 BTDC.
        const double middle = (*at050.opening + *at050.closing) / 2;
        card.centerline = intake ? middle - kOverlapTdc : kOverlapTdc - middle;
    }
    return card;
}

std::string number(const std::optional<double>& value, const char* pattern) {
    return value ? formatNumber(*value, pattern) : std::string("-");
}

std::string event(const std::optional<double>& value, const char* word) {
    return value ? formatNumber(*value, "##0.0") + " " + word : std::string("-");
}

// The caption is padded to 18 columns, or followed by one space when it is longer. Each value is
// then right-aligned in 12 columns. A value wider than 12 is kept whole and pushes the rest to the
// right. An empty exhaust text adds nothing.
std::string row(const std::string& caption, const std::string& intake, const std::string& exhaust) {
    auto right = [](const std::string& text, std::size_t width) {
        return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
    };
    std::string text = caption + std::string(caption.size() < 18 ? 18 - caption.size() : 1, ' ') +
                       right(intake, 12) + (exhaust.empty() ? "" : right(exhaust, 12));
    return text + "\n";
}

// A missing value becomes an empty cell here, not the "-" of the text card.
std::string csvValue(const std::optional<double>& value, int decimals) {
    return value ? csvNumber(*value, decimals) : std::string();
}

} // namespace

CamCard camCard(std::span<const ListedSample> samples, const ProfileCalibration& calibration,
                float shiftDeg) {
    CamCard card;
    card.shiftDeg = shiftDeg;
    card.intake = lobeCard(samples, EventCrossingTable::Intake, shiftDeg, calibration.IntRAR,
                           calibration.IntLash);
    card.exhaust = lobeCard(samples, EventCrossingTable::Exhaust, shiftDeg, calibration.ExhRAR,
                            calibration.ExhLash);
    // Lobe separation is the mean of the two centerlines: 100 ATDC and 110 BTDC give 105.
    if (card.intake.centerline && card.exhaust.centerline)
        card.lobeSeparation = (*card.intake.centerline + *card.exhaust.centerline) / 2;
    // Both valves are open past 0.050" from the intake's opening to the
    // exhaust's closing, both measured from overlap TDC.
    if (card.intake.opens050 && card.exhaust.closes050)
        card.overlap050 = *card.intake.opens050 + *card.exhaust.closes050;
    return card;
}

std::vector<ListedSample> graphedSamples(const ProfilePointTable& points, int which) {
    std::vector<ListedSample> samples;
    // At most kProfilePointCount points are read. The first eleven are always kept, even at a
    // degree of 0 or below.
    for (int i = 0; i < kProfilePointCount; ++i) {
        const double degree = points.at(i, quantity::Degree, which);
        // As the closest match reads the table: the profile ends where the
        // degrees fall back to zero past its first points.
        if (i > 10 && degree <= 0)
            break;
        ListedSample s;
        s.degree = degree;
        s.exhaust = points.at(i, quantity::Exhaust, which);
        s.intake = points.at(i, quantity::Intake, which);
        samples.push_back(s);
    }
    return samples;
}

std::string camCardText(const CamCard& card, const std::string& recordName) {
    const LobeCard& in = card.intake;
    const LobeCard& ex = card.exhaust;
    std::string text = "Cam Card: " + recordName + "\n";
    // A positive shift is printed as retard and a negative one as advance, each by its size.
    if (card.shiftDeg != 0)
        text += "Shifted " + formatNumber(std::abs(card.shiftDeg), "##0.0") + " deg " +
                (card.shiftDeg > 0 ? "retard" : "advance") + " as graphed\n";
    text += "Lift levels are cam lift\n\n";
    text += row("", "Intake", "Exhaust");
    text += row("Duration @ .006\"", number(in.advertisedDuration, "##0.0"),
                number(ex.advertisedDuration, "##0.0"));
    text +=
        row("Duration @ .050\"", number(in.duration050, "##0.0"), number(ex.duration050, "##0.0"));
    text +=
        row("Duration @ .200\"", number(in.duration200, "##0.0"), number(ex.duration200, "##0.0"));
    text += row("Cam lift", formatNumber(in.camLift, "0.0000"), formatNumber(ex.camLift, "0.0000"));
    text += row("Valve lift", number(in.valveLift, "0.0000"), number(ex.valveLift, "0.0000"));
    text += row("Rocker ratio", formatNumber(in.rockerRatio, "0.00"),
                formatNumber(ex.rockerRatio, "0.00"));
    text += row("Lash", formatNumber(in.lash, "0.000"), formatNumber(ex.lash, "0.000"));
    text += row("Centerline", event(in.centerline, "ATDC"), event(ex.centerline, "BTDC"));
    text += row("Opens @ .050\"", event(in.opens050, "BTDC"), event(ex.opens050, "BBDC"));
    text += row("Closes @ .050\"", event(in.closes050, "ABDC"), event(ex.closes050, "ATDC"));
    text += "\n";
    text += row("Lobe separation", number(card.lobeSeparation, "##0.0"), "");
    text += row("Overlap @ .050\"", number(card.overlap050, "##0.0"), "");
    return text;
}

std::string camCardCsv(const CamCard& card) {
    const LobeCard& in = card.intake;
    const LobeCard& ex = card.exhaust;
    auto degrees = [](const std::optional<double>& v) { return csvValue(v, 1); };
    auto inches = [](const std::optional<double>& v) { return csvValue(v, 4); };
    // Every row goes through csvRow. Degrees keep one decimal and lifts keep four.
    std::string text = csvRow({"item", "intake", "exhaust"});
    text += csvRow({"advertised_duration_006", degrees(in.advertisedDuration),
                    degrees(ex.advertisedDuration)});
    text += csvRow({"duration_050", degrees(in.duration050), degrees(ex.duration050)});
    text += csvRow({"duration_200", degrees(in.duration200), degrees(ex.duration200)});
    text += csvRow({"cam_lift", inches(in.camLift), inches(ex.camLift)});
    text += csvRow({"valve_lift", inches(in.valveLift), inches(ex.valveLift)});
    text += csvRow({"centerline", degrees(in.centerline), degrees(ex.centerline)});
    text += csvRow({"opens_050", degrees(in.opens050), degrees(ex.opens050)});
    text += csvRow({"closes_050", degrees(in.closes050), degrees(ex.closes050)});
    text += csvRow({"lobe_separation", degrees(card.lobeSeparation), ""});
    text += csvRow({"overlap_050", degrees(card.overlap050), ""});
    return text;
}

} // namespace lt
