#pragma once

namespace orvanta {

// A content item built into the program: a bitmap, an icon or an article,
// named by its file in the content folder ("saturn.bmp", "sun.ico").
struct ContentItem {
    const char* file = nullptr;
};

inline constexpr ContentItem sunIcon{"sun.ico"};

} // namespace orvanta
