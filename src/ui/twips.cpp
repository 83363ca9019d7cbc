/*
 * Converts between twips and logical pixels at a ratio taken from the average letter width of the
 * window font, so that the layout grows with a wider font. Rectangles are converted edge by edge.
 */
#include "ui/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

namespace lt::ui {

QFont windowFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kWindowFontPoints);
    return font;
}

double twipsPerPixelFor(const QFont& windowFont) {
    // The average over the letters, as dialog units are measured.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kCount = sizeof kLetters - 1;
    const double average =
        QFontMetricsF(windowFont).horizontalAdvance(QString::fromLatin1(kLetters)) / kCount;
    // A font no wider than the design width, or an average that is not a number, keeps 15 twips to
    // the pixel.
    if (!(average > kDesignCharPixels))
        return kDesignTwipsPerPixel;
    // Example: an average of 6.8 pixels gives 15 × 5.25 / 6.8 ≈ 11.58 twips to the pixel.
    return kDesignTwipsPerPixel * kDesignCharPixels / average;
}

double twipsPerPixel() {
    return twipsPerPixelFor(windowFont());
}

int toPixels(int twips, double perPixel) {
    return static_cast<int>(std::lround(twips / perPixel));
}

int toPixels(int twips) {
    return toPixels(twips, twipsPerPixel());
}

int toTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * twipsPerPixel()));
}

QRect toPixels(const TwipsRect& r) {
    const double perPixel = twipsPerPixel();
    // Edges rather than sizes, so that neighbours stay neighbours.
    const int left = toPixels(r.left, perPixel);
    const int top = toPixels(r.top, perPixel);
    // Example at 15 twips to the pixel: left 100 and width 100 give edges 7 and 13, so the width
    // is 6; rounding the width alone would give 7.
    return {left, top, toPixels(r.left + r.width, perPixel) - left,
            toPixels(r.top + r.height, perPixel) - top};
}

} // namespace lt::ui
