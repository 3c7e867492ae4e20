// The frame of the general topic pages: the header's look, the article box
// as a reader uses it, and Back.

#include "pages/ShellPages.h"
#include "sections/sun/SunPages.h"
#include "runtime/controls/LabelWidget.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

using namespace orvanta;
using namespace orvanta::testing;

// Drives real page windows with keys and mouse clicks, then checks carets, scroll bars, signal
// counts and rendered pixels. All tests but the icon one start with openArticlePage, which puts
// the start page beneath the page under test and waits for activation, so that key presses have an
// active window to go to. Tests that click Back call settle() before they look at which windows
// remain.
class PageFrameTest : public PageTestCase {
    Q_OBJECT

private:
    // Returns null when the window never becomes active, so callers check the result before going
    // on. The start page is shown first because Back needs a page to return to.
    QPlainTextEdit* openArticlePage(const PageDefinition& page)
    {
        pages->show(pages::start);
        pages->show(page);
        if (!QTest::qWaitForWindowActive(&openWindow(*pages, page)))
            return nullptr;
        return control<QPlainTextEdit>(*pages, page, "Text1");
    }

    // Compares exact colours and ignores alpha, so a blended edge pixel does not count. The area
    // must lie inside the image. An empty area gives false, which would let a negated check pass
    // without looking at anything.
    static bool anyPixel(const QImage& image, const QRect& area, const QColor& colour)
    {
        // QRect's bottom() and right() are the last row and column inside, hence <=. QRect(0, 10,
        // 200, 1) scans row 10, columns 0 to 199.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)) == colour)
                    return true;
        return false;
    }

private slots:
    void enterEscapeAndSpaceChangeNothingInTheArticle()
    {
        QPlainTextEdit* article = openArticlePage(pages::intro);
        QVERIFY(article);
        const QString text = article->toPlainText();
        QSignalSpy paused(pages, &Pages::backPaused);
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space})
            pressKey(key);
        QCOMPARE(article->toPlainText(), text);
        QCOMPARE(activePage(), pages->window(pages::intro));
        QCOMPARE(paused.count(), 0);
    }

    // Space clicks only a focused button: in an article it neither scrolls
    // nor moves the caret, with or without Shift.
    void spaceInAScrollingArticleDoesNothing()
    {
        QPlainTextEdit* article = openArticlePage(pages::history);
        QVERIFY(article);
        pressKey(Qt::Key_PageDown);
        pressKey(Qt::Key_Down);
        const int scrolled = article->verticalScrollBar()->value();
        const int caret = article->textCursor().position();
        // Without this, an article that fits its box would pass with the bar at 0 throughout.
        // Starting below the top also exposes a jump upwards, as Shift with Space might cause.
        QVERIFY(scrolled > 0);
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(article->verticalScrollBar()->value(), scrolled);
        QCOMPARE(article->textCursor().position(), caret);
        QVERIFY(!article->textCursor().hasSelection());
    }

    // The first click of a double click runs Back; the second press reaches
    // neither the closed page nor the page beneath.
    void aDoubleClickOnTheBackLabelRunsBackOnce()
    {
        QVERIFY(openArticlePage(pages::intro));
        PageWindow& window = openWindow(*pages, pages::intro);
        QSignalSpy paused(pages, &Pages::backPaused);
        QSignalSpy ended(pages, &Pages::programEnded);
        QWidget* back = control(*pages, pages::intro, "Label4");
        // Sent to the window rather than the label, so each press goes to whatever lies under that
        // point at the time, even once the label's page has closed.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, back->mapTo(&window, QPoint(10, 8)));
        settle();
        QCOMPARE(paused.count(), 1);
        QVERIFY(!pages->window(pages::intro));
        QVERIFY(pages->window(pages::start));
        QCOMPARE(ended.count(), 0);
    }

    void theKeysReachEveryLineWithoutAScrollBar()
    {
        QPlainTextEdit* article = openArticlePage(pages::intro);
        QVERIFY(article);
        QCOMPARE(article->textCursor().position(), 0);
        QCOMPARE(article->verticalScrollBar()->value(), 0);
        pressKey(Qt::Key_PageDown);
        // Down moves by displayed line, while the check below counts paragraphs from 0: with 12
        // paragraphs the caret must end in block 11. Surplus presses stay in the last one, but a
        // much longer text would need more than 40.
        for (int line = 0; line < 40; ++line)
            pressKey(Qt::Key_Down);
        QCOMPARE(article->textCursor().blockNumber(), article->document()->blockCount() - 1);
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(article->textCursor().position(), 0);
    }

    void theArticleStartsAtItsTopAgainAfterBack()
    {
        QPlainTextEdit* article = openArticlePage(pages::origin);
        QVERIFY(article);
        pressKey(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(article->textCursor().hasSelection());
        QTest::mouseClick(control(*pages, pages::origin, "Label3"), Qt::LeftButton);
        settle();
        // The earlier pointer belongs to the page that Back closed, so it must be fetched again
        // before use.
        article = openArticlePage(pages::origin);
        QVERIFY(article);
        QCOMPARE(article->textCursor().position(), 0);
        QVERIFY(!article->textCursor().hasSelection());
        QCOMPARE(QApplication::focusWidget(), article);
        QCOMPARE(control<LabelWidget>(*pages, pages::origin, "Label3")->borderStyle(), ControlBorder::none);
    }

    void aSecondClickDuringThePauseNeverReachesTheClosedPage()
    {
        QVERIFY(openArticlePage(pages::intro));
        QSignalSpy paused(pages, &Pages::backPaused);
        QWidget* back = control(*pages, pages::intro, "Label4");
        const QPointF centre = back->rect().center();
        // Posting puts press, release, press, release in the queue before any is handled, so the
        // second click is already waiting when the first one starts Back. Qt takes ownership of
        // the posted events and drops those whose receiver is destroyed.
        for (int click = 0; click < 2; ++click)
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(back, new QMouseEvent(type, centre, back->mapToGlobal(centre),
                                                                  Qt::LeftButton,
                                                                  type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                   : Qt::NoButton,
                                                                  Qt::NoModifier));
        settle();
        QCOMPARE(paused.count(), 1);
        QVERIFY(!pages->window(pages::intro));
        QVERIFY(pages->window(pages::start));
    }

    void theIntroductionWearsTheFrame()
    {
        QVERIFY(openArticlePage(pages::intro));
        const QImage shot = renderPage(*pages, pages::intro);
        // The banner starts above the page's top edge, its first rows cut
        // off: its letters stand 8 pixels higher than on a page whose banner
        // starts at the edge.
        QWidget* banner = control(*pages, pages::intro, "Label1");
        QCOMPARE(banner->y(), -8);
        pages->show(pages::origin);
        QVERIFY(QTest::qWaitForWindowExposed(pages->window(pages::origin)));
        const QImage origin = renderPage(*pages, pages::origin);
        const auto firstWhiteRow = [](const QImage& image, int left, int width) {
            for (int y = 0; y < image.height(); ++y)
                if (anyPixel(image, QRect(left, y, width, 1), Qt::white))
                    return y;
            return -1;
        };
        QWidget* originBanner = control(*pages, pages::origin, "Label1");
        // If white first appears in row 12 on the origin page, it must appear in row 4 here, as 4
        // + 8 = 12. Finding no white on either page fails too, since -1 + 8 is not -1.
        QCOMPARE(firstWhiteRow(shot, banner->x(), banner->width()) + 8,
                 firstWhiteRow(origin, originBanner->x(), originBanner->width()));
        // The band: dark-blue hatching on black, 801 x 97 pixels from the top.
        QVERIFY(anyPixel(shot, QRect(0, 10, 200, 1), QColor(0x00, 0x00, 0x80)));
        QVERIFY(!anyPixel(shot, QRect(0, 110, 800, 20), QColor(0x00, 0x00, 0x80)));
        // The yellow title over the band.
        QWidget* title = control(*pages, pages::intro, "Label2");
        // The band's 97 rows are 0 to 96, and bottom() is the title's last row, so 96 still
        // passes.
        QVERIFY(title->geometry().bottom() < 97);
        QVERIFY(anyPixel(shot, title->geometry(), Qt::yellow));
        // Blue inside the title's own rectangle shows that the hatching is visible between the
        // letters.
        QVERIFY(anyPixel(shot, title->geometry(), QColor(0x00, 0x00, 0x80)));
        // The green back label on its own black.
        QWidget* back = control(*pages, pages::intro, "Label4");
        QCOMPARE(back->pos(), QPoint(640, 544));
        QVERIFY(anyPixel(shot, back->geometry(), QColor(0x00, 0x80, 0x00)));
        // White article text on black.
        QWidget* article = control(*pages, pages::intro, "Text1");
        // Cuts 300 rows off the bottom, so the white must come from the upper part of the box. A
        // box 300 rows high or less would leave nothing to scan and fail.
        QVERIFY(anyPixel(shot, article->geometry().adjusted(0, 0, 0, -300), Qt::white));
    }

    void originHasNoWindowIconAndIntroductionTheSun()
    {
        pages->show(pages::intro);
        pages->show(pages::origin);
        QVERIFY(openWindow(*pages, pages::origin).windowIcon().isNull());
        QCOMPARE(openWindow(*pages, pages::intro).windowIcon().availableSizes().size(), 2);
    }
};

QTEST_MAIN(PageFrameTest)
#include "page_frame_test.moc"
