#include "Pages.h"

#include "BackPause.h"
#include "PageWindow.h"
#include "controls/LabelWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvanta {

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

} // namespace

Pages::~Pages()
{
    for (PageWindow* page : open_)
        delete page;
}

PageWindow* Pages::window(const PageDefinition& page) const
{
    const auto found = std::ranges::find_if(open_, [&page](const PageWindow* open) { return &open->definition() == &page; });
    return found == open_.end() ? nullptr : *found;
}

void Pages::show(const PageDefinition& page, quint64 inputTime)
{
    if (PageWindow* open = window(page)) {
        open->bringToTop(inputTime);
        return;
    }
    auto* created = new PageWindow(page, *this);
    open_.push_back(created);
    created->open();
}

void Pages::unload(const PageDefinition& page)
{
    PageWindow* closing = window(page);
    if (!closing)
        return;
    // The page beneath becomes active when the page going was the active one.
    const bool wasActive = closing->isActiveWindow();
    std::erase(open_, closing);
    closing->discard();
    if (wasActive && !open_.empty())
        open_.back()->activateWindow();
}

void Pages::run(PageWindow& page, const ClickAction& action, QWidget& clicked)
{
    if (ended_)
        return;
    const PageDefinition& own = page.definition();
    std::visit(Overloaded{
                   [](NoAction) {},
                   [&](ShowPage step) { show(*step.page, page.inputTime()); },
                   [&](UnloadThenShow step) {
                       unload(own);
                       show(*step.page);
                   },
                   [&](UnloadThenEnd) {
                       unload(own);
                       endProgram();
                   },
                   [&](Back step) { back(page, clicked, step.pauseCount); },
                   [](NoPageToShow) {},
               },
               action);
    endIfNoPageOpen();
}

// The label gets its border, the pause runs on this thread (no input is
// handled and nothing repaints meanwhile), and the page unloads itself. Only
// a label has a border to set: from any other control Back pauses and
// unloads all the same.
void Pages::back(PageWindow& page, QWidget& clicked, std::uint32_t pauseCount)
{
    if (auto* label = qobject_cast<LabelWidget*>(&clicked))
        label->setBorderStyle(ControlBorder::fixedSingle);
    emit backPaused(QString::fromLatin1(page.definition().name), countPause(pauseCount));
    unload(page.definition());
}

void Pages::closedByWindowSystem(PageWindow& page)
{
    unload(page.definition());
    endIfNoPageOpen();
}

void Pages::activated(PageWindow& page)
{
    const auto found = std::ranges::find(open_, &page);
    if (found != open_.end())
        std::rotate(found, found + 1, open_.end());
}

void Pages::endIfNoPageOpen()
{
    if (open_.empty())
        endProgram();
}

// Ending from an action stops the program at once: any page still open is
// destroyed without further action.
void Pages::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (PageWindow* page : open_)
        page->discard();
    open_.clear();
    emit programEnded();
    QCoreApplication::exit(0);
}

} // namespace orvanta
