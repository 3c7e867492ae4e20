/*
 * Describes the Earth characteristics page as constant data: the header builds the banner, title
 * and band, and the definition joins them to a framed picture and a back label.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 2640, .title = "Our Earth - Characteristics", .titleLeft = 1920,
                            .titleWidth = 7080};

// The picture ends at 7245 (2160 + 5085), 915 twips above the back label.
constexpr Control controls[] = {
    Image{.name = "Image1", .place = {1080, 2160, 9330, 5085}, .picture = {"echs.bmp"},
          .borderStyle = ControlBorder::fixedSingle},
    header.banner(2),
    header.titleLabel(1),
    header.band(),
    BackLabel("Label3", 9960, 8160, 1'000'000, 0),
};

} // namespace

constinit const PageDefinition echs{
    .name = "echs",
    .caption = "Our Earth - Characteristics",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
