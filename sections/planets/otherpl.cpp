/*
 * Sets up the menu of the other planets: eight names in two columns of four rows, 960 twips apart.
 * A name with a page holds a ShowPage action with the address of its definition; the others hold
 * NoPageToShow. To give such a planet a page, define it, declare it extern in PlanetPages.h and
 * put ShowPage with its address in the list here.
 */
#include "PlanetPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3120, .title = "Other Planets in our Orvanta", .titleLeft = 1440,
                            .titleWidth = 9045};

// Red is the lowest byte, so 0xC0 alone is a red of 192 with no green or blue.
constexpr Colour darkRed{0x000000C0};
// Full red, with green and blue at 128 to pale it.
constexpr Colour lightRed{0x008080FF};

// The eight planet names differ only in caption, place, tab order and click.
constexpr Control PlanetLabel(const char* name, Place place, const char* caption, int tabIndex, ClickAction click)
{
    // The click is passed on as given, so both kinds of action fit the same label.
    return Label{.name = name, .place = place, .caption = caption, .font = Font{"Comic Sans MS", 26.25, 700},
                 .foreColor = darkRed, .backStyle = BackStyle::transparent, .autoSize = true,
                 .tabIndex = tabIndex, .click = click};
}

// Uranus, Neptune and Pluto are named like the rest, but the program has no
// page on them.
constexpr Control controls[] = {
    PlanetLabel("Label13", {1440, 4200, 1455, 735}, "Venus", 11, ShowPage{&venus}),
    PlanetLabel("Label12", {1440, 5160, 1260, 735}, "Mars", 10, ShowPage{&mars}),
    PlanetLabel("Label11", {1080, 6120, 1845, 735}, "Jupiter", 9, ShowPage{&jupiter}),
    PlanetLabel("Label10", {4200, 6120, 1215, 735}, "Pluto", 8, NoPageToShow{}),
    PlanetLabel("Label9", {3840, 5160, 2085, 735}, "Neptune", 7, NoPageToShow{}),
    PlanetLabel("Label8", {3960, 3240, 1680, 735}, "Saturn", 6, ShowPage{&saturn}),
    PlanetLabel("Label7", {3960, 4200, 1725, 735}, "Uranus", 5, NoPageToShow{}),
    PlanetLabel("Label3", {1080, 3240, 2100, 735}, "Mercury", 4, ShowPage{&mercury}),
    Label{.name = "Label6", .place = {2760, 1920, 6015, 255},
          .caption = "Click on any of the following choices for detailed information :",
          .font = Font{"Arial", 9.75, 700}, .foreColor = lightRed, .backStyle = BackStyle::transparent,
          .tabIndex = 3},
    header.banner(2),
    header.titleLabel(1),
    header.band(),
    BackLabel("Label4", 9600, 8160, 100'000, 0),
};

} // namespace

constinit const PageDefinition otherpl{
    .name = "otherpl",
    .caption = "Other Planets in our Orvanta",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
