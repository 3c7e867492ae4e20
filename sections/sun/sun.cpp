/*
 * Builds a section menu: a column of buttons, each holding the address of the page it opens,
 * beside a yellow disc drawn as a shape. Constant data needs only those addresses, so the pages
 * themselves can be defined in other source files.
 */
#include "SunPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Sun", .titleLeft = 4800, .titleWidth = 2220};

constexpr Font buttonFont{"Comic Sans MS", 9.75, 700, true};

// The two widths in use give the same size on screen: twipsToPixels turns 3500 into 3507 / 15 and
// 3495 into 3502 / 15, and both are cut to 233 pixels.
constexpr Place buttonAt(int top, int width = 3500)
{
    return {600, top, width, 375};
}

// The buttons are listed from the bottom of the column upwards, while their tab indexes run
// downwards, from 2 at the top to 7. Label3 must stay before Shape2, or the solid disc would be
// stacked over its text.
constexpr Control controls[] = {
    CommandButton{.name = "Command6", .place = buttonAt(6360), .caption = "Characteristics", .font = buttonFont,
                  .tabIndex = 7, .click = ShowPage{&chs}},
    CommandButton{.name = "Command5", .place = buttonAt(5760), .caption = "History of scientific observation",
                  .font = buttonFont, .tabIndex = 6, .click = ShowPage{&history}},
    CommandButton{.name = "Command4", .place = buttonAt(5160, 3495), .caption = "Solar Wind and Magnetic Field",
                  .font = buttonFont, .tabIndex = 5, .click = ShowPage{&solarmg}},
    CommandButton{.name = "Command3", .place = buttonAt(4560), .caption = "Sunspots", .font = buttonFont,
                  .tabIndex = 4, .click = ShowPage{&sunspots}},
    CommandButton{.name = "Command2", .place = buttonAt(3960), .caption = "Structure and Composition",
                  .font = buttonFont, .tabIndex = 3, .click = ShowPage{&structure}},
    CommandButton{.name = "Command1", .place = buttonAt(3360), .caption = "Introduction", .font = buttonFont,
                  .isDefault = true, .tabIndex = 2, .click = ShowPage{&sunintro}},
    BackLabel("Label4", 10680, 8280, 1'000'000, 9),
    Label{.name = "Label3", .place = {8760, 4680, 555, 450}, .caption = "Sun",
          .font = Font{"Comic Sans MS", 15.75, 700}, .backStyle = BackStyle::transparent, .autoSize = true,
          .tabIndex = 8},
    Shape{.name = "Shape2", .place = {6000, 2280, 5895, 5655}, .shape = ShapeKind::circle,
          .fillStyle = FillStyle::solid, .fillColor = yellow, .borderColor = yellow, .backColor = yellow},
    header.titleLabel(1),
    header.banner(0),
    header.band(),
};

} // namespace

constinit const PageDefinition sun{
    .name = "sun",
    .caption = "Our Sun",
    .designRectangle = {180, 975, 11205, 7185},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
