/*
 * Fixed tables for the records grid's 28 columns: the caption of each index, the columns each
 * Display choice hides, and each column's share of the standard width.
 */
#include "records/grid_columns.h"

namespace lt {

namespace {

constexpr std::array<std::string_view, 28> kCaptions = {
    "Record",       "Time",        "Date",       "Lobe Sep",     "Int CL",    "Exh CL",
    "Int Lift",     "Exh Lift",    "Rated Lift", "Int Dur",      "Int Open",  "Int Close",
    "Exh Dur",      "Exh Open",    "Exh Close",  "Rotary Calib", "Int RAR",   "Int Lash",
    "Exh RAR",      "Exh Lash",    "Lift Cal 1", "Lift Cal 2",   "Dead Band", "Template",
    "Profile File", "Comp. Ratio", "+/-",        "Leakage"};

bool between(int col, int first, int last) {
    return col >= first && col <= last;
}

} // namespace

// Any index outside 0 to 27, negative ones included, gives an empty caption instead of failing.
std::string_view gridCaption(int col) {
    return col >= 0 && col < static_cast<int>(kCaptions.size())
               ? kCaptions[static_cast<std::size_t>(col)]
               : std::string_view{};
}

bool gridColumnHidden(int displayChoice, int col) {
    // Example: Basic shows columns 0, 3 to 9, 12 and 25 to 27. Choice 1, All Data, falls to the
    // default and hides nothing.
    switch (displayChoice) {
    case 0: // Basic
        return col == 1 || col == 2 || col == 10 || col == 11 || between(col, 13, 24);
    case 2: // Time+Basic
        return col == 10 || col == 11 || between(col, 13, 24);
    case 3: // Time+Basic+Template
        return col == 10 || col == 11 || between(col, 13, 22) || col == 24;
    case 4: // Basic+Events
        return col == 1 || col == 2 || between(col, 15, 24);
    case 5: // Basic+Cam File Name
        return col == 1 || col == 2 || col == 10 || col == 11 || between(col, 13, 23);
    default: // All Data, or no selection
        return false;
    }
}

double gridWidthFactor(int col) {
    // Example: column 24, Profile File, gets 1.5 times the standard width, and column 26, +/-,
    // gets 0.7 times.
    switch (col) {
    case 8:
    case 13:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 22:
        return 0.8;
    case 24:
        return 1.5;
    case 25:
    case 27:
        return 0.9;
    case 26:
        return 0.7;
    default:
        return 1.0;
    }
}

} // namespace lt
