// What the profile graph keeps between its passes and for the shift buttons:
// the points of the last graph, the shift, the event crossings and the
// captions of its buttons and labels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lt {

inline constexpr int kProfilePointCount = 1001; // points 0 to 1000

namespace quantity {
inline constexpr int Degree = 0;
inline constexpr int Exhaust = 1;
inline constexpr int Intake = 2;
} // namespace quantity

namespace pass {
inline constexpr int Current = 0;
inline constexpr int Baseline = 1;
} // namespace pass

// ProfilePoints(point, quantity, pass).
class ProfilePointTable {
  public:
    ProfilePointTable() : cells_(kProfilePointCount) {}

    float& at(int point, int what, int which) { return cell(point)[idx(what)][idx(which)]; }
    float at(int point, int what, int which) const {
        return cells_[idx(point)][idx(what)][idx(which)];
    }
    void clearPass(int which) {
        for (auto& point : cells_)
            for (auto& values : point)
                values[idx(which)] = 0;
    }

  private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    std::array<std::array<float, 3>, 4>& cell(int point) { return cells_.at(idx(point)); }
    std::vector<std::array<std::array<float, 3>, 4>> cells_;
};

inline constexpr int kEventLevels = 51; // levels 1 to 10 used

// EventCrossings(level, pass, edge, valve): the crank degree as "####0.0", or "".
struct EventCrossingTable {
    enum Edge { Opening = 0, Closing = 1 };
    enum Valve { Intake = 0, Exhaust = 1 };

    std::string& at(int level, int which, int edge, int valve) {
        return cells.at(static_cast<std::size_t>(level))[static_cast<std::size_t>(
            which)][static_cast<std::size_t>(edge)][static_cast<std::size_t>(valve)];
    }
    const std::string& at(int level, int which, int edge, int valve) const {
        return cells.at(static_cast<std::size_t>(level))[static_cast<std::size_t>(
            which)][static_cast<std::size_t>(edge)][static_cast<std::size_t>(valve)];
    }
    void clear() { cells = {}; }

    std::array<std::array<std::array<std::array<std::string, 2>, 2>, 3>, kEventLevels> cells;
};

struct ProfileGraphState {
    int CurrentCamRow = 0; // records past 32,767 are graphed too
    std::string CurrentProfileFile;
    // The profile file of the last graph drawn (the listing export's title).
    std::string GraphedProfileFile;
    float ProfileShiftDeg = 0;
    ProfilePointTable ProfilePoints;
    EventCrossingTable EventCrossings;
    std::int16_t ReportViewerNoticeShown = 0;
    std::vector<std::string> ExtraTraceData; // the extra trace's value per listing line

    // What the window shows.
    std::string graphButtonCaption = "Graph Profile";
    bool graphShowing = false;
    std::string shiftLabel;
    bool shiftLabelVisible = false;
    std::string advButtonCaption = "Adv";
    int advButtonWidthTwips = 0; // 0: its normal width
    std::string statusLabel2;
    bool gridVisible = true;
    bool logoVisible = true;
    // Analysis > "Velocity and Acceleration": the motion view under the lift curves.
    bool motionViewOn = false;
};

} // namespace lt
