/*
 * Helpers through which tests act on pages as a user would and read what is shown. Input goes by
 * focus and position: keys to the active window, clicks to the widget under a point.
 * prepareApplication() has to run first, and settle() after actions whose effects come through
 * posted events.
 */
#include "PageTesting.h"

#include "runtime/DesktopAppearance.h"

#include <QDir>

namespace orvanta::testing {

void prepareApplication()
{
    applyDesktopAppearance(*qApp);
    // Qt must not quit by itself with the last window; ending is left to the pages under test.
    QApplication::setQuitOnLastWindowClosed(false);
}

PageWindow& openWindow(const Pages& pages, const PageDefinition& page)
{
    PageWindow* window = pages.window(page);
    if (!window)
        qFatal("page %s is not open", page.name);
    return *window;
}

QWidget* activePage()
{
    return QApplication::activeWindow();
}

QString focusedControl()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* page = activePage();
    QVERIFY2(page, "no page is active");
    QTest::keyClick(page->windowHandle(), key, modifiers);
}

void settle()
{
    // Asked for by type because processEvents() alone leaves deferred deletions pending outside a
    // running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QImage renderPage(const Pages& pages, const PageDefinition& page)
{
    PageWindow& window = openWindow(pages, page);
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("ORVANTA_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + QString::fromLatin1(page.name) + QStringLiteral(".png"));
    }
    return image;
}

void clickAt(QWidget& window, QPoint pointInWindow)
{
    QWidget* target = window.childAt(pointInWindow);
    if (!target)
        target = &window;
    const QPoint local = target->mapFrom(&window, pointInWindow);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

} // namespace orvanta::testing
