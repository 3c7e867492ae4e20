// The splash and the main menu, driven by mouse and keys as a user does.

#include "pages/ShellPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace orvanta;
using namespace orvanta::testing;

// Drives the splash and the main menu with simulated keys and clicks, then checks which pages are
// open, where the focus stands, what is drawn and whether the program has ended. Tests begin with
// startProgram(), which leaves the splash active, or with launch(), which goes on through Enter to
// the main menu. They work on the fixture's pages, new for each test, so none relies on another. A
// spy on programEnded has to exist before the action it watches, since it counts only signals sent
// after its creation.
class SplashAndMenuTest : public PageTestCase {
    Q_OBJECT

private:
    void startProgram()
    {
        pages->show(pages::main);
        // Activation is awaited because pressKey() sends its key to the active window and fails
        // where there is none.
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::main)));
    }

    void launch()
    {
        startProgram();
        // Enter reaches Command1, which has the focus when the splash opens; settle() then lets
        // deferred deletions run before the main menu is awaited.
        pressKey(Qt::Key_Return);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::start)));
    }

private slots:
    void splashOpensAtItsDesignRectangleWithoutTitleBar()
    {
        startProgram();
        PageWindow& splash = openWindow(*pages, pages::main);
        QCOMPARE(splash.geometry(), QRect(112, 50, 547, 512));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.windowTitle(), QStringLiteral("The Orvanta v1.0"));
        QCOMPARE(focusedControl(), QStringLiteral("Command1"));
    }

    void enterOnTheSplashLaunchesTheMainMenu()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        launch();
        QVERIFY(!pages->window(pages::main));
        // One page gives way to the next here, which must not count as the end of the program even
        // though the splash is gone.
        QCOMPARE(ended.count(), 0);
        PageWindow& menu = openWindow(*pages, pages::start);
        QVERIFY(menu.isMaximized());
        QCOMPARE(activePage(), &menu);
    }

    void launchClickedWithTheMouse()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        startProgram();
        QTest::mouseClick(control(*pages, pages::main, "Command1"), Qt::LeftButton);
        settle();
        QVERIFY(pages->window(pages::start));
        QCOMPARE(ended.count(), 0);
    }

    void escapeEndsTheProgramWhicheverButtonHasTheFocus_data()
    {
        // The number of Tab presses before Escape: 0 leaves the focus on Command1, 1 moves it to
        // Command2.
        QTest::addColumn<int>("tabs");
        QTest::newRow("focus on Launch!") << 0;
        QTest::newRow("focus on Cancel") << 1;
    }

    void escapeEndsTheProgramWhicheverButtonHasTheFocus()
    {
        QFETCH(int, tabs);
        QSignalSpy ended(pages, &Pages::programEnded);
        startProgram();
        for (int i = 0; i < tabs; ++i)
            pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Escape);
        // No settle() comes before this, so the end must be signalled, exactly once, by the time
        // pressKey() returns.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!pages->window(pages::main));
        QVERIFY(!pages->window(pages::start));
    }

    void tabToCancelThenEnterEndsTheProgram()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        startProgram();
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("Command2"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("Command1"));
        // Two buttons form the ring, so the third Tab puts the focus on Command2 again and Enter
        // acts on that one.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!pages->window(pages::start));
    }

    void clicksOnThePictureLabelsAndFrameDoNothing_data()
    {
        // Points are in window coordinates of the 547 x 512 splash; a point has to be moved along
        // when its control moves.
        QTest::addColumn<QPoint>("point");
        QTest::newRow("picture") << QPoint(300, 150);
        QTest::newRow("name") << QPoint(120, 370);
        QTest::newRow("version") << QPoint(240, 408);
        QTest::newRow("maker") << QPoint(230, 430);
        QTest::newRow("frame edge") << QPoint(12, 300);
        QTest::newRow("bare page") << QPoint(300, 490);
    }

    void clicksOnThePictureLabelsAndFrameDoNothing()
    {
        QFETCH(QPoint, point);
        QSignalSpy ended(pages, &Pages::programEnded);
        startProgram();
        clickAt(openWindow(*pages, pages::main), point);
        settle();
        QVERIFY(pages->window(pages::main));
        QVERIFY(!pages->window(pages::start));
        QCOMPARE(ended.count(), 0);
    }

    void splashLooksAsDesigned()
    {
        startProgram();
        const QImage shot = renderPage(*pages, pages::main);
        QCOMPARE(shot.size(), QSize(547, 512));
        // The picture's border: two pixels, sunken, around 480 x 318 pixels
        // at 32, 16 inside the page.
        QCOMPARE(QColor(shot.pixel(32, 100)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(QColor(shot.pixel(33, 100)), QColor(Qt::black));
        // With two border pixels on either side the picture takes 484 columns, 32 to 515: white
        // outermost at 515, light grey inside it at 514.
        QCOMPARE(QColor(shot.pixel(32 + 483, 100)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(32 + 482, 100)), QColor(0xC0, 0xC0, 0xC0));
        // "A Tandrel Product": red on an opaque light-green field with a border.
        const QRect maker = control(*pages, pages::main, "Label3")->geometry().translated(8, 0);
        // The label's geometry is relative to its parent, hence the shift by 8 above. Three pixels
        // in from the corner is past the border, where the field's own colour shows.
        QCOMPARE(QColor(shot.pixel(maker.left() + 3, maker.top() + 3)), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(QColor(shot.pixel(maker.topLeft())), QColor(0x80, 0x80, 0x80));
        // The page's own light grey beneath the buttons.
        QCOMPARE(QColor(shot.pixel(5, 505)), QColor(0xC0, 0xC0, 0xC0));
    }

    void mainMenuFocusStartsOnItsLastButtonAndEnterDoesNothing()
    {
        launch();
        QCOMPARE(focusedControl(), QStringLiteral("Command9"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Escape);
        settle();
        QCOMPARE(activePage(), &openWindow(*pages, pages::start));
        QVERIFY(!pages->window(pages::intro));
    }

    void mainMenuTabOrderWraps()
    {
        launch();
        // Ten buttons, with the first named again at the end to prove the wrap.
        const QStringList order{"Command9", "Command7", "Command6", "Command5", "Command4", "Command3",
                                "Command1", "Command2", "Command8", "Command10", "Command9"};
        for (const QString& expected : order) {
            QCOMPARE(focusedControl(), expected);
            pressKey(Qt::Key_Tab);
        }
        // The loop pressed Tab eleven times over ten buttons, which leaves the focus on Command7;
        // two steps back pass Command9 and wrap to Command10.
        pressKey(Qt::Key_Backtab);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedControl(), QStringLiteral("Command10"));
    }

    void buttonsWithoutActionOnlyTakeTheFocus_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Eclipses") << "Command10";
        QTest::newRow("Stars and Nebulla") << "Command5";
        QTest::newRow("Asteroids, Meteors and Comets") << "Command6";
        QTest::newRow("Some questions people often ask") << "Command9";
    }

    void buttonsWithoutActionOnlyTakeTheFocus()
    {
        QFETCH(QString, button);
        launch();
        QTest::mouseClick(control(*pages, pages::start, button.toLatin1()), Qt::LeftButton);
        QCOMPARE(focusedControl(), button);
        // The click gave the button the focus, so both keys go to it and try it from the keyboard
        // as well.
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Space);
        settle();
        QCOMPARE(activePage(), &openWindow(*pages, pages::start));
    }

    void mainMenuLooksAsDesigned()
    {
        launch();
        const QImage shot = renderPage(*pages, pages::start);
        // The dark-blue cross hatch on black fills the band, 801 x 577 pixels.
        int hatch = 0;
        int black = 0;
        // The 80 pixels sampled on row 22 must hold both colours: a plain black band fails on the
        // hatch count, a solid blue one on the black count, while 10 blue and 70 black would pass.
        for (int x = 10; x < 90; ++x) {
            const QColor colour = shot.pixel(x, 22);
            hatch += colour == QColor(0x00, 0x00, 0x80);
            black += colour == QColor(Qt::black);
        }
        QVERIFY2(hatch > 5 && black > 40, qPrintable(QStringLiteral("hatch %1 black %2").arg(hatch).arg(black)));
        bool hatchBeyondBand = false;
        // One pixel of another colour in columns 802 to 899 sets the flag for good, since |= never
        // clears it.
        for (int x = 802; x < 900; ++x)
            hatchBeyondBand |= QColor(shot.pixel(x, 100)) != QColor(Qt::black);
        QVERIFY(!hatchBeyondBand);
        // The picture's sunken border at 432, 160.
        QCOMPARE(QColor(shot.pixel(432, 300)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(QColor(shot.pixel(433, 300)), QColor(Qt::black));
        // "Version 1.0" in red.
        const QRect version = control(*pages, pages::start, "Label3")->geometry();
        bool red = false;
        // Where the strokes fall depends on the font, so a single pure red pixel anywhere in the
        // label is enough.
        for (int x = version.left(); x <= version.right(); ++x)
            for (int y = version.top(); y <= version.bottom(); ++y)
                red |= QColor(shot.pixel(x, y)) == QColor(Qt::red);
        QVERIFY(red);
    }

    void closingTheMainMenuWhileTheSunMenuIsOpenKeepsTheProgramRunning()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        launch();
        QTest::mouseClick(control(*pages, pages::start, "Command7"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::sun)));
        openWindow(*pages, pages::start).close();
        settle();
        QCOMPARE(ended.count(), 0);
        QVERIFY(!pages->window(pages::start));
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::sun)));

        // The event loop runs as in the program; closing the Sun menu ends it
        // with status 0. Should the program not end, the loop gives up with 1.
        QTimer::singleShot(0, [this] { openWindow(*pages, pages::sun).close(); });
        // Both timers fire only inside exec(). The close has to happen there, since a request to
        // quit made before the loop starts has no effect on it.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(ended.count(), 1);
    }

    void closingTheMainMenuEndsTheProgram()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        launch();
        openWindow(*pages, pages::start).close();
        // No other page is open here, so close() itself must bring the signal before it returns.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!pages->window(pages::main));
    }
};

// QTEST_MAIN creates the QApplication before initTestCase() runs, which needs it; the .moc include
// follows because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(SplashAndMenuTest)
#include "splash_and_menu_test.moc"
