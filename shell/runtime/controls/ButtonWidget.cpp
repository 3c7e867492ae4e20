/*
 * Sets up a push button from its definition, which it keeps by reference, and filters the keys
 * before QPushButton sees them.
 */
#include "ButtonWidget.h"

#include "runtime/Colours.h"
#include "runtime/Fonts.h"

#include <QKeyEvent>

namespace orvanta {

ButtonWidget::ButtonWidget(const CommandButton& definition, QWidget* parent)
    : QPushButton(QString::fromLatin1(definition.caption), parent), definition_(definition)
{
    setObjectName(QString::fromLatin1(definition.name));
    setFont(toQFont(definition.font));
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
    if (definition.backColor) {
        QPalette colours = palette();
        colours.setColor(QPalette::Button, toQColor(*definition.backColor));
        setPalette(colours);
    }
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With auto-default off, QPushButton would pass Enter on, and the page would click its
        // Default button instead of this one. Enter on the keypad carries its own modifier.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The event stays accepted, so the arrow key does not travel on to the parent.
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace orvanta
