/*
 * Describes an article page in constant data, with the shared header above the text and the back
 * label below it.
 */
#include "SunPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Sun - Solar Wind and Magnetic Field", .titleLeft = 480,
                            .titleWidth = 10890};

// Stacking runs top first, so the band stays last: the transparent title and banner must come
// before it to show over its hatching.
constexpr Control controls[] = {
    Article({"solarmg.txt"}, {0, 1920, 12015, 5895}, ScrollBars::none, 0),
    BackLabel("Label3", 9960, 8160, 1'000'000, 3),
    header.titleLabel(2),
    header.banner(1),
    header.band(),
};

} // namespace

constinit const PageDefinition solarmg{
    .name = "solarmg",
    .caption = "Our Sun - Solar Wind and Magnetic Field",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
