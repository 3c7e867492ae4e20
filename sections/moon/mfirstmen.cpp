#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Moon - The first men on the Moon", .titleLeft = 960,
                            .titleWidth = 10170};

constexpr Control controls[] = {
    Article({"mfirstmen.txt"}, {0, 2040, 12015, 6135}, ScrollBars::vertical, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

// A fixed dialog off the task bar, yet opened maximized like every other
// framed page.
constinit const PageDefinition mfirstmen{
    .name = "mfirstmen",
    .caption = "Our Moon - The first men on the Moon",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedDialog,
    .maxButton = false,
    .showInTaskbar = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
