/*
 * Describes a page whose body is one framed picture, with banner, title and band made from the
 * header.
 */
#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Moon - Characteristics", .titleLeft = 2400,
                            .titleWidth = 7170};

constexpr Control controls[] = {
    header.banner(2),
    header.titleLabel(1),
    header.band(),
    BackLabel("Label3", 9960, 8160, 1'000'000, 0),
    Image{.name = "Image1", .place = {1560, 2160, 9300, 5085}, .picture = {"mchs.bmp"},
          .borderStyle = ControlBorder::fixedSingle},
};

} // namespace

// MoonPages.h declares this object extern; without that, a const at namespace scope would be local
// to this file and moon.cpp could not link to it.
constinit const PageDefinition mchs{
    .name = "mchs",
    .caption = "Our Moon - Characteristics",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
