#pragma once

#include "model/Font.h"

// A planet page's title, the planet's name in capitals, is set in the
// banner's face, italic, instead of the common title face; its box is a
// little taller for it.
namespace orvanta::pages {

inline constexpr Font planetTitleFont{"Century Gothic", 30, 600, true};
inline constexpr int planetTitleHeight = 750;

} // namespace orvanta::pages
