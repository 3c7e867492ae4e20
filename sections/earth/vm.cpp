/*
 * Sets up a menu page that leads on to the volcano and mountain pages. Its two large words hold
 * ShowPage actions with the addresses of those definitions, and the header adds the banner, title
 * and band.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Earth - Volcanoes and Mountains", .titleLeft = 960,
                            .titleWidth = 10020};

constexpr Font choiceFont{"Comic Sans MS", 36};

// The picture starts at 4560, clear of the wider word, which ends at 3390. Volcanoes stands above
// Mountains on the page though it comes later in the list: the place sets the position.
constexpr Control controls[] = {
    PictureBox{.name = "Picture1", .place = {4560, 2640, 7440, 4800}, .picture = {"vm.bmp"}, .tabIndex = 6},
    Label{.name = "Label6", .place = {2640, 2040, 6015, 255},
          .caption = "Click on any of the following choices for detailed information :",
          .font = Font{"Arial", 9.75, 700}, .foreColor = lightRed, .backStyle = BackStyle::transparent,
          .tabIndex = 5},
    Label{.name = "Label5", .place = {0, 5040, 3390, 1005}, .caption = "Mountains", .font = choiceFont,
          .foreColor = darkOrange, .backStyle = BackStyle::transparent, .autoSize = true,
          .mousePointer = MousePointer::icon, .tabIndex = 4, .click = ShowPage{&mountain}},
    Label{.name = "Label3", .place = {120, 3120, 3255, 1005}, .caption = "Volcanoes", .font = choiceFont,
          .foreColor = darkOrange, .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = 3,
          .click = ShowPage{&volcano}},
    header.titleLabel(2),
    header.banner(1),
    BackLabel("Label4", 9600, 8160, 100'000, 0),
    header.band(),
};

} // namespace

// The design rectangle's third value is 10140, where the two pages opened from here have 6690.
constinit const PageDefinition vm{
    .name = "vm",
    .caption = "Our Earth - Volcanoes and Mountains",
    .designRectangle = {1140, 1575, 10140, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
