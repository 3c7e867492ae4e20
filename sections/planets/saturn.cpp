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

constexpr PageHeader header{.bannerLeft = 3240, .title = "SATURN", .titleLeft = 5160, .titleWidth = 2205,
                            .font = planetTitleFont, .titleHeight = planetTitleHeight};

// The picture ends at 4590 (1680 + 2910), 30 twips past the article's top. Those two rows of
// pixels lie under the article, which comes first in the list.
constexpr Control controls[] = {
    Article({"saturn.txt"}, {0, 4560, 12015, 3495}, ScrollBars::vertical, 0),
    header.titleLabel(2),
    header.banner(1),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
    header.band(),
    Image{.name = "Image1", .place = {4560, 1680, 3285, 2910}, .picture = {"saturn.bmp"}},
};

} // namespace

constinit const PageDefinition saturn{
    .name = "saturn",
    .caption = "Other Planets - Saturn",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
