// The program's windows as a window manager sees them. The suite runs its own
// X server and openbox, starts the real program on them and drives it with the
// keyboard, the mouse and window-manager requests, as a user does; it reads
// what the program asked for from the windows' properties.

#include <QDeadlineTimer>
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
#include <csignal>

namespace {

const QString caption = QStringLiteral("The Orvanta v1.0");
const QRect splashRectangle(112, 50, 547, 512);
const QRect menuDesignRectangle(85, 92, 616, 476);

// Every wait polls until this deadline: the program's windows, and the
// window manager's answers to them, appear asynchronously.
constexpr int deadlineMs = 5000;

// The Motif hints: flags, functions, decorations, ...
enum MotifHint : quint32 { decorationsGiven = 2 };
enum MotifDecoration : quint32 { allBut = 1, title = 8, minimizeButton = 32, maximizeButton = 64 };

// WM_NORMAL_HINTS: flags, x, y, width, height, minimum width and height,
// maximum width and height, ...
enum SizeHintFlag : quint32 { minimumSizeGiven = 16, maximumSizeGiven = 32 };

template <class Condition>
bool poll(Condition condition)
{
    const QDeadlineTimer deadline(deadlineMs);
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

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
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
        return window ? QStringList{QStringLiteral("-id"), QString::number(window)}
                      : QStringList{QStringLiteral("-root")};
    }

    // The values of a window's property (of the root window for 0), in the
    // xprop format given; empty where the property is not set.
    QStringList property(quint32 window, const QString& name, const QString& format) const
    {
        const QString output = run(QStringLiteral("xprop"), target(window) + QStringList{QStringLiteral("-notype"),
                                                                                         QStringLiteral("-f"), name,
                                                                                         format, QStringLiteral("=$0+"),
                                                                                         name});
        const QString prefix = name + QLatin1Char('=');
        if (!output.startsWith(prefix))
            return {};
        return output.mid(prefix.size()).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    }

    QList<quint32> numbers(quint32 window, const QString& name) const
    {
        QList<quint32> values;
        for (const QString& value : property(window, name, QStringLiteral("32c")))
            values << value.toUInt();
        return values;
    }

    QStringList atoms(quint32 window, const QString& name) const
    {
        return property(window, name, QStringLiteral("32a"));
    }

    QString text(quint32 window, const QString& name, const QString& format) const
    {
        QStringList values = property(window, name, format);
        return values.size() == 1 ? values.front().remove(QLatin1Char('"')) : QString();
    }

    bool maximized(quint32 window) const
    {
        const QStringList state = atoms(window, QStringLiteral("_NET_WM_STATE"));
        return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
               state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }

    // The window's inside, in screen coordinates.
    QRect clientRectangle(quint32 window) const
    {
        const QString info = run(QStringLiteral("xwininfo"), target(window));
        const auto field = [&info](const char* name) {
            const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
            return pattern.match(info).captured(1).toInt();
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
    }

    bool viewable(quint32 window) const
    {
        return run(QStringLiteral("xwininfo"), target(window)).contains(QStringLiteral("Map State: IsViewable"));
    }

    // The window with its frame: its inside grown by the frame extents
    // (left, right, top, bottom).
    QRect frameRectangle(quint32 window) const
    {
        const QList<quint32> extents = numbers(window, QStringLiteral("_NET_FRAME_EXTENTS"));
        if (extents.size() != 4)
            return {};
        return clientRectangle(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                                int(extents[3]));
    }

    // The windows of the program that the window manager manages.
    QList<quint32> programWindows() const
    {
        QList<quint32> windows;
        const QStringList lines = run(QStringLiteral("wmctrl"), {QStringLiteral("-l"), QStringLiteral("-p")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
        const QList<quint32> active = numbers(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
        const bool focused = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).toUInt() == windows[0];
        return active == windows && focused ? windows[0] : 0;
    }

    void press(const QString& keys) const { run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }

    void drag(QPoint from, QPoint to) const
    {
        const auto x = [](QPoint point) { return QString::number(point.x()); };
        const auto y = [](QPoint point) { return QString::number(point.y()); };
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), x(from), y(from), QStringLiteral("mousedown"),
                                        QStringLiteral("1"), QStringLiteral("mousemove"), x(to), y(to),
                                        QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    void startProgram()
    {
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        endWithTheTest(program);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QStringLiteral(ORVANTA), {});
        QVERIFY2(program.waitForStarted(deadlineMs), qPrintable(program.errorString()));
        QVERIFY2(poll([this] { return (splash = soleActiveWindow()) != 0; }), "the splash did not open active");
    }

    void launch()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        press(QStringLiteral("Return"));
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

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool", "wmctrl"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        QVERIFY(configHome.isValid());

        // The server picks a free display and writes its number to its output.
        server.setStandardErrorFile(QProcess::nullDevice());
        endWithTheTest(server);
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1024x768x24"), QStringLiteral("-dpi"),
                                              QStringLiteral("96"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        QVERIFY2(poll([this] { return server.canReadLine() || server.state() == QProcess::NotRunning; }) &&
                     server.canReadLine(),
                 "Xvfb did not start");
        display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();

        // openbox with its standard key and mouse bindings, not the user's.
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
        windowManager.setProcessEnvironment(environment);
        endWithTheTest(windowManager);
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(poll([this] { return numbers(0, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).size() == 1; }),
                 "openbox did not start");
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
        QCOMPARE(clientRectangle(splash), splashRectangle);
        const QList<quint32> extents = numbers(splash, QStringLiteral("_NET_FRAME_EXTENTS"));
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
        QCOMPARE(text(page, QStringLiteral("WM_NAME"), QStringLiteral("8s")), caption);
        QCOMPARE(text(page, QStringLiteral("_NET_WM_NAME"), QStringLiteral("8u")), caption);
        QVERIFY(!atoms(page, QStringLiteral("_NET_WM_STATE")).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));

        // _NET_WM_ICON holds width, height and the ARGB pixels of each image.
        const QList<quint32> icon = numbers(page, QStringLiteral("_NET_WM_ICON"));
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
            QVERIFY2(same != shown.end(), qPrintable(QStringLiteral("no %1 x %2 icon image")
                                                         .arg(image.width())
                                                         .arg(image.height())));
            QCOMPARE(*same, image);
        }
    }

