/*
 * Describes the splash, the first page that the program shows. Its picture and texts sit in a
 * frame, with two buttons below it: one replaces the splash with the main menu, the other unloads
 * it and ends the program.
 */
#include "ShellPages.h"

namespace orvanta::pages {

namespace {

constexpr Font buttonFont{"Arial", 9.75, 700};

// Inside frame1, placed from the frame's top-left corner.
constexpr Control frameControls[] = {
    Label{.name = "Label3", .place = {3000, 6360, 1980, 375}, .caption = "A Tandrel Product",
          .font = Font{"Comic Sans MS", 11.25, 700}, .foreColor = red, .backColor = lightGreen,
          .borderStyle = ControlBorder::fixedSingle, .autoSize = true, .tabIndex = 3},
    Label{.name = "Label2", .place = {3360, 6000, 1395, 270}, .caption = "Version 1.0",
          .font = Font{"Verdana", 11.25, 700}, .foreColor = red, .autoSize = true, .tabIndex = 2},
    Label{.name = "Label1", .place = {1200, 5160, 5775, 840}, .caption = "The Orvanta",
          .font = Font{"Century Gothic", 36, 600}, .autoSize = true, .tabIndex = 1},
    Image{.name = "Image1", .place = {360, 240, 7260, 4830}, .picture = {"main.bmp"},
          .borderStyle = ControlBorder::fixedSingle},
};

// The children of frame1 are offset by its corner at (120, 0), so Image1 at (360, 240) lands at
// (480, 240) on the page. The buttons start at 7080, below the frame's end at 6855.
constexpr Control controls[] = {
    CommandButton{.name = "Command2", .place = {4560, 7080, 2535, 375}, .caption = "Cancel", .font = buttonFont,
                  .isCancel = true, .tabIndex = 5, .click = UnloadThenEnd{}},
    CommandButton{.name = "Command1", .place = {1320, 7080, 2535, 375}, .caption = "Launch!", .font = buttonFont,
                  .tabIndex = 4, .click = UnloadThenShow{&start}},
    Frame{.name = "frame1", .place = {120, 0, 7935, 6855}, .tabIndex = 0, .controls = frameControls},
};

} // namespace

// This name lives in orvanta::pages, so it does not clash with the program's global main function.
// The window has no border and is not maximized, unlike the menu it leads to.
constinit const PageDefinition main{
    .name = "main",
    .caption = "The Orvanta v1.0",
    .designRectangle = {1680, 750, 8205, 7680},
    .borderStyle = WindowBorder::none,
    .maxButton = false,
    .minButton = false,
    .windowState = WindowState::normal,
    .backColor = lightGrey,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
