#pragma once

#include "model/Controls.h"

#include <cstdint>

// The frame that every page below the main menu wears: the header across the
// top (banner, title, hatched band), the back label at the bottom right and,
// on article pages, the article box. Each page passes only its own values.
namespace orvanta::frame {

inline constexpr Font titleFont{"MS Sans Serif", 30};

// Label1, Label2 and Shape1 of a framed page.
struct PageHeader {
    int bannerLeft = 0;
    const char* title = "";
    int titleLeft = 0;
    int titleWidth = 0;
    int titleTop = 840;
    int bannerTop = 0;
    int bandTop = 120;
    Font font = titleFont;
    int titleHeight = 690;

    constexpr Control banner(int tabIndex) const
    {
        return Label{.name = "Label1", .place = {bannerLeft, bannerTop, 5775, 840}, .caption = "The Orvanta",
                     .font = Font{"Century Gothic", 36, 600}, .foreColor = white,
                     .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = tabIndex};
    }

    constexpr Control titleLabel(int tabIndex) const
    {
        return Label{.name = "Label2", .place = {titleLeft, titleTop, titleWidth, titleHeight}, .caption = title,
                     .font = font, .foreColor = yellow, .backStyle = BackStyle::transparent, .autoSize = true,
                     .tabIndex = tabIndex};
    }

    constexpr Control band() const
    {
        return Shape{.name = "Shape1", .place = {0, bandTop, 12015, 1455}, .fillStyle = FillStyle::cross,
                     .fillColor = darkBlue};
    }
};

// "<<<  Back": its click runs Back with the page's own pause count.
constexpr Control BackLabel(const char* name, int left, int top, std::uint32_t pauseCount, int tabIndex)
{
    return Label{.name = name, .place = {left, top, 1155, 285}, .caption = "<<<  Back",
                 .font = Font{"Century Gothic", 12, 600}, .foreColor = green, .backColor = black, .autoSize = true,
                 .tabIndex = tabIndex, .click = Back{pauseCount}};
}

// Text1: the page's article, white Arial on black, read-only.
constexpr Control Article(ContentItem text, Place place, ScrollBars scrollBars, int tabIndex)
{
    return TextBox{.name = "Text1", .place = place, .text = text, .scrollBars = scrollBars,
                   .font = Font{"Arial", 9.75}, .tabIndex = tabIndex};
}

} // namespace orvanta::frame
