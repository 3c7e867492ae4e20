/*
 * Composes the background, picture and border once, in the constructor, into a pixmap that each
 * paint merely copies. The definition is not kept, so nothing painted later depends on it.
 */
#include "PictureBoxWidget.h"

#include "SunkenBorder.h"
#include "runtime/Content.h"

#include <QPainter>

namespace orvanta {

PictureBoxWidget::PictureBoxWidget(const PictureBox& definition, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(definition.name));
    setFocusPolicy(Qt::StrongFocus);
    const QImage picture = loadPicture(definition.picture);
    const int border = definition.borderStyle == ControlBorder::fixedSingle ? sunkenBorderWidth : 0;
    const QSize storedSize(twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
    // With auto-size the stored width and height are ignored; otherwise a larger picture is cut
    // off at the pixmap's edge.
    const QSize size = definition.autoSize ? picture.size() + QSize(2 * border, 2 * border) : storedSize;
    setGeometry(QRect(QPoint(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top)), size));

    drawing_ = QPixmap(size);
    drawing_.fill(palette().color(QPalette::Button));
    QPainter painter(&drawing_);
    painter.drawImage(border, border, picture);
    // Drawn last, so the border covers picture pixels that reach under it.
    if (border > 0)
        drawSunkenBorder(painter, QRect(QPoint(0, 0), size));
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, drawing_);
}

} // namespace orvanta