    void enterOnTheSplashOpensTheMenuMaximizedWithTitleBar()
    {
        launch();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!viewable(splash), "the splash is still shown");

        const QList<quint32> workArea = numbers(0, QStringLiteral("_NET_WORKAREA"));
        QVERIFY(workArea.size() >= 4);
        QCOMPARE(frameRectangle(menu), QRect(int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])));
        QVERIFY2(numbers(menu, QStringLiteral("_NET_FRAME_EXTENTS")).value(2) > 0, "no title bar");

        const QList<quint32> motif = numbers(menu, QStringLiteral("_MOTIF_WM_HINTS"));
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
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(menu),
                                       QStringLiteral("-b"), QStringLiteral("remove,maximized_vert,maximized_horz")});
        QRect restored;
        const bool atDesignRectangle = poll([&] {
            restored = clientRectangle(menu);
            return !maximized(menu) && restored == menuDesignRectangle;
        });
        QVERIFY2(atDesignRectangle, qPrintable(QStringLiteral("restored to %1,%2 %3 x %4")
                                                   .arg(restored.x())
                                                   .arg(restored.y())
                                                   .arg(restored.width())
                                                   .arg(restored.height())));

        const QList<quint32> sizeHints = numbers(menu, QStringLiteral("WM_NORMAL_HINTS"));
        QVERIFY(sizeHints.size() >= 9);
        QCOMPARE(sizeHints[0] & (minimumSizeGiven | maximumSizeGiven), quint32(minimumSizeGiven | maximumSizeGiven));
        const QSize size = menuDesignRectangle.size();
        QCOMPARE(QSize(int(sizeHints[5]), int(sizeHints[6])), size);
        QCOMPARE(QSize(int(sizeHints[7]), int(sizeHints[8])), size);
        QVERIFY(!atoms(menu, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(QStringLiteral("_NET_WM_ACTION_RESIZE")));

        // Drag the frame's bottom-right corner outwards, then the title bar:
        // once the window has moved, openbox has handled the corner drag too.
        const QRect frame = frameRectangle(menu);
        QVERIFY2(frame.top() < menuDesignRectangle.top(), "no title bar");
        drag(frame.bottomRight() - QPoint(2, 2), frame.bottomRight() + QPoint(60, 40));
        const QPoint titleBar(frame.center().x(), (frame.top() + menuDesignRectangle.top()) / 2);
        const QPoint moveBy(30, 20);
        drag(titleBar, titleBar + moveBy);
        QVERIFY2(poll([&] { return clientRectangle(menu).topLeft() == menuDesignRectangle.topLeft() + moveBy; }),
                 "the title bar drag did not move the window");
        QCOMPARE(clientRectangle(menu).size(), size);
    }

    void closingTheLastPageEndsTheProgram_data()
    {
        QTest::addColumn<bool>("launched");
        QTest::addColumn<QStringList>("command");
        const QStringList closeRequest{QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-c"),
                                       QStringLiteral("WINDOW")};
        QTest::newRow("Esc on the splash") << false
                                           << QStringList{QStringLiteral("xdotool"), QStringLiteral("key"),
                                                          QStringLiteral("Escape")};
        QTest::newRow("close request to the splash") << false << closeRequest;
        QTest::newRow("Alt+F4 on the main menu") << true
                                                 << QStringList{QStringLiteral("xdotool"), QStringLiteral("key"),
                                                                QStringLiteral("alt+F4")};
        QTest::newRow("close request to the main menu") << true << closeRequest;
    }

    void closingTheLastPageEndsTheProgram()
    {
        QFETCH(bool, launched);
        QFETCH(QStringList, command);
        launched ? launch() : startProgram();
        if (QTest::currentTestFailed())
            return;
        command.replaceInStrings(QStringLiteral("WINDOW"), QString::number(launched ? menu : splash));
        run(command.takeFirst(), command);
        QVERIFY2(program.waitForFinished(deadlineMs), "the program is still running");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
