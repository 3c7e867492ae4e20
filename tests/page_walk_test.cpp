// Walks every page from the menus as a reader does: a button opens the page
// maximized on top with the focus on its first focus control; its back label
// gets a border, pauses for the page's own count of steps and closes it; the
// menu is on top again with the focus on the button that opened the page, so
// Enter opens it again in its design state.

#include "runtime/controls/LabelWidget.h"
#include "pages/ShellPages.h"
#include "sections/moon/MoonPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// One row per page below the main menu: the menu and control that open it,
// the caption its window must show, its back label, pause count and first
// focus control.
struct Walk {
    const PageDefinition* page;
    const PageDefinition* menu;
    const char* opener;
    const char* caption;
    const char* backLabel;
    quint32 pauseCount;
    const char* firstFocus;
};

const Walk walks[] = {
    {&pages::intro, &pages::start, "Command1", "The Orvanta - Inroduction", "Label4", 100'000, "Text1"},
    {&pages::origin, &pages::start, "Command3", "How did the Orvanta came into being _ Theories of Origin", "Label3",
     1'000'000, "Text1"},
    {&pages::sun, &pages::start, "Command7", "Our Sun", "Label4", 1'000'000, "Command1"},
    {&pages::sunintro, &pages::sun, "Command1", "Our Sun - Introduction", "Label4", 1'000'000, "Text1"},
    {&pages::structure, &pages::sun, "Command2", "Our Sun - Structure and Composition", "Label4", 1'000'000, "Text1"},
    {&pages::sunspots, &pages::sun, "Command3", "Our Sun - Sunspots", "Label4", 1'000'000, "Text1"},
    {&pages::solarmg, &pages::sun, "Command4", "Our Sun - Solar Wind and Magnetic Field", "Label3", 1'000'000, "Text1"},
    {&pages::history, &pages::sun, "Command5", "Our Sun - History of Scientific Observation", "Label3", 1'000'000, "Text1"},
    {&pages::chs, &pages::sun, "Command6", "Our Sun - Characteristics", "Label3", 1'000'000, nullptr},
    {&pages::moon, &pages::start, "Command2", "Our Moon", "Label4", 1'000'000, "Command7"},
    {&pages::mintro, &pages::moon, "Command1", "Our Moon - Introduction", "Label4", 100'000, "Text1"},
    {&pages::msurface, &pages::moon, "Command3", "Our Moon - Surface of the Moon", "Label4", 100'000, "Text1"},
    {&pages::mphrases, &pages::moon, "Command7", "Our Moon - Phrases of the Moon", "Label4", 100'000, nullptr},
    {&pages::morigin, &pages::moon, "Command5", "Our Moon - Origin of the Moon", "Label4", 100'000, "Text1"},
    {&pages::mexplr, &pages::moon, "Command2", "Our Moon - Lunar Exploration", "Label4", 100'000, "Text1"},
    {&pages::mfirstmen, &pages::moon, "Command4", "Our Moon - The first men on the Moon", "Label4", 100'000, "Text1"},
    {&pages::mchs, &pages::moon, "Command6", "Our Moon - Characteristics", "Label3", 1'000'000, nullptr},
};

// The road from the main menu to the menu that holds an opener: the walk row
// of that menu says which control of its own menu opens it.
const Walk* rowOf(const PageDefinition& page)
{
    for (const Walk& walk : walks)
        if (walk.page == &page)
            return &walk;
    return nullptr;
}

} // namespace

class PageWalkTest : public PageTestCase {
    Q_OBJECT

private:
    // Opens the menu that holds the opener by the same road a reader takes:
    // from the main menu down, one click a level.
    void openMenu(const PageDefinition& menu)
    {
        if (const Walk* road = rowOf(menu)) {
            openMenu(*road->menu);
            clickOpener(*road);
        } else {
            pages->show(menu);
        }
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, menu)));
    }

    void clickOpener(const Walk& walk)
    {
        QWidget* opener = control(*pages, *walk.menu, walk.opener);
        QVERIFY2(opener, walk.opener);
        QTest::mouseClick(opener, Qt::LeftButton);
    }

    void checkOpened(const Walk& walk)
    {
        PageWindow& window = openWindow(*pages, *walk.page);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.isMaximized());
        QCOMPARE(window.windowTitle(), QString::fromLatin1(walk.caption));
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
        clickOpener(walk);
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
        QCOMPARE(focusedControl(), QString::fromLatin1(walk.opener));
        pressKey(Qt::Key_Return);
        checkOpened(walk);
    }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause_data() { everyPageOpensAndGoesBack_data(); }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause()
    {
        QFETCH(int, index);
        const Walk& walk = walks[index];
        openMenu(*walk.menu);
        clickOpener(walk);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, *walk.page)));
        QSignalSpy paused(pages, &Pages::backPaused);
        QSignalSpy ended(pages, &Pages::programEnded);
        openWindow(*pages, *walk.page).close();
        QVERIFY(!pages->window(*walk.page));
        QCOMPARE(paused.count(), 0);
        QCOMPARE(ended.count(), 0);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, *walk.menu)));
        QCOMPARE(focusedControl(), QString::fromLatin1(walk.opener));
    }
};

QTEST_MAIN(PageWalkTest)
#include "page_walk_test.moc"
