// The one place where twips become pixels.
//
// The layout was made for an 8-point window font of about 5.25 pixels a
// character at 15 twips to a logical pixel. A wider font (DejaVu Sans is near
// 6.8) gets proportionally fewer twips to the pixel, so that the whole
// layout grows with the font and every caption keeps the room it was given;
// a narrower one keeps 15. Measured in logical pixels, so that a high-dpi
// screen gives the same layout as a 96-dpi one.
#pragma once

#include <QFont>
#include <QRect>

#include "state/window_layout.h"

namespace lt::ui {

inline constexpr double kDesignTwipsPerPixel = 15;
inline constexpr double kDesignCharPixels = 5.25;
inline constexpr double kWindowFontPoints = 8;

// The window font: the application's font family at 8 points.
QFont windowFont();
double twipsPerPixelFor(const QFont& windowFont);
// For the application's window font.
double twipsPerPixel();

// Rounded to the nearest pixel (or twip).
int toPixels(int twips, double twipsPerPixel);
int toPixels(int twips);
int toTwips(int pixels);
QRect toPixels(const TwipsRect& r);

// The window sizes the logic works with include the caption and the frame,
// as the desktop measures a window; Qt sizes a window without them.
inline constexpr int kFrameWidthPixels = 8;
inline constexpr int kFrameHeightPixels = 30;

} // namespace lt::ui
