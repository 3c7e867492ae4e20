#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

// Band and title stand 120 twips higher than on the section's other pages:
// the band starts at the page's top edge, and the title overlaps the foot of
// the banner.
constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Moon - Origin of the Moon", .titleLeft = 1680,
                            .titleWidth = 8130, .titleTop = 720, .bandTop = 0};

constexpr Control controls[] = {
    Article({"morigin.txt"}, {0, 1800, 12015, 6255}, ScrollBars::none, 0),
    header.titleLabel(3),
    header.banner(2),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
};

} // namespace

constinit const PageDefinition morigin{
    .name = "morigin",
    .caption = "Our Moon - Origin of the Moon",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
