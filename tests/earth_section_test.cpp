// The Earth menu, its topic pages and its two sub-menus of clickable words,
// as a reader moves between them.

#include "pages/ShellPages.h"
#include "runtime/controls/IconPointer.h"
#include "runtime/controls/LabelWidget.h"
#include "sections/earth/EarthPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// Where the focus goes from the first focus of the Earth menu, Tab after Tab.
const QStringList earthTabCycle{"Command6", "Command5", "Command4", "Command3", "Command2",
                                "Command1", "Command7", "Command8", "Command9", "Command6"};

// Turns the page name of a data row back into its definition, since the rows carry plain strings.
// A name outside this list ends the program through qFatal, so the function needs no result for
// it; a page used by name in a new row has to be added here.
const PageDefinition& pageNamed(const QString& name)
{
    for (const PageDefinition* page :
         {&pages::earth, &pages::eintro, &pages::estruct, &pages::eintr, &pages::age, &pages::magfi, &pages::eghistory,
          &pages::echs, &pages::vm, &pages::volcano, &pages::mountain, &pages::rl, &pages::river, &pages::lake})
        if (name == QLatin1String(page->name))
            return *page;
    qFatal("no page %s", qPrintable(name));
}

// Looks for one pixel of exactly this colour, so the blended edges of smoothed text do not count.
// QRect's bottom() and right() are the last row and column inside the area, hence the <= in both
// loops; the area must lie within the image.
bool anyPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                return true;
    return false;
}

} // namespace

class EarthSectionTest : public PageTestCase {
    Q_OBJECT

private:
    PageWindow& waitActive(const PageDefinition& page)
    {
        PageWindow& window = openWindow(*pages, page);
        // A page that fails to become active gives a warning, not a failure, because QVERIFY
        // returns without a value and cannot stand in a function that returns a reference.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("page %s did not become active", page.name);
        return window;
    }

    PageWindow& openEarthMenu()
    {
        pages->show(pages::start);
        QTest::mouseClick(control(*pages, pages::start, "Command8"), Qt::LeftButton);
        return waitActive(pages::earth);
    }

    // Opens a page from its menu with a click on the control that shows it;
    // the sub-menus are opened from the Earth menu first.
    PageWindow& openFrom(const PageDefinition& menu, const char* opener, const PageDefinition& page)
    {
        // A menu that is already open is used as it stands. Otherwise the Earth menu comes first,
        // and for vm or rl one call of this method to itself follows: it finds the Earth menu
        // open, skips this block and clicks Command5 or Command7.
        if (!pages->window(menu)) {
            openEarthMenu();
            if (&menu == &pages::vm)
                openFrom(pages::earth, "Command5", pages::vm);
            else if (&menu == &pages::rl)
                openFrom(pages::earth, "Command7", pages::rl);
        }
        QTest::mouseClick(control(*pages, menu, opener), Qt::LeftButton);
        return waitActive(page);
    }

    // Any name but "vm" gives rl, so rows should pass one of these two. The Earth menu is opened
    // first if needed, and a second call in the same test reuses it.
    PageWindow& openSubMenu(const QString& name)
    {
        if (name == "vm")
            return openFrom(pages::earth, "Command5", pages::vm);
        return openFrom(pages::earth, "Command7", pages::rl);
    }

