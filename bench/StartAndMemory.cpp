/*
 * Measures the program's start-up and memory through whole child processes, beside a bare Qt
 * window. The parent starts the benchmark executable again with a role as its argument; the child
 * paints, prints one number in KiB on standard output and ends, while the parent takes the time
 * around it. runRole is the child's half and printStartAndMemory leads the parent's. The role
 * strings and that one number tie the halves together, so a child must print nothing else on
 * standard output.
 */
#include "StartAndMemory.h"

#include "Spread.h"
#include "VersionRecord.h"
#include "pages/ShellPages.h"
#include "runtime/DesktopAppearance.h"
#include "runtime/PageWindow.h"
#include "runtime/Pages.h"
#include "support/PageTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace orvanta::bench {

namespace {

// With 20 runs spreadOf takes index 0.5 * 19 + 0.5 = 10 of the sorted values as the median and
// index 18, cut from 18.55, as the 95th percentile; the single slowest run, index 19, enters
// neither.
constexpr int runs = 20;
// This target and the next are ratios to the bare program's median; the third is a difference in
// MiB from the splash's median.
constexpr double startTarget = 1.25;
constexpr double residentTarget = 1.3;
constexpr double allPagesTargetMiB = 40;

const QString splashRole = QStringLiteral("splash");
const QString allPagesRole = QStringLiteral("all-pages");
const QString bareRole = QStringLiteral("bare");

// Takes the kernel's high-water mark for this process, so memory freed before the call still
// counts. Gives -1 if the file cannot be opened, and 0 if no line matches, since an empty capture
// converts to 0.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Multiline lets ^ and $ match at each line; without it the pattern would have to span the
    // whole file.
    static const QRegularExpression peak(QStringLiteral(R"(^VmHWM:\s+(\d+) kB$)"), QRegularExpression::MultilineOption);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Runs an action once, when the window it watches gets its first paint, after
// that paint has run to its end.
class OnFirstPaint : public QObject {
public:
    OnFirstPaint(QWidget& window, std::function<void()> action) : action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the window does, so a direct call would run the
            // action with nothing painted yet. Queued, it waits for the event loop, and is dropped
            // if this object is destroyed first.
            QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

void reportAndEnd()
{
    std::printf("%lld\n", peakResidentKiB());
    std::fflush(stdout);
    // Makes exec return, so the child ends through runRole and destroys its windows there; the
    // parent's time includes that teardown.
    QCoreApplication::exit(0);
}

// Every page but the splash, shown at once and left to paint.
void showEveryOtherPage(Pages& pages)
{
    for (const testing::ReachedPage& reached : testing::pagesReachedFrom(pages::main))
        if (reached.page != &pages::main)
            pages.show(*reached.page);
    // The wait keeps handling events, which lets the pages paint. It lengthens the run by half a
    // second, but printPlatform prints only the memory of this role.
    QTest::qWait(500);
}

struct ProcessFigures {
    Spread milliseconds;
    Spread residentMiB;
};

// Runs the children one after another, so they do not compete with each other. One failed run
// discards the whole series, and the caller gets no figures from a partial one.
std::optional<ProcessFigures> runRepeatedly(const QString& benchmark, const QString& role,
                                            const QProcessEnvironment& environment)
{
    std::vector<double> times;
    std::vector<double> resident;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        child.start(benchmark, {role});
        // Fails on a child that does not start, takes over 30 seconds, crashes or returns
        // non-zero. One still running is killed when the QProcess is destroyed.
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return std::nullopt;
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // The child reports KiB: 51200 becomes 50 MiB.
        resident.push_back(child.readAllStandardOutput().trimmed().toDouble() / 1024);
    }
    return ProcessFigures{spreadOf(times), spreadOf(resident)};
}

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

void printPlatform(const QString& benchmark, const char* platform, const QProcessEnvironment& environment)
{
    const auto splash = runRepeatedly(benchmark, splashRole, environment);
    const auto bare = runRepeatedly(benchmark, bareRole, environment);
    const auto allPages = runRepeatedly(benchmark, allPagesRole, environment);
    if (!splash || !bare || !allPages) {
        std::printf("%-28s the child processes did not run\n", platform);
        return;
    }
    // A splash median of 120 ms over a bare one of 100 ms gives 1.20, which meets the target of
    // 1.25; a value equal to its target also counts as met.
    const double startRatio = splash->milliseconds.median / bare->milliseconds.median;
    const double residentRatio = splash->residentMiB.median / bare->residentMiB.median;
    const double allPagesAbove = allPages->residentMiB.median - splash->residentMiB.median;
    std::printf("%-28s start to painted: splash %6.1f ms (p95 %6.1f), bare %6.1f ms (p95 %6.1f): %.2f times, "
                "target %.2f %s\n",
                platform, splash->milliseconds.median, splash->milliseconds.percentile95, bare->milliseconds.median,
                bare->milliseconds.percentile95, startRatio, startTarget, verdict(startRatio <= startTarget));
    std::printf("%-28s peak resident: splash %5.1f MiB, bare %5.1f MiB: %.2f times, target %.2f %s; every page open "
                "%5.1f MiB, %.1f MiB above the splash, target %.0f %s\n",
                "", splash->residentMiB.median, bare->residentMiB.median, residentRatio, residentTarget,
                verdict(residentRatio <= residentTarget), allPages->residentMiB.median, allPagesAbove,
                allPagesTargetMiB, verdict(allPagesAbove <= allPagesTargetMiB));
}

// Gives up after about 10 seconds. The pause between checks must run the event loop, as qWait
// does, because a condition may watch a QProcess whose state and output are updated there.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The same runs on an X server of the benchmark's own, with openbox managing
// the windows as a desktop's window manager would.
void printOnXvfb(const QString& benchmark)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        std::printf("%-28s not measured: Xvfb or openbox is not installed\n", "xcb (Xvfb, openbox)");
        return;
    }
    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-dpi", "96", "-nolisten", "tcp"});
    // The server picks a free display itself and writes its number once it is ready. The wait also
    // ends if the server dies, so the second check tells a number from an early exit.
    if (!waitFor([&server] { return server.canReadLine() || server.state() == QProcess::NotRunning; }) ||
        !server.canReadLine()) {
        std::printf("%-28s not measured: Xvfb did not start\n", "xcb (Xvfb, openbox)");
        stop(server);
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A line holding 99 and a line break becomes :99.
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // openbox with its standard settings, not the user's.
    QTemporaryDir configHome;
    // A separate copy, so that the changed configuration directory reaches openbox but not the
    // measured programs.
    QProcessEnvironment managerEnvironment = environment;
    managerEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    QProcess windowManager;
    windowManager.setProcessEnvironment(managerEnvironment);
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    // A window manager sets this property on the root window once it is running, and xprop then
    // prints a window id. Measuring earlier could catch windows that nobody manages yet.
    const bool managed = waitFor([&environment] {
        QProcess property;
        property.setProcessEnvironment(environment);
        property.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        property.waitForFinished();
        return property.readAllStandardOutput().contains("window id");
    });
    if (managed)
        printPlatform(benchmark, "xcb (Xvfb, openbox)", environment);
    else
        std::printf("%-28s not measured: openbox did not start\n", "xcb (Xvfb, openbox)");
    // The window manager goes first, while its display still exists, and before configHome removes
    // its directory.
    stop(windowManager);
    stop(server);
}

} // namespace

