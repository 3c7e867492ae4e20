// The planets menu and the planet pages, as a reader moves between them.

#include "pages/ShellPages.h"
#include "runtime/controls/LabelWidget.h"
#include "sections/planets/PlanetPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

// Drives the planets menu the way a reader does and checks what becomes visible: pixels, open
// windows, focus, scroll position and signals. Tests that need the menu call openPlanetsMenu,
// which goes through the start page, and openPlanet then clicks a name on that open menu, so the
// two calls must come in that order. The table planetLabels ties labels to pages for both the
// clicks and the shared data rows. The metatype declared here lets those rows carry page pointers
// through QTest's columns.
Q_DECLARE_METATYPE(const orvanta::PageDefinition*)

namespace {

// The five planet labels of the menu and the pages they open.
struct PlanetLabel {
    const char* name;
    const PageDefinition* page;
};

const PlanetLabel planetLabels[] = {
    {"Label3", &pages::mercury}, {"Label13", &pages::venus}, {"Label12", &pages::mars},
    {"Label11", &pages::jupiter}, {"Label8", &pages::saturn},
};

// Finds the entry by the address of the page, not by its name, so the argument must be the very
// object the table points to. A page outside the table, such as the menu itself, gives null, and
// the callers here use the result unchecked.
const PlanetLabel* labelOf(const PageDefinition& page)
{
    for (const PlanetLabel& label : planetLabels)
        if (label.page == &page)
            return &label;
    return nullptr;
}

// The names of the pages whose windows are open, in no particular order.
QStringList openPages()
{
    QStringList names;
    // Qt lists every top-level widget, hidden ones and those that are no page included, so both
    // the cast and the visibility test are needed.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* page = qobject_cast<PageWindow*>(widget); page && page->isVisible())
            names << QString::fromLatin1(page->definition().name);
    // Sorting makes the result comparable with a fixed list, whatever order Qt reports. Expected
    // lists must therefore be written alphabetically, as in "otherpl", "saturn", "start".
    names.sort();
    return names;
}

} // namespace

class PlanetsSectionTest : public PageTestCase {
    Q_OBJECT

private:
    // Arrives at the menu by a click on the start page, which stays open beneath it. That is why
    // "start" appears in the window lists the tests expect. A window that fails to become active
    // gives only a warning, and the test goes on.
    PageWindow& openPlanetsMenu()
    {
        pages->show(pages::start);
        QTest::mouseClick(control(*pages, pages::start, "Command4"), Qt::LeftButton);
        PageWindow& menu = openWindow(*pages, pages::otherpl);
        if (!QTest::qWaitForWindowActive(&menu))
            qWarning("the planets menu did not become active");
        return menu;
    }

    // Needs the menu open already, because it clicks a label there, and a page that planetLabels
    // knows, because the label's name is read straight from the entry found.
    PageWindow& openPlanet(const PageDefinition& page)
    {
        QTest::mouseClick(control(*pages, pages::otherpl, labelOf(page)->name), Qt::LeftButton);
        PageWindow& planet = openWindow(*pages, page);
        if (!QTest::qWaitForWindowActive(&planet))
            qWarning("page %s did not become active", page.name);
        return planet;
    }

    // Brings the menu forward again, as the task bar does, over a page it
    // opened.
    PageWindow& bringMenuForward()
    {
        // Shows the menu through the page service instead of a click, so the planet page above it
        // gets no input that could alter its scroll position or focus.
        pages->show(pages::otherpl);
        PageWindow& menu = openWindow(*pages, pages::otherpl);
        if (!QTest::qWaitForWindowActive(&menu))
            qWarning("the planets menu did not come forward");
        return menu;
    }

    // Names the rows after the pages, so a failure report tells which planet it concerns.
    static void addPlanetRows()
    {
        QTest::addColumn<const PageDefinition*>("page");
        for (const PlanetLabel& label : planetLabels)
            QTest::newRow(label.page->name) << label.page;
    }

private slots:
    // Where a page's article box overlaps its picture, the box, a windowed
    // control, stands above it: the covered rows show the box's own drawing,
    // its black ground, and not the picture. The row above them is the
    // picture's.
    void theArticleBoxCoversTheLowestRowsOfThePicture_data()
    {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("pictureAt");
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<int>("coveredRows");
        // Covered rows are the picture's top plus its height minus the top of the box. For
        // Jupiter, 120 + 193 - 272 = 41, which holds for a bitmap 193 rows high.
        QTest::newRow("jupiter") << &pages::jupiter << "jupiter.bmp" << QPoint(296, 120) << 272 << 41;
        QTest::newRow("mars") << &pages::mars << "mars.bmp" << QPoint(304, 112) << 304 << 1;
        QTest::newRow("saturn") << &pages::saturn << "saturn.bmp" << QPoint(304, 112) << 304 << 2;
        // With no covered rows the picture ends exactly where the box begins, so the loop over the
        // overlap does nothing and just the row above the box is compared.
        QTest::newRow("mercury") << &pages::mercury << "mercury.bmp" << QPoint(304, 112) << 304 << 0;
    }

