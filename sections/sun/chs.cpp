/*
 * Describes a page that shows a bordered picture in place of an article, between the shared header
 * and the back label.
 */
#include "SunPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Sun - Characteristics", .titleLeft = 2520,
                            .titleWidth = 6720};

// Nothing here takes the focus, since images, labels and shapes are all windowless. The picture's
// place ends at 2160 + 5175 = 7335, above the back label at 8160.
constexpr Control controls[] = {
    Image{.name = "Image1", .place = {1560, 2160, 9285, 5175}, .picture = {"chs.bmp"},
          .borderStyle = ControlBorder::fixedSingle},
    BackLabel("Label3", 9960, 8160, 1'000'000, 2),
    header.titleLabel(1),
    header.banner(0),
    header.band(),
};

} // namespace

constinit const PageDefinition chs{
    .name = "chs",
    .caption = "Our Sun - Characteristics",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .minButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
