#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 2880, .title = "Our Earth - Age and Origin of Earth", .titleLeft = 1080,
                            .titleWidth = 9345};

// The article box reaches 15 twips into the back label: it covers the
// label's top row of pixels.
constexpr Control controls[] = {
    Article({"age.txt"}, {0, 2040, 12015, 6135}, ScrollBars::none, 0),
    header.banner(3),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
};

} // namespace

constinit const PageDefinition age{
    .name = "age",
    .caption = "Our Earth - Age and Origin of Earth",
    .designRectangle = {720, 435, 11235, 8385},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