// main asks this before anything else. A role that runRepeatedly passes but this does not know
// would make the child run the whole benchmark and start children of its own.
bool isRole(const QString& argument)
{
    return argument == splashRole || argument == allPagesRole || argument == bareRole;
}

int runRole(const QString& role, int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (role == bareRole) {
        const Place& place = pages::main.designRectangle;
        QWidget window;
        window.setGeometry(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
                           twipsToPixels(place.height));
        OnFirstPaint end(window, reportAndEnd);
        window.show();
        return application.exec();
    }
    // As the program starts.
    applyVersionRecord(application);
    applyDesktopAppearance(application);
    // The child ends through reportAndEnd, not through the closing of a window.
    application.setQuitOnLastWindowClosed(false);
    Pages pages;
    pages.show(pages::main);
    // Installed before exec starts handling events. The captured references stay valid because
    // exec returns before pages and role go out of scope.
    OnFirstPaint end(*pages.window(pages::main), [&pages, &role] {
        if (role == allPagesRole)
            showEveryOtherPage(pages);
        reportAndEnd();
    });
    return application.exec();
}

void printStartAndMemory(const QString& benchmark)
{
    std::printf("\nFrom process start to the first paint and end, whole processes, %d runs each, medians: the\n"
                "program's start-up showing the splash beside a bare Qt program showing one empty window of the\n"
                "splash's size; peak resident memory of both, and of the program with every page open at once.\n\n",
                runs);
    printPlatform(benchmark, "offscreen", QProcessEnvironment::systemEnvironment());
    printOnXvfb(benchmark);
}

} // namespace orvanta::bench
