// Walks every page from the menus as a reader does: a button or a clickable
// word opens the page maximized on top with the focus on its first focus
// control; its back label gets a border, pauses for the page's own count of
// steps and closes it; the menu is on top again with the focus where it was
// last: on the button that opened the page, so Enter opens it again in its
// design state, or, where a word opened it, where the focus stood before the
// click, and a click on the word opens it again.

#include "runtime/controls/LabelWidget.h"
#include "pages/ShellPages.h"
#include "sections/earth/EarthPages.h"
#include "sections/moon/MoonPages.h"
#include "sections/planets/PlanetPages.h"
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
    {&pages::otherpl, &pages::start, "Command4", "Other Planets in our Orvanta", "Label4", 100'000, nullptr},
    {&pages::mercury, &pages::otherpl, "Label3", "Other Planets in our Orvanta - MERCURY", "Label4", 100'000, "Text1"},
    {&pages::venus, &pages::otherpl, "Label13", "Other Planets in our Orvanta - VENUS", "Label4", 100'000, "Text1"},
    {&pages::mars, &pages::otherpl, "Label12", "Other Planets - Mars", "Label4", 100'000, "Text1"},
    {&pages::jupiter, &pages::otherpl, "Label11", "Other Planets - JUPITER", "Label4", 100'000, "Text1"},
    {&pages::saturn, &pages::otherpl, "Label8", "Other Planets - Saturn", "Label4", 100'000, "Text1"},
    {&pages::earth, &pages::start, "Command8", "Our Earth", "Label4", 1'000'000, "Command6"},
    {&pages::eintro, &pages::earth, "Command1", "Our Earth - Introduction", "Label4", 100'000, "Text1"},
    {&pages::estruct, &pages::earth, "Command2", "Our Earth - Structure and Composition", "Label4", 1'000'000,
     "Text1"},
    {&pages::eintr, &pages::earth, "Command3", "Our Earth - Interior of the Earth", "Label4", 100'000, "Text1"},
    {&pages::age, &pages::earth, "Command4", "Our Earth - Age and Origin of Earth", "Label4", 100'000, "Text1"},
    {&pages::magfi, &pages::earth, "Command9", "Our Earth - Magnetic Field Intensity", "Label4", 100'000, "Text1"},
    {&pages::eghistory, &pages::earth, "Command8", "Our Earth - Geological History of the Earth", "Label4", 100'000,
     "Text1"},
    {&pages::echs, &pages::earth, "Command6", "Our Earth - Characteristics", "Label3", 1'000'000, nullptr},
    {&pages::vm, &pages::earth, "Command5", "Our Earth - Volcanoes and Mountains", "Label4", 100'000, "Picture1"},
    {&pages::volcano, &pages::vm, "Label3", "Our Earth - Volcanoes", "Label4", 100'000, "Text1"},
    {&pages::mountain, &pages::vm, "Label5", "Our Earth - Mountains", "Label4", 100'000, "Text1"},
    {&pages::rl, &pages::earth, "Command7", "Our Earth - Rivers and Lakes", "Label4", 100'000, nullptr},
    {&pages::river, &pages::rl, "Label3", "Our Earth - Rivers", "Label4", 100'000, "Text1"},
    {&pages::lake, &pages::rl, "Label5", "Our Earth - Lakes", "Label4", 100'000, "Text1"},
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

    // A label never takes the focus: a click on a word leaves it where it
    // was, a click on a button moves it there.
    QString focusAfterClickingOpener(const Walk& walk, const QString& focusBefore)
    {
        const bool word = qobject_cast<LabelWidget*>(control(*pages, *walk.menu, walk.opener));
        return word ? focusBefore : QString::fromLatin1(walk.opener);
    }

    void openAgain(const Walk& walk)
    {
        if (qobject_cast<LabelWidget*>(control(*pages, *walk.menu, walk.opener)))
            clickOpener(walk);
        else
            pressKey(Qt::Key_Return);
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

    // Opens each page that the menu shows, looks at it, walks its own menu
    // when it is one, and closes it with Back; returns the pages opened.
    int walkMenu(const PageDefinition& menu)
    {
        int opened = 0;
        for (const Walk& walk : walks) {
            if (walk.menu != &menu)
                continue;
            clickOpener(walk);
            checkOpened(walk);
            if (QTest::currentTestFailed())
                return opened;
            opened += 1 + walkMenu(*walk.page);
            QTest::mouseClick(control(*pages, *walk.page, walk.backLabel), Qt::LeftButton);
            settle();
            if (!QTest::qWaitForWindowActive(&openWindow(*pages, menu)))
                QTest::qFail(qPrintable(QStringLiteral("%1 is not on top after Back").arg(menu.name)), __FILE__,
                             __LINE__);
        }
        return opened;
    }

private slots:
    // The whole program in one sitting: from the splash to the main menu,
    // every page from its menu and back, and the end when the main menu is
    // closed.
    void oneWalkThroughTheWholeProgram()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        pages->show(pages::main);
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::main)));
        pressKey(Qt::Key_Return);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(&openWindow(*pages, pages::start)));
        const int opened = 1 + walkMenu(pages::start);
        QCOMPARE(opened, 38);
        QCOMPARE(ended.count(), 0);
        openWindow(*pages, pages::start).close();
        QCOMPARE(ended.count(), 1);
    }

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
        const QString menuFocus = focusAfterClickingOpener(walk, focusedControl());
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
        QCOMPARE(focusedControl(), menuFocus);
        openAgain(walk);
        checkOpened(walk);
    }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause_data() { everyPageOpensAndGoesBack_data(); }

    void theCloseBoxClosesAFramedPageAtOnceWithoutPause()
    {
        QFETCH(int, index);
        const Walk& walk = walks[index];
        openMenu(*walk.menu);
        const QString menuFocus = focusAfterClickingOpener(walk, focusedControl());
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
        QCOMPARE(focusedControl(), menuFocus);
    }
};

QTEST_MAIN(PageWalkTest)
#include "page_walk_test.moc"
