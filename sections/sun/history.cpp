/*
 * Describes a topic page whose scrolling article fills the space between the shared header and the
 * back label.
 */
#include "SunPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Sun - History of Scientific Observation",
                            .titleLeft = 360, .titleWidth = 11265};

// The article box ends at 1920 + 5895 = 7815, which leaves 345 twips, or 23 pixels, above the back
// label at 8160.
constexpr Control controls[] = {
    Article({"history.txt"}, {0, 1920, 12015, 5895}, ScrollBars::vertical, 0),
    header.banner(1),
    header.titleLabel(2),
    header.band(),
    BackLabel("Label3", 9960, 8160, 1'000'000, 3),
};

} // namespace

constinit const PageDefinition history{
    .name = "history",
    .caption = "Our Sun - History of Scientific Observation",
    .designRectangle = {1140, 1995, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
