#pragma once

#include <cstdint>
#include <variant>

namespace orvanta {

struct PageDefinition;

// What a click on a control does. A page names the page it opens directly.
struct NoAction {};

struct ShowPage {
    const PageDefinition* page = nullptr;
};

// The splash's "Launch!": unload the page itself, then show the next one.
struct UnloadThenShow {
    const PageDefinition* page = nullptr;
};

// The splash's "Cancel": unload the page itself, then end the program.
struct UnloadThenEnd {};

// The back label's action: border the label, pause for a fixed count of
// steps, unload the page itself.
struct Back {
    std::uint32_t pauseCount = 0;
};

// The click of a label that names a subject the program holds no page for.
// The label has a handler like any other, and the handler changes nothing.
struct NoPageToShow {};

using ClickAction = std::variant<NoAction, ShowPage, UnloadThenShow, UnloadThenEnd, Back, NoPageToShow>;

} // namespace orvanta
