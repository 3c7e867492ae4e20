#pragma once

#include "model/Controls.h"

#include <QWidget>

#include <optional>

namespace orvanta {

// A Label: one line of text, transparent or on its own ground, with an
// optional border. It takes a click anywhere in its box, drawn or not.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    LabelWidget(const Label& definition, QWidget* parent);

    void setBorderStyle(ControlBorder border);
    ControlBorder borderStyle() const { return border_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToCaption();
    int borderWidth() const;

    const Label& definition_;
    ControlBorder border_;
    bool pressed_ = false;
    // When this label last took a press of the left button, as the window
    // system counts time.
    std::optional<quint64> lastPressTime_;
};

} // namespace orvanta
