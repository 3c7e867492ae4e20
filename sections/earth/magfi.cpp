/*
 * Describes a page that is one tall article under the common heading, with the banner, title and
 * band all made from one header.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Earth - Magnetic Field Intensity", .titleLeft = 1080,
                            .titleWidth = 9360};

// The article box starts 120 twips in and ends as far beyond the band.
constexpr Control controls[] = {
    Article({"magfi.txt"}, {120, 1800, 12015, 6255}, ScrollBars::none, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

// The window caption and the header title are separate literals, so a new wording has to go into
// both.
constinit const PageDefinition magfi{
    .name = "magfi",
    .caption = "Our Earth - Magnetic Field Intensity",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
