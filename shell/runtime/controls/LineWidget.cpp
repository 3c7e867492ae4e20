#include "LineWidget.h"

#include "runtime/Colours.h"

#include <QPainter>

namespace orvanta {

namespace {

QPoint startOf(const Line& line)
{
    return {twipsToPixels(line.x1), twipsToPixels(line.y1)};
}

QPoint endOf(const Line& line)
{
    return {twipsToPixels(line.x2), twipsToPixels(line.y2)};
}

} // namespace

// The widget covers the line's bounding box widened by the pen, and draws
// the line in its parent's coordinates.
LineWidget::LineWidget(const Line& definition, QWidget* parent)
    : QWidget(parent), definition_(definition)
{
    setObjectName(QString::fromLatin1(definition.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int reach = definition.borderWidth;
    setGeometry(QRect(startOf(definition), endOf(definition)).normalized().adjusted(-reach, -reach, reach, reach));
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos());
    painter.setPen(QPen(toQColor(definition_.borderColor), definition_.borderWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(startOf(definition_), endOf(definition_));
}

} // namespace orvanta
