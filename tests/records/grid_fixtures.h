// Records and a grid context for the grid tests: a text measure that counts
// 100 twips a character, dialogs that record, events that count.
#pragma once

#include <string>

#include "records/fill_grid.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace lt::test {

class CharCountMeasure : public TextMeasure {
  public:
    // Every character counts as 100 twips, so the width expectations in the tests can be worked
    // out by hand.
    int widthTwips(std::string_view text) const override {
        return static_cast<int>(text.size()) * 100;
    }
};

// Sets only the listed field indices; every other field keeps CamRecord's default.
inline CamRecord recordWith(std::initializer_list<std::pair<int, std::string>> fields) {
    CamRecord record;
    for (const auto& [f, text] : fields)
        record.fields[static_cast<std::size_t>(f)] = text;
    return record;
}

// Holds everything FillGrid reads and writes, so a test can fill and inspect a grid with no other
// setup.
struct GridBench {
    RecordTable records;
    Settings settings;
    GridModel grid;
    CommentBoxes boxes;
    std::int16_t CompRatiosStale = 0;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    CharCountMeasure measure;

    // The column count follows FindCompRatio, and GridLastCol is set to the last index of that
    // count.
    explicit GridBench(bool findCompRatio = false) {
        settings.FindCompRatio = findCompRatio ? 1 : 0;
        grid.setSize(kGridStartRows,
                     findCompRatio ? kGridColumnsWithCompRatio : kGridColumnsWithoutCompRatio);
        grid.GridLastCol = grid.cols() - 1;
    }
    // Hands out references to the bench's own members; the two trailing members are
    // value-initialized.
    FillGridContext context() {
        return {grid, records, settings, boxes, CompRatiosStale, dialogs, events, measure, {}, {}};
    }
    void fill() {
        FillGridContext c = context();
        FillGrid(c);
    }
};

} // namespace lt::test
