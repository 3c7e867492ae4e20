// How long every page takes to open and to go, beside the least the toolkit
// itself needs for a window of that size, and how long one step of Back's
// pause takes. Run on the offscreen platform (`make bench`); it prints one
// table and the targets met or missed.
//
// Show is timed from the call to the first complete paint, the window
// grabbed; Unload from the call to the window's destruction. The floor of a
// page is an empty top-level widget of the page's size, shown and grabbed,
// plus decoding the page's own bitmaps; its Unload floor is destroying that
// widget.

#include "pages/ShellPages.h"
#include "runtime/BackPause.h"
#include "support/PageTesting.h"
#include "support/PageTree.h"

#include <QElapsedTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

constexpr int repetitions = 200;
constexpr int warmUps = 10;
// The most a page may take from Show to painted at the 95th percentile: an
// eighth of a frame at 60 Hz.
constexpr double showTargetMs = 2.0;

struct Spread {
    double median;
    double percentile95;
};

Spread spreadOf(std::vector<double> milliseconds)
{
    std::ranges::sort(milliseconds);
    const auto at = [&milliseconds](double fraction) {
        return milliseconds[static_cast<std::size_t>(fraction * static_cast<double>(milliseconds.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.95)};
}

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

// One Show and Unload, each in milliseconds.
struct Round {
    double show;
    double unload;
};

Round roundOfPage(const PageDefinition& page, QSize& size)
{
    Pages pages;
    QElapsedTimer timer;
    timer.start();
    pages.show(page);
    PageWindow& window = openWindow(pages, page);
    QCoreApplication::processEvents();
    window.grab();
    const double shown = millisecondsSince(timer);
    size = window.size();
    timer.restart();
    pages.unload(page);
    settle();
    return {shown, millisecondsSince(timer)};
}

Round roundOfFloor(QSize size, const std::vector<QString>& bitmaps)
{
    QElapsedTimer timer;
    timer.start();
    auto* window = new QWidget;
    window->resize(size);
    window->show();
    QCoreApplication::processEvents();
    window->grab();
    for (const QString& bitmap : bitmaps)
        if (QImage(bitmap).isNull())
            qFatal("%s could not be decoded", qPrintable(bitmap));
    const double shown = millisecondsSince(timer);
    timer.restart();
    delete window;
    QCoreApplication::processEvents();
    return {shown, millisecondsSince(timer)};
}

struct Figures {
    Spread pageShow;
    Spread pageUnload;
    Spread floorShow;
    Spread floorUnload;
    QSize size;
};

// The page and its floor take turns, so that both meet the same state of
// the memory allocator and of the machine.
Figures measure(const PageDefinition& page)
{
    std::vector<QString> bitmaps;
    collectBitmaps(page.controls, bitmaps);
    std::vector<double> pageShows, pageUnloads, floorShows, floorUnloads;
    QSize size;
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const Round ofPage = roundOfPage(page, size);
        const Round ofFloor = roundOfFloor(size, bitmaps);
        if (round < warmUps)
            continue;
        pageShows.push_back(ofPage.show);
        pageUnloads.push_back(ofPage.unload);
        floorShows.push_back(ofFloor.show);
        floorUnloads.push_back(ofFloor.unload);
    }
    return {spreadOf(pageShows), spreadOf(pageUnloads), spreadOf(floorShows), spreadOf(floorUnloads), size};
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

int main(int argc, char* argv[])
{
    // The C library's allocator would move its threshold for mapping fresh
    // memory as the run goes, so that a window's 3 MB buffer comes from the
    // heap in one round and from newly mapped pages in the next, a
    // difference of milliseconds of page faults that depends on the rounds
    // before. Held fixed, page and floor are measured in the same steady
    // state: freed memory is kept and used again.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    QApplication application(argc, argv);
    prepareApplication();

    std::printf("Every page on the %s platform, %d repetitions each, times in ms.\n",
                qPrintable(QGuiApplication::platformName()), repetitions);
    std::printf("Show: to the first complete paint; floor: an empty window of the page's size shown and painted,\n"
                "plus decoding the page's bitmaps. Unload: to the window destroyed; floor: an empty window destroyed.\n\n");
    std::printf("%-10s %9s | %7s %7s | %7s %7s | %6s | %7s %7s | %7s\n", "page", "size", "show", "p95", "floor", "p95",
                "ratio", "unload", "p95", "floor");
    std::printf("%-10s %9s | %7s %7s | %7s %7s | %6s | %7s %7s | %7s\n", "", "", "median", "", "median", "", "",
                "median", "", "median");
    int missed = 0;
    double worst = 0;
    const char* worstPage = "";
    for (const ReachedPage& reached : pagesReachedFrom(pages::main)) {
        const Figures figures = measure(*reached.page);
        std::printf("%-10s %4dx%-4d | %7.3f %7.3f | %7.3f %7.3f | %6.2f | %7.3f %7.3f | %7.3f\n", reached.page->name,
                    figures.size.width(), figures.size.height(), figures.pageShow.median,
                    figures.pageShow.percentile95, figures.floorShow.median, figures.floorShow.percentile95,
                    figures.pageShow.median / figures.floorShow.median, figures.pageUnload.median,
                    figures.pageUnload.percentile95, figures.floorUnload.median);
        if (figures.pageShow.percentile95 > showTargetMs)
            ++missed;
        if (figures.pageShow.percentile95 > worst) {
            worst = figures.pageShow.percentile95;
            worstPage = reached.page->name;
        }
    }
    std::printf("\nShow to painted within %.1f ms at the 95th percentile: %s (slowest: %s, %.3f ms).\n", showTargetMs,
                missed == 0 ? "met on every page" : qPrintable(QStringLiteral("missed on %1 pages").arg(missed)),
                worstPage, worst);

    const double step = nanosecondsPerPauseStep();
    std::printf("\nOne step of Back's pause: %.2f ns; the pause of 100,000 steps lasts %.3f ms, of 1,000,000 steps "
                "%.3f ms.\n",
                step, step * 100'000 / 1e6, step * 1'000'000 / 1e6);
    return 0;
}
