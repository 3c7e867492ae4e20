// How long every page takes to open and to go, beside two floors of what Qt
// itself needs, and how long one step of Back's pause takes.
//
// Show is timed from the call to the first complete paint, which the
// toolkit makes when the window system exposes the window, and on to the
// window grabbed after it, a second complete paint; Unload from the call to
// the window's destruction. The floors (Floors.h) are timed the same way: an
// empty window with the page's bitmaps decoded, and a window with Qt's own
// text box holding the page's article beside the page's bitmaps drawn.

#include "PageTimes.h"

#include "Floors.h"
#include "PageRound.h"
#include "Spread.h"
#include "pages/ShellPages.h"
#include "runtime/BackPause.h"
#include "support/PageTesting.h"
#include "support/PageTree.h"

#include <cstdio>
#include <vector>

namespace orvanta::bench {

using namespace orvanta::testing;

namespace {

constexpr int repetitions = 200;
constexpr int warmUps = 10;
// A page with an article may take from Show to painted at most this many
// times its text floor, at the median and at the 95th percentile.
constexpr double textFloorTarget = 1.25;
// A page without an article, whose floor draws no text, may take at most
// this long from Show to painted at the 95th percentile: an eighth of a
// frame at 60 Hz.
constexpr double showTargetMs = 2.0;

struct Spreads {
    std::vector<double> painted, grabbed, unload;

    void add(const Round& round)
    {
        painted.push_back(round.painted);
        grabbed.push_back(round.grabbed);
        unload.push_back(round.unload);
    }
};

struct Figures {
    Spread painted, grabbed, unload;
};

Figures figuresOf(const Spreads& spreads)
{
    return {spreadOf(spreads.painted), spreadOf(spreads.grabbed), spreadOf(spreads.unload)};
}

struct Measured {
    Figures page;
    Figures emptyFloor;
    Figures textFloor;
    QSize size;
    bool hasArticle;
};

// The page and its floors take turns, so that all three meet the same state
// of the memory allocator and of the machine.
Measured measure(const PageDefinition& page)
{
    const FloorContent content = floorContentOf(page);
    Spreads ofPage, ofEmptyFloor, ofTextFloor;
    QSize size;
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const Round pageRound = roundOfPage(page, size);
        const Round emptyRound = roundOfEmptyFloor(size, content);
        const Round textRound = roundOfTextFloor(size, content);
        if (round < warmUps)
            continue;
        ofPage.add(pageRound);
        ofEmptyFloor.add(emptyRound);
        ofTextFloor.add(textRound);
    }
    return {figuresOf(ofPage), figuresOf(ofEmptyFloor), figuresOf(ofTextFloor), size, content.article != nullptr};
}

// The time of one step of the pause, from whole pauses of the longer count.
double nanosecondsPerPauseStep()
{
    constexpr std::uint32_t steps = 1'000'000;
    std::vector<double> pauses;
    for (int round = 0; round < 50; ++round) {
        QElapsedTimer timer;
        timer.start();
        countPause(steps);
        pauses.push_back(static_cast<double>(timer.nsecsElapsed()));
    }
    return spreadOf(pauses).median / steps;
}

// The target a page is held to, and whether it meets it.
struct Verdict {
    bool met;
    // The page's figure against the target: a ratio to the text floor, or
    // milliseconds.
    double against;
};

Verdict verdictOf(const Measured& measured)
{
    if (!measured.hasArticle)
        return {measured.page.painted.percentile95 <= showTargetMs, measured.page.painted.percentile95};
    const double median = measured.page.painted.median / measured.textFloor.painted.median;
    const double percentile95 = measured.page.painted.percentile95 / measured.textFloor.painted.percentile95;
    return {median <= textFloorTarget && percentile95 <= textFloorTarget, std::max(median, percentile95)};
}

// Tallies the pages of one target.
struct Tally {
    int pages = 0;
    int missed = 0;
    double worst = 0;
    const char* worstPage = "";

    void add(const char* page, const Verdict& verdict)
    {
        ++pages;
        missed += verdict.met ? 0 : 1;
        if (verdict.against > worst) {
            worst = verdict.against;
            worstPage = page;
        }
    }

