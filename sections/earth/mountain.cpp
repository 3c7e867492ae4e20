/*
 * Defines a page with a picture above a scrolling article, as constants that vm.cpp links to by
 * address.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Earth - Mountains", .titleLeft = 3000,
                            .titleWidth = 5865};

// The picture ends at 4890 (1680 + 3210), 30 twips above the article box; a taller one would slide
// under the box, which comes earlier in the list.
constexpr Control controls[] = {
    Article({"mountain.txt"}, {0, 4920, 12015, 3135}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {2640, 1680, 6090, 3210}, .picture = {"mountain.bmp"}},
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

constinit const PageDefinition mountain{
    .name = "mountain",
    .caption = "Our Earth - Mountains",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
