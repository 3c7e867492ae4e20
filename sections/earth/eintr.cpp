/*
 * Lays out a text page as constant data: the header yields banner, title and band, which share one
 * list with an article box and a back label.
 */
#include "EarthPages.h"
#include "frame/PageFrame.h"

namespace orvanta::pages {

namespace {

using namespace frame;

constexpr PageHeader header{.bannerLeft = 2880, .title = "Our Earth - Interior of the Earth", .titleLeft = 1800,
                            .titleWidth = 8205};

// The article has no scroll bar and ends at 6975 (2160 + 4815).
constexpr Control controls[] = {
    Article({"eintr.txt"}, {0, 2160, 12015, 4815}, ScrollBars::none, 0),
    header.titleLabel(3),
    header.banner(2),
    BackLabel("Label4", 9600, 8160, 100'000, 1),
    header.band(),
};

} // namespace

constinit const PageDefinition eintr{
    .name = "eintr",
    .caption = "Our Earth - Interior of the Earth",
    .designRectangle = {1140, 1575, 6690, 5880},
    .maxButton = false,
    .windowState = WindowState::maximized,
    .icon = earthIcon,
    .controls = controls,
};

} // namespace orvanta::pages
