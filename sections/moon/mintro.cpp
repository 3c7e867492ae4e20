/*
 * Defines a plain text page as constants, which moon.cpp opens from its Default button.
 */
#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Moon - Introduction", .titleLeft = 2760,
                            .titleWidth = 6330};

// The article has no scroll bar and ends at 7095 (2160 + 4935), so the box can grow by up to 1185
// twips before it meets the back label.
constexpr Control controls[] = {
    Article({"mintro.txt"}, {0, 2160, 12015, 4935}, ScrollBars::none, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8280, 100'000, 1),
    header.band(),
};

} // namespace

constinit const PageDefinition mintro{
    .name = "mintro",
    .caption = "Our Moon - Introduction",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
