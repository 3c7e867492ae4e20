/*
 * Defines a text page as constants: one article box under the banner, title and band that the
 * header makes, with a back label below.
 */
#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Moon - Surface of the Moon", .titleLeft = 1320,
                            .titleWidth = 8610};

// The article has no scroll bar and ends at 6735 (2040 + 4695), 1425 twips above the back label.
constexpr Control controls[] = {
    Article({"msurface.txt"}, {0, 2040, 12015, 4695}, ScrollBars::none, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

constinit const PageDefinition msurface{
    .name = "msurface",
    .caption = "Our Moon - Surface of the Moon",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
