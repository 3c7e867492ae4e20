#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3360, .title = "Our Earth - Geological History of the Earth",
                            .titleLeft = 360, .titleWidth = 11265};

// The article box reaches 15 twips into the back label: it covers the
// label's top row of pixels.
constexpr Control controls[] = {
    Article({"eghistory.txt"}, {0, 2040, 12015, 6135}, ScrollBars::vertical, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

constinit const PageDefinition eghistory{
    .name = "eghistory",
    .caption = "Our Earth - Geological History of the Earth",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
