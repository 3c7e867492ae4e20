/*
 * Defines the Earth section's menu as constant data: a column of nine buttons that each show
 * another page, a picture beside them, and the banner, title, band and back label of the shared
 * frame.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Our Earth", .titleLeft = 4800, .titleWidth = 2580};

constexpr Font buttonFont{"Comic Sans MS", 9.75, 700, true};

// Gives the buttons one left edge and height, in twips. Their tops run from 2400 to 7200 in steps
// of 600, which leaves 225 between neighbours; with the default width they end at 4100, clear of
// the picture at 5400.
constexpr Place buttonAt(int top, int width = 3500)
{
    return {600, top, width, 375};
}

// The entries follow neither the order on screen nor that of the tab indexes, so place a new
// button by its top. The buttons use tab indexes 0 to 5 and 9 to 11; 6, 7 and 8 go to the back
// label, title and banner. Each click holds just the address of a page defined elsewhere, which
// keeps the table constant.
constexpr Control controls[] = {
    CommandButton{.name = "Command9", .place = buttonAt(6000, 3495), .caption = "Magnetic Field Intensity",
                  .font = buttonFont, .tabIndex = 11, .click = ShowPage{&magfi}},
    CommandButton{.name = "Command8", .place = buttonAt(6600), .caption = "Geological history of the Earth",
                  .font = buttonFont, .tabIndex = 10, .click = ShowPage{&eghistory}},
    CommandButton{.name = "Command7", .place = buttonAt(5400), .caption = "Rivers and Lakes", .font = buttonFont,
                  .tabIndex = 9, .click = ShowPage{&rl}},
    CommandButton{.name = "Command1", .place = buttonAt(2400), .caption = "Introduction", .font = buttonFont,
                  .isDefault = true, .tabIndex = 5, .click = ShowPage{&eintro}},
    CommandButton{.name = "Command2", .place = buttonAt(3000), .caption = "Structure and Composition",
                  .font = buttonFont, .tabIndex = 4, .click = ShowPage{&estruct}},
    CommandButton{.name = "Command3", .place = buttonAt(3600), .caption = "Interior of the Earth", .font = buttonFont,
                  .tabIndex = 3, .click = ShowPage{&eintr}},
    CommandButton{.name = "Command4", .place = buttonAt(4200, 3495), .caption = "Age and Origin", .font = buttonFont,
                  .tabIndex = 2, .click = ShowPage{&age}},
    CommandButton{.name = "Command5", .place = buttonAt(4800), .caption = "Volcanoes and Montains",
                  .font = buttonFont, .tabIndex = 1, .click = ShowPage{&vm}},
    CommandButton{.name = "Command6", .place = buttonAt(7200), .caption = "Characteristics", .font = buttonFont,
                  .tabIndex = 0, .click = ShowPage{&echs}},
    Image{.name = "Image1", .place = {5400, 2400, 6120, 5040}, .picture = {"earth.bmp"}},
    header.banner(8),
    header.titleLabel(7),
    header.band(),
    BackLabel("Label4", 10680, 8280, 1'000'000, 6),
};

} // namespace

// constinit rejects any initialisation at run time, so other files can refer to this page whatever
// order their own objects are set up in.
constinit const PageDefinition earth{
    .name = "earth",
    .caption = "Our Earth",
    .designRectangle = {30, 375, 11460, 7950},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
