/*
 * Describes a general article page as constant data, with its header set slightly higher than the
 * shared default.
 */
#include "ShellPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

// Each top is 120 twips less than its default (840 to 720, 0 to -120, 120 to 0), so the whole
// header moves up 8 pixels with its spacing unchanged.
constexpr PageHeader header{.bannerLeft = 3240, .title = "Introduction", .titleLeft = 4680, .titleWidth = 3135,
                            .titleTop = 720, .bannerTop = -120, .bandTop = 0};

constexpr Control controls[] = {
    Article({"intro.txt"}, {0, 2040, 12015, 5655}, ScrollBars::none, 0),
    BackLabel("Label4", 9600, 8160, 100'000, 3),
    header.titleLabel(2),
    header.banner(1),
    header.band(),
};

} // namespace

constinit const PageDefinition intro{
    .name = "intro",
    .caption = "The Orvanta - Inroduction",
    .designRectangle = {150, 600, 11835, 8340},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = sunIcon,
    .controls = controls,
};

} // namespace orvanta::pages
