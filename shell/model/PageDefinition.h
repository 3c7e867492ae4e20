#pragma once

#include "Controls.h"

#include <optional>
#include <span>

namespace orvanta {

enum class WindowBorder { none = 0, fixedSingle = 1, sizable = 2, fixedDialog = 3 };
enum class WindowState { normal = 0, maximized = 2 };

// The fixed data of one page; the run time builds its window from it.
struct PageDefinition {
    const char* name = "";
    const char* caption = "";
    Place designRectangle{};
    WindowBorder borderStyle = WindowBorder::sizable;
    bool maxButton = false;
    bool minButton = true;
    bool showInTaskbar = true;
    WindowState windowState = WindowState::normal;
    Colour backColor = black;
    std::optional<ContentItem> icon{};
    std::span<const Control> controls{};
};

} // namespace orvanta
