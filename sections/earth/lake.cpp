/*
 * Builds a page with a picture above a scrolling article from constant data. The header turns one
 * set of positions into banner, title and band, and list order decides which of two overlapping
 * controls is on top.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3240, .title = "Our Earth - Lakes", .titleLeft = 3720,
                            .titleWidth = 4695};

// The picture reaches 465 twips down into the article box, which covers it
// there.
constexpr Control controls[] = {
    Article({"lake.txt"}, {0, 5760, 12015, 2295}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {3360, 1680, 6075, 4545}, .picture = {"lake.bmp"}},
    header.banner(3),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
};

} // namespace

// rl.cpp links to this object by its address.
constinit const PageDefinition lake{
    .name = "lake",
    .caption = "Our Earth - Lakes",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
