/*
 * Places a group box from its definition, turning stored twips into pixels within the parent; the
 * definition is read only here and not kept.
 */
#include "FrameWidget.h"

namespace orvanta {

FrameWidget::FrameWidget(const Frame& definition, QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QString::fromLatin1(definition.name));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
}

} // namespace orvanta
