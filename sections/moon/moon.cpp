/*
 * Sets up the Moon section's menu: a column of buttons on the left, a picture on the right. A
 * button's ShowPage action holds the address of a page definition that MoonPages.h declares, so a
 * new topic needs its declaration there, its definition and a button here. Button positions come
 * from one helper, which keeps the column straight.
 */
#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 2880, .title = "Our Moon", .titleLeft = 4560, .titleWidth = 2670};

// Size, weight and italic, shared by the seven buttons.
constexpr Font buttonFont{"Comic Sans MS", 9.75, 700, true};

// Places a button from its top edge alone. The tops run from 2760 to 6360 in steps of 600, which
// leaves 225 twips between buttons 375 high.
constexpr Place buttonAt(int top)
{
    // The column ends at 4100 (600 + 3500), well clear of the picture at 6000.
    return {600, top, 3500, 375};
}

// The tab order does not follow the column: "Phrases of the Moon" comes
// first and takes the focus, although "Introduction" is the Default button.
constexpr Control controls[] = {
    CommandButton{.name = "Command2", .place = buttonAt(5160), .caption = "Lunar Exploration", .font = buttonFont,
                  .tabIndex = 9, .click = ShowPage{&mexplr}},
    CommandButton{.name = "Command4", .place = buttonAt(5760), .caption = "The first men on Moon", .font = buttonFont,
                  .tabIndex = 8, .click = ShowPage{&mfirstmen}},
    CommandButton{.name = "Command3", .place = buttonAt(3360), .caption = "Surface of the Moon", .font = buttonFont,
                  .tabIndex = 7, .click = ShowPage{&msurface}},
    CommandButton{.name = "Command6", .place = buttonAt(6360), .caption = "Characteristics", .font = buttonFont,
                  .tabIndex = 3, .click = ShowPage{&mchs}},
    CommandButton{.name = "Command5", .place = buttonAt(4560), .caption = "Origin of the Moon", .font = buttonFont,
                  .tabIndex = 2, .click = ShowPage{&morigin}},
    CommandButton{.name = "Command1", .place = buttonAt(2760), .caption = "Introduction", .font = buttonFont,
                  .isDefault = true, .tabIndex = 1, .click = ShowPage{&mintro}},
    CommandButton{.name = "Command7", .place = buttonAt(3960), .caption = "Phrases of the Moon", .font = buttonFont,
                  .tabIndex = 0, .click = ShowPage{&mphrases}},
    header.titleLabel(6),
    header.banner(5),
    BackLabel("Label4", 10680, 8280, 1'000'000, 4),
    header.band(),
    Image{.name = "Image1", .place = {6000, 2280, 5040, 4305}, .picture = {"moon.bmp"}},
};

} // namespace

constinit const PageDefinition moon{
    .name = "moon",
    .caption = "Our Moon",
    .designRectangle = {1140, 1575, 6690, 6945},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
