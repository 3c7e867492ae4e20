// The page services on small definitions made for the test, where a control
// kind or a rule has no page of the program that shows it plainly.

#include "runtime/Fonts.h"
#include "runtime/controls/LabelWidget.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// Exercises the page services with small pages defined as constants, then shows them in real
// windows and checks input routing, focus, drawing, fonts and window frames. Tests open a page
// through the helper open, send clicks or keys, and look controls up by page and name. The pages
// refer to one another by address: a click that works usually shows up as the page `target` being
// open. Positions in the definitions are twips while the tests use pixels, 15 twips to one, so
// many expected numbers are definition values divided by 15.
constexpr Font plain{"Arial", 9.75};

extern const PageDefinition target;

// The button has no click action, so this page can serve as a mere destination, and the
// fixed-border pages below borrow the same list. Its size of 1500 by 375 twips is 100 by 25
// pixels.
constexpr Control targetControls[] = {
    CommandButton{.name = "Command1", .place = {0, 0, 1500, 375}, .caption = "Target", .font = plain, .tabIndex = 0},
};

// Being constinit, the definition is complete before any code runs, so other constants may hold
// its address without depending on the order of initialisation.
constinit const PageDefinition target{.name = "target", .caption = "Target", .designRectangle = {0, 0, 3000, 3000},
                                      .controls = targetControls};

// Windowless controls stacked over a label that shows `target`, and a button
// listed beneath a label that covers it.
constexpr Control routingControls[] = {
    Shape{.name = "Shape1", .place = {0, 0, 3000, 1500}, .fillColor = darkBlue},
    Line{.name = "Line1", .x1 = 0, .y1 = 750, .x2 = 6000, .y2 = 750, .borderColor = white, .borderWidth = 6},
    Image{.name = "Image1", .place = {4500, 0, 480, 480}, .picture = {"sun.ico"}},
    Label{.name = "Label1", .place = {0, 0, 6000, 1500}, .caption = "Go", .font = plain,
          .backStyle = BackStyle::transparent, .tabIndex = 1, .click = ShowPage{&target}},
    Label{.name = "Label2", .place = {0, 3000, 6000, 1500}, .caption = "Covers the button", .font = plain,
          .tabIndex = 2},
    CommandButton{.name = "Command1", .place = {1500, 3300, 1500, 375}, .caption = "Below", .font = plain,
                  .tabIndex = 0, .click = ShowPage{&target}},
};

// In pixels the page is 600 by 400. Label1 covers 0, 0 to 400, 100, and Label2 covers 0, 200 to
// 400, 300 with the button at 100, 220 inside it. The strip to the right of 400 stays bare for the
// click that must hit nothing.
constinit const PageDefinition routing{.name = "routing", .caption = "Routing", .designRectangle = {0, 0, 9000, 6000},
                                       .controls = routingControls};

// The tab order differs from the order of the list: Text1 comes first and takes the focus on
// opening, then Command1, then Command2. The tests count their Tab presses on this. The two
// buttons have different effects, opening `target` or ending the program, so a test can tell which
// was clicked.
constexpr Control keyControls[] = {
    CommandButton{.name = "Command1", .place = {0, 0, 1500, 375}, .caption = "Default", .font = plain,
                  .isDefault = true, .tabIndex = 1, .click = ShowPage{&target}},
    CommandButton{.name = "Command2", .place = {0, 600, 1500, 375}, .caption = "Cancel", .font = plain,
                  .isCancel = true, .tabIndex = 2, .click = UnloadThenEnd{}},
    TextBox{.name = "Text1", .place = {0, 1200, 6000, 1500}, .text = {"history.txt"}, .scrollBars = ScrollBars::vertical,
            .font = plain, .tabIndex = 0},
};

constinit const PageDefinition keys{.name = "keys", .caption = "Keys", .designRectangle = {0, 0, 9000, 6000},
                                    .windowState = WindowState::maximized, .controls = keyControls};

