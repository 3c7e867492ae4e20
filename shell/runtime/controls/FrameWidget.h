#pragma once

#include "model/Controls.h"

#include <QGroupBox>

namespace orvanta {

// A Frame: the toolkit's group box without a caption, on the desktop's face
// colour; its controls are its children, so they are cut off at its edges.
class FrameWidget : public QGroupBox {
    Q_OBJECT
public:
    FrameWidget(const Frame& definition, QWidget* parent);
};

} // namespace orvanta
