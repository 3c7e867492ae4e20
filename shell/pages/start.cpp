/*
 * Builds the main menu, which the splash opens in its own place. A column of buttons leads to the
 * general pages and to the section menus, whose definitions come in through the section headers. A
 * picture stands to the right of the column, and a hatched shape lies behind everything.
 */
#include "ShellPages.h"
#include "sections/earth/EarthPages.h"
#include "sections/moon/MoonPages.h"
#include "sections/planets/PlanetPages.h"
#include "sections/sun/SunPages.h"

namespace orvanta::pages {

namespace {

constexpr Font buttonFont{"Comic Sans MS", 9.75, 700, true};

// All the buttons share one left edge and one size, so a top is enough to place one. For example,
// 2280 gives a button 152 pixels down, 96 pixels in, 233 wide and 25 high.
constexpr Place buttonAt(int top)
{
    return {1440, top, 3495, 375};
}

// Neither the order of this list nor the tab indexes follow the screen, where the tops run from
// 2280 to 7680 in steps of 600. Tab index 0 belongs to the lowest button, while the default button
// is the highest. A button without a click keeps NoAction, the first alternative of ClickAction,
// and one without a back colour takes the desktop's. Shape2 spans the page and must stay last, or
// it would be stacked over the picture and labels.
constexpr Control controls[] = {
    CommandButton{.name = "Command10", .place = buttonAt(5880), .caption = "Eclipses", .font = buttonFont,
                  .backColor = grey, .tabIndex = 11},
    CommandButton{.name = "Command8", .place = buttonAt(4080), .caption = "Our Earth", .font = buttonFont,
                  .backColor = grey, .tabIndex = 10, .click = ShowPage{&earth}},
    CommandButton{.name = "Command2", .place = buttonAt(4680), .caption = "Moon", .font = buttonFont,
                  .backColor = grey, .tabIndex = 9, .click = ShowPage{&moon}},
    CommandButton{.name = "Command1", .place = buttonAt(2280), .caption = "Introduction", .font = buttonFont,
                  .backColor = grey, .isDefault = true, .tabIndex = 6, .click = ShowPage{&intro}},
    CommandButton{.name = "Command3", .place = buttonAt(2880), .caption = "How did it came into being ?",
                  .font = buttonFont, .tabIndex = 5, .click = ShowPage{&origin}},
    CommandButton{.name = "Command4", .place = buttonAt(5280), .caption = "Other Planets", .font = buttonFont,
                  .tabIndex = 4, .click = ShowPage{&otherpl}},
    CommandButton{.name = "Command5", .place = buttonAt(6480), .caption = "Stars and Nebulla", .font = buttonFont,
                  .tabIndex = 3},
    CommandButton{.name = "Command6", .place = buttonAt(7080), .caption = "Asteroids, Meteors and Comets",
                  .font = buttonFont, .tabIndex = 2},
    CommandButton{.name = "Command7", .place = buttonAt(3480), .caption = "Our Sun", .font = buttonFont,
                  .tabIndex = 1, .click = ShowPage{&sun}},
    CommandButton{.name = "Command9", .place = buttonAt(7680), .caption = "Some questions people often ask",
                  .font = buttonFont, .tabIndex = 0},
    Image{.name = "Image1", .place = {6480, 2400, 5190, 5100}, .picture = {"start.bmp"},
          .borderStyle = ControlBorder::fixedSingle},
    Label{.name = "Label1", .place = {1920, 0, 7695, 1215}, .caption = "The Orvanta",
          .font = Font{"Century Gothic", 48, 600}, .foreColor = white, .backStyle = BackStyle::transparent,
          .tabIndex = 8},
    Label{.name = "Label3", .place = {5280, 1320, 1335, 255}, .caption = "Version 1.0",
          .font = Font{"Comic Sans MS", 11.25, 700}, .foreColor = red, .backStyle = BackStyle::transparent,
          .tabIndex = 7},
    Shape{.name = "Shape2", .place = {0, 0, 12015, 8655}, .fillStyle = FillStyle::cross, .fillColor = darkBlue},
};

} // namespace

constinit const PageDefinition start{
    .name = "start",
    .caption = "The Orvanta v1.0",
    .designRectangle = {1275, 1380, 9240, 7140},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .backColor = black,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
