// The one place where twips become pixels: 15 twips to a logical pixel.
#pragma once

#include <QRect>

#include "shell/window_layout.h"

namespace lt::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel.
inline int toPixels(int twips) {
    return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel;
}
inline int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline QRect toPixels(const TwipsRect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// The window sizes the logic works with include the caption and the frame,
// as the desktop measures a window; Qt sizes a window without them.
inline constexpr int kFrameWidthPixels = 8;
inline constexpr int kFrameHeightPixels = 30;

} // namespace lt::ui
