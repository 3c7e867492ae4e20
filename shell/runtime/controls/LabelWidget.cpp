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
    if (pressed_)
        lastPressTime_ = event->timestamp();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// Qt makes the second of two quick presses at one spot a double-click event,
// wherever the first press went. A label knows only Click: when it took the
// first press itself, the second starts no new click and its release does
// nothing. When the first went elsewhere (to a page that the first click
// closed, uncovering this label), the second is a press of its own.
void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool firstPressWasMine =
        lastPressTime_ && event->timestamp() - *lastPressTime_ < static_cast<quint64>(QApplication::doubleClickInterval());
    if (firstPressWasMine) {
        pressed_ = false;
        event->accept();
        return;
    }
    mousePressEvent(event);
}

} // namespace orvanta
