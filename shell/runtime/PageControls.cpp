/*
 * Turns a list of control definitions into child widgets of a container, with one overload of add
 * for each control type. A single Builder descends into frames and gathers the focus-taking
 * widgets of all levels in one list, which buildControls sorts into the tab order once everything
 * is built. Click connections and some widgets refer to the definitions, so these must outlive the
 * widgets.
 */
#include "PageControls.h"

#include "controls/ArticleBox.h"
#include "controls/ButtonWidget.h"
#include "controls/FrameWidget.h"
#include "controls/ImageWidget.h"
#include "controls/LabelWidget.h"
#include "controls/LineWidget.h"
#include "controls/PictureBoxWidget.h"
#include "controls/ShapeWidget.h"

#include <algorithm>
#include <ranges>

namespace orvanta {

namespace {

struct Focusable {
    int tabIndex;
    QWidget* widget;
};

// A control type not named here counts as windowless and is stacked beneath the ones that are.
bool isWindowed(const Control& control)
{
    return std::holds_alternative<CommandButton>(control) || std::holds_alternative<TextBox>(control) ||
           std::holds_alternative<PictureBox>(control) || std::holds_alternative<Frame>(control);
}

class Builder {
public:
    Builder(PageControls& result, const ClickHandler& onClick) : result_(result), onClick_(onClick) {}

    void build(std::span<const Control> controls, QWidget& container)
    {
        // A list of button, label, image is created as image, label, button, which leaves the
        // button on top.
        for (const bool windowed : {false, true})
            for (const Control& control : std::views::reverse(controls))
                if (isWindowed(control) == windowed)
                    std::visit([&](const auto& definition) { add(definition, container); }, control);
    }

    std::vector<Focusable> focusable;

private:
    void add(const Label& definition, QWidget& container)
    {
        // The connection below copies the handler, because the caller's may be a temporary, but
        // holds the definition by reference.
        auto* label = new LabelWidget(definition, &container);
        if (!std::holds_alternative<NoAction>(definition.click))
            QObject::connect(label, &LabelWidget::clicked, [onClick = onClick_, &definition, label] { onClick(definition.click, *label); });
    }

    void add(const CommandButton& definition, QWidget& container)
    {
        auto* button = new ButtonWidget(definition, &container);
        if (!std::holds_alternative<NoAction>(definition.click))
            QObject::connect(button, &ButtonWidget::clicked, [onClick = onClick_, &definition, button] { onClick(definition.click, *button); });
        // If several buttons claim the role, the last one built keeps it.
        if (definition.isDefault)
            result_.defaultButton = button;
        if (definition.isCancel)
            result_.cancelButton = button;
        focusable.push_back({definition.tabIndex, button});
    }

    void add(const TextBox& definition, QWidget& container)
    {
        focusable.push_back({definition.tabIndex, new ArticleBox(definition, &container)});
    }

    void add(const Image& definition, QWidget& container) { new ImageWidget(definition, &container); }

    void add(const PictureBox& definition, QWidget& container)
    {
        focusable.push_back({definition.tabIndex, new PictureBoxWidget(definition, &container)});
    }

    void add(const Shape& definition, QWidget& container) { new ShapeWidget(definition, &container); }

    void add(const Line& definition, QWidget& container) { new LineWidget(definition, &container); }

    void add(const Frame& definition, QWidget& container)
    {
        // The frame itself gets no tab stop. Its controls join the same list, so their tab indexes
        // are compared with those outside the frame.
        build(definition.controls, *new FrameWidget(definition, &container));
    }

    PageControls& result_;
    const ClickHandler& onClick_;
};

} // namespace

PageControls buildControls(std::span<const Control> controls, QWidget& container, const ClickHandler& onClick)
{
    PageControls result;
    Builder builder(result, onClick);
    builder.build(controls, container);
    // The sort is not stable: controls that share a tab index come out in no promised order.
    std::ranges::sort(builder.focusable, {}, &Focusable::tabIndex);
    for (const Focusable& entry : builder.focusable)
        result.tabOrder.push_back(entry.widget);
    return result;
}

} // namespace orvanta
