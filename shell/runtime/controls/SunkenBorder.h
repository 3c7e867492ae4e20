#pragma once

class QPainter;
class QRect;

namespace orvanta {

// The fixed-single border of labels and images: two pixels on every side,
// shaded as a sunken edge.
inline constexpr int sunkenBorderWidth = 2;

void drawSunkenBorder(QPainter& painter, const QRect& box);

} // namespace orvanta
