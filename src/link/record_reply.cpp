#include "link/record_reply.h"

#include <array>

#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "records/record_text.h"

namespace lt {

namespace {

struct ValueMarkers {
    const char* start;
    const char* end;
};

constexpr const char* kColon = ": ";
constexpr const char* kNone = "";
constexpr const char* kBlank = " ";
constexpr const char* kLineEnd = "\r\n";

// Four values on one line: the first after ": ", the last up to the line end.
constexpr std::array<ValueMarkers, 4> kFourOnALine = {
    {{kColon, kBlank}, {kNone, kBlank}, {kNone, kBlank}, {kNone, kLineEnd}}};

// Seven single entries, five groups of four, then eight more: 7 + 20 + 8 = 35, which fills every
// slot of the array exactly, so one more add would write past its end.
std::array<ValueMarkers, 35> recordMarkers() {
    std::array<ValueMarkers, 35> m{};
    std::size_t i = 0;
    auto add = [&](const char* start, const char* end) { m[i++] = {start, end}; };
    add(kColon, kLineEnd);                  // template
    add(kColon, kBlank);                    // time
    add(kNone, kLineEnd);                   // date
    add(kColon, kBlank);                    // Int CL
    add(kColon, kLineEnd);                  // Exh CL
    add(kColon, kBlank);                    // Int Lift
    add(kColon, kLineEnd);                  // Exh Lift
    for (int group = 0; group < 5; ++group) // lift heights, then the four event groups
        for (const ValueMarkers& v : kFourOnALine)
            add(v.start, v.end);
    add(kColon, kLineEnd); // Rotary Calib
    add(kColon, kBlank);   // Int RAR
    add("Lash ", kLineEnd);
    add(kColon, kBlank); // Exh RAR
    add("Lash ", kLineEnd);
    add("Calibration: ", kLineEnd);
    add("Calibration: ", kLineEnd);
    add("Counts: ", kLineEnd);
    return m;
}

} // namespace

std::string DeCompileCam(std::string& TotalInstr, const std::string& St, const std::string& Nd) {
    if (!St.empty()) {
        // A missing start marker counts as found at position 0: the text then
        // loses length(St) - 1 characters, as the logger's own tools read it.
        const std::size_t p = TotalInstr.find(St);
        const std::size_t position = p == std::string::npos ? 0 : p + 1;
        // With the marker found at p, drop is p + 1 + size - 1 = p + size, which cuts exactly
        // through the marker; ": " found at 5 drops 7 characters.
        const std::size_t drop = position + St.size() - 1;
        TotalInstr.erase(0, std::min(drop, TotalInstr.size()));
    }
    const std::size_t q = TotalInstr.find(Nd);
    if (q == std::string::npos)
        return {};
    std::string value = trimmed(std::string_view(TotalInstr).substr(0, q));
    // The end marker goes with the value it ends, and the rest is trimmed so that the next marker
    // search starts at real text.
    TotalInstr = trimmed(std::string_view(TotalInstr).substr(q + Nd.size()));
    return value;
}

CamRecord decodeRecordReply(std::string& reply) {
    // Static, so the table is built on the first call only.
    static const std::array<ValueMarkers, 35> markers = recordMarkers();
    CamRecord record;
    for (std::size_t i = 0; i < markers.size(); ++i)
        record.fields[i] = safeFieldText(DeCompileCam(reply, markers[i].start, markers[i].end));

    std::string& exhLift = record.fields[field::ExhLift];
    // Only the exhaust lift text shows the metric unit. The intake lift then gets " mm" when it
    // lacks it, and the six fields below become inches times 25.4 with three decimals, so 0.500
    // becomes 12.700.
    if (exhLift.ends_with(" mm")) {
        std::string& intLift = record.fields[field::IntLift];
        if (intLift.find("mm") == std::string::npos)
            intLift += " mm";
        // Fields 7 to 10 are the first group of four in recordMarkers, the lift heights.
        for (int f : {7, 8, 9, 10, field::IntLash, field::ExhLash}) {
            std::string& value = record.fields[static_cast<std::size_t>(f)];
            value = formatNumber(parseNumber(value) * 25.4, "####.000");
        }
    }
    return record;
}

bool isAlreadySaved(const CamRecord& record, const RecordTable& saved) {
    // Rows run from 1 to NumCamRecords, and the scan stops at the first match.
    for (int r = 1; r <= saved.NumCamRecords(); ++r) {
        const CamRecord& other = saved.record(r);
        // Fields 1 and 2, the time and the date, are skipped, so the same values under another
        // clock reading still count as saved.
        bool same = record.fields[0] == other.fields[0];
        for (std::size_t f = 3; same && f <= 34; ++f)
            same = record.fields[f] == other.fields[f];
        if (same)
            return true;
    }
    return false;
}

} // namespace lt
