/*
 * Defines a page with a scrolling article above a captioned picture, as constant data under the
 * banner, title and band that the header makes.
 */
#include "MoonPages.h"
#include "frame/CaptionLabel.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Moon - Lunar Exploration", .titleLeft = 1920,
                            .titleWidth = 7905};

// The caption stands to the left of its picture and level with its middle: the label's centre is
// at 6930 (6720 + 210), the picture's at 6960 (5520 + 1440).
constexpr Control controls[] = {
    Article({"mexplr.txt"}, {0, 2160, 12015, 3255}, ScrollBars::vertical, 0),
    CaptionLabel({480, 6720, 4650, 420}, "Picture of moon's surface", 4),
    Image{.name = "Image1", .place = {5640, 5520, 3240, 2880}, .picture = {"mexplr.bmp"}},
    header.banner(3),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label4", 9600, 8280, 100'000, 1),
};

} // namespace

constinit const PageDefinition mexplr{
    .name = "mexplr",
    .caption = "Our Moon - Lunar Exploration",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
