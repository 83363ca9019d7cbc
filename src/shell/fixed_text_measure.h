// Text widths where no window font exists (the command-line tool): every
// character counts as the average width of the window's 8-point sans-serif font.
#pragma once

#include "core/host.h"

namespace lt {

class FixedTextMeasure : public TextMeasure {
  public:
    static constexpr int kAverageCharTwips = 90;
    int widthTwips(std::string_view text) const override {
        return static_cast<int>(text.size()) * kAverageCharTwips;
    }
};

} // namespace lt