    // Brings a page that lies beneath others forward as the task bar does.
    void bringForward(const PageDefinition& page)
    {
        PageWindow& window = openWindow(*pages, page);
        // raise() changes the stacking and activateWindow() asks for the keyboard; the window
        // system grants that later, hence the wait. A failed QVERIFY here leaves this helper, not
        // the test that called it.
        window.raise();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // The pointer shape the user sees at a point of a page.
    static QCursor pointerAt(PageWindow& window, QPoint point)
    {
        // childAt() gives the topmost visible child at the point, or null on the bare page. A
        // widget with no pointer of its own reports its parent's, so the result is what applies
        // there.
        QWidget* under = window.childAt(point);
        return under ? under->cursor() : window.cursor();
    }

private slots:
    void enterAsTheMenuOpensShowsTheCharacteristics()
    {
        openEarthMenu();
        pressKey(Qt::Key_Return);
        QVERIFY(!pages->window(pages::eintro));
        QVERIFY(pages->window(pages::echs));
        QVERIFY(QTest::qWaitForWindowActive(pages->window(pages::echs)));
    }

    void tabVisitsTheButtonsInTheirTabOrderAndWraps()
    {
        openEarthMenu();
        QCOMPARE(focusedControl(), earthTabCycle.front());
        // Nine Tabs check the rest of the ten entries: the list names Command6 at both ends, so
        // the last step from Command9 back to Command6 is the wrap.
        for (qsizetype i = 1; i < earthTabCycle.size(); ++i) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(focusedControl(), earthTabCycle.at(i));
        }
        // The forward walk ends on entry 9, so the first Backtab must land on entry 8, Command9.
        // The index type is signed, which lets i fall to -1 and end the loop.
        for (qsizetype i = earthTabCycle.size() - 2; i >= 0; --i) {
            pressKey(Qt::Key_Backtab);
            QCOMPARE(focusedControl(), earthTabCycle.at(i));
        }
    }

