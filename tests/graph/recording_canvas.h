// A Canvas that records what was drawn, with the pen each call was made with.
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"

namespace lt::test {

struct DrawnLine {
    double x1, y1, x2, y2;
    Rgb colour;
    int width;
    LineStyle style;
};

struct DrawnDot {
    double x, y;
    Rgb colour;
    int width;
};

// Each line and dot is stored with the colour, width and style set last, so a test can check the
// pen a call was made with. clear() counts itself and empties lines and dots but leaves texts.
class RecordingCanvas : public Canvas {
  public:
    void clear() override {
        ++clears;
        lines.clear();
        dots.clear();
    }
    void setScale(double left, double top, double width, double height) override {
        // Only the last scale set is kept.
        scale = {left, top, width, height};
    }
    void setColour(Rgb c) override { colour_ = c; }
    void setWidth(int pixels) override { width_ = pixels; }
    void setStyle(LineStyle style) override { style_ = style; }
    void line(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2, colour_, width_, style_});
    }
    void dot(double x, double y) override { dots.push_back({x, y, colour_, width_}); }
    void text(double, double, std::string_view t) override { texts.emplace_back(t); }

    // The curves' lines: the grid is drawn dotted and dashed, curves solid.
    std::vector<DrawnLine> curveLines() const {
        // Keeps drawing order, so out[0] is the first solid segment drawn since the last clear.
        std::vector<DrawnLine> out;
        for (const DrawnLine& l : lines)
            if (l.style == LineStyle::Solid)
                out.push_back(l);
        return out;
    }

    int clears = 0;
    struct {
        double left = 0, top = 0, width = 0, height = 0;
    } scale;
    std::vector<DrawnLine> lines;
    std::vector<DrawnDot> dots;
    // Every text drawn since construction, since clear() does not empty it.
    std::vector<std::string> texts;

  private:
    Rgb colour_;
    // The pen before any set call: width 1 and solid, colour_ as Rgb default-constructs it.
    int width_ = 1;
    LineStyle style_ = LineStyle::Solid;
};

} // namespace lt::test
