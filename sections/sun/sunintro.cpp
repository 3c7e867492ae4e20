/*
 * Describes a topic page that sets an article above a captioned picture, all held as constant data
 * under the shared header.
 */
#include "SunPages.h"
#include "frame/CaptionLabel.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Sun - Introduction", .titleLeft = 3000,
                            .titleWidth = 5880};

// The article box ends at 2040 + 3735 = 5775 and the picture starts at 5400. The box is windowed,
// so it is drawn over the top 375 twips, or 25 pixels, of the picture.
constexpr Control controls[] = {
    Article({"sunintro.txt"}, {0, 2040, 12015, 3735}, ScrollBars::none, 2),
    Image{.name = "Image1", .place = {3120, 5400, 3240, 3180}, .picture = {"sunintro.bmp"}},
    CaptionLabel({6600, 6960, 2325, 420}, "Sun's Corona", 3),
    BackLabel("Label4", 10200, 8160, 1'000'000, 4),
    header.titleLabel(1),
    header.banner(0),
    header.band(),
};

} // namespace

constinit const PageDefinition sunintro{
    .name = "sunintro",
    .caption = "Our Sun - Introduction",
    .designRectangle = {1230, 1650, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
