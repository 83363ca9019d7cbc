/*
 * Measures, per engine cycle, three pressures: the pressure D degrees before TDC, the pressure at
 * TDC and the pressure D degrees after it. Each comes from a parabola fitted to a window of
 * samples. Each pair of before-and-TDC or TDC-and-after pressures is solved for a clearance
 * volume. computeFindVolume clamps the sample count, estimates the degree step, chooses D and the
 * cycle length, runs PressureWalk over the samples, and summarizes only when no window failed.
 * PressureWalk moves from a compression window to a TDC window to an expansion window in turn,
 * writing into the shared result's cycle slots.
 */
#include "analysis/find_volume.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/clearance_volume.h"
#include "analysis/comp_ratio_summary.h"
#include "analysis/curve_fit.h"

namespace lt {

double compRatioAngle(float ExhOpenDeg, float IntCloseDeg) {
    // Example: ExhOpenDeg 80 and IntCloseDeg 600 give the smaller of 80 and 120, so D = 67. Any
    // minimum above 103 gives 90.
    const double D = std::min<double>(ExhOpenDeg, 720.0 - IntCloseDeg);
    return D > 103 ? 90 : D - 13;
}

namespace {

constexpr std::size_t kMostWindowPoints = 40;

// Takes the first pressures past 0°, 180° and 360°. The result is 360 when the pressure past 360°
// is within 20% of the 0-to-180 swing from the one past 0°: 100, 20 and 95 differ by 5, which is
// less than 16. Otherwise, and when no sample passes 360°, it is 720.
int detectCycleLength(const FindVolumeInput& in) {
    float P0 = 0, P180 = 0, P360 = 0;
    for (int i = 0; i <= in.N; ++i) {
        const float deg = in.DegNowArray[static_cast<std::size_t>(i)];
        const float p = in.PressureArray[static_cast<std::size_t>(i)];
        if (P0 == 0) {
            if (deg > 0)
                P0 = p;
        } else if (P0 > 0 && P180 == 0) {
            if (deg > 180)
                P180 = p;
        } else if (P0 > 0 && P180 > 0 && deg > 360) {
            P360 = p;
            return std::fabs(P0 - P360) < 0.2f * std::fabs(P180 - P0) ? 360 : 720;
        }
    }
    return 720;
}

enum class WindowKind { Compression, Tdc, Expansion };

// The samples one measuring window has collected.
struct Window {
    WindowKind kind;
    std::vector<double> x, y;
    std::optional<float> firstDegree;

    // firstDegree keeps the first sample even after the 40-point cap, so span goes on growing and
    // a stuck window still fails.
    void take(float degree, float pressure) {
        if (!firstDegree)
            firstDegree = degree;
        if (x.size() < kMostWindowPoints) {
            x.push_back(degree);
            y.push_back(pressure);
        }
    }
    double span(float degree) const { return firstDegree ? degree - *firstDegree : 0; }
    CurveFit fit() const { return CURVEFIT(x, y); }
};

class PressureWalk {
  public:
    PressureWalk(const FindVolumeInput& in, FindVolumeResult& out) : in_(in), out_(out) {
        // Coarser steps widen the TDC half-window W_ and need fewer compression points K_. A step
        // of 12 gives W_ 20 and K_ 4, and a step of 6 gives W_ 10 and K_ 6.
        const bool coarse = out.step > 10, medium = out.step > 7.5;
        W_ = coarse ? 20 : medium ? 15 : 10;
        K_ = coarse ? 4 : medium ? 5 : 6;
    }

    void run() {
        const double D = out_.D;
        const float d0 = degree(0);
        // A trace that starts after a window's beginning enters at a later window rather than
        // waiting a whole cycle.
        start(d0 <= -D    ? WindowKind::Compression
              : d0 <= -W_ ? WindowKind::Tdc
                          : WindowKind::Expansion);
        for (int i = 0; i <= in_.N; ++i) {
            // Stops past D + 770 degrees or after kCompRatioCycles completed cycles. Either way,
            // FoundError is left unchanged.
            if (degree(i) >= D + 770 || c_ >= kCompRatioCycles)
                return;
            if (!visit(i)) {
                out_.FoundError = 1;
                return;
            }
        }
    }

  private:
    float degree(int i) const { return in_.DegNowArray[static_cast<std::size_t>(i)]; }
    float pressure(int i) const { return in_.PressureArray[static_cast<std::size_t>(i)]; }
    double tdc() const { return c_ * out_.cycleLength; }
    void start(WindowKind kind) { window_ = Window{kind, {}, {}, {}}; }
    CycleReadings& cycle() { return out_.cycles[static_cast<std::size_t>(c_)]; }

    // False when the window cannot be completed.
    bool visit(int& i) {
        switch (window_.kind) {
        case WindowKind::Compression:
            return compression(i);
        case WindowKind::Tdc:
            return peak(i);
        case WindowKind::Expansion:
            return expansion(i);
        }
        return false;
    }

