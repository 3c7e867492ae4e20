/*
 * Defines a planet page as constants, with a picture above a scrolling article and a title in the
 * planets' own face.
 */
#include "PlanetPages.h"
#include "PlanetTitle.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "JUPITER", .titleLeft = 5040, .titleWidth = 2085,
                            .font = planetTitleFont, .titleHeight = planetTitleHeight};

// The picture ends at 4695 (1800 + 2895) but the article starts at 4080; the box comes first in
// the list and so covers the picture's last 615 twips.
constexpr Control controls[] = {
    Article({"jupiter.txt"}, {0, 4080, 12015, 3975}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {4440, 1800, 3225, 2895}, .picture = {"jupiter.bmp"}},
    header.banner(1),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
};

} // namespace

constinit const PageDefinition jupiter{
    .name = "jupiter",
    .caption = "Other Planets - JUPITER",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
