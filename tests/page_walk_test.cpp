// Walks every page from the menus as a reader does: a button opens the page
// maximized on top with the focus on its first focus control; its back label
// gets a border, pauses for the page's own count of steps and closes it; the
// menu is on top again with the focus on the button that opened the page, so
// Enter opens it again in its design state.

#include "runtime/controls/LabelWidget.h"
#include "pages/ShellPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

struct Walk {
    const PageDefinition* page;
    const PageDefinition* menu;
    const char* button;
    const char* backLabel;
    quint32 pauseCount;
    const char* firstFocus;
};

const Walk walks[] = {
    {&pages::intro, &pages::start, "Command1", "Label4", 100'000, "Text1"},
    {&pages::origin, &pages::start, "Command3", "Label3", 1'000'000, "Text1"},
    {&pages::sun, &pages::start, "Command7", "Label4", 1'000'000, "Command1"},
    {&pages::sunintro, &pages::sun, "Command1", "Label4", 1'000'000, "Text1"},
    {&pages::structure, &pages::sun, "Command2", "Label4", 1'000'000, "Text1"},
    {&pages::sunspots, &pages::sun, "Command3", "Label4", 1'000'000, "Text1"},
    {&pages::solarmg, &pages::sun, "Command4", "Label3", 1'000'000, "Text1"},
    {&pages::history, &pages::sun, "Command5", "Label3", 1'000'000, "Text1"},
    {&pages::chs, &pages::sun, "Command6", "Label3", 1'000'000, nullptr},
};

} // namespace

class PageWalkTest : public PageTestCase {
    Q_OBJECT

private:
    // Opens the menu that holds the button by the same road a reader takes.
    void openMenu(const PageDefinition& menu)
    {
        pages->show(pages::start);
        if (&menu != &pages::start)
            QTest::mouseClick(control(*pages, pages::start, "Command7"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, menu)));
    }

    void checkOpened(const Walk& walk)
    {
        PageWindow& window = openWindow(*pages, *walk.page);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.isMaximized());
        QCOMPARE(window.windowTitle(), QString::fromLatin1(walk.page->caption));
        QCOMPARE(focusedControl(), walk.firstFocus ? QString::fromLatin1(walk.firstFocus) : QString());
        auto* back = control<LabelWidget>(*pages, *walk.page, walk.backLabel);
        QVERIFY(back);
        QCOMPARE(back->borderStyle(), ControlBorder::none);
        QCOMPARE(back->accessibleName(), QStringLiteral("<<<  Back"));
    }

private slots:
    void everyPageOpensAndGoesBack_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(walks); ++i)
            QTest::newRow(walks[i].page->name) << static_cast<int>(i);
    }

    void everyPageOpensAndGoesBack()
    {
        QFETCH(int, index);
        const Walk& walk = walks[index];
        openMenu(*walk.menu);
        QTest::mouseClick(control(*pages, *walk.menu, walk.button), Qt::LeftButton);
        checkOpened(walk);
        renderPage(*pages, *walk.page);

        auto* back = control<LabelWidget>(*pages, *walk.page, walk.backLabel);
        bool borderedDuringPause = false;
        connect(pages, &Pages::backPaused, this,
                [&] { borderedDuringPause = back->borderStyle() == ControlBorder::fixedSingle; });
        QSignalSpy paused(pages, &Pages::backPaused);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(paused.count(), 1);
        QCOMPARE(paused.at(0).at(0).toString(), QString::fromLatin1(walk.page->name));
        QCOMPARE(paused.at(0).at(1).toUInt(), walk.pauseCount);
        QVERIFY(borderedDuringPause);
        QVERIFY(!pages->window(*walk.page));

        settle();
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, *walk.menu)));
        QCOMPARE(focusedControl(), QString::fromLatin1(walk.button));
        pressKey(Qt::Key_Return);
        checkOpened(walk);
    }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause_data() { everyPageOpensAndGoesBack_data(); }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause()
    {
        QFETCH(int, index);
        const Walk& walk = walks[index];
        openMenu(*walk.menu);
        QTest::mouseClick(control(*pages, *walk.menu, walk.button), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, *walk.page)));
        QSignalSpy paused(pages, &Pages::backPaused);
        QSignalSpy ended(pages, &Pages::programEnded);
        openWindow(*pages, *walk.page).close();
        QVERIFY(!pages->window(*walk.page));
        QCOMPARE(paused.count(), 0);
        QCOMPARE(ended.count(), 0);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, *walk.menu)));
        QCOMPARE(focusedControl(), QString::fromLatin1(walk.button));
    }
};

QTEST_MAIN(PageWalkTest)
#include "page_walk_test.moc"
