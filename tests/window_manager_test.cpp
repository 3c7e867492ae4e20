// The program's windows as a window manager sees them. The suite runs its own
// X server and openbox, starts the real program on them and drives it with the
// keyboard, the mouse and window-manager requests, as a user does; it reads
// what the program asked for from the windows' properties.

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString caption = u"The Orvanta v1.0"_s;
const QRect splashRectangle(112, 50, 547, 512);
const QRect menuDesignRectangle(85, 92, 616, 476);

// Places on the pages, in pixels from the top-left corner of their inside:
// the centres of the buttons that open the Sun menu and two of its pages,
// and the back labels of those pages.
const QPoint ourSunButton(212, 244);
const QString sunMenuCaption = u"Our Sun"_s;
const QString earthMenuCaption = u"Our Earth"_s;

struct SunTopic {
    const char* name;
    QPoint button;
    QString caption;
    QRect designRectangle;
    QRect backLabel;
};

const SunTopic sunTopics[] = {
    {"sizable border", {156, 236}, u"Our Sun - Introduction"_s, {82, 110, 446, 392}, {680, 544, 77, 19}},
    {"fixed border", {156, 396}, u"Our Sun - History of Scientific Observation"_s, {76, 133, 446, 392},
     {664, 544, 77, 19}},
};

// Every wait polls until a deadline: the program's windows, and the window
// manager's answers to them, appear asynchronously. The X server and the
// window manager start once for the suite, and take far longer than an
// answer on a loaded machine.
constexpr int deadlineMs = 5000;
constexpr int startUpDeadlineMs = 20000;

// The Motif hints: flags, functions, decorations, ...
enum MotifHint : quint32 { decorationsGiven = 2 };
enum MotifDecoration : quint32 { allBut = 1, title = 8, minimizeButton = 32, maximizeButton = 64 };

// WM_NORMAL_HINTS: flags, x, y, width, height, minimum width and height,
// maximum width and height, ...
enum SizeHintFlag : quint32 { minimumSizeGiven = 16, maximumSizeGiven = 32 };

