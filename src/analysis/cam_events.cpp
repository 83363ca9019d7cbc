/*
 * Reports cam events from a raw logger capture, with no profile needed. First the encoder column
 * is unwrapped into a rising count. Then curve fits of the pressure peaks give the TDC counts and
 * the degrees per count, and each lift channel is turned upright if it idles high. Each channel is
 * scanned twice: first at 85% of its own lift range, then at the rated 0.050" cam lift, turned
 * into counts through the fixed rocker ratio, lash and inches per count. One report line, or a
 * pair, is added for each lobe found. The encoder and lift columns of the data passed in are left
 * changed.
 */
#include "analysis/cam_events.h"

#include <algorithm>
#include <array>
#include <vector>

#include "analysis/curve_fit.h"
#include "core/format_pattern.h"
#include "core/rounding.h"

namespace lt {

namespace {

// Column numbers of the capture. Channels 0 and 1 are reported as exhaust and intake.
constexpr int kPressure = 2, kEncoder = 3;

std::string F(double v) {
    return formatNumber(v, "####00.00");
}
std::string G(double v) {
    return formatNumber(v, "##.000");
}
std::string H(double v) {
    return formatNumber(v, "0.000");
}

} // namespace

void unwrapEncoder(RawCamData& data) {
    std::int32_t offset = 0;
    // Row 1 seeds the comparison and needs no offset. Only rows 2 to Cnt - 1 are rewritten, so
    // rows 0 and Cnt keep their raw counts.
    std::int32_t previousRaw = data.Cnt >= 1 ? data.at(kEncoder, 1) : 0;
    for (int i = 2; i <= data.Cnt - 1; ++i) {
        const std::int32_t raw = data.at(kEncoder, i);
        // In 64 bits: counts far beyond the encoder's 12 bits must not overflow.
        if (std::int64_t{raw} + 3000 < previousRaw)
            offset += 4096;
        // A sum that does not fit in 32 bits becomes 0.
        data.at(kEncoder, i) = toInt32(static_cast<double>(raw) + offset).value_or(0);
        previousRaw = raw;
    }
}

namespace {

// Fits the column against the encoder count over rows from to to, both included. The callers read
// vertex() as an encoder count.
CurveFit fitLines(const RawCamData& data, int column, int from, int to) {
    std::vector<double> x, y;
    for (int line = from; line <= to; ++line) {
        x.push_back(data.at(kEncoder, line));
        y.push_back(data.at(column, line));
    }
    return CURVEFIT(x, y);
}

} // namespace

std::vector<std::int32_t> findTdcCounts(const RawCamData& data) {
    std::vector<std::int32_t> tdc;
    const int n = data.Cnt - 3;
    // A peak is a pressure above 500 that is higher than the samples two rows on either side.
    // Keeping p within 4 to Cnt - 3 makes sure rows p - 3 and p + 3 exist.
    for (int p = 4; p <= n;) {
        const std::int32_t v = data.at(kPressure, p);
        if (!(v > data.at(kPressure, p - 2) && v > data.at(kPressure, p + 2) && v > 500)) {
            ++p;
            continue;
        }
        const std::int32_t next = data.at(kPressure, p + 1);
        // The fit window leans toward the higher neighbour. If row p + 1 is higher, the window is
        // rows p - 1 to p + 3. If it is lower, the window is p - 2 to p + 2. If it is equal, the
        // window is p - 2 to p + 3.
        const int from = next > v ? p - 1 : p - 2;
        const int to = next < v ? p + 2 : p + 3;
        // Only the first three peaks are kept, but the scan still runs to the end.
        if (tdc.size() < 3)
            tdc.push_back(toInt32(fitLines(data, kPressure, from, to).vertex()).value_or(0));
        // Jumping four rows ahead keeps one peak from being found twice.
        p += 4;
    }
    return tdc;
}

namespace {

struct ChannelRange {
    std::int32_t maximum = 0, minimum = 0;
};

ChannelRange channelRange(const RawCamData& data, int column) {
    // The range covers rows 2 to Cnt - 1, while the average in upright covers rows 0 to Cnt.
    ChannelRange r{data.at(column, 2), data.at(column, 2)};
    for (int line = 2; line <= data.Cnt - 1; ++line) {
        r.maximum = std::max(r.maximum, data.at(column, line));
        r.minimum = std::min(r.minimum, data.at(column, line));
    }
    return r;
}

// A lift channel that idles high and dips for the lobe is turned over.
ChannelRange upright(RawCamData& data, int column) {
    const ChannelRange r = channelRange(data, column);
    double sum = 0;
    for (int line = 0; line <= data.Cnt; ++line)
        sum += data.at(column, line);
    const double average = toInt32(sum / (data.Cnt + 1)).value_or(0);
    const double mid = toInt16((static_cast<double>(r.maximum) + r.minimum) / 2.0).value_or(0);
    // A midpoint below the average means the channel spends most of its time near the top of its
    // range. The channel is then mirrored within 4096 counts and its range found again. For
    // example, a range of 3000 to 4000 with an average of 3900 has a midpoint of 3500, which is
    // below 3900, so 4000 becomes 96.
    if (!(mid < average))
        return r;
    for (int line = 0; line <= data.Cnt; ++line)
        data.at(column, line) = toInt32(4096.0 - data.at(column, line)).value_or(0);
    return channelRange(data, column);
}

// TDC0 and TDC1 are the first two peak counts. RotCal is crank degrees per count, 720 divided by
// their gap. With fewer than two peaks RotCal stays 0, so every reported duration is 0.
struct Scale {
    double TDC0 = 0, TDC1 = 0, RotCal = 0;
};

struct Lobe {
    double open = 0, close = 0;
    int d = 0, m = 0; // lines from just before the rise to the fall
};

void reportPeakPass(const RawCamData& data, int channel, const Lobe& lobe, const Scale& s,
                    const ChannelRange& range, int thr, std::string& out) {
    // CL85 is the middle of the two threshold crossings and nose is the fitted peak. Both
    // centerlines are printed, with the fitted one in brackets.
    const double CL85 = (lobe.open + lobe.close) / 2;
    const double nose = fitLines(data, channel, lobe.d, lobe.m).vertex();
    const double duration = (lobe.close - lobe.open) * s.RotCal;
    const std::string durAt = G(kEventInchesPerCount * (static_cast<double>(thr) - range.minimum));
    const std::string lift =
        H(kEventInchesPerCount * (static_cast<double>(range.maximum) - range.minimum));
    if (channel == 0) {
        out += "Exh CntrLine: " + F((s.TDC1 - CL85) * s.RotCal - 360) + "  (" +
               F((s.TDC1 - nose) * s.RotCal - 360) + ") BTDC   Dur at" + durAt +
               " lift = " + F(duration) + "\r\n";
        out += "Exh Lift: " + lift + " inches\r\n";
    } else {
        out += "Int CntrLine: " + F(360 - (s.TDC1 - CL85) * s.RotCal) + "  (" +
               F(360 - (s.TDC1 - nose) * s.RotCal) + ") ATDC   Dur at" + durAt +
               " lift = " + F(duration) + "\r\n";
        out += "Int Lift: " + lift + " inches  Rot Cal: " + formatNumber(s.RotCal, "###.0000") +
               "\r\n";
    }
}

void reportRatedPass(int channel, const Lobe& lobe, const Scale& s, const ChannelRange& range,
                     int thr, std::string& out) {
    const double duration = (lobe.close - lobe.open) * s.RotCal;
    const std::string durAt = G(kEventInchesPerCount * (static_cast<double>(thr) - range.minimum));
    if (channel == 0) {
        out += "Exh Dur at" + durAt + " lift = " + F(duration) + "  Open BBDC " +
               F((s.TDC0 - lobe.open) * s.RotCal + 180) + "  Close ATDC " +
               F(-((s.TDC0 - lobe.close) * s.RotCal + 360)) + "\r\n";
    } else {
        out += "Int Dur at" + durAt + " lift = " + F(duration) + "  Open BTDC " +
               F((s.TDC0 - lobe.open) * s.RotCal + 360) + "  Close ABDC " +
               F(-((s.TDC0 - lobe.close) * s.RotCal + 540)) + "\r\n";
    }
}

// Linear interpolation between rows m - 1 and m. Values of 100 and 300 at counts 1000 and 1010,
// with a threshold of 200, give a count of 1005.
double crossing(const RawCamData& data, int channel, int m, int thr) {
    const double v0 = data.at(channel, m - 1), v1 = data.at(channel, m);
    const double c0 = data.at(kEncoder, m - 1), c1 = data.at(kEncoder, m);
    return c0 + (thr - v0) / (v1 - v0) * (c1 - c0);
}

// Pass 1 uses 85% of the range above the minimum: a range of 100 to 4100 gives 3500. Pass 2 uses
// the rated valve lift, turned back into counts above the minimum. For the exhaust, 0.050 x 1.6 -
// 0.022 = 0.058", which is about 158 counts at 1.5/4096 inch per count.
int threshold(int pass, int channel, const ChannelRange& r) {
    if (pass == 1)
        return toInt16(r.minimum + 0.85 * (static_cast<double>(r.maximum) - r.minimum)).value_or(0);
    const double lash = channel == 0 ? kEventExhaustLash : kEventIntakeLash;
    return toInt16(r.minimum +
                   (kEventRatedCamLift * kEventRockerRatio - lash) / kEventInchesPerCount)
        .value_or(0);
}

void scanChannel(const RawCamData& data, int pass, int channel, const ChannelRange& range,
                 const Scale& s, std::string& out) {
    const int thr = threshold(pass, channel, range);
    const int n = data.Cnt - 3;
    bool above = false;
    Lobe lobe;
    // Four rows are skipped after each crossing, so the scan does not look again at the rows just
    // past it. A lobe that is still above the threshold at row Cnt - 3 is never reported.
    for (int m = 4; m <= n;) {
        const std::int32_t v = data.at(channel, m);
        if (!above && v > thr) {
            lobe.open = crossing(data, channel, m, thr);
            // d is the row just before the rise and m is the row of the fall. The pass 1 nose fit
            // spans exactly these rows.
            lobe.d = m - 1;
            above = true;
            m += 4;
        } else if (above && v < thr) {
            lobe.close = crossing(data, channel, m, thr);
            lobe.m = m;
            if (pass == 1)
                reportPeakPass(data, channel, lobe, s, range, thr, out);
            else
                reportRatedPass(channel, lobe, s, range, thr, out);
            above = false;
            m += 4;
        } else {
            ++m;
        }
    }
}

} // namespace

std::string FindCamEvents(RawCamData& data) {
    std::string report;
    // With fewer than two rows the report is empty and the data is left as it was.
    if (data.Cnt < 2)
        return report; // too short to hold a lobe
    unwrapEncoder(data);
    const std::vector<std::int32_t> tdc = findTdcCounts(data);
    Scale s;
    if (tdc.size() >= 1)
        s.TDC0 = tdc[0];
    if (tdc.size() >= 2) {
        s.TDC1 = tdc[1];
        s.RotCal = 720.0 / (s.TDC1 - s.TDC0);
    }
    // Both channels are turned upright before any scan, so both passes use the same ranges.
    const std::array<ChannelRange, 2> ranges{upright(data, 0), upright(data, 1)};
    for (int pass = 1; pass <= 2; ++pass)
        for (int channel = 0; channel <= 1; ++channel)
            scanChannel(data, pass, channel, ranges[static_cast<std::size_t>(channel)], s, report);
    return report;
}

} // namespace lt