    void theArticleBoxCoversTheLowestRowsOfThePicture()
    {
        QFETCH(const PageDefinition*, page);
        QFETCH(QString, picture);
        QFETCH(QPoint, pictureAt);
        QFETCH(int, boxTop);
        QFETCH(int, coveredRows);
        openPlanetsMenu();
        openPlanet(*page);
        const QImage shot = renderPage(*pages, *page);
        const QImage bitmap(QStringLiteral(":/content/") + picture);
        auto* box = control<QPlainTextEdit>(*pages, *page, "Text1");
        QCOMPARE(box->y(), boxTop);
        // Ties the table to the real bitmap. Once this holds, the last covered row is also the
        // bitmap's last row, so the loops below read no row beyond it.
        QCOMPARE(pictureAt.y() + bitmap.height() - boxTop, coveredRows);
        // Grabbing the box by itself gives its drawing without the page around it, as the
        // reference for the overlap. The RGB32 format makes its pixels opaque, so that whole QRgb
        // values can be compared.
        const QImage boxAlone = box->grab().toImage().convertToFormat(QImage::Format_RGB32);

        int black = 0;
        int pictureHidden = 0;
        // One point has three coordinates here: on the page, in the box and in the bitmap. For
        // Jupiter, page row 272 is row 0 of the box and row 152 of the picture.
        for (int y = boxTop; y < boxTop + coveredRows; ++y) {
            for (int x = pictureAt.x(); x < pictureAt.x() + bitmap.width(); ++x) {
                const QRgb drawn = shot.pixel(x, y);
                QCOMPARE(drawn, boxAlone.pixel(x - box->x(), y - boxTop));
                black += QColor(drawn) == QColor(Qt::black);
                pictureHidden += drawn != bitmap.pixel(x - pictureAt.x(), y - pictureAt.y());
            }
        }
        const int covered = coveredRows * bitmap.width();
        // Half is enough, since the box may draw other colours on its ground. An overlap of 2 rows
        // by 200 columns has 400 pixels and needs 200 black ones. With no overlap the condition
        // reads 0 >= 0 and holds.
        QVERIFY2(black >= covered / 2, qPrintable(QStringLiteral("%1 of %2 black").arg(black).arg(covered)));
        // The picture must differ there from the box, or the check above
        // could not tell which of the two is on top.
        QVERIFY2(pictureHidden >= covered / 10,
                 qPrintable(QStringLiteral("%1 of %2 not the picture's").arg(pictureHidden).arg(covered)));
        // The last row the box leaves free must still be the picture's, which shows that the box
        // begins no higher than stated. For Mars that is page row 303, row 191 of the bitmap.
        for (int x = pictureAt.x(); x < pictureAt.x() + bitmap.width(); ++x)
            QCOMPARE(shot.pixel(x, boxTop - 1), bitmap.pixel(x - pictureAt.x(), boxTop - 1 - pictureAt.y()));
    }

    // Checked apart from the other planets because picture and box do not meet here: two black
    // rows of the page lie between them, and an overlap formula would give a negative count.
    void venusStandsClearOfTheBoxOnTheBlackPage()
    {
        openPlanetsMenu();
        openPlanet(pages::venus);
        const QImage shot = renderPage(*pages, pages::venus);
        const QImage bitmap(QStringLiteral(":/content/venus.bmp"));
        // The picture at 304, 112 ends at row 301; the box begins at 304.
        for (int x = 304; x < 304 + 216; ++x) {
            // Page row 301 is bitmap row 301 - 112 = 189. Rows 302 and 303 belong to neither
            // picture nor box, so the page's own black must show.
            QCOMPARE(shot.pixel(x, 301), bitmap.pixel(x - 304, 189));
            QCOMPARE(QColor(shot.pixel(x, 302)), QColor(Qt::black));
            QCOMPARE(QColor(shot.pixel(x, 303)), QColor(Qt::black));
        }
    }

