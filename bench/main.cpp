// The benchmark: every page's Show and Unload beside two floors of what Qt
// alone needs, one step of Back's pause, and the program's start and memory
// beside two bare Qt programs'. Run on the offscreen platform (`make bench`);
// it prints its tables and the targets met or missed. Given page names
// (`page-benchmark intro start`), it measures those pages' Show and Unload
// alone, as a profiler wants them.

#include "PageTimes.h"
#include "StartAndMemory.h"
#include "support/PageTesting.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[])
{
    using namespace orvanta::bench;
    // The C library's allocator would move its threshold for mapping fresh
    // memory as the run goes, so that a window's 3 MB buffer comes from the
    // heap in one round and from newly mapped pages in the next, a
    // difference of milliseconds of page faults that depends on the rounds
    // before. Held fixed, page and floors are measured in the same steady
    // state: freed memory is kept and used again. The child programs that
    // measure start and memory run with the allocator as it comes.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    QApplication application(argc, argv);
    orvanta::testing::prepareApplication();
    const QStringList pageNames = QCoreApplication::arguments().mid(1);
    printPageTimes(pageNames);
    if (!pageNames.isEmpty())
        return 0;
    printBackStep();
    printStartAndMemory(QCoreApplication::applicationDirPath());
    return 0;
}
