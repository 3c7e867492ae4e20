#pragma once

#include "model/Controls.h"

#include <QWidget>

namespace orvanta {

// A Line between two points, several pixels wide. Clicks pass through it.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(const Line& definition, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Line& definition_;
};

} // namespace orvanta
