#pragma once

namespace orvanta {

// A content item built into the program: a bitmap, an icon or an article,
// named by its file in the content folder ("saturn.bmp", "sun.ico").
struct ContentItem {
    const char* file = nullptr;
};

inline constexpr ContentItem sunIcon{"sun.ico"};
inline constexpr ContentItem earthIcon{"earth.ico"};
inline constexpr ContentItem fullMoonIcon{"full-moon.ico"};
inline constexpr ContentItem halfMoonIcon{"half-moon.ico"};
inline constexpr ContentItem newMoonIcon{"new-moon.ico"};
inline constexpr ContentItem leftCrescentIcon{"left-crescent.ico"};
inline constexpr ContentItem rightCrescentIcon{"right-crescent.ico"};
inline constexpr ContentItem leftDarkGibbousIcon{"left-dark-gibbous.ico"};
inline constexpr ContentItem rightDarkGibbousIcon{"right-dark-gibbous.ico"};

} // namespace orvanta
