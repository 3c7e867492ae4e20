#pragma once

#include "model/Controls.h"

#include <QWidget>

namespace orvanta {

// A Shape: a rectangle, or the largest circle centred in its box, with a
// one-pixel outline and a solid or cross-hatched fill. Clicks pass through it.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(const Shape& definition, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Shape& definition_;
};

} // namespace orvanta
