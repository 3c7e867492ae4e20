#include "ShapeWidget.h"

#include "runtime/Colours.h"

#include <QPainter>

#include <algorithm>

namespace orvanta {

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
    QRect outline = rect();
    if (definition_.shape == ShapeKind::circle) {
        const int diameter = std::min(width(), height());
        outline = QRect(0, 0, diameter, diameter);
        outline.moveCenter(rect().center());
    }
    const QRect inside = outline.adjusted(0, 0, -1, -1);
    const auto draw = [&](const QBrush& brush, const QPen& pen) {
        painter.setBrush(brush);
        painter.setPen(pen);
        if (definition_.shape == ShapeKind::circle)
            painter.drawEllipse(inside);
        else
            painter.drawRect(inside);
    };

    if (definition_.backStyle == BackStyle::opaque)
        draw(colourOr(definition_.backColor, QPalette::Button), Qt::NoPen);
    // A cross fill is a grid of thin lines in the fill colour; between them
    // the page shows through (Qt's default transparent background mode).
    const QColor fill = toQColor(definition_.fillColor);
    draw(definition_.fillStyle == FillStyle::cross ? QBrush(fill, Qt::CrossPattern) : QBrush(fill),
         QPen(colourOr(definition_.borderColor, QPalette::WindowText), 1));
}

} // namespace orvanta
