// The Moon menu, its topic pages and the diagram of the Moon's phases, as a
// reader moves between them and sees them.

#include "pages/ShellPages.h"
#include "sections/moon/MoonPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// What a Moon icon shows, as a reader tells the phases apart: which halves
// of the disc are lit.
enum class Phase { full, half, rightDarkGibbous, leftDarkGibbous, rightCrescent, leftCrescent, dark };

// The lit part of a Moon icon is a checkerboard of yellow and white.
bool isLit(QRgb pixel)
{
    // Yellow and white both have full red and green, and blue is the channel that tells them
    // apart, so blue is left out. The limit of 224 leaves room for slightly changed shades.
    return qRed(pixel) >= 224 && qGreen(pixel) >= 224;
}

// The shadow arc along the rim: a grey between black and the lit colours.
bool isGrey(QRgb pixel)
{
    // Three equal channels from 64 to 223. The upper limit meets the 224 of isLit, so no pixel
    // counts as both, and near-black falls below the lower one.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= 64 && qRed(pixel) < 224;
}

bool isBlack(QRgb pixel)
{
    // The mask drops the alpha byte, so opaque black, 0xFF000000, counts as black.
    return (pixel & 0xFFFFFF) == 0;
}

// The lit pixels of the left and of the right half of an icon's 32 x 32
// pixels on a rendered page.
struct LitHalves {
    int left = 0;
    int right = 0;
};

// Columns 0 to 15 count as left, 16 to 31 as right. All 32 x 32 pixels from topLeft must lie
// inside the image.
LitHalves litHalves(const QImage& shot, QPoint topLeft)
{
    LitHalves halves;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (isLit(shot.pixel(topLeft + QPoint(x, y))))
                ++(x < 16 ? halves.left : halves.right);
    return halves;
}

// Whether an icon's lit halves show the phase, measured against the full
// Moon on the same page: a half lit as in the full Moon, a half partly lit,
// or a half dark.
bool shows(Phase phase, LitHalves icon, LitHalves full)
{
    // The three grades leave gaps, so a doubtful count fits none. With 200 lit pixels in the
    // reference half, whole needs more than 170, partly 21 to 169 and dark fewer than 10; 15 or
    // 170 is none of them.
    const auto whole = [](int count, int reference) { return count > reference * 85 / 100; };
    const auto partly = [](int count, int reference) { return count > reference / 10 && count < reference * 85 / 100; };
    const auto dark = [](int count, int reference) { return count < reference / 20; };
    switch (phase) {
    case Phase::full:
        return whole(icon.left, full.left) && whole(icon.right, full.right);
    case Phase::half:
        return dark(icon.left, full.left) && whole(icon.right, full.right);
    case Phase::rightDarkGibbous:
        return whole(icon.left, full.left) && partly(icon.right, full.right);
    case Phase::leftDarkGibbous:
        return partly(icon.left, full.left) && whole(icon.right, full.right);
    case Phase::rightCrescent:
        // A crescent's lit half must also stay below 60 percent of the full one, 120 of 200, which
        // keeps a nearly full half from passing as a crescent.
        return dark(icon.left, full.left) && partly(icon.right, full.right) && icon.right < full.right * 6 / 10;
    case Phase::leftCrescent:
        return partly(icon.left, full.left) && icon.left < full.left * 6 / 10 && dark(icon.right, full.right);
    case Phase::dark:
        return icon.left == 0 && icon.right == 0;
    }
    // Reached if phase holds a value outside the enum's names, which a cast from int can give; no
    // phase then matches.
    return false;
}

// The full Moon of the outer ring, on the right of the diagram.
constexpr QPoint fullMoonPlace(544, 304);

// A point on each kind of thing in the diagram that a reader might click.
struct DiagramPoint {
    const char* what;
    QPoint point;
};

const DiagramPoint diagramPoints[] = {
    {"the earth", {384, 320}},
    {"the half Moon at the top", {376, 152}},
    {"the new Moon", {192, 320}},
    {"an inner-ring Moon", {304, 320}},
    {"the upper arrow's shaft", {60, 248}},
    {"the middle arrow's head", {116, 312}},
    {"the word Sunlight", {30, 290}},
    {"the label Full Moon", {560, 350}},
    {"the note", {40, 557}},
    {"the bare page", {900, 700}},
};

} // namespace

