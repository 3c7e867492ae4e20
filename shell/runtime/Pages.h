#pragma once

#include "model/PageDefinition.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QWidget;

namespace orvanta {

class PageWindow;

// The registry of open pages, at most one window per definition, and the
// page services every action is made of: Show, Unload, the Back action and
// the end of the program. The program ends when no page is open once an
// action has run to its end or the window system has closed a page, never in
// the middle of an action.
class Pages : public QObject {
    Q_OBJECT
public:
    Pages() = default;
    ~Pages() override;

    // Shows a page; one that is open already is brought to the top for the
    // user's input of the time given (0 where no input asked for it).
    void show(const PageDefinition& page, quint64 inputTime = 0);
    void unload(const PageDefinition& page);

    // The open window of a page, or null.
    PageWindow* window(const PageDefinition& page) const;

    // Runs a control's Click action on its page to its end.
    void run(PageWindow& page, const ClickAction& action, QWidget& clicked);
    void closedByWindowSystem(PageWindow& page);
    void activated(PageWindow& page);

signals:
    // A back label's pause has counted its steps.
    void backPaused(const QString& page, quint32 steps);
    void programEnded();

private:
    void back(PageWindow& page, QWidget& clicked, std::uint32_t pauseCount);
    void endProgram();
    void endIfNoPageOpen();

    // Open pages, the one most recently active last: when the active page
    // goes, the one beneath it in the pile becomes active.
    std::vector<PageWindow*> open_;
    bool ended_ = false;
};

} // namespace orvanta
