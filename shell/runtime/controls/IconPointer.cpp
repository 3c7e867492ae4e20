/*
 * Draws two outlined squares on a transparent pixmap and makes a cursor of it.
 */
#include "IconPointer.h"

#include <QPainter>
#include <QPixmap>

namespace orvanta {

QCursor iconPointer()
{
    QPixmap shape(32, 32);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    const auto outlinedSquare = [&painter](const QRect& square) {
        painter.setPen(Qt::white);
        painter.drawRect(square.adjusted(-1, -1, 1, 1));
        painter.setPen(Qt::black);
        painter.drawRect(square);
    };
    outlinedSquare(QRect(8, 8, 15, 15));
    outlinedSquare(QRect(13, 13, 5, 5));
    // Painting has to end before the cursor takes the pixmap.
    painter.end();
    return QCursor(shape, 15, 15);
}

} // namespace orvanta
