// What a graph panel can draw: a surface that keeps its drawing, addressed in
// a user scale. The window layer paints onto a pixmap; tests record the calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace lt {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colour {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb LightBlue{0, 0, 255};  // palette 9
inline constexpr Rgb LightGreen{0, 255, 0}; // palette 10
inline constexpr Rgb LightRed{255, 0, 0};   // palette 12
} // namespace colour

enum class LineStyle { Solid, Dotted, Dashed };

class Canvas {
  public:
    virtual ~Canvas() = default;
    // Fills the surface with the window background; the pen is kept.
    virtual void clear() = 0;
    // The user scale: x runs from left (left edge) over width, y from top
    // (top edge) over height; a negative height puts larger y higher up.
    virtual void setScale(double left, double top, double width, double height) = 0;
    virtual void setColour(Rgb colour) = 0;
    virtual void setWidth(int pixels) = 0;
    virtual void setStyle(LineStyle style) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void dot(double x, double y) = 0;
    virtual void text(double x, double y, std::string_view text) = 0;
};

} // namespace lt
