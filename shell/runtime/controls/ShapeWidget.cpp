/*
 * Paints a shape in layers: the opaque ground, then the fill, then the outline, each over the one
 * before. A circle uses the same rectangular fills as a rectangle, cut to a disc by a clip path.
 * The definition is held by reference and read at each paint, so it must outlive the widget.
 */
#include "ShapeWidget.h"

#include "SunkenBorder.h"
#include "runtime/Colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orvanta {

namespace {

// The cross fill: a grid of one-pixel lines every eight pixels, drawn as
// rectangles so that the grid keeps its spacing at every scale (Qt's own
// pattern brushes repeat every eight device pixels).
constexpr int hatchSpacing = 8;
// The first line lies four pixels in: a box 20 pixels wide gets vertical lines at 4 and 12.
constexpr int hatchPhase = 4;

void fillCross(QPainter& painter, const QRect& area, const QColor& colour)
{
    for (int x = area.left() + hatchPhase; x <= area.right(); x += hatchSpacing)
        painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
    for (int y = area.top() + hatchPhase; y <= area.bottom(); y += hatchSpacing)
        painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
}

} // namespace

ShapeWidget::ShapeWidget(const Shape& definition, QWidget* parent)
    : QWidget(parent), definition_(definition)
{
    setObjectName(QString::fromLatin1(definition.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool circle = definition_.shape == ShapeKind::circle;
    QRect box = rect();
    if (circle) {
        const int diameter = std::min(width(), height());
        box = QRect(0, 0, diameter, diameter);
        // In a 100 by 60 widget the box is 60 pixels square and spans x from 20 to 79.
        box.moveCenter(rect().center());
        QPainterPath disc;
        disc.addEllipse(QRectF(box));
        painter.setClipPath(disc);
    }

    if (definition_.backStyle == BackStyle::opaque)
        painter.fillRect(box, colourOr(definition_.backColor, QPalette::Button));
    const QColor fill = toQColor(definition_.fillColor);
    if (definition_.fillStyle == FillStyle::cross)
        fillCross(painter, box, fill);
    else
        painter.fillRect(box, fill);

    const QColor border = colourOr(definition_.borderColor, QPalette::WindowText);
    if (circle) {
        // The clip would otherwise cut into the outline, which runs along its edge.
        painter.setClipping(false);
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one pixel more than the given width, so the ellipse is made one
        // smaller to stay inside the box.
        painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    } else {
        drawEdges(painter, box, border, border);
    }
}

} // namespace orvanta
