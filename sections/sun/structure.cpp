/*
 * Describes a topic page with a scrolling article in its upper part and, below that, a captioned
 * picture and the back label.
 */
#include "SunPages.h"
#include "frame/CaptionLabel.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Sun - Structure and Composition", .titleLeft = 720,
                            .titleWidth = 9855};

// The article box is the one control here that can take the focus, although its tab index is 2:
// the banner and title hold 0 and 1, but labels never take it.
constexpr Control controls[] = {
    Article({"structure.txt"}, {0, 1920, 12015, 3855}, ScrollBars::vertical, 2),
    Image{.name = "Image1", .place = {5640, 5760, 3255, 2910}, .picture = {"structure.bmp"}},
    CaptionLabel({1680, 6960, 3375, 420}, "Interior of the sun", 3),
    BackLabel("Label4", 9720, 8160, 1'000'000, 4),
    header.titleLabel(1),
    header.banner(0),
    header.band(),
};

} // namespace

constinit const PageDefinition structure{
    .name = "structure",
    .caption = "Our Sun - Structure and Composition",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