    void thePointerKeepsItsDefaultShapeOverEveryPlanetName_data()
    {
        QTest::addColumn<QString>("label");
        // Covers the names without a page as well as those with one, so the pointer gives no hint
        // of which of them can be opened.
        for (const char* name : {"Label3", "Label8", "Label13", "Label7", "Label12", "Label9", "Label11", "Label10"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void thePointerKeepsItsDefaultShapeOverEveryPlanetName()
    {
        QFETCH(QString, label);
        PageWindow& menu = openPlanetsMenu();
        QWidget* planet = control(*pages, pages::otherpl, label.toLatin1());
        QVERIFY(planet);
        // Asks the menu which child lies topmost at the label's centre. If another control covered
        // the name, the cursor checked below would not be the one a reader sees.
        QWidget* underPointer = menu.childAt(planet->geometry().center());
        QCOMPARE(underPointer, planet);
        QTest::mouseMove(underPointer);
        QCOMPARE(underPointer->cursor().shape(), Qt::ArrowCursor);
    }

    void aPlanetPageAlreadyOpenComesForwardWithItsScrollPosition_data() { addPlanetRows(); }

    void aPlanetPageAlreadyOpenComesForwardWithItsScrollPosition()
    {
        QFETCH(const PageDefinition*, page);
        openPlanetsMenu();
        PageWindow& planet = openPlanet(*page);
        auto* article = control<QPlainTextEdit>(*pages, *page, "Text1");
        // The key presses reach the article because it has the focus as soon as the page opens.
        // The check that the value is above zero keeps the later comparison from passing on a page
        // that was not scrolled at all.
        pressKey(Qt::Key_PageDown);
        pressKey(Qt::Key_PageDown);
        const int scrolled = article->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        bringMenuForward();
        QTest::mouseClick(control(*pages, pages::otherpl, labelOf(*page)->name), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&planet));
        // A second window for the page would start with a scroll position of its own, so the test
        // asks for the same window object as well as for the old position and focus.
        QCOMPARE(pages->window(*page), &planet);
        QCOMPARE(article->verticalScrollBar()->value(), scrolled);
        QCOMPARE(focusedControl(), QStringLiteral("Text1"));
    }

    void backOnTheMenuLeavesAnOpenPlanetPageOpen()
    {
        openPlanetsMenu();
        openPlanet(pages::saturn);
        bringMenuForward();
        // The spy starts after the navigation, so the count covers just the click on Label4.
        // Expected are one pause and the menu gone, with the planet page and the start page still
        // there.
        QSignalSpy paused(pages, &Pages::backPaused);
        QTest::mouseClick(control(*pages, pages::otherpl, "Label4"), Qt::LeftButton);
        settle();
        QCOMPARE(paused.count(), 1);
        QVERIFY(!pages->window(pages::otherpl));
        QCOMPARE(openPages(), (QStringList{"saturn", "start"}));
    }

    // The program has no pages on these three planets: a click on one of
    // their names opens and closes nothing and leaves the menu as it was.
    void aPlanetWithoutAPageChangesNothing_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Uranus") << "Label7";
        QTest::newRow("Neptune") << "Label9";
        QTest::newRow("Pluto") << "Label10";
    }

    void aPlanetWithoutAPageChangesNothing()
    {
        QFETCH(QString, label);
        PageWindow& menu = openPlanetsMenu();
        QSignalSpy paused(pages, &Pages::backPaused);
        QSignalSpy ended(pages, &Pages::programEnded);
        QWidget* planet = control(*pages, pages::otherpl, label.toLatin1());
        const QPoint centre = planet->geometry().center();
        // Clicks go to the window at a point, not to the label directly, so that ordinary hit
        // testing decides who receives them. The second lies a third of the width left of the
        // centre, still inside the label: 30 pixels in one 90 wide.
        clickAt(menu, centre);
        clickAt(menu, centre + QPoint(-planet->width() / 3, 0));
        settle();
        QCOMPARE(openPages(), (QStringList{"otherpl", "start"}));
        QCOMPARE(activePage(), &menu);
        // An empty name stands for no focused control, so the clicks must not have moved the focus
        // onto a label either.
        QCOMPARE(focusedControl(), QString());
        QCOMPARE(paused.count(), 0);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(menu.windowTitle(), QStringLiteral("Other Planets in our Orvanta"));

        // The menu goes on working: Mercury still opens its page.
        openPlanet(pages::mercury);
        QCOMPARE(openPages(), (QStringList{"mercury", "otherpl", "start"}));
    }

    // A reader who double-clicks a planet's name gets what one click gives:
    // its page, or nothing for the three without one.
    void aDoubleClickOnAPlanetNameClicksItOnce_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("openAfter");
        // The lists are in the sorted order openPages returns. Where the planet has no page, just
        // the menu and the start page remain.
        QTest::newRow("Mercury") << "Label3" << QStringList{"mercury", "otherpl", "start"};
        QTest::newRow("Saturn") << "Label8" << QStringList{"otherpl", "saturn", "start"};
        QTest::newRow("Venus") << "Label13" << QStringList{"otherpl", "start", "venus"};
        QTest::newRow("Uranus") << "Label7" << QStringList{"otherpl", "start"};
        QTest::newRow("Mars") << "Label12" << QStringList{"mars", "otherpl", "start"};
        QTest::newRow("Neptune") << "Label9" << QStringList{"otherpl", "start"};
        QTest::newRow("Jupiter") << "Label11" << QStringList{"jupiter", "otherpl", "start"};
        QTest::newRow("Pluto") << "Label10" << QStringList{"otherpl", "start"};
    }

