#include "LabelWidget.h"

#include "IconPointer.h"
#include "SunkenBorder.h"
#include "runtime/Colours.h"
#include "runtime/Fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orvanta {

LabelWidget::LabelWidget(const Label& definition, QWidget* parent)
    : QWidget(parent), definition_(definition), border_(definition.borderStyle)
{
    setObjectName(QString::fromLatin1(definition.name));
    setAccessibleName(QString::fromLatin1(definition.caption));
    setFont(definition.font ? toQFont(*definition.font) : QApplication::font());
    setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
    if (definition.mousePointer == MousePointer::icon)
        setCursor(iconPointer());
    if (definition.autoSize)
        fitToCaption();
}

void LabelWidget::setBorderStyle(ControlBorder border)
{
    border_ = border;
    if (definition_.autoSize)
        fitToCaption();
    update();
}

int LabelWidget::borderWidth() const
{
    return border_ == ControlBorder::fixedSingle ? sunkenBorderWidth : 0;
}

// An auto-sized label keeps its top-left corner and takes the size of its
// caption in the font actually used, plus its border. The last letter of an
// italic caption leans out beyond its advance; the box takes that in too, so
// that the letter is not cut off.
void LabelWidget::fitToCaption()
{
    const QFontMetrics metrics(font());
    const QString caption = QString::fromLatin1(definition_.caption);
    const int overhang =
        font().italic() && !caption.isEmpty() ? std::max(0, -metrics.rightBearing(caption.back())) : 0;
    resize(metrics.horizontalAdvance(caption) + overhang + 2 * borderWidth(), metrics.height() + 2 * borderWidth());
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (definition_.backStyle == BackStyle::opaque)
        painter.fillRect(rect(), colourOr(definition_.backColor, QPalette::Button));
    const int inset = borderWidth();
    if (inset > 0)
        drawSunkenBorder(painter, rect());
    painter.setPen(colourOr(definition_.foreColor, QPalette::WindowText));
    const QRect textBox = rect().adjusted(inset, inset, -inset, -inset);
    painter.setClipRect(textBox);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromLatin1(definition_.caption));
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// Qt delivers the second press of a double click as a double-click event
// that would otherwise count as a new press. A label knows only Click, so
// that press starts no second click: its release does nothing.
void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}

} // namespace orvanta
