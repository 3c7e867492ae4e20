// Walks every page from the menus as a reader does: a button or a label opens
// the page maximized on top with the focus on its first focus control; its
// back label gets a border, pauses for the page's own count of steps and
// closes it; the menu is on top again with the focus on the button that
// opened the page, so Enter opens it again in its design state (a label takes
// no focus, and a second click on it does the same).

#include "runtime/controls/LabelWidget.h"
#include "pages/ShellPages.h"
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

    // Back to the menu, a button that opened the page has the focus again;
    // a label never takes it.
    static QString focusOnReturn(const Walk& walk, const QWidget& opener)
    {
        return qobject_cast<const LabelWidget*>(&opener) ? QString() : QString::fromLatin1(walk.opener);
    }

    // Opens the page again as a reader does from the menu: Enter on the
    // focused button, or a click on the label.
    void reopen(const Walk& walk)
    {
        QWidget* opener = control(*pages, *walk.menu, walk.opener);
        QCOMPARE(focusedControl(), focusOnReturn(walk, *opener));
        if (qobject_cast<LabelWidget*>(opener))
            QTest::mouseClick(opener, Qt::LeftButton);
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
        reopen(walk);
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
        QCOMPARE(focusedControl(), focusOnReturn(walk, *control(*pages, *walk.menu, walk.opener)));
    }
};

QTEST_MAIN(PageWalkTest)
#include "page_walk_test.moc"
