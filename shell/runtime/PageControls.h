#pragma once

#include "model/Controls.h"

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace orvanta {

class ButtonWidget;

// What a page needs to know of the controls it holds: the ones that take the
// focus in tab order, and its Default and Cancel buttons.
struct PageControls {
    std::vector<QWidget*> tabOrder;
    ButtonWidget* defaultButton = nullptr;
    ButtonWidget* cancelButton = nullptr;
};

// Called with a control's Click action and the control clicked.
using ClickHandler = std::function<void(const ClickAction&, QWidget&)>;

// Builds the widgets of a definition's controls inside the container. The
// definition lists them top first; windowed controls (buttons, text boxes,
// picture boxes, frames) stand above every windowless one (labels, images,
// shapes, lines), as the classic forms model has it. Qt stacks siblings in
// creation order, so the windowless ones are made first, each group from the
// bottom of the list up.
PageControls buildControls(std::span<const Control> controls, QWidget& container, const ClickHandler& onClick);

} // namespace orvanta
