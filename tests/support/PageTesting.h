#pragma once

#include "model/PageDefinition.h"
#include "runtime/PageWindow.h"
#include "runtime/Pages.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace orvanta::testing {

// Sets up the application as start-up does (desktop colours, style, default
// font); call once from a test's initTestCase().
void prepareApplication();

// The open window of a page, failing the test where there is none.
PageWindow& openWindow(const Pages& pages, const PageDefinition& page);

// A named control of an open page.
template <class Widget = QWidget>
Widget* control(const Pages& pages, const PageDefinition& page, const char* name)
{
    PageWindow* window = pages.window(page);
    return window ? window->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
}

// The page window that has the keyboard, as the user sees it.
QWidget* activePage();

// The name of the control that has the keyboard focus, or an empty string.
QString focusedControl();

// Presses a key on the active page, as the keyboard does: it reaches the
// control that has the focus first.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Lets the deferred destruction of unloaded pages and pending paints run.
void settle();

// What the page shows: its window rendered to an image. With the
// environment variable ORVANTA_SHOTS naming a folder, it is also written
// there as a PNG to be looked at.
QImage renderPage(const Pages& pages, const PageDefinition& page);

// Presses and releases the left mouse button at a point of a widget, as a
// user clicks: the event goes to whatever widget lies under that point.
void clickAt(QWidget& window, QPoint pointInWindow);

} // namespace orvanta::testing
