#pragma once

#include "model/Controls.h"

#include <QPixmap>
#include <QWidget>

namespace orvanta {

// A PictureBox: a windowed picture that takes the focus. It keeps its own
// copy of its drawing and repaints from it.
class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    PictureBoxWidget(const PictureBox& definition, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap drawing_;
};

} // namespace orvanta
