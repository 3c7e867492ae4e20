/*
 * Describes one planet page as constant data: the shared header, a picture, an article and a back
 * label are gathered into one array, which the page definition refers to.
 */
#include "PlanetPages.h"
#include "PlanetTitle.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "VENUS", .titleLeft = 5280, .titleWidth = 1890,
                            .font = planetTitleFont, .titleHeight = planetTitleHeight};

// The picture starts at 1680, below the band's end at 120 + 1455 = 1575, and its place ends at
// 4530, clear of the article box at 4560.
constexpr Control controls[] = {
    Article({"venus.txt"}, {0, 4560, 12015, 3495}, ScrollBars::vertical, 0),
    header.banner(1),
    header.titleLabel(2),
    Image{.name = "Image1", .place = {4560, 1680, 3240, 2850}, .picture = {"venus.bmp"}},
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
};

} // namespace

constinit const PageDefinition venus{
    .name = "venus",
    .caption = "Other Planets in our Orvanta - VENUS",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
