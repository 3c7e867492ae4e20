#include "PageRound.h"

#include "support/PageTesting.h"

namespace orvanta::bench {

Round roundOfPage(const PageDefinition& page, QSize& size)
{
    Pages pages;
    Round round{};
    QElapsedTimer timer;
    timer.start();
    pages.show(page);
    PageWindow& window = testing::openWindow(pages, page);
    QCoreApplication::processEvents();
    round.painted = millisecondsSince(timer);
    window.grab();
    round.grabbed = millisecondsSince(timer);
    size = window.size();
    timer.restart();
    pages.unload(page);
    testing::settle();
    round.unload = millisecondsSince(timer);
    return round;
}

} // namespace orvanta::bench
