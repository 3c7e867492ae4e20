// The Sun menu and its topic pages, as a reader moves between them.

#include "pages/ShellPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

// Opens the Sun menu from the main menu and moves on to its topic pages, checking focus, keys,
// clicks, drawn pixels and which windows stay open. openSunMenu() comes first in each test;
// openTopic() needs the menu it leaves open, because it clicks a button there. The tests of
// covered pictures compare a rendered page with the picture read from the resources. The metatype
// declaration lets the data tables carry pointers to page definitions through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(const orvanta::PageDefinition*)

class SunSectionTest : public PageTestCase {
    Q_OBJECT

private:
    PageWindow& openSunMenu()
    {
        pages->show(pages::start);
        QTest::mouseClick(control(*pages, pages::start, "Command7"), Qt::LeftButton);
        PageWindow& menu = openWindow(*pages, pages::sun);
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // reference; a warning marks the failed wait instead.
        if (!QTest::qWaitForWindowActive(&menu))
            qWarning("the Sun menu did not become active");
        return menu;
    }

    // Clicks the named button of the open Sun menu and returns the page that must follow;
    // openWindow() aborts the run if that page did not open.
    PageWindow& openTopic(const char* button, const PageDefinition& page)
    {
        QTest::mouseClick(control(*pages, pages::sun, button), Qt::LeftButton);
        PageWindow& topic = openWindow(*pages, page);
        if (!QTest::qWaitForWindowActive(&topic))
            qWarning("page %s did not become active", page.name);
        return topic;
    }

private slots:
    void enterAsTheMenuOpensShowsTheIntroduction()
    {
        openSunMenu();
        // Command1 has the focus from the start, so Enter acts on it without a Tab.
        pressKey(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::sunintro)));
    }

    void tabRunsDownTheButtonsAndWraps()
    {
        openSunMenu();
        for (const char* expected : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"}) {
            QCOMPARE(focusedControl(), QString::fromLatin1(expected));
            pressKey(Qt::Key_Tab);
        }
        // Seven Tabs over six buttons leave the focus on Command2, so two steps back pass Command1
        // and wrap to Command6.
        pressKey(Qt::Key_Backtab);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedControl(), QStringLiteral("Command6"));
    }

    void escapeAndClicksOnTheDiscDoNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("the disc") << QPoint(596, 450);
        QTest::newRow("the word Sun") << QPoint(600, 322);
        QTest::newRow("the banner") << QPoint(300, 30);
    }

    void escapeAndClicksOnTheDiscDoNothing()
    {
        QFETCH(QPoint, point);
        PageWindow& menu = openSunMenu();
        pressKey(Qt::Key_Escape);
        clickAt(menu, point);
        settle();
        QCOMPARE(activePage(), &menu);
        // Command1 had the focus as the menu opened; a click on the picture or the banner must not
        // take it away.
        QCOMPARE(focusedControl(), QStringLiteral("Command1"));
    }

    void theDiscIsSolidYellowWithTheWordDarkOnIt()
    {
        openSunMenu();
        const QImage shot = renderPage(*pages, pages::sun);
        QCOMPARE(QColor(shot.pixel(596, 450)), QColor(Qt::yellow));
        QCOMPARE(QColor(shot.pixel(412, 340)), QColor(Qt::yellow));
        // Inside the shape's box but outside the circle: the black page.
        QCOMPARE(QColor(shot.pixel(404, 156)), QColor(Qt::black));
        // The opposite corner of the box, so that a filled rectangle fails at either end.
        QCOMPARE(QColor(shot.pixel(785, 525)), QColor(Qt::black));
        const QRect word = control(*pages, pages::sun, "Label3")->geometry();
        // Only the label's middle row is scanned. The strokes' places depend on the font, so one
        // pure black pixel is enough to show the word on the yellow.
        bool dark = false;
        for (int x = word.left(); x <= word.right(); ++x)
            dark |= QColor(shot.pixel(x, word.center().y())) == QColor(Qt::black);
        QVERIFY(dark);
    }

    void theArticleBoxCoversTheTopOfThePicture()
    {
        openSunMenu();
        openTopic("Command1", pages::sunintro);
        const QImage shot = renderPage(*pages, pages::sunintro);
        // The picture starts at 208, 360; its light grey title bar lies in
        // the rows that the box covers with its black, below the last line of
        // text.
        const QImage picture(QStringLiteral(":/content/sunintro.bmp"));
        // Rows 368 to 384 of the page are rows 8 to 24 of the picture, and column 218 is its
        // column 10.
        for (int y = 368; y < 385; ++y) {
            // This check gives the next one its meaning: where the picture itself were dark, black
            // in the shot would prove nothing. It is waived from picture row 19, page row 379, on.
            QVERIFY(QColor(picture.pixel(10, y - 360)).lightness() > 100 || y - 360 >= 19);
            QCOMPARE(QColor(shot.pixel(218, y)), QColor(Qt::black));
        }
        QCOMPARE(shot.pixel(218, 400), picture.pixel(10, 40));
    }

    void captionLabelsShowAtAboutTheirStoredWidths_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QString>("caption");
        // In twips, of which 15 make a pixel here: 2325 is 155 pixels.
        QTest::addColumn<int>("storedWidth");
        QTest::newRow("sunintro") << "Command1" << &pages::sunintro << "Sun's Corona" << 2325;
        QTest::newRow("structure") << "Command2" << &pages::structure << "Interior of the sun" << 3375;
        QTest::newRow("sunspots") << "Command3" << &pages::sunspots << "image of a sunspot" << 3345;
    }

    // The labels fit themselves to their captions, so their widths show
    // whether the face drawn is of the width the pages were laid out for.
    void captionLabelsShowAtAboutTheirStoredWidths()
    {
        QFETCH(QString, button);
        QFETCH(const PageDefinition*, page);
        QFETCH(QString, caption);
        QFETCH(int, storedWidth);
        openSunMenu();
        openTopic(qPrintable(button), *page);
        QWidget* label = control(*pages, *page, "Label3");
        // Confirms that Label3 is the caption meant before its width is judged.
        QCOMPARE(label->accessibleName(), caption);
        const int width = label->width() * 15;
        // A tenth either way is allowed: for 2325 that is 232 twips, so widths from 140 to 170
        // pixels pass.
        QVERIFY2(std::abs(width - storedWidth) <= storedWidth / 10,
                 qPrintable(QStringLiteral("%1 twips wide").arg(width)));
    }

    void theArticleBoxCoversThePicturesTopRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QPoint>("pictureAt");
        // The box's end at 385 less the picture's top: 385 - 384 = 1 row and 385 - 376 = 9 rows.
        QTest::addColumn<int>("coveredRows");
        QTest::newRow("structure") << "Command2" << &pages::structure << QPoint(376, 384) << 1;
        QTest::newRow("sunspots") << "Command3" << &pages::sunspots << QPoint(360, 376) << 9;
    }

    // The box ends at y 385; the picture starts above that. Across the
    // picture's whole width the covered rows show what the box draws there
    // (its black, and the text's edges), and the first row below it shows
    // the picture again.
    void theArticleBoxCoversThePicturesTopRows()
    {
        QFETCH(QString, button);
        QFETCH(const PageDefinition*, page);
        QFETCH(QPoint, pictureAt);
        QFETCH(int, coveredRows);
        openSunMenu();
        openTopic(qPrintable(button), *page);
        const QImage shot = renderPage(*pages, *page);
        QWidget* box = control(*pages, *page, "Text1");
        // The box drawn by itself gives the expected pixels; all three images are RGB32, so their
        // pixel values compare directly.
        const QImage boxAlone = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = QImage(QStringLiteral(":/content/%1.bmp").arg(QString::fromLatin1(page->name)))
                                   .convertToFormat(QImage::Format_RGB32);
        for (int row = 0; row < coveredRows; ++row)
            for (int x = 0; x < picture.width(); ++x) {
                const QPoint at = pictureAt + QPoint(x, row);
                // Subtracting the box's position turns a point of the page into a point of the
                // box's own image.
                QCOMPARE(shot.pixel(at), boxAlone.pixel(at - box->pos()));
            }
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(shot.pixel(pictureAt + QPoint(x, coveredRows)), picture.pixel(x, coveredRows));
    }

    void aTopicPageAlreadyOpenComesForwardAsLeft()
    {
        openSunMenu();
        PageWindow& topic = openTopic("Command2", pages::structure);
        auto* article = control<QPlainTextEdit>(*pages, pages::structure, "Text1");
        // Keys go to the focused control, so this scrolling relies on the article having the focus
        // as the page opens.
        pressKey(Qt::Key_PageDown);
        pressKey(Qt::Key_PageDown);
        const int scrolled = article->verticalScrollBar()->value();
        // Without a real scroll the comparison at the end would also pass for a page opened anew
        // at the top.
        QVERIFY(scrolled > 0);
        pages->show(pages::sun);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::sun)));
        QTest::mouseClick(control(*pages, pages::sun, "Command2"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&topic));
        QCOMPARE(pages->window(pages::structure), &topic);
        QCOMPARE(article->verticalScrollBar()->value(), scrolled);
    }

    void closingTheMenuLeavesItsTopicPageOpen()
    {
        openSunMenu();
        openTopic("Command3", pages::sunspots);
        pages->show(pages::sun);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::sun)));
        QTest::mouseClick(control(*pages, pages::sun, "Label4"), Qt::LeftButton);
        settle();
        QVERIFY(!pages->window(pages::sun));
        QVERIFY(pages->window(pages::sunspots));
    }

    void theFactSheetHasNoFocusAndNoKeyAction()
    {
        openSunMenu();
        PageWindow& sheet = openTopic("Command6", pages::chs);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        // Created once the page is open, so it counts only what the four keys cause.
        QSignalSpy paused(pages, &Pages::backPaused);
        // pressKey() addresses the window, so keys can be sent even though no control has the
        // focus.
        for (const auto key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
            pressKey(key);
        settle();
        QCOMPARE(activePage(), &sheet);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(paused.count(), 0);
        QVERIFY(!(sheet.windowFlags() & Qt::WindowMinimizeButtonHint));
    }
};

QTEST_MAIN(SunSectionTest)
#include "sun_section_test.moc"
