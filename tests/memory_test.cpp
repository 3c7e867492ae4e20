// A page leaves nothing behind when it is unloaded: opening pages and closing
// them with Back, cycle after cycle, keeps the program's resident memory flat
// once the toolkit's own first-use allocations are made, on an X server of
// the test's own, bare and under a window manager.

#include "pages/ShellPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

using namespace orvanta;
using namespace orvanta::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Visit {
    const PageDefinition* page;
    const char* backLabel;
};

// Six pages from the main menu and the Sun menu, with pictures, icons,
// articles and none.
const Visit visits[] = {
    {&pages::intro, "Label4"},     {&pages::origin, "Label3"},   {&pages::sunintro, "Label4"},
    {&pages::structure, "Label4"}, {&pages::sunspots, "Label4"}, {&pages::chs, "Label3"},
};

// The pages of the Sun menu whose articles have a scroll bar.
const Visit scrollingVisits[] = {
    {&pages::structure, "Label4"},
    {&pages::sunspots, "Label4"},
    {&pages::history, "Label3"},
};

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

class MemoryTest : public PageTestCase {
    Q_OBJECT

private:
    void cycle()
    {
        for (const Visit& visit : visits) {
            pages->show(*visit.page);
            PageWindow& window = openWindow(*pages, *visit.page);
            window.grab();
            QTest::mouseClick(control(*pages, *visit.page, visit.backLabel), Qt::LeftButton);
            settle();
        }
    }

    // Each page is shown and painted as the window manager exposes it, then
    // closed with Back.
    void paintedCycle()
    {
        for (const Visit& visit : scrollingVisits) {
            pages->show(*visit.page);
            PageWindow& window = openWindow(*pages, *visit.page);
            QVERIFY2(QTest::qWaitForWindowExposed(&window, 20000), visit.page->name);
            window.repaint();
            QTest::mouseClick(control(*pages, *visit.page, visit.backLabel), Qt::LeftButton);
            settle();
        }
    }

private slots:
    void openAndBackCyclesKeepMemoryFlat()
    {
        pages->show(pages::start);
        for (int round = 0; round < 50; ++round)
            cycle();
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        for (int round = 0; round < 300; ++round)
            cycle();
        const qint64 growth = residentBytes() - before;
        qInfo("resident memory grew by %lld KiB over 300 cycles", growth / 1024);
#if defined(__SANITIZE_ADDRESS__)
        // Under AddressSanitizer resident memory holds the sanitizer's own
        // records of every allocation, which grow with the cycles: they have
        // run for the sanitizer to check, but their memory says nothing of
        // the program's.
        QSKIP("resident memory is the sanitizer's under AddressSanitizer");
#endif
        QVERIFY2(growth < 2 * 1024 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(growth / 1024)));
    }

    // Under a window manager the pages are shown, activated and painted on
    // the screen as a reader sees them, scroll bars and all; what the
    // toolkit draws for one page must serve the next, not pile up.
    void scrollingPagesPaintedUnderAWindowManagerKeepMemoryFlat()
    {
        QTemporaryDir configHome;
        QProcess windowManager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
        windowManager.setProcessEnvironment(environment);
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        // openbox runs its start-up command once it manages the screen.
        const QString started = configHome.filePath(QStringLiteral("started"));
        windowManager.start(QStringLiteral("openbox"),
                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), u"touch "_s + started});
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(started); }, 20000), "openbox did not start");

        pages->show(pages::start);
        for (int round = 0; round < 20 && !QTest::currentTestFailed(); ++round)
            paintedCycle();
        const qint64 before = residentBytes();
        for (int round = 0; round < 120 && !QTest::currentTestFailed(); ++round)
            paintedCycle();
        if (QTest::currentTestFailed())
            return;
        const qint64 growth = residentBytes() - before;
        qInfo("resident memory grew by %lld KiB over 120 cycles on the screen", growth / 1024);
        windowManager.terminate();
        windowManager.waitForFinished();
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("resident memory is the sanitizer's under AddressSanitizer");
#endif
        QVERIFY2(growth < 512 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(growth / 1024)));
    }
};

QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
