#include <gtest/gtest.h>

#include <cmath>

#include "peripheral/print_layout.h"

namespace lt::test {
namespace {

constexpr PrintSize kLetterPortrait{612, 792};
constexpr PrintSize kLetterLandscape{792, 612};

struct PlacementCase {
    const char* what;
    PrintSize picture;
    PrintSize page;
    PageOrientation orientation;
    double width;
    double height;
};

const PlacementCase kPlacements[] = {
    // The main window at its default size: wider than tall, so it fills the
    // width of a landscape page and leaves room below.
    {"wide window", {1000, 700}, kLetterLandscape, PageOrientation::Landscape, 792, 554.4},
    {"very wide strip", {2000, 100}, kLetterLandscape, PageOrientation::Landscape, 792, 39.6},
    // Any width beyond the height turns the page, even short of the page's own shape.
    {"slightly wide",
     {801, 800},
     kLetterLandscape,
     PageOrientation::Landscape,
     612 * 801.0 / 800,
     612},
    // Taller than the page's shape: fills the height.
    {"tall window", {400, 900}, kLetterPortrait, PageOrientation::Portrait, 352, 792},
    // Narrower than the page's shape: still fills the width.
    {"tall but broad", {700, 800}, kLetterPortrait, PageOrientation::Portrait, 612, 699.428571},
    // A square stays square and upright, filling the smaller dimension.
    {"square", {500, 500}, kLetterPortrait, PageOrientation::Portrait, 612, 612},
    {"square on a wide page", {500, 500}, {900, 600}, PageOrientation::Portrait, 600, 600},
    // Exactly the page's shape: the whole printable area.
    {"page shaped", {306, 396}, kLetterPortrait, PageOrientation::Portrait, 612, 792},
    // Nothing to scale: an empty placement, no division by zero.
    {"no picture", {0, 0}, kLetterPortrait, PageOrientation::Portrait, 0, 0},
    {"no height", {640, 0}, kLetterLandscape, PageOrientation::Landscape, 0, 0},
    {"no width", {0, 480}, kLetterPortrait, PageOrientation::Portrait, 0, 0},
    {"negative size", {-10, 20}, kLetterPortrait, PageOrientation::Portrait, 0, 0},
    {"no printable area", {640, 480}, {0, 0}, PageOrientation::Landscape, 0, 0},
};

TEST(PicturePlacement, TurnsThePageAndFitsThePictureAtTheTopLeft) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pageOrientationFor(c.picture), c.orientation);
        const PicturePlacement placed = placePictureOnPage(c.picture, c.page);
        EXPECT_EQ(placed.orientation, c.orientation);
        EXPECT_EQ(placed.left, 0);
        EXPECT_EQ(placed.top, 0);
        EXPECT_NEAR(placed.width, c.width, 1e-4);
        EXPECT_NEAR(placed.height, c.height, 1e-4);
        EXPECT_TRUE(std::isfinite(placed.width) && std::isfinite(placed.height));
        // Never beyond the printable area.
        EXPECT_LE(placed.width, c.page.width + 1e-9);
        EXPECT_LE(placed.height, c.page.height + 1e-9);
    }
}

TEST(PicturePlacement, KeepsThePicturesShape) {
    for (const PrintSize picture : {PrintSize{1024, 768}, PrintSize{3, 7}, PrintSize{1, 1}}) {
        for (const PrintSize page : {kLetterPortrait, kLetterLandscape, PrintSize{595, 842}}) {
            const PicturePlacement placed = placePictureOnPage(picture, page);
            EXPECT_NEAR(placed.width / placed.height, picture.width / picture.height, 1e-9);
            // One side touches the printable area's edge.
            EXPECT_TRUE(std::abs(placed.width - page.width) < 1e-9 ||
                        std::abs(placed.height - page.height) < 1e-9);
        }
    }
}

} // namespace
} // namespace lt::test
