/*
 * Describes a general article page as constant data, with the shared header at its default height.
 */
#include "ShellPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 3000, .title = "How did it came into being....?", .titleLeft = 1920,
                            .titleWidth = 8025};

// The back label's count is a number of loop steps, not a time. At 1'000'000 it counts ten times
// as far as the 100'000 of the intro page.
constexpr Control controls[] = {
    Article({"origin.txt"}, {0, 2160, 12015, 4695}, ScrollBars::none, 0),
    BackLabel("Label3", 9600, 8160, 1'000'000, 3),
    header.titleLabel(2),
    header.banner(1),
    header.band(),
};

} // namespace

constinit const PageDefinition origin{
    .name = "origin",
    .caption = "How did the Orvanta came into being _ Theories of Origin",
    .designRectangle = {1065, 1470, 9645, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace orvanta::pages
