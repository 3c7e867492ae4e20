/*
 * Draws a diagram of the Moon's phases from icons, lines and labels at fixed places. Sunlight
 * comes in from the left, so the new moon stands on that side of the Earth and the full moon on
 * the far side. Around the Earth runs an inner ring of eight identical half moons, and outside it
 * a second ring of eight shows the phase for the same direction. Small helpers fill in what the
 * icons, lines and labels have in common, so the list holds little more than positions and
 * captions.
 */
#include "MoonPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "Our Moon - Phrases of the Moon", .titleLeft = 1320,
                            .titleWidth = 8730};

// The value is laid out as 0x00BBGGRR: blue and green are full and red is 0, which gives cyan.
// Read as red, green, blue it would be yellow.
constexpr Colour cyan{0x00FFFF00};

constexpr Font phaseFont{"Arial", 9};

// A Moon icon at its own 32 x 32 pixels.
constexpr Control moonIcon(const char* name, int left, int top, ContentItem icon)
{
    // 480 twips are 32 pixels at 15 twips each. The Earth, in contrast, sets stretch to fill a box
    // of 1215 twips, or 81 pixels.
    return Image{.name = name, .place = {left, top, 480, 480}, .picture = icon};
}

// Takes two end points, not a corner and a size. Three such lines make an arrow: the top one has a
// shaft from 0 to 1920 at height 3720, and two strokes from its tip back to 1560, 240 twips above
// and below.
constexpr Control sunbeam(const char* name, int x1, int y1, int x2, int y2)
{
    return Line{.name = name, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderColor = yellow, .borderWidth = 6};
}

// Sets the look shared by the six phase names; the caller must give each its own tab index, here 4
// to 9.
constexpr Control phaseLabel(const char* name, Place place, const char* caption, int tabIndex)
{
    return Label{.name = name, .place = place, .caption = caption, .font = phaseFont, .foreColor = cyan,
                 .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = tabIndex};
}

// The diagram is page data alone, laid out in twips from the page's top-left
// corner: a larger window moves and scales none of it. The note stores no
// font and shows in the toolkit's default one.
constexpr Control controls[] = {
    Label{.name = "Label11", .place = {240, 8280, 3135, 195}, .caption = "NOTE : I created  this whole drawing myself!",
          .foreColor = green, .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = 10},
    phaseLabel("Label10", {6120, 2520, 1620, 225}, "Half Moon (Waning)", 9),
    phaseLabel("Label9", {8160, 5160, 795, 225}, "Full Moon", 8),
    phaseLabel("Label8", {5280, 7920, 1590, 225}, "Half Moon (Waxing)", 7),
    phaseLabel("Label7", {2880, 6840, 2310, 225}, "Crescent Moon First Quarter", 6),
    phaseLabel("Label6", {2520, 5160, 870, 225}, "New Moon", 5),
    phaseLabel("Label5", {3240, 2760, 1020, 225}, "Last Quarter", 4),
    Label{.name = "Label3", .place = {240, 4200, 915, 285}, .caption = "Sunlight",
          .font = Font{"Century Gothic", 12, 600}, .foreColor = yellow, .backStyle = BackStyle::transparent,
          .autoSize = true, .tabIndex = 3},
    sunbeam("Line9", 1920, 5760, 1560, 6000),
    sunbeam("Line8", 1920, 5760, 1560, 5520),
    sunbeam("Line7", 0, 5760, 1920, 5760),
    sunbeam("Line6", 1920, 4800, 1560, 5040),
    sunbeam("Line5", 1920, 4800, 1560, 4560),
    sunbeam("Line4", -120, 4800, 1800, 4800),
    sunbeam("Line3", 1920, 3720, 1560, 3960),
    sunbeam("Line2", 1920, 3720, 1560, 3480),
    sunbeam("Line1", 0, 3720, 1920, 3720),
    moonIcon("Image17", 5520, 3360, halfMoonIcon),
    moonIcon("Image16", 6480, 3720, halfMoonIcon),
    moonIcon("Image15", 6360, 5520, halfMoonIcon),
    moonIcon("Image14", 5520, 6000, halfMoonIcon),
    moonIcon("Image13", 4560, 5520, halfMoonIcon),
    moonIcon("Image12", 6720, 4560, halfMoonIcon),
    moonIcon("Image11", 4320, 4560, halfMoonIcon),
    moonIcon("Image10", 4560, 3720, halfMoonIcon),
    Image{.name = "Image9", .place = {5160, 4200, 1215, 1215}, .picture = earthIcon, .stretch = true},
    moonIcon("Image8", 7440, 3120, rightDarkGibbousIcon),
    moonIcon("Image7", 8160, 4560, fullMoonIcon),
    moonIcon("Image6", 7440, 6120, leftCrescentIcon),
    moonIcon("Image5", 5520, 7320, halfMoonIcon),
    moonIcon("Image4", 3600, 6120, rightCrescentIcon),
    moonIcon("Image3", 2640, 4560, newMoonIcon),
    moonIcon("Image2", 3480, 3120, leftDarkGibbousIcon),
    moonIcon("Image1", 5400, 2040, halfMoonIcon),
    header.titleLabel(2),
    header.banner(1),
    BackLabel("Label4", 9720, 8160, 100'000, 0),
    header.band(),
};

} // namespace

// The design rectangle is the page's own; the section's article pages share another.
constinit const PageDefinition mphrases{
    .name = "mphrases",
    .caption = "Our Moon - Phrases of the Moon",
    .designRectangle = {1665, 360, 10275, 8625},
    .borderStyle = WindowBorder::fixedSingle,
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = fullMoonIcon,
    .controls = controls,
};

} // namespace orvanta::pages
