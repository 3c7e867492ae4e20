#pragma once

#include <cstdint>

namespace orvanta {

// Pages are laid out in twips and drawn at 15 twips to the logical pixel, so
// Qt's device-pixel scaling enlarges a whole page evenly on a high-DPI screen.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    const int half = twipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / twipsPerPixel;
}

// A control's or window's left, top, width and height, in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A stored colour, 0x00BBGGRR. Where a page leaves a colour unset the control
// takes the desktop's colour instead (std::optional without a value).
struct Colour {
    std::uint32_t value = 0;
};

inline constexpr Colour black{0x00000000};
inline constexpr Colour white{0x00FFFFFF};
inline constexpr Colour yellow{0x0000FFFF};
inline constexpr Colour red{0x000000FF};
inline constexpr Colour green{0x00008000};
inline constexpr Colour darkBlue{0x00800000};
inline constexpr Colour grey{0x00808080};
inline constexpr Colour lightGrey{0x00C0C0C0};
inline constexpr Colour lightGreen{0x00C0FFC0};
inline constexpr Colour lightRed{0x008080FF};
inline constexpr Colour darkOrange{0x000040C0};

} // namespace orvanta
