/*
 * Defines a page with a wide picture over a short scrolling article, as constants that rl.cpp
 * links to by address.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 2880, .title = "Our Earth - Rivers", .titleLeft = 3360,
                            .titleWidth = 4785};

// The picture ends at 5820 (1680 + 4140), 60 twips above the article, which itself ends at 8055,
// 105 twips above the back label.
constexpr Control controls[] = {
    Article({"river.txt"}, {0, 5880, 12015, 2175}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {2640, 1680, 7800, 4140}, .picture = {"river.bmp"}},
    header.banner(3),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
};

} // namespace

constinit const PageDefinition river{
    .name = "river",
    .caption = "Our Earth - Rivers",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
