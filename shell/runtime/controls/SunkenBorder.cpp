#include "SunkenBorder.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace orvanta {

void drawSunkenBorder(QPainter& painter, const QRect& box)
{
    const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(box, QColor(0x80, 0x80, 0x80), Qt::white);
    edge(box.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
}

} // namespace orvanta
