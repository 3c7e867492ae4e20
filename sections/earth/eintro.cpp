/*
 * Supplies the constant definition of a text page, whose article box and back label stand in one
 * list with the header's controls.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Earth - Introduction", .titleLeft = 2760,
                            .titleWidth = 6240};

// The article box ends at 7935 (2160 + 5775), which leaves 345 twips above the back label.
constexpr Control controls[] = {
    Article({"eintro.txt"}, {0, 2160, 12015, 5775}, ScrollBars::none, 0),
    header.banner(3),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8280, 100'000, 1),
};

} // namespace

constinit const PageDefinition eintro{
    .name = "eintro",
    .caption = "Our Earth - Introduction",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
