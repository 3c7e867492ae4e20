#pragma once

#include "model/Controls.h"

#include <QPushButton>

namespace orvanta {

// A CommandButton. Space and Enter click it while it has the focus; the
// arrow keys, which Qt would use to move between buttons, do nothing.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(const CommandButton& definition, QWidget* parent);

    const CommandButton& definition() const { return definition_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CommandButton& definition_;
};

} // namespace orvanta
