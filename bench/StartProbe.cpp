// The program's start-up as the benchmark measures it: a program file that
// links what the program links and starts as the program starts, showing the
// splash; it ends once the splash has painted and prints its peak resident
// memory in KiB. With the argument "all-pages" it first shows every other
// page as well and lets them paint.

#include "FirstPaintReport.h"
#include "VersionRecord.h"
#include "pages/ShellPages.h"
#include "runtime/DesktopAppearance.h"
#include "runtime/PageWindow.h"
#include "runtime/Pages.h"
#include "support/PageTree.h"

#include <QApplication>
#include <QTimer>

#include <cstring>

namespace {

using namespace orvanta;

// Time enough for every page to get its first paint.
constexpr int paintMilliseconds = 500;

void showEveryOtherPage(Pages& pages)
{
    for (const testing::ReachedPage& reached : testing::pagesReachedFrom(pages::main))
        if (reached.page != &pages::main)
            pages.show(*reached.page);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool allPages = argc > 1 && std::strcmp(argv[1], "all-pages") == 0;
    QApplication application(argc, argv);
    applyVersionRecord(application);
    applyDesktopAppearance(application);
    application.setQuitOnLastWindowClosed(false);

    Pages pages;
    pages.show(pages::main);
    bench::OnFirstPaint end(*pages.window(pages::main), [&pages, allPages] {
        if (!allPages) {
            bench::reportPeakResidentAndEnd();
            return;
        }
        showEveryOtherPage(pages);
        QTimer::singleShot(paintMilliseconds, bench::reportPeakResidentAndEnd);
    });
    return application.exec();
}
