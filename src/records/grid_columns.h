// What each column of the records grid shows, and which columns each entry of
// the "Display" list hides.
#pragma once

#include <array>
#include <string_view>

namespace lt {

inline constexpr int kGridRecordColumn = 0;
inline constexpr int kGridProfileColumn = 24;
inline constexpr int kGridCompRatioColumn = 25;

std::string_view gridCaption(int col); // "" beyond column 27

inline constexpr std::array<std::string_view, 6> kDisplayChoices = {
    "Basic",        "All Data",           "Time+Basic", "Time+Basic+Template",
    "Basic+Events", "Basic+Cam File Name"};

// Columns 25 to 27 are never hidden; a choice outside 0..5 hides nothing.
bool gridColumnHidden(int displayChoice, int col);

// The share of the standard width a visible column gets.
double gridWidthFactor(int col);

} // namespace lt
