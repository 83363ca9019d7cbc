// Where a window's picture goes on a printed page: the page turned to the
// picture's shape, and the picture as large as the printable area allows
// without distortion, from its top-left corner.
#pragma once

namespace lt {

// A width and a height in any one unit.
struct PrintSize {
    double width = 0;
    double height = 0;
};

enum class PageOrientation { Portrait, Landscape };

struct PicturePlacement {
    PageOrientation orientation = PageOrientation::Portrait;
    // On the printable area, in the unit of the page size given.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Landscape only for a picture wider than tall; a square one stays upright.
PageOrientation pageOrientationFor(PrintSize picture);

// The picture on a printable area of `page` (already turned to the
// orientation). An empty picture or page gets an empty placement.
PicturePlacement placePictureOnPage(PrintSize picture, PrintSize page);

} // namespace lt