// The label is placed relative to its frame and made to stick out on both sides: it starts 20
// pixels left of the frame's edge and is 600 wide, while the frame is 200.
constexpr Control frameChildren[] = {
    Label{.name = "Label1", .place = {-300, 300, 9000, 600}, .caption = "", .font = plain, .backColor = red},
};

// The controls lie apart from one another, so a pixel or a size read by a test belongs to just one
// of them. Changing a place here means changing the pixel positions in the drawing tests too.
constexpr Control drawingControls[] = {
    Frame{.name = "frame1", .place = {300, 300, 3000, 1500}, .tabIndex = 0, .controls = frameChildren},
    Shape{.name = "Shape2", .place = {4500, 300, 3000, 1500}, .shape = ShapeKind::circle, .fillColor = yellow,
          .borderColor = yellow},
    Image{.name = "Image1", .place = {300, 3000, 1500, 750}, .picture = {"sun.ico"}, .stretch = true},
    Label{.name = "Label3", .place = {4500, 3000, 3000, 300}, .caption = "Icon pointer", .font = plain,
          .autoSize = true, .mousePointer = MousePointer::icon, .tabIndex = 1},
    PictureBox{.name = "Picture1", .place = {0, 4500, 1500, 1500}, .picture = {"sunintro.bmp"}, .tabIndex = 2},
};

constinit const PageDefinition drawing{.name = "drawing", .caption = "Drawing", .designRectangle = {0, 0, 9000, 6000},
                                       .controls = drawingControls};

// A button that carries Back: the page pauses and goes as from its label.
constexpr Control backButtonControls[] = {
    CommandButton{.name = "Command1", .place = {0, 0, 1500, 375}, .caption = "Back", .font = plain, .tabIndex = 0,
                  .click = Back{100}},
};

// The 100 given to Back comes out again as an argument of the backPaused signal, where the test
// reads it.
constinit const PageDefinition backButton{.name = "backbutton", .caption = "Back button",
                                          .designRectangle = {0, 0, 3000, 3000}, .controls = backButtonControls};

// Has a size of its own, 616 by 476 pixels, so that a window which ignored the design rectangle
// would hardly match by chance. It starts maximized, because the test looks at the window both
// maximized and in normal state.
constinit const PageDefinition fixedSingle{.name = "fixed", .caption = "Fixed single",
                                           .designRectangle = {1275, 1380, 9240, 7140},
                                           .borderStyle = WindowBorder::fixedSingle, .minButton = false,
                                           .windowState = WindowState::maximized, .controls = targetControls};

constinit const PageDefinition fixedDialog{.name = "dialog", .caption = "Fixed dialog",
                                           .designRectangle = {1140, 1575, 6690, 5880},
                                           .borderStyle = WindowBorder::fixedDialog, .showInTaskbar = false,
                                           .windowState = WindowState::maximized,
                                           .controls = targetControls};

} // namespace

// QTest columns store their values as QVariant, which needs the pointer type registered. The macro
// belongs in the global namespace and ahead of the first use as a column.
Q_DECLARE_METATYPE(const orvanta::PageDefinition*)

class RuntimeServicesTest : public PageTestCase {
    Q_OBJECT

private:
    // The reference returned lives no longer than the page's window, so it must not be used after
    // the page is unloaded. If the window does not become active there is a warning, and later key
    // presses may then miss it.
    PageWindow& open(const PageDefinition& page)
    {
        pages->show(page);
        PageWindow& window = openWindow(*pages, page);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("page %s did not become active", page.name);
        return window;
    }

