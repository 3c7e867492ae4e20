/*
 * Defines a page with text and picture side by side, all as constant data; the header produces the
 * banner, title and band around them.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3480, .title = "Our Earth - Structure and Composition", .titleLeft = 960,
                            .titleWidth = 10215};

// The article box is narrow: the picture stands beside it on the right.
constexpr Control controls[] = {
    Article({"estruct.txt"}, {0, 1920, 7095, 6255}, ScrollBars::vertical, 3),
    Image{.name = "Image1", .place = {7200, 1800, 4845, 5010}, .picture = {"estruct.bmp"}},
    header.banner(2),
    header.titleLabel(1),
    header.band(),
    BackLabel("Label4", 10560, 8160, 1'000'000, 0),
};

} // namespace

// No borderStyle is given, so the window takes the default that PageDefinition has for it.
constinit const PageDefinition estruct{
    .name = "estruct",
    .caption = "Our Earth - Structure and Composition",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
