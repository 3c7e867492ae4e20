/*
 * Loads the picture once, sizes the widget from it or from the stored box, and repaints from the
 * loaded copy. The definition is held by reference and read again at each paint, so it must
 * outlive the widget.
 */
#include "ImageWidget.h"

#include "SunkenBorder.h"
#include "runtime/Content.h"

#include <QPainter>

namespace orvanta {

namespace {

int borderOf(const Image& definition)
{
    return definition.borderStyle == ControlBorder::fixedSingle ? sunkenBorderWidth : 0;
}

} // namespace

ImageWidget::ImageWidget(const Image& definition, QWidget* parent)
    : QWidget(parent), definition_(definition), picture_(loadPicture(definition.picture))
{
    setObjectName(QString::fromLatin1(definition.name));
    const QPoint topLeft(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top));
    if (definition.stretch) {
        setGeometry(QRect(topLeft, QSize(twipsToPixels(definition.place.width), twipsToPixels(definition.place.height))));
    } else {
        const int border = borderOf(definition);
        // A 32 by 32 picture with the fixed-single border gives a widget of 36 by 36 pixels.
        setGeometry(QRect(topLeft, picture_.size() + QSize(2 * border, 2 * border)));
    }
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int border = borderOf(definition_);
    // The constructor added the same border, so an unstretched picture fills this area exactly.
    const QRect inside = rect().adjusted(border, border, -border, -border);
    if (definition_.stretch)
        painter.drawImage(inside, picture_);
    else
        painter.drawImage(inside.topLeft(), picture_);
    if (border > 0)
        drawSunkenBorder(painter, rect());
}

} // namespace orvanta
