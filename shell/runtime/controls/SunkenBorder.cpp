#include "SunkenBorder.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace orvanta {

// Each edge is filled as a one-pixel rectangle rather than stroked, so that
// it covers whole device pixels at any scale.
void drawSunkenBorder(QPainter& painter, const QRect& box)
{
    const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    edge(box, QColor(0x80, 0x80, 0x80), Qt::white);
    edge(box.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
}

} // namespace orvanta