    void escapeAndClicksOffTheButtonsDoNothingOnTheMenu_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("the photograph") << QPoint(500, 300);
        QTest::newRow("the banner") << QPoint(300, 30);
        QTest::newRow("the title") << QPoint(400, 75);
        QTest::newRow("the band") << QPoint(700, 20);
        QTest::newRow("the bare page") << QPoint(200, 530);
    }

    void escapeAndClicksOffTheButtonsDoNothingOnTheMenu()
    {
        QFETCH(QPoint, point);
        PageWindow& menu = openEarthMenu();
        QSignalSpy paused(pages, &Pages::backPaused);
        pressKey(Qt::Key_Escape);
        settle();
        // Comparing the address asks for the very window opened above, not merely for some open
        // Earth menu.
        QVERIFY(pages->window(pages::earth) == &menu);
        clickAt(menu, point);
        settle();
        QCOMPARE(activePage(), &menu);
        QCOMPARE(focusedControl(), QStringLiteral("Command6"));
        QCOMPARE(paused.count(), 0);
    }

    // Reached by Tab and opened by Enter, a page closed by Back gives the
    // focus back to its button, and Enter opens it again.
    void backReturnsTheFocusToTheButtonThatOpenedThePage_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("backLabel");
        // The number is the count of Tabs from Command6 along earthTabCycle: 1 reaches Command5, 3
        // reaches Command3, 6 reaches Command7 and 8 reaches Command9.
        QTest::newRow("Volcanoes and Montains") << 1 << "Command5" << "vm" << "Label4";
        QTest::newRow("Interior of the Earth") << 3 << "Command3" << "eintr" << "Label4";
        QTest::newRow("Rivers and Lakes") << 6 << "Command7" << "rl" << "Label4";
        QTest::newRow("Magnetic Field Intensity") << 8 << "Command9" << "magfi" << "Label4";
        QTest::newRow("Characteristics") << 0 << "Command6" << "echs" << "Label3";
    }

    void backReturnsTheFocusToTheButtonThatOpenedThePage()
    {
        QFETCH(int, tabs);
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, backLabel);
        PageWindow& menu = openEarthMenu();
        for (int i = 0; i < tabs; ++i)
            pressKey(Qt::Key_Tab);
        QCOMPARE(focusedControl(), button);
        pressKey(Qt::Key_Return);
        QWidget* opened = activePage();
        QVERIFY(opened && opened != &menu);
        QCOMPARE(opened->objectName(), page);
        QWidget* back = opened->findChild<QWidget*>(backLabel);
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(focusedControl(), button);
        // Pressing Enter a second time shows that the button really takes the keyboard again,
        // beyond being reported as the focused control.
        pressKey(Qt::Key_Return);
        QVERIFY(activePage() && activePage() != &menu);
        QCOMPARE(activePage()->objectName(), page);
    }

    // The article box reaches one pixel row into the back label and takes
    // the clicks there; the rest of the label runs Back.
    void theArticleBoxTakesTheBackLabelsTopRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("age") << "age" << "Command4";
        QTest::newRow("eghistory") << "eghistory" << "Command8";
    }

    void theArticleBoxTakesTheBackLabelsTopRow()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        const PageDefinition& definition = pageNamed(page);
        PageWindow& topic = openFrom(pages::earth, button.toLatin1(), definition);
        QSignalSpy paused(pages, &Pages::backPaused);
        // The label stands at 640, 544, 77 pixels wide.
        for (const int x : {642, 670, 715}) {
            // Row 544 is the top row of the label, which spans x 640 to 716, so the three points
            // test its left, middle and right. The click must go to Text1: no Back runs and the
            // focus is in the box.
            clickAt(topic, QPoint(x, 544));
            settle();
            QCOMPARE(paused.count(), 0);
            QVERIFY(pages->window(definition) == &topic);
            QCOMPARE(focusedControl(), QStringLiteral("Text1"));
        }
        // One row lower the label is no longer covered, so this click runs Back: the spy goes from
        // 0 to 1 and the page is unloaded.
        clickAt(topic, QPoint(670, 545));
        QCOMPARE(paused.count(), 1);
        QVERIFY(!pages->window(definition));
    }

    void onlyTheSecondWordShowsTheIconPointer_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("iconPointer");
        QTest::newRow("Volcanoes") << "vm" << QPoint(116, 241) << false;
        QTest::newRow("Mountains") << "vm" << QPoint(113, 369) << true;
        QTest::newRow("Mountains, first letter") << "vm" << QPoint(4, 369) << true;
        QTest::newRow("right of Mountains") << "vm" << QPoint(260, 369) << false;
        QTest::newRow("the volcano's photograph") << "vm" << QPoint(550, 330) << false;
        QTest::newRow("the instruction line on vm") << "vm" << QPoint(300, 144) << false;
        QTest::newRow("Rivers") << "rl" << QPoint(156, 249) << false;
        QTest::newRow("Lakes") << "rl" << QPoint(150, 377) << true;
        QTest::newRow("the lake shore") << "rl" << QPoint(560, 330) << false;
        QTest::newRow("the instruction line on rl") << "rl" << QPoint(300, 144) << false;
    }

    void onlyTheSecondWordShowsTheIconPointer()
    {
        QFETCH(QString, menu);
        QFETCH(QPoint, point);
        QFETCH(bool, iconPointer);
        PageWindow& window = openSubMenu(menu);
        const QCursor pointer = pointerAt(window, point);
        if (iconPointer) {
            // BitmapCursor is the shape of any pointer made from a picture, so the pixels are
            // compared as well to tell the icon pointer from another one.
            QCOMPARE(pointer.shape(), Qt::BitmapCursor);
            QCOMPARE(pointer.pixmap().toImage(), orvanta::iconPointer().pixmap().toImage());
        } else {
            QCOMPARE(pointer.shape(), Qt::ArrowCursor);
        }
    }

    void theInstructionIsLightRedAndTheChoicesDarkOrange()
    {
        for (const char* name : {"vm", "rl"}) {
            const PageDefinition& menu = openSubMenu(QLatin1String(name)).definition();
            const QImage shot = renderPage(*pages, menu);
            // The instruction line at 176, 136, one line of 17 pixels; the
            // words below it, 67 pixels high.
            QVERIFY(anyPixel(shot, QRect(176, 136, 401, 17), QColor(0xFF, 0x80, 0x80)));
            // Both colours are sought in both areas: present where it belongs and absent from the
            // other. Without the second half, a label in mixed colours would pass.
            QVERIFY(!anyPixel(shot, QRect(176, 136, 401, 17), QColor(0xC0, 0x40, 0x00)));
            for (const char* word : {"Label3", "Label5"}) {
                const QRect box = control(*pages, menu, word)->geometry();
                QVERIFY2(anyPixel(shot, box, QColor(0xC0, 0x40, 0x00)), word);
                QVERIFY2(!anyPixel(shot, box, QColor(0xFF, 0x80, 0x80)), word);
            }
        }
    }

    // The user has brought the menu forward while its page is still open:
    // the choice brings that page to the front as it was, not a new one.
    void aChoiceWhosePageIsOpenBringsItForwardAsLeft_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::newRow("Volcanoes") << "vm" << "Label3" << "volcano";
        QTest::newRow("Mountains") << "vm" << "Label5" << "mountain";
        QTest::newRow("Rivers") << "rl" << "Label3" << "river";
        QTest::newRow("Lakes") << "rl" << "Label5" << "lake";
        QTest::newRow("Structure and Composition") << "earth" << "Command2" << "estruct";
    }

    void aChoiceWhosePageIsOpenBringsItForwardAsLeft()
    {
        QFETCH(QString, menu);
        QFETCH(QString, opener);
        QFETCH(QString, page);
        const PageDefinition& menuPage = pageNamed(menu);
        const PageDefinition& topicPage = pageNamed(page);
        PageWindow& topic = openFrom(menuPage, opener.toLatin1(), topicPage);
        auto* article = control<QPlainTextEdit>(*pages, topicPage, "Text1");
        pressKey(Qt::Key_PageDown);
        pressKey(Qt::Key_PageDown);
        const int scrolled = article->verticalScrollBar()->value();
        // The article must really have moved off its start; at 0 the comparison below would also
        // hold for a newly opened page.
        QVERIFY(scrolled > 0);
        const int caret = article->textCursor().position();

        bringForward(menuPage);
        QTest::mouseClick(control(*pages, menuPage, opener.toLatin1()), Qt::LeftButton);
        // Checked before article is used again: the pointer belongs to this window and would
        // dangle if the page had been replaced. A mismatch ends the test here.
        QVERIFY(pages->window(topicPage) == &topic);
        QVERIFY(QTest::qWaitForWindowActive(&topic));
        QCOMPARE(article->verticalScrollBar()->value(), scrolled);
        QCOMPARE(article->textCursor().position(), caret);
        QCOMPARE(focusedControl(), QStringLiteral("Text1"));
    }

    void backOnTheSubMenuLeavesItsOpenPageOpen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::newRow("vm under volcano") << "vm" << "Label3" << "volcano";
        QTest::newRow("rl under lake") << "rl" << "Label5" << "lake";
    }

    void backOnTheSubMenuLeavesItsOpenPageOpen()
    {
        QFETCH(QString, menu);
        QFETCH(QString, opener);
        QFETCH(QString, page);
        const PageDefinition& menuPage = pageNamed(menu);
        const PageDefinition& topicPage = pageNamed(page);
        PageWindow& topic = openFrom(menuPage, opener.toLatin1(), topicPage);
        bringForward(menuPage);
        QSignalSpy paused(pages, &Pages::backPaused);
        QTest::mouseClick(control(*pages, menuPage, "Label4"), Qt::LeftButton);
        settle();
        QCOMPARE(paused.count(), 1);
        // backPaused carries the name of the page whose Back ran as its first argument, here the
        // sub-menu's and not the topic's.
        QCOMPARE(paused.at(0).at(0).toString(), menu);
        // Unloading the sub-menu must take along neither the topic opened from it nor the Earth
        // menu beneath it.
        QVERIFY(!pages->window(menuPage));
        QVERIFY(pages->window(topicPage) == &topic);
        QVERIFY(pages->window(pages::earth));
        QTest::mouseClick(control(*pages, topicPage, "Label4"), Qt::LeftButton);
        settle();
        QVERIFY(!pages->window(topicPage));
        QVERIFY(pages->window(pages::earth));
    }

    void noKeyHasAnActionOnTheSubMenusAndTheFactSheet_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("vm") << "Command5" << "vm" << "Picture1";
        QTest::newRow("rl") << "Command7" << "rl" << QString();
        QTest::newRow("echs") << "Command6" << "echs" << QString();
    }

    void noKeyHasAnActionOnTheSubMenusAndTheFactSheet()
    {
        QFETCH(QString, opener);
        QFETCH(QString, page);
        QFETCH(QString, focus);
        PageWindow& window = openFrom(pages::earth, opener.toLatin1(), pageNamed(page));
        QCOMPARE(focusedControl(), focus);
        const QImage before = renderPage(*pages, pageNamed(page));
        QSignalSpy paused(pages, &Pages::backPaused);
        // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter), so both
        // are tried.
        for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                               Qt::Key_Space, Qt::Key_Down, Qt::Key_PageDown})
            pressKey(key);
        settle();
        QVERIFY(pages->window(pageNamed(page)) == &window);
        QCOMPARE(activePage(), &window);
        QCOMPARE(focusedControl(), focus);
        QCOMPARE(paused.count(), 0);
        for (const PageDefinition* topic : {&pages::volcano, &pages::mountain, &pages::river, &pages::lake})
            QVERIFY2(!pages->window(*topic), topic->name);
        // No focus mark or anything else has changed on the page.
        QCOMPARE(renderPage(*pages, pageNamed(page)), before);
    }

    // The picture box has the focus on vm but shows no mark of it: the box
    // shows its picture and nothing else.
    void thePictureBoxShowsNoFocusMark()
    {
        openSubMenu(QStringLiteral("vm"));
        QCOMPARE(focusedControl(), QStringLiteral("Picture1"));
        const QImage picture = QImage(QStringLiteral(":/content/vm.bmp")).convertToFormat(QImage::Format_RGB32);
        // An image that failed to load has size 0 x 0, so this also proves that the resource was
        // read. It fixes the area cut out below as well: 304 + 496 and 176 + 320 put its right and
        // bottom edges at 800 and 496.
        QCOMPARE(picture.size(), QSize(496, 320));
        QCOMPARE(renderPage(*pages, pages::vm).copy(QRect(QPoint(304, 176), picture.size())), picture);
    }

    void clicksOnThePictureAndTheInstructionDoNothing_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("the volcano's photograph") << "vm" << QPoint(550, 330);
        QTest::newRow("the instruction line on vm") << "vm" << QPoint(300, 144);
        QTest::newRow("the lake shore") << "rl" << QPoint(560, 330);
        QTest::newRow("the instruction line on rl") << "rl" << QPoint(300, 144);
    }

    void clicksOnThePictureAndTheInstructionDoNothing()
    {
        QFETCH(QString, menu);
        QFETCH(QPoint, point);
        PageWindow& window = openSubMenu(menu);
        QSignalSpy paused(pages, &Pages::backPaused);
        clickAt(window, point);
        settle();
        QVERIFY(pages->window(pageNamed(menu)) == &window);
        QCOMPARE(activePage(), &window);
        QCOMPARE(paused.count(), 0);
        // The four topics are reached from words on the two sub-menus, so a click that hit a word
        // by mistake would leave one of them open.
        for (const PageDefinition* topic : {&pages::volcano, &pages::mountain, &pages::river, &pages::lake})
            QVERIFY2(!pages->window(*topic), topic->name);
    }

    // The article box stands above the picture: across the picture's width
    // its bottom 31 rows show what the box draws there (its black and the
    // edges of its text), never the picture; the row above the box shows the
    // picture.
    void theArticleBoxHidesThePicturesBottomRows_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QPoint>("pictureAt");
        QTest::addColumn<int>("boxTop");
        // The picture's place and the box's top fix how much stays visible: 328 - 112 = 216 rows
        // for the volcano and 384 - 112 = 272 for the lake, so the pictures must be 247 and 303
        // rows high.
        QTest::newRow("volcano") << "vm" << "Label3" << "volcano" << QPoint(152, 112) << 328;
        QTest::newRow("lake") << "rl" << "Label5" << "lake" << QPoint(224, 112) << 384;
    }

    void theArticleBoxHidesThePicturesBottomRows()
    {
        QFETCH(QString, menu);
        QFETCH(QString, opener);
        QFETCH(QString, page);
        QFETCH(QPoint, pictureAt);
        QFETCH(int, boxTop);
        const PageDefinition& definition = pageNamed(page);
        openFrom(pageNamed(menu), opener.toLatin1(), definition);
        const QImage shot = renderPage(*pages, definition);
        QWidget* box = control(*pages, definition, "Text1");
        // The box is drawn by itself so that its pixels are known without the page around it.
        // RGB32 pixels are opaque, so the values can be compared without regard to alpha.
        const QImage boxAlone = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(QStringLiteral(":/content/%1.bmp").arg(page)).convertToFormat(QImage::Format_RGB32);
        const int visibleRows = boxTop - pictureAt.y();
        QCOMPARE(picture.height() - visibleRows, 31);
        for (int x = 0; x < picture.width(); ++x) {
            // The last visible row is the one just above the box: for the volcano, picture row 215
            // at page row 327.
            QCOMPARE(shot.pixel(pictureAt + QPoint(x, visibleRows - 1)), picture.pixel(x, visibleRows - 1));
            for (int row = visibleRows; row < picture.height(); ++row) {
                const QPoint at = pictureAt + QPoint(x, row);
                // box->pos() turns the page point into one within the box: for the volcano,
                // picture row 216 falls on page row 328, which is row 0 of the box.
                QCOMPARE(shot.pixel(at), boxAlone.pixel(at - box->pos()));
            }
        }
    }

    // The second press of a double click on a word is no second click: the
    // word's Click runs once.
    void aDoubleClickOnAWordClicksItOnce()
    {
        PageWindow& menu = openSubMenu(QStringLiteral("vm"));
        auto* word = control<LabelWidget>(*pages, pages::vm, "Label3");
        QSignalSpy clicked(word, &LabelWidget::clicked);
        // The double click is sent to the window, not to the label, so Qt finds the control under
        // the point itself and the second press takes the path a real one would. The point 116,
        // 241 lies on the word Volcanoes.
        QTest::mouseDClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(116, 241));
        settle();
        QCOMPARE(clicked.count(), 1);
        QVERIFY(pages->window(pages::volcano));
        QVERIFY(!pages->window(pages::mountain));
    }

    // Two quick clicks at one spot make a double click for the window
    // system. When the first is Back on a page whose menu has its own back
    // label at the same place, the second lands on the menu: there it is a
    // click of its own, and the menu goes back too.
    void aQuickSecondClickOnTheMenuBeneathIsAClickOfItsOwn_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::newRow("mountain over its menu") << "vm" << "Label5" << "mountain";
        QTest::newRow("lake over its menu") << "rl" << "Label5" << "lake";
    }

    void aQuickSecondClickOnTheMenuBeneathIsAClickOfItsOwn()
    {
        QFETCH(QString, menu);
        QFETCH(QString, opener);
        QFETCH(QString, page);
        PageWindow& topic = openFrom(pageNamed(menu), opener.toLatin1(), pageNamed(page));
        PageWindow& subMenu = openWindow(*pages, pageNamed(menu));
        // Both back labels stand at 640, 544 inside their pages.
        const QPoint backLabel(650, 552);
        const auto click = [&backLabel](PageWindow& window, int timestamp) {
            const QPoint global = window.mapToGlobal(backLabel);
            qt_handleMouseEvent(window.windowHandle(), backLabel, global, Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
            qt_handleMouseEvent(window.windowHandle(), backLabel, global, Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 60);
        };
        const int first = QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        click(topic, first);
        settle();
        QVERIFY(!pages->window(pageNamed(page)));
        click(subMenu, first + 150);
        settle();
        QTest::lastMouseTimestamp = first + 150 + QTest::mouseDoubleClickInterval;
        QVERIFY2(!pages->window(pageNamed(menu)), "the second click was lost");
        QCOMPARE(activePage(), &openWindow(*pages, pages::earth));
    }

    void onlyTheVolcanoPageHasNoMinimizeButton()
    {
        // This opens the Earth menu and vm on the way to the volcano, so both are there for the
        // loop below.
        PageWindow& volcano = openFrom(pages::vm, "Label3", pages::volcano);
        QVERIFY(!(volcano.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(volcano.windowFlags() & Qt::WindowMaximizeButtonHint));
        for (const PageDefinition* other : {&pages::earth, &pages::vm})
            QVERIFY2(openWindow(*pages, *other).windowFlags() & Qt::WindowMinimizeButtonHint, other->name);
        PageWindow& mountain = openFrom(pages::vm, "Label5", pages::mountain);
        QVERIFY(mountain.windowFlags() & Qt::WindowMinimizeButtonHint);
    }
};

QTEST_MAIN(EarthSectionTest)
#include "earth_section_test.moc"
