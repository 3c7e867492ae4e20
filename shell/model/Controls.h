#pragma once

#include "Actions.h"
#include "Content.h"
#include "Font.h"
#include "Units.h"

#include <optional>
#include <span>
#include <variant>

namespace orvanta {

enum class BackStyle { transparent = 0, opaque = 1 };
enum class ControlBorder { none = 0, fixedSingle = 1 };
enum class MousePointer { standard = 0, icon = 4 };
enum class ScrollBars { none = 0, vertical = 2 };
enum class ShapeKind { rectangle = 0, circle = 3 };
enum class FillStyle { solid = 0, cross = 6 };

// Windowless: drawn beneath every windowed control; never takes the focus.
struct Label {
    const char* name = "";
    Place place{};
    const char* caption = "";
    std::optional<Font> font{};
    std::optional<Colour> foreColor{};
    BackStyle backStyle = BackStyle::opaque;
    std::optional<Colour> backColor{};
    ControlBorder borderStyle = ControlBorder::none;
    bool autoSize = false;
    MousePointer mousePointer = MousePointer::standard;
    int tabIndex = 0;
    ClickAction click{};
};

// Windowed; takes the focus.
struct CommandButton {
    const char* name = "";
    Place place{};
    const char* caption = "";
    Font font{};
    std::optional<Colour> backColor{};
    bool isDefault = false;
    bool isCancel = false;
    int tabIndex = 0;
    ClickAction click{};
};

// Windowed; takes the focus. Every text box of the program is a read-only
// article.
struct TextBox {
    const char* name = "";
    Place place{};
    ContentItem text{};
    bool multiLine = true;
    ScrollBars scrollBars = ScrollBars::none;
    ControlBorder borderStyle = ControlBorder::none;
    bool locked = true;
    bool hideSelection = false;
    Colour backColor = black;
    Colour foreColor = white;
    Font font{};
    int tabIndex = 0;
};

// Windowless; a bitmap or an icon, at its own size unless stretched.
struct Image {
    const char* name = "";
    Place place{};
    ContentItem picture{};
    bool stretch = false;
    ControlBorder borderStyle = ControlBorder::none;
};

// Windowed; takes the focus; keeps its own copy of its drawing and repaints
// from it.
struct PictureBox {
    const char* name = "";
    Place place{};
    ContentItem picture{};
    bool autoSize = true;
    ControlBorder borderStyle = ControlBorder::none;
    int tabIndex = 0;
};

// Windowless; takes no click.
struct Shape {
    const char* name = "";
    Place place{};
    ShapeKind shape = ShapeKind::rectangle;
    FillStyle fillStyle = FillStyle::solid;
    Colour fillColor{};
    std::optional<Colour> borderColor{};
    BackStyle backStyle = BackStyle::transparent;
    std::optional<Colour> backColor{};
};

// Windowless; takes no click. End points in twips, width in pixels.
struct Line {
    const char* name = "";
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Colour borderColor{};
    int borderWidth = 1;
};

struct Control;

// Windowed container; never takes the focus. Its controls are placed from
// its top-left corner and cut off at its edges.
struct Frame {
    const char* name = "";
    Place place{};
    int tabIndex = 0;
    std::span<const Control> controls{};
};

// One control of a page, in the page's stacking order (top first).
struct Control : std::variant<Label, CommandButton, TextBox, Image, PictureBox, Shape, Line, Frame> {
    using variant::variant;
};

} // namespace orvanta
