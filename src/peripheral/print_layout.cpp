#include "peripheral/print_layout.h"

namespace lt {

PageOrientation pageOrientationFor(PrintSize picture) {
    return picture.height < picture.width ? PageOrientation::Landscape : PageOrientation::Portrait;
}

PicturePlacement placePictureOnPage(PrintSize picture, PrintSize page) {
    PicturePlacement placed;
    placed.orientation = pageOrientationFor(picture);
    if (picture.width <= 0 || picture.height <= 0 || page.width <= 0 || page.height <= 0)
        return placed;
    const double ratio = picture.width / picture.height;
    // Cross-multiplied: a picture exactly as wide as the page for its height
    // takes the width branch, whatever the rounding of the two ratios.
    if (picture.width * page.height >= page.width * picture.height) {
        placed.width = page.width;
        placed.height = page.width / ratio;
    } else {
        placed.height = page.height;
        placed.width = page.height * ratio;
    }
    return placed;
}

} // namespace lt
