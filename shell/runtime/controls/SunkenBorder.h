#pragma once

class QColor;
class QPainter;
class QRect;

namespace orvanta {

// A one-pixel frame along the inside of the box, its top and left edges in
// one colour, its bottom and right edges in another. The edges are filled as
// rectangles rather than stroked, so that they cover whole device pixels at
// any scale.
void drawEdges(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

// The fixed-single border of labels and images: two pixels on every side,
// shaded as a sunken edge.
inline constexpr int sunkenBorderWidth = 2;

void drawSunkenBorder(QPainter& painter, const QRect& box);

} // namespace orvanta
