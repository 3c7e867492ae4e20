#pragma once

#include "model/Controls.h"

#include <QImage>
#include <QWidget>

namespace orvanta {

// An Image: a bitmap or an icon, at its own size (15 twips a pixel) plus its
// border, or stretched to the stored box. An icon shows the page through its
// transparent pixels.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(const Image& definition, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Image& definition_;
    QImage picture_;
};

} // namespace orvanta
