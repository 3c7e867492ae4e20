// On a screen of twice the pixel density the whole page is drawn twice as
// large: layout and text alike, as the twips map to logical pixels.

#include "pages/ShellPages.h"
#include "support/PageTesting.h"

using namespace orvanta;
using namespace orvanta::testing;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void theSplashScalesEvenly()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        Pages pages;
        pages.show(pages::main);
        PageWindow& splash = openWindow(pages, pages::main);
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.geometry(), QRect(112, 50, 547, 512));
        const QImage shot = splash.grab().toImage();
        QCOMPARE(shot.size(), QSize(1094, 1024));
        // The picture's border, two logical pixels at 32, 16: four device
        // pixels, dark grey then black.
        for (const int x : {64, 65})
            QCOMPARE(QColor(shot.pixel(x, 200)), QColor(0x80, 0x80, 0x80));
        for (const int x : {66, 67})
            QCOMPARE(QColor(shot.pixel(x, 200)), QColor(Qt::black));
        // The name's label keeps its logical size, so its text grows with it.
        QWidget* name = control(pages, pages::main, "Label1");
        const QFontMetrics metrics(name->font());
        QCOMPARE(name->width(), metrics.horizontalAdvance(QStringLiteral("The Orvanta")));
    }

    void theHatchingScalesEvenly()
    {
        Pages pages;
        pages.show(pages::start);
        PageWindow& menu = openWindow(pages, pages::start);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage shot = menu.grab().toImage();
        // A row through the grid's squares: a vertical line every 16 device
        // pixels, each 2 wide.
        QString row;
        for (int x = 0; x < 64; ++x)
            row += QColor(shot.pixel(x, 20)) == QColor(0, 0, 0x80) ? u'#' : u'.';
        QCOMPARE(row, QStringLiteral("........##..............##..............##..............##......"));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