// The helpers reach the Moon menu and its topics by clicking the buttons; the tests then check
// keys, window settings or the pixels of a rendered page. The pixel tests on the phases diagram go
// through renderDiagram(), which also leaves the page open for a later look at its window or
// labels.
class MoonSectionTest : public PageTestCase {
    Q_OBJECT

private:
    PageWindow& openMoonMenu()
    {
        pages->show(pages::start);
        QTest::mouseClick(control(*pages, pages::start, "Command2"), Qt::LeftButton);
        PageWindow& menu = openWindow(*pages, pages::moon);
        if (!QTest::qWaitForWindowActive(&menu))
            qWarning("the Moon menu did not become active");
        return menu;
    }

    // The Moon menu must be open already, for the button is looked up on it, and page has to be
    // the one that this button shows.
    PageWindow& openTopic(const char* button, const PageDefinition& page)
    {
        QTest::mouseClick(control(*pages, pages::moon, button), Qt::LeftButton);
        PageWindow& topic = openWindow(*pages, page);
        if (!QTest::qWaitForWindowActive(&topic))
            qWarning("page %s did not become active", page.name);
        return topic;
    }

    QImage renderDiagram()
    {
        openMoonMenu();
        openTopic("Command7", pages::mphrases);
        return renderPage(*pages, pages::mphrases);
    }

private slots:
    void enterAsTheMenuOpensShowsThePhasesNotTheDefaultButtonsPage()
    {
        PageWindow& menu = openMoonMenu();
        // Escape goes first to show that it neither closes the menu nor moves the focus: the
        // Return after it must still reach the focused button.
        pressKey(Qt::Key_Escape);
        settle();
        QCOMPARE(activePage(), &menu);
        pressKey(Qt::Key_Return);
        // mintro is the page of the default button; Enter must follow the focus to Command7
        // instead.
        QVERIFY(!pages->window(pages::mintro));
        QVERIFY(pages->window(pages::mphrases));
        QVERIFY(QTest::qWaitForWindowActive(pages->window(pages::mphrases)));
    }