template <class Condition>
bool poll(Condition condition, int timeoutMs = deadlineMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Ends the process when the test ends in any way, a crash or a time-out
// included, so that no server, window manager or program is left behind.
void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QList<QImage> sunIconImages()
{
    QImageReader reader(QStringLiteral(CONTENT_DIR "/sun.ico"));
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images << reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return images;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private:
    QProcess server;
    QProcess windowManager;
    QProcess program;
    QTemporaryDir configHome;
    QString display;
    quint32 splash = 0;
    quint32 menu = 0;

    // What openbox writes on its standard output and error.
    QString windowManagerLog() const { return configHome.filePath(u"openbox.log"_s); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        return environment;
    }

    QString run(const QString& tool, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(tool, arguments);
        if (!process.waitForFinished(deadlineMs)) {
            process.kill();
            process.waitForFinished();
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    static QStringList target(quint32 window)
    {
        if (!window)
            return {u"-root"_s};
        return {u"-id"_s, QString::number(window)};
    }

    // The values of a window's property (of the root window for 0), in the
    // xprop format given; empty where the property is not set.
    QStringList property(quint32 window, const QString& name, const QString& format) const
    {
        const QString output =
            run(u"xprop"_s, target(window) + QStringList{u"-notype"_s, u"-f"_s, name, format, u"=$0+"_s, name});
        const QString prefix = name + u'=';
        if (!output.startsWith(prefix))
            return {};
        return output.mid(prefix.size()).split(u", "_s, Qt::SkipEmptyParts);
    }

    QList<quint32> numbers(quint32 window, const QString& name) const
    {
        QList<quint32> values;
        for (const QString& value : property(window, name, u"32c"_s))
            values << value.toUInt();
        return values;
    }

    QStringList atoms(quint32 window, const QString& name) const { return property(window, name, u"32a"_s); }

    QString text(quint32 window, const QString& name, const QString& format) const
    {
        QStringList values = property(window, name, format);
        return values.size() == 1 ? values.front().remove(u'"') : QString();
    }

    bool maximized(quint32 window) const
    {
        const QStringList state = atoms(window, u"_NET_WM_STATE"_s);
        return state.contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_s) && state.contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"_s);
    }

    // The window's inside, in screen coordinates.
    QRect clientRectangle(quint32 window) const
    {
        const QString info = run(u"xwininfo"_s, target(window));
        const auto field = [&info](const char* name) {
            const QRegularExpression pattern(QString::fromLatin1(name) + u":\\s*(-?\\d+)"_s);
            return pattern.match(info).captured(1).toInt();
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
    }

    bool viewable(quint32 window) const
    {
        return run(u"xwininfo"_s, target(window)).contains(u"Map State: IsViewable"_s);
    }

    // The window with its frame: its inside grown by the frame extents
    // (left, right, top, bottom).
    QRect frameRectangle(quint32 window) const
    {
        const QList<quint32> extents = numbers(window, u"_NET_FRAME_EXTENTS"_s);
        if (extents.size() != 4)
            return {};
        return clientRectangle(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }

    // The windows of the program that the window manager manages.
    QList<quint32> programWindows() const
    {
        QList<quint32> windows;
        const QStringList lines = run(u"wmctrl"_s, {u"-l"_s, u"-p"_s}).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            if (columns.size() > 2 && columns[2].toLongLong() == program.processId())
                windows << columns[0].toUInt(nullptr, 16);
        }
        return windows;
    }

    // The program's window when it is its only one, active and has the
    // keyboard focus; else 0.
    quint32 soleActiveWindow() const
    {
        const QList<quint32> windows = programWindows();
        if (windows.size() != 1)
            return 0;
        const QList<quint32> active = numbers(0, u"_NET_ACTIVE_WINDOW"_s);
        const bool focused = run(u"xdotool"_s, {u"getwindowfocus"_s}).toUInt() == windows[0];
        return active == windows && focused ? windows[0] : 0;
    }

    void press(const QString& keys) const { run(u"xdotool"_s, {u"key"_s, keys}); }

    // Waits for the page with the caption given to be the active window,
    // shown maximized; returns it, or 0.
    quint32 waitForPage(const QString& windowCaption) const
    {
        quint32 page = 0;
        poll([&] {
            page = activeWindowCalled(windowCaption);
            return page && maximized(page);
        });
        return page;
    }

    // The title-bar buttons a page asks the window manager for.
    quint32 decorations(quint32 window) const
    {
        const QList<quint32> motif = numbers(window, u"_MOTIF_WM_HINTS"_s);
        return motif.size() >= 3 && (motif[0] & decorationsGiven) ? motif[2] : 0;
    }

    // Presses Tab a number of times, then Enter.
    void tabAndEnter(int tabs) const
    {
        for (int tab = 0; tab < tabs; ++tab)
            press(u"Tab"_s);
        press(u"Return"_s);
    }

    // A page without a task-bar entry tells the window manager so; a fixed
    // dialog has a title bar with a close box only. Both open maximized.
    void checkMaximizedFixedDialogOffTheTaskBar(quint32 page) const
    {
        QVERIFY(atoms(page, u"_NET_WM_STATE"_s).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));
        QVERIFY(poll([&] { return maximized(page); }));
        QCOMPARE(atoms(page, u"_NET_WM_WINDOW_TYPE"_s).value(0), u"_NET_WM_WINDOW_TYPE_DIALOG"_s);
        const QList<quint32> motif = numbers(page, u"_MOTIF_WM_HINTS"_s);
        QVERIFY(motif.size() >= 3);
        QVERIFY(motif[2] & title);
        QVERIFY(!(motif[2] & (allBut | minimizeButton | maximizeButton)));
    }

    // Presses a mouse button at one point, with a modifier key held where
    // one is given, and releases it at another. The pointer moves in steps at
    // a hand's pace: openbox starts a drag on the first motion, and follows a
    // resize only as fast as the program redraws the window.
    void drag(QPoint from, QPoint to, const QString& button, const QString& modifier = {}) const
    {
        const auto moveTo = [](QPoint point) {
            return QStringList{u"mousemove"_s, QString::number(point.x()), QString::number(point.y())};
        };
        const QStringList pause{u"sleep"_s, u"0.05"_s};
        QStringList arguments = moveTo(from);
        if (!modifier.isEmpty())
            arguments += QStringList{u"keydown"_s, modifier};
        arguments += QStringList{u"mousedown"_s, button};
        for (int step = 1; step <= 3; ++step)
            arguments += pause + moveTo(from + (to - from) * step / 3);
        arguments += pause + QStringList{u"mouseup"_s, button};
        if (!modifier.isEmpty())
            arguments += QStringList{u"keyup"_s, modifier};
        run(u"xdotool"_s, arguments);
    }

    // The active window, where it shows the caption given; else 0.
    quint32 activeWindowCalled(const QString& windowCaption) const
    {
        const QList<quint32> active = numbers(0, u"_NET_ACTIVE_WINDOW"_s);
        if (active.size() != 1 || !active[0])
            return 0;
        return text(active[0], u"_NET_WM_NAME"_s, u"8u"_s) == windowCaption ? active[0] : 0;
    }

    bool minimized(quint32 window) const
    {
        return atoms(window, u"_NET_WM_STATE"_s).contains(u"_NET_WM_STATE_HIDDEN"_s);
    }

    // The window that the window manager has put a window in, with its title
    // bar and border.
    quint32 frameWindow(quint32 window) const
    {
        static const QRegularExpression parent(u"Parent window id: (0x[0-9a-f]+)"_s);
        const QString tree = run(u"xwininfo"_s, target(window) + QStringList{u"-children"_s});
        return parent.match(tree).captured(1).toUInt(nullptr, 16);
    }

    // Minimizes a window and waits until the window manager has taken its
    // frame off the screen: while the frame is shown, it takes the clicks
    // meant for the windows beneath.
    bool minimize(quint32 window) const
    {
        const quint32 frame = frameWindow(window);
        run(u"xdotool"_s, {u"windowminimize"_s, QString::number(window)});
        return frame && poll([&] { return minimized(window) && !viewable(frame); });
    }

    // Shows a minimized page again from its menu and waits for it to come
    // back active and as it should; says what went wrong where it did not.
    template <class Condition>
    QString showAgainFromItsMenu(quint32 menuWindow, const SunTopic& page, quint32 window,
                                 Condition comesBackAsItShould, const QString& otherwise) const
    {
        const bool active = openFrom(menuWindow, page.button, page.caption) == window;
        if (active && poll([&] { return !minimized(window) && comesBackAsItShould(); }))
            return {};
        if (minimized(window))
            return u"not shown again"_s;
        return active ? otherwise : u"shown again but not active"_s;
    }

    // Clicks with the left button at a point of a window's inside.
    void click(quint32 window, QPoint point) const
    {
        const QPoint at = clientRectangle(window).topLeft() + point;
        run(u"xdotool"_s, {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
    }

    // Clicks a menu's button and waits for the page it shows to be active.
    quint32 openFrom(quint32 menuWindow, QPoint button, const QString& windowCaption) const
    {
        click(menuWindow, button);
        quint32 page = 0;
        poll([&] { return (page = activeWindowCalled(windowCaption)) != 0; });
        return page;
    }

    // The minimum and maximum size that the window asks the window manager
    // for, where it asks for both.
    std::optional<std::pair<QSize, QSize>> sizeLimits(quint32 window) const
    {
        const QList<quint32> hints = numbers(window, u"WM_NORMAL_HINTS"_s);
        if (hints.size() < 9 || (hints[0] & (minimumSizeGiven | maximumSizeGiven)) != (minimumSizeGiven | maximumSizeGiven))
            return std::nullopt;
        return std::pair{QSize(int(hints[5]), int(hints[6])), QSize(int(hints[7]), int(hints[8]))};
    }

    void startProgram(const QString& path = QStringLiteral(ORVANTA), const QStringList& arguments = {})
    {
        QProcessEnvironment environment = this->environment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        program.setProcessEnvironment(environment);
        endWithTheTest(program);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(path, arguments);
        QVERIFY2(program.waitForStarted(deadlineMs), qPrintable(program.errorString()));
        QVERIFY2(poll([this] { return (splash = soleActiveWindow()) != 0; }), "the first page did not open active");
    }

    void launch()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        press(u"Return"_s);
        QVERIFY2(poll([this] {
                     menu = soleActiveWindow();
                     return menu && menu != splash && maximized(menu);
                 }),
                 "Enter on the splash did not open the main menu maximized and active");
    }

    static void stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(deadlineMs)) {
            process.kill();
            process.waitForFinished();
        }
    }

    // From the splash down to a page of the Sun menu, opened maximized.
    void openSunTopic(const SunTopic& page, quint32& sunMenu, quint32& window)
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        sunMenu = openFrom(menu, ourSunButton, sunMenuCaption);
        QVERIFY2(sunMenu, "the Sun menu did not open");
        window = openFrom(sunMenu, page.button, page.caption);
        QVERIFY2(window && poll([&] { return maximized(window); }), "the page did not open maximized");
    }

    // From the splash down the Earth section by the keys to the sub-menu on
    // volcanoes and mountains: "Our Earth" is the ninth button in the tab
    // order of the main menu, "Volcanoes and Montains" the second there.
    void openVolcanoesAndMountains(quint32& earth, quint32& subMenu)
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        tabAndEnter(8);
        earth = waitForPage(earthMenuCaption);
        QVERIFY2(earth, "Our Earth did not open");
        tabAndEnter(1);
        subMenu = waitForPage(u"Our Earth - Volcanoes and Mountains"_s);
        QVERIFY2(subMenu, "Volcanoes and Montains did not open its page");
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool", "wmctrl"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        QVERIFY(configHome.isValid());

        // The server picks a free display and writes its number to its output.
        server.setStandardErrorFile(QProcess::nullDevice());
        endWithTheTest(server);
        server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-dpi"_s, u"96"_s,
                                 u"-nolisten"_s, u"tcp"_s});
        QVERIFY2(poll([this] { return server.canReadLine() || server.state() == QProcess::NotRunning; },
                      startUpDeadlineMs) &&
                     server.canReadLine(),
                 "Xvfb did not start");
        display = u':' + QString::fromLatin1(server.readLine()).trimmed();

        // openbox with the suite's own configuration, not the user's. Its
        // debugging output, with its messages, goes to a log of the suite's
        // own: there it names the requests that it takes for an
        // application's faults.
        QVERIFY(QDir(configHome.path()).mkpath(u"openbox"_s));
        QVERIFY(QFile::copy(QStringLiteral(OPENBOX_CONFIG), configHome.filePath(u"openbox/rc.xml"_s)));
        QProcessEnvironment environment = this->environment();
        environment.insert(u"XDG_CONFIG_HOME"_s, configHome.path());
        windowManager.setProcessEnvironment(environment);
        endWithTheTest(windowManager);
        windowManager.setProcessChannelMode(QProcess::MergedChannels);
        windowManager.setStandardOutputFile(windowManagerLog());
        windowManager.start(u"openbox"_s, {u"--sm-disable"_s, u"--debug"_s});
        QVERIFY2(poll(
                     [this] {
                         return numbers(0, u"_NET_SUPPORTING_WM_CHECK"_s).size() == 1 ||
                                windowManager.state() == QProcess::NotRunning;
                     },
                     startUpDeadlineMs),
                 qPrintable(u"openbox did not start within %1 s"_s.arg(startUpDeadlineMs / 1000)));
        QVERIFY2(windowManager.state() == QProcess::Running, "openbox ended at its start");
    }

    void cleanup()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        splash = menu = 0;
    }

    void cleanupTestCase()
    {
        stop(windowManager);
        stop(server);
    }

    void splashIsUndecoratedAtItsDesignRectangle()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(clientRectangle(splash), splashRectangle);
        const QList<quint32> extents = numbers(splash, u"_NET_FRAME_EXTENTS"_s);
        QVERIFY2(std::all_of(extents.begin(), extents.end(), [](quint32 extent) { return extent == 0; }),
                 "the splash has a frame");
        QVERIFY(!maximized(splash));
    }

    void pageShowsCaptionAndSunIconOnTheTaskBar_data()
    {
        QTest::addColumn<bool>("launched");
        QTest::newRow("splash") << false;
        QTest::newRow("main menu") << true;
    }

    void pageShowsCaptionAndSunIconOnTheTaskBar()
    {
        QFETCH(bool, launched);
        launched ? launch() : startProgram();
        if (QTest::currentTestFailed())
            return;
        const quint32 page = launched ? menu : splash;
        QCOMPARE(text(page, u"WM_NAME"_s, u"8s"_s), caption);
        QCOMPARE(text(page, u"_NET_WM_NAME"_s, u"8u"_s), caption);
        QVERIFY(!atoms(page, u"_NET_WM_STATE"_s).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));

        // _NET_WM_ICON holds width, height and the ARGB pixels of each image.
        const QList<quint32> icon = numbers(page, u"_NET_WM_ICON"_s);
        QList<QImage> shown;
        for (qsizetype at = 0; at + 2 <= icon.size();) {
            const int width = int(icon[at]), height = int(icon[at + 1]);
            at += 2;
            QVERIFY(qsizetype(width) * height <= icon.size() - at);
            QImage image(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixel(x, y, icon[at++]);
            shown << image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        const QList<QImage> expected = sunIconImages();
        QCOMPARE(expected.size(), 2);
        for (const QImage& image : expected) {
            const auto same = std::find_if(shown.begin(), shown.end(),
                                           [&image](const QImage& other) { return other.size() == image.size(); });
            QVERIFY2(same != shown.end(),
                     qPrintable(u"no %1 x %2 icon image"_s.arg(image.width()).arg(image.height())));
            QCOMPARE(*same, image);
        }
    }

    void enterOnTheSplashOpensTheMenuMaximizedWithTitleBar()
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!viewable(splash), "the splash is still shown");

        const QList<quint32> workArea = numbers(0, u"_NET_WORKAREA"_s);
        QVERIFY(workArea.size() >= 4);
        QCOMPARE(frameRectangle(menu), QRect(int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])));
        QVERIFY2(numbers(menu, u"_NET_FRAME_EXTENTS"_s).value(2) > 0, "no title bar");

        const QList<quint32> motif = numbers(menu, u"_MOTIF_WM_HINTS"_s);
        QVERIFY(motif.size() >= 3);
        QVERIFY(motif[0] & decorationsGiven);
        const quint32 decorations = motif[2];
        QVERIFY(!(decorations & allBut));
        QVERIFY(decorations & title);
        QVERIFY(decorations & minimizeButton);
        QVERIFY(!(decorations & maximizeButton));

        QVERIFY2(!program.waitForFinished(250), "the program ended after the main menu opened");
    }

    void restoredMenuTakesItsDesignRectangleAndCannotBeResized()
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        run(u"wmctrl"_s, {u"-i"_s, u"-r"_s, QString::number(menu), u"-b"_s, u"remove,maximized_vert,maximized_horz"_s});
        QRect restored;
        const bool atDesignRectangle = poll([&] {
            restored = clientRectangle(menu);
            return !maximized(menu) && restored == menuDesignRectangle;
        });
        QVERIFY2(atDesignRectangle, qPrintable(u"restored to %1,%2 %3 x %4"_s.arg(restored.x())
                                                   .arg(restored.y())
                                                   .arg(restored.width())
                                                   .arg(restored.height())));

        const QList<quint32> sizeHints = numbers(menu, u"WM_NORMAL_HINTS"_s);
        QVERIFY(sizeHints.size() >= 9);
        QCOMPARE(sizeHints[0] & (minimumSizeGiven | maximumSizeGiven), quint32(minimumSizeGiven | maximumSizeGiven));
        const QSize size = menuDesignRectangle.size();
        QCOMPARE(QSize(int(sizeHints[5]), int(sizeHints[6])), size);
        QCOMPARE(QSize(int(sizeHints[7]), int(sizeHints[8])), size);
        QVERIFY(!atoms(menu, u"_NET_WM_ALLOWED_ACTIONS"_s).contains(u"_NET_WM_ACTION_RESIZE"_s));

        // Alt with a right-button drag resizes any window that openbox lets
        // be resized, with or without a border to take hold of; a drag on the
        // title bar then moves it. Once the window has moved, openbox has
        // handled the resize drag too.
        const QRect frame = frameRectangle(menu);
        QVERIFY2(frame.top() < menuDesignRectangle.top(), "no title bar");
        const QPoint inside = menuDesignRectangle.center() + QPoint(100, 100);
        drag(inside, inside + QPoint(60, 40), u"3"_s, u"alt"_s);
        const QPoint titleBar(frame.center().x(), (frame.top() + menuDesignRectangle.top()) / 2);
        const QPoint moveBy(30, 20);
        drag(titleBar, titleBar + moveBy, u"1"_s);
        QVERIFY2(poll([&] { return clientRectangle(menu).topLeft() == menuDesignRectangle.topLeft() + moveBy; }),
                 "the title bar drag did not move the window");
        QCOMPARE(clientRectangle(menu).size(), size);
    }

    void aFixedDialogOffTheTaskBarSaysSo()
    {
        startProgram(QStringLiteral(WINDOW_KINDS_PROBE));
        if (QTest::currentTestFailed())
            return;
        checkMaximizedFixedDialogOffTheTaskBar(splash);
    }

    // The page on the first men on the Moon, reached from the main menu by
    // the keyboard: "Moon" is the eighth button in the tab order there, and
    // "The first men on Moon" the sixth on the Moon menu.
    void theFirstMenPageIsAMaximizedFixedDialogOffTheTaskBar()
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        tabAndEnter(7);
        const quint32 moonMenu = waitForPage(u"Our Moon"_s);
        QVERIFY2(moonMenu, "the Moon menu did not open");
        QCOMPARE(text(moonMenu, u"WM_NAME"_s, u"8s"_s), u"Our Moon"_s);
        QVERIFY(!atoms(moonMenu, u"_NET_WM_STATE"_s).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));
        tabAndEnter(5);
        const quint32 firstMen = waitForPage(u"Our Moon - The first men on the Moon"_s);
        QVERIFY2(firstMen, "the page on the first men did not open");
        QCOMPARE(text(firstMen, u"WM_NAME"_s, u"8s"_s), u"Our Moon - The first men on the Moon"_s);
        checkMaximizedFixedDialogOffTheTaskBar(firstMen);
    }

    void aMinimizedPageShownAgainComesBackMaximized_data()
    {
        QTest::addColumn<int>("topic");
        for (int i = 0; i < int(std::size(sunTopics)); ++i)
            QTest::newRow(sunTopics[i].name) << i;
    }

    // Minimized from maximized and shown again from its menu, round after
    // round, the page comes back maximized, free to stay so, with its back
    // label inside the window.
    void aMinimizedPageShownAgainComesBackMaximized()
    {
        QFETCH(int, topic);
        const SunTopic& page = sunTopics[topic];
        quint32 sunMenu = 0;
        quint32 window = 0;
        openSunTopic(page, sunMenu, window);
        if (QTest::currentTestFailed())
            return;

        QStringList faults;
        for (int round = 1; round <= 20; ++round) {
            QVERIFY2(minimize(window), "the page was not minimized");
            QStringList roundFaults;
            const QString shown =
                showAgainFromItsMenu(sunMenu, page, window, [&] { return maximized(window); }, u"not maximized"_s);
            if (!shown.isEmpty())
                roundFaults << shown;
            const QRect inside = clientRectangle(window);
            const auto limits = sizeLimits(window);
            if (limits && limits->first == limits->second)
                roundFaults << u"fixed in size"_s;
            if (!QRect(QPoint(), inside.size()).contains(page.backLabel))
                roundFaults << u"back label outside"_s;
            if (!roundFaults.isEmpty())
                faults << u"round %1: %2 x %3, %4"_s.arg(round)
                              .arg(inside.width())
                              .arg(inside.height())
                              .arg(roundFaults.join(u", "_s));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void aRestoredPageMinimizedComesBackAtItsRestoredRectangle_data()
    {
        aMinimizedPageShownAgainComesBackMaximized_data();
    }

    void aRestoredPageMinimizedComesBackAtItsRestoredRectangle()
    {
        QFETCH(int, topic);
        const SunTopic& page = sunTopics[topic];
        quint32 sunMenu = 0;
        quint32 window = 0;
        openSunTopic(page, sunMenu, window);
        if (QTest::currentTestFailed())
            return;
        run(u"wmctrl"_s, {u"-i"_s, u"-r"_s, QString::number(window), u"-b"_s, u"remove,maximized_vert,maximized_horz"_s});
        QVERIFY2(poll([&] { return !maximized(window) && clientRectangle(window) == page.designRectangle; }),
                 "the page was not restored to its design rectangle");

        QStringList faults;
        for (int round = 1; round <= 20; ++round) {
            QVERIFY2(minimize(window), "the page was not minimized");
            QString shown = showAgainFromItsMenu(
                sunMenu, page, window, [&] { return clientRectangle(window) == page.designRectangle; },
                u"not at its restored rectangle"_s);
            if (shown.isEmpty() && maximized(window))
                shown = u"maximized"_s;
            const QRect inside = clientRectangle(window);
            if (!shown.isEmpty())
                faults << u"round %1: %2,%3 %4 x %5, %6"_s.arg(round)
                              .arg(inside.x())
                              .arg(inside.y())
                              .arg(inside.width())
                              .arg(inside.height())
                              .arg(shown);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // Down the Earth section by the keys and a click on the word
    // "Volcanoes": the volcano page asks for a title bar without minimize or
    // maximize button; the sub-menu beneath it has a minimize button.
    void theVolcanoPageHasNoMinimizeButton()
    {
        quint32 earth = 0;
        quint32 subMenu = 0;
        openVolcanoesAndMountains(earth, subMenu);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(decorations(subMenu) & title);
        QVERIFY(decorations(subMenu) & minimizeButton);

        // The word stands at 8, 208 inside the page, 217 by 67 pixels.
        click(subMenu, QPoint(116, 241));
        const quint32 volcano = waitForPage(u"Our Earth - Volcanoes"_s);
        QVERIFY2(volcano, "the word Volcanoes did not open its page");
        const quint32 shown = decorations(volcano);
        QVERIFY(!(shown & allBut));
        QVERIFY(shown & title);
        QVERIFY(!(shown & minimizeButton));
        QVERIFY(!(shown & maximizeButton));
    }

    // Two quick clicks at one spot: the first, on the back label of the page
    // on mountains, closes it; the second lands on the back label of the
    // sub-menu beneath, at the same place on both maximized pages, and closes
    // that page too, although the toolkit takes the pair for a double click.
    // The second press comes as a quick hand's does, 150 ms after the first,
    // and never before the window manager has taken the first page away.
    void aQuickSecondClickOnThePageBeneathIsAClickOfItsOwn()
    {
        quint32 earth = 0;
        quint32 subMenu = 0;
        openVolcanoesAndMountains(earth, subMenu);
        if (QTest::currentTestFailed())
            return;
        // The word stands at 0, 336 inside the page, 226 by 67 pixels.
        click(subMenu, QPoint(113, 369));
        const quint32 mountain = waitForPage(u"Our Earth - Mountains"_s);
        QVERIFY2(mountain, "the word Mountains did not open its page");
        QCOMPARE(clientRectangle(mountain), clientRectangle(subMenu));

        // Both back labels stand at 640, 544 inside their pages, 77 by 19 pixels.
        const QPoint backLabel = clientRectangle(mountain).topLeft() + QPoint(678, 553);
        // xdotool presses as soon as it runs and lingers 100 ms before it
        // ends: the time between the presses counts from its start.
        QElapsedTimer sinceFirstClick;
        sinceFirstClick.start();
        run(u"xdotool"_s,
            {u"mousemove"_s, QString::number(backLabel.x()), QString::number(backLabel.y()), u"click"_s, u"1"_s});
        QVERIFY2(poll([&] { return !programWindows().contains(mountain); }), "the first click did not close Mountains");
        QTest::qWait(std::max(0, 150 - int(sinceFirstClick.elapsed())));
        run(u"xdotool"_s, {u"click"_s, u"1"_s});
        QVERIFY2(poll([&] {
                     return !programWindows().contains(subMenu) && activeWindowCalled(earthMenuCaption) == earth;
                 }),
                 "the second click did not close Volcanoes and Mountains");
    }

    // The program takes no command line: the toolkit's own options, given to
    // the program, change nothing. It shows its splash on the display it was
    // started on, with its own caption.
    void theToolkitsOptionsOnTheCommandLineChangeNothing()
    {
        startProgram(QStringLiteral(ORVANTA), {u"-qwindowtitle"_s, u"X"_s, u"-platform"_s, u"offscreen"_s});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(splash, u"WM_NAME"_s, u"8s"_s), caption);
        QCOMPARE(text(splash, u"_NET_WM_NAME"_s, u"8u"_s), caption);
    }

    // A page shown again from its menu asks the window manager to activate
    // it with the time of the click that asked for it: openbox logs the
    // request, and names one without a time an application's fault.
    void aPageShownAgainIsActivatedWithTheTimeOfTheClick()
    {
        const SunTopic& page = sunTopics[0];
        quint32 sunMenu = 0;
        quint32 window = 0;
        openSunTopic(page, sunMenu, window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(minimize(window), "the page was not minimized");
        QFile log(windowManagerLog());
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        log.seek(log.size());
        const QString shown =
            showAgainFromItsMenu(sunMenu, page, window, [&] { return maximized(window); }, u"not maximized"_s);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));

        const QString request = u"net_active_window for 0x%1 "_s.arg(window, 0, 16);
        bool requested = false;
        QStringList withoutTime;
        while (!log.atEnd()) {
            const QString line = QString::fromUtf8(log.readLine()).trimmed();
            requested = requested || line.contains(request);
            if (line.contains(u"missing a timestamp"_s))
                withoutTime << line;
        }
        QVERIFY2(requested, "openbox logged no request to activate the page");
        QVERIFY2(withoutTime.isEmpty(), qPrintable(withoutTime.join(u"; "_s)));
    }

    void programEndsWithStatusZero_data()
    {
        QTest::addColumn<bool>("launched");
        QTest::addColumn<QStringList>("command");
        const QStringList closeRequest{u"wmctrl"_s, u"-i"_s, u"-c"_s, u"WINDOW"_s};
        QTest::newRow("Esc on the splash") << false << QStringList{u"xdotool"_s, u"key"_s, u"Escape"_s};
        QTest::newRow("close request to the splash") << false << closeRequest;
        QTest::newRow("Alt+F4 on the main menu") << true << QStringList{u"xdotool"_s, u"key"_s, u"alt+F4"_s};
        QTest::newRow("close request to the main menu") << true << closeRequest;
    }

    void programEndsWithStatusZero()
    {
        QFETCH(bool, launched);
        QFETCH(QStringList, command);
        launched ? launch() : startProgram();
        if (QTest::currentTestFailed())
            return;
        command.replaceInStrings(u"WINDOW"_s, QString::number(launched ? menu : splash));
        run(command.takeFirst(), command);
        QVERIFY2(program.waitForFinished(deadlineMs), "the program is still running");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
