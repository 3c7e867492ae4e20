#pragma once

#include "model/Font.h"

#include <QFont>

namespace orvanta {

// The Qt font for a page's font. Sizes become pixels at 96 dots per inch, so
// text keeps its size relative to the twip layout on every screen.
QFont toQFont(const Font& font);

} // namespace orvanta
