/*
 * Describes a topic page with a scrolling article, a picture with a caption to its left, and the
 * back label at the bottom right.
 */
#include "SunPages.h"
#include "frame/CaptionLabel.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3240, .title = "Our Sun - Sunspots", .titleLeft = 3480,
                            .titleWidth = 5250};

// CaptionLabel names its control Label3, so the back label is passed the name Label4 here. Pages
// without a caption can give it Label3 instead.
constexpr Control controls[] = {
    Article({"sunspots.txt"}, {0, 1920, 12015, 3855}, ScrollBars::vertical, 0),
    Image{.name = "Image1", .place = {5400, 5640, 3285, 2895}, .picture = {"sunspots.bmp"}},
    CaptionLabel({1200, 6720, 3345, 420}, "image of a sunspot", 3),
    BackLabel("Label4", 9960, 8160, 1'000'000, 4),
    header.titleLabel(2),
    header.banner(1),
    header.band(),
};

} // namespace

constinit const PageDefinition sunspots{
    .name = "sunspots",
    .caption = "Our Sun - Sunspots",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