    QString outcome() const
    {
        return missed == 0 ? QStringLiteral("met on %1 of %1 pages").arg(pages)
                           : QStringLiteral("missed on %1 of %2 pages").arg(missed).arg(pages);
    }
};

void printRow(const char* name, const Measured& measured, const Verdict& verdict)
{
    const Figures& page = measured.page;
    const Figures& empty = measured.emptyFloor;
    const Figures& text = measured.textFloor;
    std::printf("%-9s %4dx%-4d | %6.3f %6.3f | %6.3f %6.3f | %6.3f %6.3f | %6.3f %6.3f | %6.3f %6.3f | %5.1f | "
                "%5.2f %5.2f | %-6s | %6.3f %6.3f | %6.3f %6.3f\n",
                name, measured.size.width(), measured.size.height(), page.painted.median, page.painted.percentile95,
                page.grabbed.median, page.grabbed.percentile95, empty.painted.median, empty.grabbed.median,
                text.painted.median, text.painted.percentile95, text.grabbed.median, text.grabbed.percentile95,
                page.painted.median / empty.painted.median, page.painted.median / text.painted.median,
                page.painted.percentile95 / text.painted.percentile95, verdict.met ? "met" : "missed",
                page.unload.median, page.unload.percentile95, empty.unload.median, text.unload.median);
    // Each row whole before the toolkit's messages on the error stream.
    std::fflush(stdout);
}

} // namespace

void printPageTimes(const QStringList& only)
{
    std::printf(
        "Every page on the %s platform, %d rounds each after %d to warm up, times in ms: median and 95th\n"
        "percentile. Show: from the call to the window painted on exposure, and then grabbed once more.\n"
        "Empty floor: an empty window of the page's size shown, painted and grabbed, with the page's bitmaps\n"
        "decoded (medians). Text floor: a window of the page's size and state holding Qt's own read-only text\n"
        "box with the page's article in its place, font, colours and scroll bars, beside the page's bitmaps\n"
        "drawn in plain widgets. Ratios: Show painted to the empty floor's (medians) and to the text floor's\n"
        "(medians, 95th percentiles). Target: a page with an article within %.2f times its text floor at the\n"
        "median and the 95th percentile; a page without one within %.1f ms at the 95th percentile. Unload:\n"
        "from the call to the window destroyed, and the floors' (medians).\n\n",
        qPrintable(QGuiApplication::platformName()), repetitions, warmUps, textFloorTarget, showTargetMs);
    std::printf("%-9s %9s | %13s | %13s | %13s | %13s | %13s | %5s | %11s | %-6s | %13s | %13s\n", "page", "window",
                "Show painted", "Show grabbed", "empty floor", "text painted", "text grabbed", "empty",
                "text floor", "target", "Unload", "floors");
    Tally withArticle, withoutArticle;
    for (const ReachedPage& reached : pagesReachedFrom(pages::main)) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(reached.page->name)))
            continue;
        const Measured measured = measure(*reached.page);
        const Verdict verdict = verdictOf(measured);
        printRow(reached.page->name, measured, verdict);
        (measured.hasArticle ? withArticle : withoutArticle).add(reached.page->name, verdict);
    }
    std::printf("\n");
    if (withArticle.pages > 0)
        std::printf("Pages with an article, Show to painted within %.2f times the text floor at the median and the "
                    "95th percentile:\n%s (highest: %s, %.2f times).\n",
                    textFloorTarget, qPrintable(withArticle.outcome()), withArticle.worstPage, withArticle.worst);
    if (withoutArticle.pages > 0)
        std::printf("Pages without an article, Show to painted within %.1f ms at the 95th percentile: %s (slowest: "
                    "%s, %.3f ms).\n",
                    showTargetMs, qPrintable(withoutArticle.outcome()), withoutArticle.worstPage,
                    withoutArticle.worst);
}

void printBackStep()
{
    const double step = nanosecondsPerPauseStep();
    std::printf("\nOne step of Back's pause: %.2f ns; the pause of 100,000 steps lasts %.3f ms, of 1,000,000 steps "
                "%.3f ms.\n",
                step, step * 100'000 / 1e6, step * 1'000'000 / 1e6);
}

} // namespace orvanta::bench
