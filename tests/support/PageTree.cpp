/*
 * Finds pages breadth first by reading the click actions in the page definitions, without opening
 * a window. collectOpeners() lists the controls of one page that open another, and
 * pagesReachedFrom() repeats that for each page found until no new one turns up.
 */
#include "PageTree.h"

#include <algorithm>

namespace orvanta::testing {

namespace {

const PageDefinition* pageOpenedBy(const ClickAction& action)
{
    if (const auto* show = std::get_if<ShowPage>(&action))
        return show->page;
    if (const auto* next = std::get_if<UnloadThenShow>(&action))
        return next->page;
    return nullptr;
}

struct Opener {
    const char* name;
    const PageDefinition* page;
};

void collectOpeners(std::span<const Control> controls, std::vector<Opener>& openers)
{
    for (const Control& control : controls) {
        std::visit(
            [&openers](const auto& definition) {
                using Kind = std::decay_t<decltype(definition)>;
                // Control kinds without a click member are passed over at compile time.
                if constexpr (requires { definition.click; }) {
                    if (const PageDefinition* page = pageOpenedBy(definition.click))
                        openers.push_back({definition.name, page});
                }
                if constexpr (std::is_same_v<Kind, Frame>)
                    collectOpeners(definition.controls, openers);
            },
            control);
    }
}

} // namespace

std::vector<ReachedPage> pagesReachedFrom(const PageDefinition& splash)
{
    std::vector<ReachedPage> reached{{&splash, nullptr, nullptr}};
    // An index, not an iterator, since push_back() may reallocate the vector while it is being
    // walked.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const PageDefinition& menu = *reached[next].page;
        std::vector<Opener> openers;
        collectOpeners(menu.controls, openers);
        // Pages already known are skipped, so menus that lead back to each other cannot loop.
        for (const Opener& opener : openers)
            if (std::ranges::none_of(reached, [&opener](const ReachedPage& known) { return known.page == opener.page; }))
                reached.push_back({opener.page, &menu, opener.name});
    }
    return reached;
}

} // namespace orvanta::testing
