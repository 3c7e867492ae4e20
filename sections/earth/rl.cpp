/*
 * Sets up a menu page that leads on to the river and lake pages. The two large words each carry a
 * ShowPage action with the address of the target's definition, while the hint above them has none.
 * Addresses of global objects are constants, so the links do not depend on the order in which
 * files are initialised.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Earth - Rivers and Lakes", .titleLeft = 1920,
                            .titleWidth = 7695};

// Weight and italic stay at Font's defaults.
constexpr Font choiceFont{"Comic Sans MS", 36};

// Tab order runs against the list: hint 0, Lakes 1, Rivers 2, back label 3.
constexpr Control controls[] = {
    Image{.name = "Image1", .place = {6360, 2640, 4200, 4800}, .picture = {"rl.bmp"}},
    header.banner(5),
    header.titleLabel(4),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
    Label{.name = "Label3", .place = {1320, 3240, 2055, 1005}, .caption = "Rivers", .font = choiceFont,
          .foreColor = darkOrange, .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = 2,
          .click = ShowPage{&river}},
    Label{.name = "Label5", .place = {1320, 5160, 1875, 1005}, .caption = "Lakes", .font = choiceFont,
          .foreColor = darkOrange, .backStyle = BackStyle::transparent, .autoSize = true,
          .mousePointer = MousePointer::icon, .tabIndex = 1, .click = ShowPage{&lake}},
    Label{.name = "Label6", .place = {2640, 2040, 6015, 255},
          .caption = "Click on any of the following choices for detailed information :",
          .font = Font{"Arial", 9.75, 700}, .foreColor = lightRed, .backStyle = BackStyle::transparent,
          .tabIndex = 0},
};

} // namespace

constinit const PageDefinition rl{
    .name = "rl",
    .caption = "Our Earth - Rivers and Lakes",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