    // Looks the box up afresh at each call, because a page that was unloaded and shown again has a
    // new one. The page `keys` must be open.
    QPlainTextEdit* article() { return control<QPlainTextEdit>(*pages, keys, "Text1"); }

private slots:
    void clicksGoToTheTopmostControlThatTakesThem_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("opensTarget");
        QTest::newRow("through a shape to the label") << QPoint(20, 20) << true;
        // The line runs at 750 twips, which is pixel row 50, so this click lands on it and must
        // still reach the label underneath.
        QTest::newRow("through a line to the label") << QPoint(300, 50) << true;
        QTest::newRow("transparent label where nothing is drawn") << QPoint(390, 90) << true;
        // The icon begins at x 300 and is 32 pixels wide. It has no action but still takes the
        // click away from the label beneath, unlike the shape and the line.
        QTest::newRow("an image takes the click and does nothing") << QPoint(310, 10) << false;
        // The button spans 100 to 200 across and 220 to 245 down, inside the label's area. It wins
        // although both are listed on the same page with the label first, as buttons stand above
        // labels.
        QTest::newRow("a button above the label listed over it") << QPoint(150, 228) << true;
        QTest::newRow("the label beside the button") << QPoint(50, 228) << false;
        QTest::newRow("bare page") << QPoint(500, 350) << false;
    }

    void clicksGoToTheTopmostControlThatTakesThem()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, opensTarget);
        clickAt(open(routing), point);
        // Comparing the window's presence with the expected flag lets one line check both
        // outcomes. An open `target` can come only from the click, since nothing else in the test
        // shows it.
        QCOMPARE(pages->window(target) != nullptr, opensTarget);
    }

    // The second press of a double click is no new click: the label's Click
    // runs once, as a user double-clicking a menu word sees one page open.
    void aDoubleClickOnALabelClicksItOnce()
    {
        PageWindow& window = open(routing);
        auto* label = control<LabelWidget>(*pages, routing, "Label1");
        QSignalSpy clicked(label, &LabelWidget::clicked);
        // The press goes to the window and not to the label, so the point has to be converted from
        // the label's coordinates to the window's.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, label->mapTo(&window, QPoint(10, 10)));
        settle();
        QCOMPARE(clicked.count(), 1);
        QVERIFY(pages->window(target));
    }

    void backFromAButtonPausesAndUnloadsThePage()
    {
        // A second page is open beneath, so the test can show that Back removes just its own page
        // and that the program does not end while another remains.
        open(target);
        open(backButton);
        QSignalSpy paused(pages, &Pages::backPaused);
        QSignalSpy ended(pages, &Pages::programEnded);
        QTest::mouseClick(control(*pages, backButton, "Command1"), Qt::LeftButton);
        QCOMPARE(paused.count(), 1);
        // The pause length is the second argument of the signal. It must equal the 100 given in
        // the button's Back action.
        QCOMPARE(paused.at(0).at(1).toUInt(), 100u);
        QVERIFY(!pages->window(backButton));
        QVERIFY(pages->window(target));
        QCOMPARE(ended.count(), 0);
    }

    void showingAnOpenPageCreatesNoSecondInstance()
    {
        PageWindow& first = open(keys);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_End, Qt::ShiftModifier);
        const QString selected = article()->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());
        // The selection is made before the scroll bar is set, since moving the text cursor can
        // itself scroll the box to keep the cursor in view. Tab then moves the focus and leaves
        // both alone.
        article()->verticalScrollBar()->setValue(5);
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("Command1"));
        open(target);
        pages->show(keys);
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(pages->window(keys), &first);
        QCOMPARE(article()->verticalScrollBar()->value(), 5);
        QCOMPARE(article()->textCursor().selectedText(), selected);
        QCOMPARE(focusedControl(), QStringLiteral("Command1"));
    }

    void thePageBeneathGetsTheFocusBackOnTheControlThatHadIt()
    {
        open(keys);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        // Two Tabs lead from Text1 past Command1 to Command2. A control other than the first is
        // chosen on purpose, because a page that merely reset its focus would return to Text1.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
        open(target);
        pages->unload(target);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(pages->window(keys)));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    }

    void aPageShownAgainStartsInItsDesignState()
    {
        open(keys);
        // Page Down disturbs the scroll position and the text cursor, and Tab the focus, so each
        // of the values checked after reopening really had something to reset.
        pressKey(Qt::Key_PageDown);
        pressKey(Qt::Key_Tab);
        pages->unload(keys);
        settle();
        open(keys);
        QCOMPARE(article()->verticalScrollBar()->value(), 0);
        QCOMPARE(article()->textCursor().position(), 0);
        QVERIFY(!article()->textCursor().hasSelection());
        QCOMPARE(QApplication::focusWidget(), article());
    }

    void enterClicksTheDefaultButtonUnlessAButtonHasTheFocus()
    {
        open(keys);
        // Return is pressed with the article focused, so the button that reacts is found by its
        // isDefault flag and not by the focus.
        QCOMPARE(QApplication::focusWidget(), article());
        pressKey(Qt::Key_Return);
        QVERIFY(pages->window(target));
    }

    void spaceClicksTheFocusedButton()
    {
        open(keys);
        // One Tab moves from the article to Command1. With the article still focused, Space would
        // not be a button press.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Space);
        QVERIFY(pages->window(target));
    }

    void escapeClicksTheCancelButtonWhateverHasTheFocus()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        open(keys);
        // The article has the focus here, so the key has to find Command2 through isCancel. That
        // button's action both unloads the page and ends the program, hence the two checks.
        pressKey(Qt::Key_Escape);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!pages->window(keys));
    }

    void theArticleIsReadOnlyButSelectableAndCopyable()
    {
        open(keys);
        const QString text = article()->toPlainText();
        // Text on the clipboard gives the paste below something to insert. With an empty clipboard
        // Ctrl+V would change nothing in an editable box either.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        for (const auto key : {Qt::Key_A, Qt::Key_Delete, Qt::Key_Backspace})
            pressKey(key);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        pressKey(Qt::Key_X, Qt::ControlModifier);
        QMimeData dropped;
        dropped.setText(QStringLiteral("dropped"));
        QWidget* viewport = article()->viewport();
        const QPoint inside = viewport->rect().center();
        // A drop is delivered as enter, move and drop, in that order, so all three are sent. They
        // go to the viewport, because that child of the text box is what receives pointer and drag
        // events.
        QDragEnterEvent enter(inside, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(inside, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(QPointF(inside), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QCOMPARE(article()->toPlainText(), text);

        // The cursor still stands at the start of the text, so Shift+End selects from there. The
        // copied text must then be the article's beginning, which also shows that "pasted" was
        // replaced on the clipboard.
        pressKey(Qt::Key_End, Qt::ShiftModifier);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
        QVERIFY(text.startsWith(QApplication::clipboard()->text()));
    }

    void theSelectionStaysHighlightedWithoutTheFocus()
    {
        PageWindow& window = open(keys);
        pressKey(Qt::Key_End, Qt::ShiftModifier);
        pressKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != article());
        const QImage shot = window.grab().toImage();
        const QPoint firstLine = article()->mapTo(&window, QPoint(6, 8));
        bool highlighted = false;
        // Samples 60 pixels along one row inside the first line, because a single point could fall
        // on a letter instead of the highlight. One pixel of the exact highlight colour is enough.
        for (int x = firstLine.x(); x < firstLine.x() + 60; ++x)
            highlighted |= QColor(shot.pixel(x, firstLine.y())) == QColor(0x00, 0x00, 0x80);
        QVERIFY(highlighted);
    }

    void theArticleNeverShowsAHorizontalScrollBar()
    {
        open(keys);
        QCOMPARE(article()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(article()->verticalScrollBar()->isVisible());
        // Hiding the bar alone would still allow lines wider than the box. A maximum of zero means
        // there is nothing to scroll sideways, so the text wraps within the width.
        QCOMPARE(article()->horizontalScrollBar()->maximum(), 0);
    }

    void aFrameCutsItsControlsOffAtItsEdges()
    {
        PageWindow& window = open(drawing);
        const QImage shot = window.grab().toImage();
        // The frame covers 20 to 220 across, and its label would reach from 0 to 600 if it were
        // not cut. Column 100 is inside and red, while 10 and 300 lie under the label's uncut area
        // and must show the page's black.
        QCOMPARE(QColor(shot.pixel(100, 40)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(10, 40)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(300, 40)), QColor(Qt::black));
    }

    void aCircleIsTheLargestCircleCentredInItsBox()
    {
        PageWindow& window = open(drawing);
        const QImage shot = window.grab().toImage();
        // Box 300, 20, 200 x 100: the circle spans x 350 to 450.
        QCOMPARE(QColor(shot.pixel(400, 70)), QColor(Qt::yellow));
        // The radius is half the shorter side, 50 pixels around 400, 70. Columns 355 and 345 lie
        // five pixels either side of the left edge, which leaves room for a smoothed outline.
        QCOMPARE(QColor(shot.pixel(355, 70)), QColor(Qt::yellow));
        QCOMPARE(QColor(shot.pixel(345, 70)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(305, 25)), QColor(Qt::black));
    }

    void aStretchedImageFillsItsBoxAndOthersTakeThePictureSize()
    {
        open(drawing);
        QCOMPARE(control(*pages, drawing, "Image1")->size(), QSize(100, 50));
        // The lookup gives null while the page `routing` is not open. The size is therefore read
        // only after opening it.
        QCOMPARE(control(*pages, routing, "Image1"), nullptr);
        open(routing);
        QCOMPARE(control(*pages, routing, "Image1")->size(), QSize(32, 32));
    }

    void aPictureBoxTakesItsPictureSizeAndTheFocus()
    {
        PageWindow& window = open(drawing);
        QWidget* box = control(*pages, drawing, "Picture1");
        // The definition asks for 1500 by 1500 twips, which would be 100 by 100 pixels. Only the
        // position 0, 300 is kept, and the size is the bitmap's.
        QCOMPARE(box->geometry(), QRect(0, 300, 216, 212));
        // The frame and the label have lower tab indexes but do not take the focus, so it falls to
        // the picture box.
        QCOMPARE(QApplication::focusWidget(), box);
        const QImage picture(QStringLiteral(":/content/sunintro.bmp"));
        QCOMPARE(window.grab().toImage().pixel(100, 300 + 50), picture.pixel(100, 50));
    }

    void anAutoSizedLabelFitsItsCaptionInTheFontUsed()
    {
        open(drawing);
        QWidget* label = control(*pages, drawing, "Label3");
        const QFontMetrics metrics(toQFont(plain));
        // Of the design place just the corner is kept, 4500 and 3000 twips being pixels 300 and
        // 200. The expected size is measured with the same font, so the check holds whichever face
        // the system supplies.
        QCOMPARE(label->geometry(), QRect(300, 200, metrics.horizontalAdvance(QStringLiteral("Icon pointer")),
                                          metrics.height()));
    }

    void theIconPointerIsDrawnForLabelsThatAskForIt()
    {
        open(drawing);
        const QCursor cursor = control(*pages, drawing, "Label3")->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        // The image did not ask for the icon pointer and keeps the arrow, which shows that the
        // setting stays with its own label.
        QCOMPARE(control(*pages, drawing, "Image1")->cursor().shape(), Qt::ArrowCursor);
    }

    void fontsComeFromTheSystemThroughSubstitution_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("face");
        // The rows hold only where these substitute faces are installed and the system's font
        // configuration picks them for the requested names.
        QTest::newRow("Arial") << "Arial" << 400 << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 400 << "Liberation Sans";
        QTest::newRow("Verdana") << "Verdana" << 700 << "DejaVu Sans";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << 700 << "Comic Neue";
        QTest::newRow("Century Gothic") << "Century Gothic" << 600 << "URW Gothic";
        QTest::newRow("Desdemona") << "Desdemona" << 700 << "GFS Theokritos";
    }

    void fontsComeFromTheSystemThroughSubstitution()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QString, face);
        const QByteArray name = family.toLatin1();
        const QFontInfo used(toQFont(Font{name.constData(), 12, weight}));
        // Where two foundries ship a face, Qt names the foundry in brackets.
        QCOMPARE(used.family().section(QStringLiteral(" ["), 0, 0), face);
        // A weight of 600 already counts as bold: Century Gothic at 600 must give a bold face,
        // Arial at 400 must not.
        QVERIFY(used.bold() == (weight >= 600));
    }

    void aPageWithoutIconShowsNoneEvenWithAnApplicationIcon()
    {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/content/sun.ico")));
        PageWindow& window = open(keys);
        QApplication::setWindowIcon(QIcon());
        QVERIFY(window.windowIcon().isNull());
    }

    void windowKindsFollowTheBorderStyle_data()
    {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<bool>("minimizeButton");
        QTest::addColumn<bool>("dialogFrame");
        QTest::addColumn<bool>("sizable");
        QTest::newRow("sizable") << &keys << true << false << true;
        QTest::newRow("fixed single without minimize button") << &fixedSingle << false << false << false;
        QTest::newRow("fixed dialog") << &fixedDialog << false << true << false;
    }

    // A border that is not sizable holds the design size in normal state; a
    // maximized page is free of it, as window managers maximize only windows
    // they may resize.
    void windowKindsFollowTheBorderStyle()
    {
        QFETCH(const PageDefinition*, page);
        QFETCH(bool, minimizeButton);
        QFETCH(bool, dialogFrame);
        QFETCH(bool, sizable);
        PageWindow& window = open(*page);
        QVERIFY(window.isMaximized());
        QVERIFY(window.windowFlags() & Qt::WindowTitleHint);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(window.windowFlags() & Qt::WindowMinimizeButtonHint), minimizeButton);
        QCOMPARE(window.windowType() == Qt::Dialog, dialogFrame);
        // Even a page with a fixed border carries no minimum size while maximized. The design size
        // is put in force after the return to normal state below.
        QCOMPARE(window.minimumSize(), QSize(0, 0));

        window.showNormal();
        // The window system carries out the change of state in its own time, so the test polls for
        // it before reading sizes.
        QTRY_VERIFY(!window.isMaximized());
        const Place& design = page->designRectangle;
        const QSize designSize(twipsToPixels(design.width), twipsToPixels(design.height));
        QCOMPARE(window.size(), designSize);
        if (sizable) {
            QCOMPARE(window.minimumSize(), QSize(0, 0));
        } else {
            // Equal minimum and maximum sizes are what keep the window from being resized. For the
            // page `fixedDialog` both are 446 by 392 pixels, from 6690 by 5880 twips.
            QCOMPARE(window.minimumSize(), designSize);
            QCOMPARE(window.maximumSize(), designSize);
        }
    }

    void queuedInputNeverReachesAnUnloadedPage()
    {
        QSignalSpy ended(pages, &Pages::programEnded);
        PageWindow& window = open(keys);
        QWidget* cancel = control(*pages, keys, "Command2");
        const QPoint centre = cancel->rect().center();
        // The screen position is worked out once, while the button surely exists, and reused for
        // the events queued below.
        const QPointF global = cancel->mapToGlobal(QPointF(centre));
        // Posted events wait until the event loop runs, so two whole clicks and an Escape are
        // queued before the first is handled. The first click unloads the page, and the rest must
        // then have no effect. The queue owns the events, so nothing here deletes them.
        for (int click = 0; click < 2; ++click)
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(cancel, new QMouseEvent(type, QPointF(centre), global, Qt::LeftButton,
                                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                     : Qt::NoButton,
                                                                    Qt::NoModifier));
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        settle();
        // A count above one would mean that the second click or the Escape still reached the page
        // after it was unloaded.
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(RuntimeServicesTest)
#include "runtime_services_test.moc"