    void tabFollowsTheTabOrderNotTheColumnAndWraps()
    {
        openMoonMenu();
        // Seven buttons, eight names: the repeated Command7 at the end checks the wrap.
        for (const char* expected :
             {"Command7", "Command1", "Command5", "Command6", "Command3", "Command4", "Command2", "Command7"}) {
            QCOMPARE(focusedControl(), QString::fromLatin1(expected));
            pressKey(Qt::Key_Tab);
        }
        // The loop pressed Tab once more after its last check, so the focus is on Command1. Two
        // steps back go over Command7 to Command2, which tests the wrap in the other direction.
        pressKey(Qt::Key_Backtab);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedControl(), QStringLiteral("Command2"));
    }

    void enterClicksTheFocusedButtonWhereverTheFocusIs()
    {
        openMoonMenu();
        // Five Tabs from Command7 pass Command1, Command5, Command6 and Command3 and stop on
        // Command4, whose page is mfirstmen.
        for (int step = 0; step < 5; ++step)
            pressKey(Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("Command4"));
        pressKey(Qt::Key_Return);
        QVERIFY(!pages->window(pages::mintro));
        QVERIFY(pages->window(pages::mfirstmen));
        QVERIFY(QTest::qWaitForWindowActive(pages->window(pages::mfirstmen)));
    }

    void pagesWithoutFocusIgnoreTheKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("mchs") << "Command6" << "mchs";
        QTest::newRow("mphrases") << "Command7" << "mphrases";
    }

    void pagesWithoutFocusIgnoreTheKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        const PageDefinition& definition = page == QLatin1String("mchs") ? pages::mchs : pages::mphrases;
        openMoonMenu();
        PageWindow& topic = openTopic(button.toLatin1(), definition);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QSignalSpy paused(pages, &Pages::backPaused);
        for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
            pressKey(key);
        settle();
        QCOMPARE(activePage(), &topic);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(paused.count(), 0);
    }

    void theFactSheetHasNoWindowIconAndTheOtherTopicsTheFullMoon()
    {
        openMoonMenu();
        // The clicks go straight to the button widgets, so the pages already opened on top of the
        // menu do not stop them.
        for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"})
            QTest::mouseClick(control(*pages, pages::moon, button), Qt::LeftButton);
        const QImage fullMoon = QIcon(QStringLiteral(":/content/full-moon.ico")).pixmap(32).toImage();
        // Two empty images would compare equal, so the reference is checked for having loaded
        // before the icons are held against it.
        QVERIFY(!fullMoon.isNull());
        for (const PageDefinition* page : {&pages::moon, &pages::mintro, &pages::msurface, &pages::morigin,
                                           &pages::mexplr, &pages::mfirstmen, &pages::mphrases}) {
            const QIcon icon = openWindow(*pages, *page).windowIcon();
            QVERIFY2(!icon.isNull(), page->name);
            QCOMPARE(icon.pixmap(32).toImage(), fullMoon);
        }
        QVERIFY(openWindow(*pages, pages::mchs).windowIcon().isNull());
    }

    void theFirstMenPageIsAFixedDialogOpenedMaximized()
    {
        openMoonMenu();
        PageWindow& page = openTopic("Command4", pages::mfirstmen);
        QVERIFY(page.isMaximized());
        QCOMPARE(page.windowType(), Qt::Dialog);
        QVERIFY(!(page.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(page.windowFlags() & Qt::WindowCloseButtonHint);
    }

    void clicksOnTheDiagramChangeNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        for (const DiagramPoint& entry : diagramPoints)
            QTest::newRow(entry.what) << entry.point;
    }

    void clicksOnTheDiagramChangeNothing()
    {
        QFETCH(QPoint, point);
        const QImage before = renderDiagram();
        PageWindow& diagram = openWindow(*pages, pages::mphrases);
        QSignalSpy paused(pages, &Pages::backPaused);
        clickAt(diagram, point);
        settle();
        QCOMPARE(paused.count(), 0);
        QCOMPARE(activePage(), &diagram);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(renderPage(*pages, pages::mphrases), before);
    }

    void theEarthIsStretchedToEightyOnePixels()
    {
        const QImage shot = renderDiagram();
        // The earth's box is 81 x 81 pixels at 344, 280; around it the page
        // is black as far as the inner ring.
        QRect drawn;
        int blue = 0;
        int green = 0;
        // The scan covers x 336 to 431 and y 264 to 367, a margin around the box, so anything
        // drawn there outside the box widens drawn and fails the contains() check.
        for (int y = 264; y < 368; ++y)
            for (int x = 336; x < 432; ++x) {
                const QRgb pixel = shot.pixel(x, y);
                if (isBlack(pixel))
                    continue;
                // drawn starts empty and is united with each non-black pixel, so it ends as the
                // smallest rectangle around what was found.
                drawn |= QRect(x, y, 1, 1);
                // The comparison yields 0 or 1 and is added as a count: blue must be more than
                // twice the red and above the green, so white and grey are not counted.
                blue += qBlue(pixel) > 2 * qRed(pixel) && qBlue(pixel) > qGreen(pixel);
                green += qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > qBlue(pixel);
            }
        QVERIFY(QRect(344, 280, 81, 81).contains(drawn));
        QVERIFY2(drawn.width() > 64 && drawn.height() > 64,
                 qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
        QVERIFY(blue > 400);
        QVERIFY(green > 100);
    }

    void threeYellowArrowsComeInFromTheLeftEdge()
    {
        const QImage shot = renderDiagram();
        const QColor yellow(Qt::yellow);
        for (const int height : {248, 320, 384}) {
            for (const int x : {0, 1, 60, 110})
                QCOMPARE(QColor(shot.pixel(x, height)), yellow);
            // Six pixels wide.
            int width = 0;
            // The 40 rows around the shaft's middle reach no other arrow, as the nearest are 64
            // rows apart.
            for (int y = height - 20; y < height + 20; ++y)
                width += QColor(shot.pixel(60, y)) == yellow;
            QCOMPARE(width, 6);
            // The two head strokes run back 24 pixels and up or down 16 from
            // the point at 128.
            QCOMPARE(QColor(shot.pixel(116, height - 8)), yellow);
            // Column 116 is 12 pixels back from the point, half of the 24, so the strokes are
            // there 8 of their 16 rows above and below the shaft.
            QCOMPARE(QColor(shot.pixel(116, height + 8)), yellow);
            QCOMPARE(QColor(shot.pixel(136, height)), QColor(Qt::black));
        }
        // The page is black between the arrows at the left edge.
        QCOMPARE(QColor(shot.pixel(0, 284)), QColor(Qt::black));
        // 352 is halfway between the arrows at 320 and 384, as 284 is between those at 248 and
        // 320.
        QCOMPARE(QColor(shot.pixel(0, 352)), QColor(Qt::black));
    }

    void theNewMoonShowsOnlyItsGreyArcOnBlack()
    {
        const QImage shot = renderDiagram();
        const QPoint place(176, 304);
        int greys = 0;
        QPoint sum;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = shot.pixel(place + QPoint(x, y));
                QVERIFY2(isBlack(pixel) || isGrey(pixel), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                if (isGrey(pixel)) {
                    ++greys;
                    sum += QPoint(x, y);
                }
            }
        // This also keeps the divisions below from dividing by zero. sum / greys is the mean place
        // of the grey pixels, and beyond 16 in both directions it lies in the lower right quarter.
        QVERIFY(greys > 10);
        // The arc lies along the lower right rim.
        QVERIFY(sum.x() / greys > 16 && sum.y() / greys > 16);
    }

    void eachPlaceShowsItsIconAtItsOwnSize_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("phase");
        // The phase travels through the data table as an int and is cast back in the test, so the
        // enum needs no registration with Qt's meta types.
        const auto row = [](const char* name, QPoint place, Phase phase) {
            QTest::newRow(name) << place << static_cast<int>(phase);
        };
        row("inner ring, top", {368, 224}, Phase::half);
        row("inner ring, top right", {432, 248}, Phase::half);
        row("inner ring, right", {448, 304}, Phase::half);
        row("inner ring, bottom right", {424, 368}, Phase::half);
        row("inner ring, bottom", {368, 400}, Phase::half);
        row("inner ring, bottom left", {304, 368}, Phase::half);
        row("inner ring, left", {288, 304}, Phase::half);
        row("inner ring, top left", {304, 248}, Phase::half);
        row("outer ring, top", {360, 136}, Phase::half);
        row("outer ring, top right", {496, 208}, Phase::rightDarkGibbous);
        // Here the icon is its own reference, so shows() holds once both halves have lit pixels;
        // the check for more than 100 in each half is what tests this place.
        row("outer ring, right", fullMoonPlace, Phase::full);
        row("outer ring, bottom right", {496, 408}, Phase::leftCrescent);
        row("outer ring, bottom", {368, 488}, Phase::half);
        row("outer ring, bottom left", {240, 408}, Phase::rightCrescent);
        row("outer ring, left", {176, 304}, Phase::dark);
        row("outer ring, top left", {232, 208}, Phase::leftDarkGibbous);
    }

    void eachPlaceShowsItsIconAtItsOwnSize()
    {
        QFETCH(QPoint, place);
        QFETCH(int, phase);
        const QImage shot = renderDiagram();
        const LitHalves full = litHalves(shot, fullMoonPlace);
        const LitHalves icon = litHalves(shot, place);
        // The grades are shares of the full Moon, so they mean something only if that icon was
        // really drawn.
        QVERIFY2(full.left > 100 && full.right > 100, "the full Moon is not lit");
        QVERIFY2(shows(static_cast<Phase>(phase), icon, full),
                 qPrintable(QStringLiteral("lit %1 left, %2 right; the full Moon %3 and %4")
                                .arg(icon.left)
                                .arg(icon.right)
                                .arg(full.left)
                                .arg(full.right)));
        // Every Moon icon has its grey arc, and nothing of it lies beyond
        // its 32 x 32 pixels.
        bool arc = false;
        // The loop runs from -4 to 35, a margin of four pixels on all sides; an icon drawn too
        // large would put non-black pixels there.
        for (int y = -4; y < 36; ++y)
            for (int x = -4; x < 36; ++x) {
                const QRgb pixel = shot.pixel(place + QPoint(x, y));
                const bool inside = x >= 0 && x < 32 && y >= 0 && y < 32;
                if (!inside)
                    QVERIFY2(isBlack(pixel), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                arc |= inside && isGrey(pixel);
            }
        QVERIFY(arc);
    }

    void theLabelsShowTheirCaptionsInTheirColours_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        const QColor cyan(0x00, 0xFF, 0xFF);
        QTest::newRow("Label3") << "Label3" << "Sunlight" << QColor(Qt::yellow);
        QTest::newRow("Label10") << "Label10" << "Half Moon (Waning)" << cyan;
        QTest::newRow("Label9") << "Label9" << "Full Moon" << cyan;
        QTest::newRow("Label8") << "Label8" << "Half Moon (Waxing)" << cyan;
        QTest::newRow("Label7") << "Label7" << "Crescent Moon First Quarter" << cyan;
        QTest::newRow("Label6") << "Label6" << "New Moon" << cyan;
        QTest::newRow("Label5") << "Label5" << "Last Quarter" << cyan;
        QTest::newRow("Label11") << "Label11" << "NOTE : I created  this whole drawing myself!"
                                 << QColor(0x00, 0x80, 0x00);
    }

    void theLabelsShowTheirCaptionsInTheirColours()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        const QImage shot = renderDiagram();
        QWidget* widget = control(*pages, pages::mphrases, label.toLatin1());
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), caption);
        int inColour = 0;
        int other = 0;
        const QRect box = widget->geometry();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = shot.pixel(x, y);
                // A pixel counts as text when each channel has at least 85 percent of the
                // colour's: for cyan, green and blue from 217 up. A zero channel sets no limit
                // here; the count of other pixels below covers that.
                inColour += pixel.red() * 100 >= colour.red() * 85 && pixel.green() * 100 >= colour.green() * 85 &&
                            pixel.blue() * 100 >= colour.blue() * 85;
                // Transparent: what is not text is the black page, and the
                // text's edges are shades of its own colour.
                other += pixel.red() > colour.red() || pixel.green() > colour.green() || pixel.blue() > colour.blue();
            }
        QVERIFY(inColour > 5);
        QCOMPARE(other, 0);
    }

    void theNoteShowsInTheToolkitsDefaultFont()
    {
        renderDiagram();
        QWidget* note = control(*pages, pages::mphrases, "Label11");
        QVERIFY(note);
        QCOMPARE(note->font(), QApplication::font());
        // A label with a font of its own shows that the equality above belongs to the note and not
        // to all labels on the page.
        QVERIFY(control(*pages, pages::mphrases, "Label6")->font() != QApplication::font());
        // Fitted to its caption, two blanks after "created" included, in
        // that font.
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(note->width(), metrics.horizontalAdvance(QStringLiteral("NOTE : I created  this whole drawing myself!")));
    }

    void theDiagramStaysAtItsPlacesInASmallerWindow()
    {
        const QImage maximized = renderDiagram();
        PageWindow& diagram = openWindow(*pages, pages::mphrases);
        diagram.showNormal();
        // The window system applies the new state and size after showNormal() returns, so both
        // checks are repeated until they hold or time runs out.
        QTRY_VERIFY(!diagram.isMaximized());
        QTRY_COMPARE(diagram.size(), QSize(685, 575));
        const QImage restored = renderPage(*pages, pages::mphrases);
        // The smaller rendering must match the top left part of the maximized one pixel for pixel,
        // so nothing was moved, scaled or centred.
        QCOMPARE(restored, maximized.copy(QRect(QPoint(0, 0), restored.size())));
    }
};

QTEST_MAIN(MoonSectionTest)
#include "moon_section_test.moc"
