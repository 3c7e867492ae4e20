#include "StartAndMemory.h"

#include "Spread.h"
#include "pages/ShellPages.h"
#include "runtime/Fonts.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace orvanta::bench {

namespace {

constexpr int runs = 20;
constexpr double startTarget = 1.15;
constexpr double residentTarget = 1.3;
constexpr double allPagesTargetMiB = 40;

// One child program with its arguments.
struct Child {
    QString program;
    QStringList arguments;
};

// The splash's name, the largest text of the splash: the one line the text
// floor draws, in the installed face that the splash draws it in.
const Label& splashName()
{
    const Label* largest = nullptr;
    for (const Control& control : pages::main.controls)
        if (const auto* frame = std::get_if<Frame>(&control))
            for (const Control& inner : frame->controls)
                if (const auto* label = std::get_if<Label>(&inner);
                    label && label->font && (!largest || label->font->points > largest->font->points))
                    largest = label;
    if (!largest)
        qFatal("the splash has no label with a font of its own");
    return *largest;
}

QStringList splashGeometry()
{
    const Place& place = pages::main.designRectangle;
    return {QString::number(twipsToPixels(place.left)), QString::number(twipsToPixels(place.top)),
            QString::number(twipsToPixels(place.width)), QString::number(twipsToPixels(place.height))};
}

struct Children {
    Child splash, allPages, emptyWindow, textWindow;
};

Children childrenIn(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/start-probe");
    const QString bare = folder + QStringLiteral("/bare-window");
    const Label& name = splashName();
    return {{probe, {QStringLiteral("splash")}},
            {probe, {QStringLiteral("all-pages")}},
            {bare, splashGeometry()},
            {bare, splashGeometry() << toQFont(*name.font).toString() << QString::fromLatin1(name.caption)}};
}

struct Run {
    double milliseconds;
    double residentMiB;
};

std::optional<Run> runOnce(const Child& child, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(child.program, child.arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return Run{milliseconds, process.readAllStandardOutput().trimmed().toDouble() / 1024};
}

struct Runs {
    std::vector<double> milliseconds, residentMiB;
};

struct ProcessFigures {
    Spread milliseconds;
    Spread residentMiB;
};

// Every child once a round, in turn, so that all of them meet the same load
// of the machine; one round first, unrecorded, brings their files into the
// page cache.
std::optional<std::vector<ProcessFigures>> runInTurn(const std::vector<Child>& children,
                                                     const QProcessEnvironment& environment)
{
    std::vector<Runs> runsOf(children.size());
    for (int round = -1; round < runs; ++round) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::optional<Run> run = runOnce(children[i], environment);
            if (!run)
                return std::nullopt;
            if (round < 0)
                continue;
            runsOf[i].milliseconds.push_back(run->milliseconds);
            runsOf[i].residentMiB.push_back(run->residentMiB);
        }
    }
    std::vector<ProcessFigures> figures;
    for (const Runs& ofChild : runsOf)
        figures.push_back({spreadOf(ofChild.milliseconds), spreadOf(ofChild.residentMiB)});
    return figures;
}

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

void printPlatform(const Children& children, const char* platform, const QProcessEnvironment& environment)
{
    const auto figures =
        runInTurn({children.splash, children.emptyWindow, children.textWindow, children.allPages}, environment);
    if (!figures) {
        std::printf("%-20s the child processes did not run\n", platform);
        return;
    }
    const ProcessFigures& splash = (*figures)[0];
    const ProcessFigures& empty = (*figures)[1];
    const ProcessFigures& text = (*figures)[2];
    const ProcessFigures& allPages = (*figures)[3];
    const double startToText = splash.milliseconds.median / text.milliseconds.median;
    const double residentToEmpty = splash.residentMiB.median / empty.residentMiB.median;
    const double allPagesAbove = allPages.residentMiB.median - splash.residentMiB.median;
    std::printf("%-20s start to painted: splash %5.1f ms (p95 %5.1f); empty window %5.1f ms (p95 %5.1f): %.2f "
                "times; window with text %5.1f ms (p95 %5.1f): %.2f times, target %.2f %s\n",
                platform, splash.milliseconds.median, splash.milliseconds.percentile95, empty.milliseconds.median,
                empty.milliseconds.percentile95, splash.milliseconds.median / empty.milliseconds.median,
                text.milliseconds.median, text.milliseconds.percentile95, startToText, startTarget,
                verdict(startToText <= startTarget));
    std::printf("%-20s peak resident: splash %5.1f MiB; empty window %5.1f MiB: %.2f times, target %.2f %s; "
                "window with text %5.1f MiB: %.2f times\n",
                "", splash.residentMiB.median, empty.residentMiB.median, residentToEmpty, residentTarget,
                verdict(residentToEmpty <= residentTarget), text.residentMiB.median,
                splash.residentMiB.median / text.residentMiB.median);
    std::printf("%-20s every page open: %5.1f MiB, %.1f MiB above the splash, target %.0f %s\n", "",
                allPages.residentMiB.median, allPagesAbove, allPagesTargetMiB,
                verdict(allPagesAbove <= allPagesTargetMiB));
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
void printOnXvfb(const Children& children)
{
    const char* platform = "xcb (Xvfb, openbox)";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        std::printf("%-20s not measured: Xvfb or openbox is not installed\n", platform);
        return;
    }
    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-dpi", "96", "-nolisten", "tcp"});
    if (!waitFor([&server] { return server.canReadLine() || server.state() == QProcess::NotRunning; }) ||
        !server.canReadLine()) {
        std::printf("%-20s not measured: Xvfb did not start\n", platform);
        stop(server);
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // openbox with its standard settings, not the user's.
    QTemporaryDir configHome;
    QProcessEnvironment managerEnvironment = environment;
    managerEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    QProcess windowManager;
    windowManager.setProcessEnvironment(managerEnvironment);
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    const bool managed = waitFor([&environment] {
        QProcess property;
        property.setProcessEnvironment(environment);
        property.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        property.waitForFinished();
        return property.readAllStandardOutput().contains("window id");
    });
    if (managed)
        printPlatform(children, platform, environment);
    else
        std::printf("%-20s not measured: openbox did not start\n", platform);
    stop(windowManager);
    stop(server);
}

} // namespace

void printStartAndMemory(const QString& programFolder)
{
    const Children children = childrenIn(programFolder);
    std::printf("\nFrom process start to the first paint and end, whole processes, %d runs each in turn, medians:\n"
                "the program's start-up showing the splash beside two bare Qt programs that link Qt Widgets\n"
                "alone, one showing an empty window of the splash's size, the other drawing the splash's name\n"
                "in it, in the installed face the splash draws it in: %s. Peak resident memory of each,\n"
                "and of the program with every page open at once.\n\n",
                runs, qPrintable(QFontInfo(toQFont(*splashName().font)).family()));
    printPlatform(children, "offscreen", QProcessEnvironment::systemEnvironment());
    printOnXvfb(children);
}

} // namespace orvanta::bench
