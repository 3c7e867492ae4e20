// How long every page takes to open and to go, beside the least the toolkit
// itself needs for a window of that size, and how long one step of Back's
// pause takes.
//
// Show is timed from the call to the first complete paint, which the
// toolkit makes when the window system exposes the window, and on to the
// window grabbed after it, a second complete paint; Unload from the call to
// the window's destruction. The floor of a page is an empty top-level widget
// of the page's size, shown, painted and grabbed, plus decoding the page's
// own bitmaps; its Unload floor is destroying that widget.

#include "PageTimes.h"

#include "Spread.h"
#include "pages/ShellPages.h"
#include "runtime/BackPause.h"
#include "support/PageTesting.h"
#include "support/PageTree.h"

#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace orvanta::bench {

using namespace orvanta::testing;

namespace {

constexpr int repetitions = 200;
constexpr int warmUps = 10;
// The most a page may take from Show to painted at the 95th percentile: an
// eighth of a frame at 60 Hz.
constexpr double showTargetMs = 2.0;

double millisecondsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void collectBitmaps(std::span<const Control> controls, std::vector<QString>& bitmaps)
{
    for (const Control& control : controls) {
        std::visit(
            [&bitmaps](const auto& definition) {
                using Kind = std::decay_t<decltype(definition)>;
                if constexpr (std::is_same_v<Kind, Image> || std::is_same_v<Kind, PictureBox>) {
                    const QString file = QString::fromLatin1(definition.picture.file);
                    if (file.endsWith(QLatin1String(".bmp")))
                        bitmaps.push_back(QStringLiteral(":/content/") + file);
                }
                if constexpr (std::is_same_v<Kind, Frame>)
                    collectBitmaps(definition.controls, bitmaps);
            },
            control);
    }
}

// One round of Show and Unload, in milliseconds from the call: to the
// window painted by the toolkit when the window system exposes it, to the
// window grabbed after that, and for Unload to the window destroyed.
struct Round {
    double painted;
    double grabbed;
    double unload;
};

Round roundOfPage(const PageDefinition& page, QSize& size)
{
    Pages pages;
    Round round{};
    QElapsedTimer timer;
    timer.start();
    pages.show(page);
    PageWindow& window = openWindow(pages, page);
    QCoreApplication::processEvents();
    round.painted = millisecondsSince(timer);
    window.grab();
    round.grabbed = millisecondsSince(timer);
    size = window.size();
    timer.restart();
    pages.unload(page);
    settle();
    round.unload = millisecondsSince(timer);
    return round;
}

Round roundOfFloor(QSize size, const std::vector<QString>& bitmaps)
{
    Round round{};
    QElapsedTimer timer;
    timer.start();
    auto* window = new QWidget;
    window->resize(size);
    for (const QString& bitmap : bitmaps)
        if (QImage(bitmap).isNull())
            qFatal("%s could not be decoded", qPrintable(bitmap));
    window->show();
    QCoreApplication::processEvents();
    round.painted = millisecondsSince(timer);
    window->grab();
    round.grabbed = millisecondsSince(timer);
    timer.restart();
    delete window;
    QCoreApplication::processEvents();
    round.unload = millisecondsSince(timer);
    return round;
}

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
    Figures floor;
    QSize size;
};

// The page and its floor take turns, so that both meet the same state of
// the memory allocator and of the machine.
Measured measure(const PageDefinition& page)
{
    std::vector<QString> bitmaps;
    collectBitmaps(page.controls, bitmaps);
    Spreads ofPage, ofFloor;
    QSize size;
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const Round pageRound = roundOfPage(page, size);
        const Round floorRound = roundOfFloor(size, bitmaps);
        if (round < warmUps)
            continue;
        ofPage.add(pageRound);
        ofFloor.add(floorRound);
    }
    return {figuresOf(ofPage), figuresOf(ofFloor), size};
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

} // namespace

void printPageTimes()
{
    std::printf("Every page on the %s platform, %d rounds each after %d to warm up, times in ms: median and 95th\n"
                "percentile. Show: from the call to the window painted on exposure, and then grabbed once more.\n"
                "Floor: an empty window of the page's size shown, painted and grabbed, with the page's bitmaps\n"
                "decoded. Ratio: page to floor, medians, grabbed. Unload: from the call to the window destroyed.\n\n",
                qPrintable(QGuiApplication::platformName()), repetitions, warmUps);
    std::printf("%-9s %9s | %13s | %13s | %13s | %13s | %5s | %13s | %6s\n", "page", "window", "Show painted",
                "Show grabbed", "floor painted", "floor grabbed", "ratio", "Unload", "floor");
    int missed = 0;
    double worst = 0;
    const char* worstPage = "";
    for (const ReachedPage& reached : pagesReachedFrom(pages::main)) {
        const Measured measured = measure(*reached.page);
        const Figures& page = measured.page;
        const Figures& floor = measured.floor;
        std::printf("%-9s %4dx%-4d | %6.3f %6.3f | %6.3f %6.3f | %6.3f %6.3f | %6.3f %6.3f | %5.1f | %6.3f %6.3f | %6.3f\n",
                    reached.page->name, measured.size.width(), measured.size.height(), page.painted.median,
                    page.painted.percentile95, page.grabbed.median, page.grabbed.percentile95, floor.painted.median,
                    floor.painted.percentile95, floor.grabbed.median, floor.grabbed.percentile95,
                    page.grabbed.median / floor.grabbed.median, page.unload.median, page.unload.percentile95,
                    floor.unload.median);
        // Each row whole before the toolkit's messages on the error stream.
        std::fflush(stdout);
        if (page.painted.percentile95 > showTargetMs)
            ++missed;
        if (page.painted.percentile95 > worst) {
            worst = page.painted.percentile95;
            worstPage = reached.page->name;
        }
    }
    std::printf("\nShow to painted within %.1f ms at the 95th percentile: %s (slowest: %s, %.3f ms).\n", showTargetMs,
                missed == 0 ? "met on every page" : qPrintable(QStringLiteral("missed on %1 pages").arg(missed)),
                worstPage, worst);
}

void printBackStep()
{
    const double step = nanosecondsPerPauseStep();
    std::printf("\nOne step of Back's pause: %.2f ns; the pause of 100,000 steps lasts %.3f ms, of 1,000,000 steps "
                "%.3f ms.\n",
                step, step * 100'000 / 1e6, step * 1'000'000 / 1e6);
}

} // namespace orvanta::bench