    void aDoubleClickOnAPlanetNameClicksItOnce()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, openAfter);
        PageWindow& menu = openPlanetsMenu();
        auto* planet = control<LabelWidget>(*pages, pages::otherpl, label.toLatin1());
        QSignalSpy clicked(planet, &LabelWidget::clicked);
        QSignalSpy ended(pages, &Pages::programEnded);
        // Both clicks are addressed to the menu's window handle, so the second still goes to the
        // menu even when the first has already put a planet page over it. Counting the label's
        // signal shows a repeated click that the window list alone would hide, since showing an
        // open page adds no window.
        QTest::mouseDClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, planet->geometry().center());
        settle();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(openPages(), openAfter);
        QCOMPARE(ended.count(), 0);
    }

    void theMenuHasNoFocusAndNoKeyAction()
    {
        PageWindow& menu = openPlanetsMenu();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QSignalSpy paused(pages, &Pages::backPaused);
        // These are the keys that would move the focus, press a default or focused button, or
        // cancel. The pause count below shows that Escape does not act as Back here.
        for (const auto key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space})
            pressKey(key);
        settle();
        QCOMPARE(activePage(), &menu);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(paused.count(), 0);
        QCOMPARE(openPages(), (QStringList{"otherpl", "start"}));
    }

    void clicksBesideThePlanetNamesDoNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        // Points are in pixels of the menu window and lie beside the names, so they also guard
        // against a label whose area reaches further than it should.
        QTest::newRow("the instruction line") << QPoint(300, 135);
        QTest::newRow("the banner") << QPoint(300, 30);
        QTest::newRow("the title") << QPoint(200, 80);
        QTest::newRow("the band") << QPoint(700, 20);
        QTest::newRow("between the columns") << QPoint(225, 240);
        QTest::newRow("below Jupiter") << QPoint(100, 470);
    }

    void clicksBesideThePlanetNamesDoNothing()
    {
        QFETCH(QPoint, point);
        PageWindow& menu = openPlanetsMenu();
        clickAt(menu, point);
        settle();
        QCOMPARE(activePage(), &menu);
        QCOMPARE(openPages(), (QStringList{"otherpl", "start"}));
    }

    void theSectionsPagesHaveNoWindowIcon_data()
    {
        addPlanetRows();
        QTest::newRow("otherpl") << &pages::otherpl;
    }

    void theSectionsPagesHaveNoWindowIcon()
    {
        QFETCH(const PageDefinition*, page);
        openPlanetsMenu();
        // The menu is already open at this point and has no entry in planetLabels, so it must not
        // be passed to openPlanet.
        if (page != &pages::otherpl)
            openPlanet(*page);
        QVERIFY(openWindow(*pages, *page).windowIcon().isNull());
    }

    // Each planet page is titled with the planet's name in capitals, in a
    // slanted face, yellow over the band.
    void aPlanetPageIsTitledWithTheNameInItalicCapitals_data()
    {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("mercury") << &pages::mercury << "MERCURY";
        QTest::newRow("venus") << &pages::venus << "VENUS";
        QTest::newRow("mars") << &pages::mars << "MARS";
        QTest::newRow("jupiter") << &pages::jupiter << "JUPITER";
        QTest::newRow("saturn") << &pages::saturn << "SATURN";
    }

    void aPlanetPageIsTitledWithTheNameInItalicCapitals()
    {
        QFETCH(const PageDefinition*, page);
        QFETCH(QString, title);
        openPlanetsMenu();
        openPlanet(*page);
        QWidget* label = control(*pages, *page, "Label2");
        QCOMPARE(label->accessibleName(), title);
        QVERIFY(label->font().italic());
        // The font's own flag just repeats what was asked for. QFontInfo describes the face the
        // system chose, so a substitute without a slant fails here.
        QVERIFY(QFontInfo(label->font()).italic());
        const QImage shot = renderPage(*pages, *page);
        int yellow = 0;
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // bounds. Only exact yellow counts, so pixels blended with the ground at the letters'
        // edges add nothing, and the limit of 100 asks for clearly visible text.
        for (int y = label->y(); y <= label->geometry().bottom(); ++y)
            for (int x = label->x(); x <= label->geometry().right(); ++x)
                yellow += QColor(shot.pixel(x, y)) == QColor(Qt::yellow);
        QVERIFY2(yellow > 100, qPrintable(QString::number(yellow)));
    }
};

QTEST_MAIN(PlanetsSectionTest)
#include "planets_section_test.moc"
