/*
 * Builds the sunken look from two nested one-pixel frames, the outer one grey and white, the inner
 * one black and light grey.
 */
#include "SunkenBorder.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace orvanta {

void drawEdges(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
    // Filled after the top and left edges, these take the top-right and bottom-left corners.
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

void drawSunkenBorder(QPainter& painter, const QRect& box)
{
    drawEdges(painter, box, QColor(0x80, 0x80, 0x80), Qt::white);
    drawEdges(painter, box.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
}

} // namespace orvanta