    // Collecting starts 10 degrees before T. Example: D = 67 in cycle 0 gives T = -67, so samples
    // from -77 on are used. If K_ points are not gathered within 50 degrees, the window fails.
    bool compression(int i) {
        const double T = tdc() - out_.D;
        if (!(degree(i) > T - 10))
            return true;
        window_.take(degree(i), pressure(i));
        if (static_cast<int>(window_.x.size()) >= K_) {
            const CurveFit fit = window_.fit();
            cycle().Pcomp = static_cast<float>(fit.at(T));
            cycle().ErComp = static_cast<float>(fit.SE);
            pcompMeasured_ = true;
            start(WindowKind::Tdc);
            return true;
        }
        return window_.span(degree(i)) <= 50;
    }

    // The window covers TDC ± W_, and the fit is read at TDC itself. More than 65 degrees without
    // closing is a failure.
    bool peak(int i) {
        const double T = tdc() - W_;
        if (!(degree(i) > T))
            return true;
        window_.take(degree(i), pressure(i));
        if (degree(i) > T + 2 * W_) {
            const CurveFit fit = window_.fit();
            cycle().Ptdc = static_cast<float>(fit.at(tdc()));
            cycle().ErTdc = static_cast<float>(fit.SE);
            out_.latestPtdc = cycle().Ptdc;
            havePeak_ = true;
            // A trace that starts inside the first TDC window has no pressure
            // before it; solving against 0 would count a meaningless volume.
            if (pcompMeasured_) {
                cycle().VcComp = solve(cycle().Pcomp, cycle().Ptdc);
                cycle().compSolved = true;
            }
            start(WindowKind::Expansion);
            return true;
        }
        return window_.span(degree(i)) <= 65;
    }

    // The window opens 30 degrees before the read point. Once the next sample passes it, that
    // sample, plus one more for steps below 7.5, joins the window so that the fit brackets D.
    // Because i is a reference, run's loop skips the samples taken here.
    bool expansion(int& i) {
        const double T = out_.D - 30 + tdc();
        if (!(degree(i) > T))
            return true;
        window_.take(degree(i), pressure(i));
        const bool nextBeyond = i + 1 <= in_.N && degree(i + 1) > out_.D + tdc();
        if (!nextBeyond)
            return window_.span(degree(i)) <= 35;
        ++i;
        window_.take(degree(i), pressure(i));
        if (out_.step < 7.5 && i + 1 <= in_.N) {
            ++i;
            window_.take(degree(i), pressure(i));
        }
        const CurveFit fit = window_.fit();
        cycle().Pexp = static_cast<float>(fit.at(out_.D + tdc()));
        cycle().ErExp = static_cast<float>(fit.SE);
        cycle().PtdcForExpansion = out_.latestPtdc;
        // Before the first TDC window there is no peak to expand from.
        if (havePeak_) {
            cycle().VcExp = solve(cycle().Pexp, out_.latestPtdc);
            cycle().expSolved = true;
        }
        // Closing the expansion window ends the cycle: tdc() moves on by cycleLength, and the next
        // compression window begins.
        ++c_;
        pcompMeasured_ = false;
        start(WindowKind::Compression);
        return true;
    }

    float solve(float Pa, float Ptdc) const {
        const ClearanceVolumeQuery query{out_.D,          Pa,           Ptdc, in_.AbsPres == 1,
                                         in_.rodToStroke, in_.adapterCc};
        // A pressure pair with no solution stores a volume of 0.
        return search_.solve(query).value_or(0.0f);
    }

    const FindVolumeInput& in_;
    FindVolumeResult& out_;
    double W_ = 10;
    int K_ = 6;
    int c_ = 0;
    bool pcompMeasured_ = false;
    bool havePeak_ = false;
    Window window_{WindowKind::Compression, {}, {}, {}};
    ClearanceVolumeSearch search_;
};

} // namespace

FindVolumeResult computeFindVolume(const FindVolumeInput& in) {
    FindVolumeResult out;
    // N is clamped to the last index both arrays have. Fewer than 5 samples cannot fill a window.
    const int N = std::min<int>(
        in.N, static_cast<int>(std::min(in.DegNowArray.size(), in.PressureArray.size())) - 1);
    if (N < 4) {
        out.FoundError = 1; // too few samples for a single window
        return out;
    }
    FindVolumeInput input = in;
    input.N = N;
    // The step is the mean spacing between samples 2 and N - 2. Example: -100° and 100° with N =
    // 24 give 200 / 20 = 10. A step below 2, or a NaN, is replaced by 11.
    out.step =
        (input.DegNowArray[static_cast<std::size_t>(N - 2)] - input.DegNowArray[2]) / (N - 4.0);
    if (!(out.step >= 2))
        out.step = 11;
    out.D = compRatioAngle(in.ExhOpenDeg, in.IntCloseDeg);
    out.cycleLength = detectCycleLength(input);
    PressureWalk(input, out).run();
    if (out.FoundError == 1)
        return out;
    summarizeCompRatio(out);
    return out;
}

} // namespace lt
