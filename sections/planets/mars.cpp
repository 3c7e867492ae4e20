/*
 * Defines a planet page as constants, with a picture above a scrolling article; otherpl.cpp opens
 * it by address.
 */
#include "PlanetPages.h"
#include "PlanetTitle.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "MARS", .titleLeft = 5160, .titleWidth = 1650,
                            .font = planetTitleFont, .titleHeight = planetTitleHeight};

// The picture ends at 4575 (1680 + 2895), 15 twips past the article's top. That is one row of
// pixels, covered by the article, which comes first in the list.
constexpr Control controls[] = {
    Article({"mars.txt"}, {0, 4560, 12015, 3495}, ScrollBars::vertical, 0),
    header.titleLabel(2),
    header.banner(1),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
    header.band(),
    Image{.name = "Image1", .place = {4560, 1680, 3285, 2895}, .picture = {"mars.bmp"}},
};

} // namespace

constinit const PageDefinition mars{
    .name = "mars",
    .caption = "Other Planets - Mars",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
