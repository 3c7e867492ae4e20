/*
 * Presents a picture over a scrolling article, described in constants. The header supplies banner,
 * title and band, and vm.cpp reaches the page through the address of its definition.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Earth - Volcanoes", .titleLeft = 3000,
                            .titleWidth = 5940};

// The picture reaches 465 twips down into the article box, which covers it
// there.
constexpr Control controls[] = {
    Article({"volcano.txt"}, {0, 4920, 12015, 3135}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {2280, 1680, 6990, 3705}, .picture = {"volcano.bmp"}},
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

// Designated initialisers must keep the order of the struct's members, so minButton has to stand
// between maxButton and windowState.
constinit const PageDefinition volcano{
    .name = "volcano",
    .caption = "Our Earth - Volcanoes",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .minButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
