#include "PageWindow.h"

#include "Colours.h"
#include "Content.h"
#include "Pages.h"
#include "X11WindowHints.h"
#include "controls/ButtonWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

namespace orvanta {

namespace {

Qt::WindowFlags windowFlagsFor(const PageDefinition& definition)
{
    switch (definition.borderStyle) {
    case WindowBorder::none:
        return Qt::Window | Qt::FramelessWindowHint;
    case WindowBorder::fixedDialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case WindowBorder::fixedSingle:
    case WindowBorder::sizable:
        break;
    }
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (definition.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (definition.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QRect designRectangle(const PageDefinition& definition)
{
    const Place& place = definition.designRectangle;
    return {twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
            twipsToPixels(place.height)};
}

} // namespace

PageWindow::PageWindow(const PageDefinition& definition, Pages& pages)
    : QWidget(nullptr, windowFlagsFor(definition)), definition_(definition), pages_(pages),
      maximized_(definition.windowState == WindowState::maximized)
{
    setObjectName(QString::fromLatin1(definition.name));
    setWindowTitle(QString::fromLatin1(definition.caption));
    setGeometry(designRectangle(definition));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(definition.backColor));
    setPalette(colours);
    setAutoFillBackground(true);
    // A page without an icon shows none of ours: it must not fall back on an
    // application-wide icon.
    setWindowIcon(definition.icon ? loadIcon(*definition.icon) : QIcon());

    controls_ = buildControls(definition.controls, *this, [this](const ClickAction& action, QWidget& clicked) {
        pages_.run(*this, action, clicked);
    });
    for (std::size_t i = 1; i < controls_.tabOrder.size(); ++i)
        setTabOrder(controls_.tabOrder[i - 1], controls_.tabOrder[i]);

    winId();
    windowHandle()->installEventFilter(this);
    if (definition.borderStyle != WindowBorder::none)
        setTitleBarButtons(*windowHandle(), {.resizableBorder = definition.borderStyle == WindowBorder::sizable,
                                             .minimize = definition.minButton &&
                                                         definition.borderStyle != WindowBorder::fixedDialog});
    if (!definition.showInTaskbar)
        skipTaskbar(*windowHandle());
}

void PageWindow::open()
{
    if (!controls_.tabOrder.empty())
        controls_.tabOrder.front()->setFocus();
    if (definition_.windowState == WindowState::maximized) {
        showMaximized();
    } else {
        applySizeRule();
        show();
    }
    raise();
    activateWindow();
}

// The page is brought to the top as its task-bar entry would bring it: the
// window manager is asked to activate it, and restores it first if it is
// minimized, in the state it was minimized from. Qt's own calls would go by
// what Qt last heard of the window's state, and what it hears while a window
// is minimized and brought back depends on the order of the window
// manager's events. Without a window manager to ask, the page asks for the
// state it was minimized from itself.
void PageWindow::bringToTop(quint64 inputTime)
{
    if (requestActivation(*windowHandle(), inputTime))
        return;
    if (isMinimized())
        setWindowState(maximized_ ? Qt::WindowMaximized : Qt::WindowNoState);
    show();
    raise();
    activateWindow();
}

void PageWindow::discard()
{
    discarded_ = true;
    setEnabled(false);
    hide();
    deleteLater();
}

// A window whose border is not sizable keeps its size while it is in normal
// state. It cannot keep a fixed size while maximized, nor while it is on its
// way back to maximized: window managers refuse to maximize a window whose
// size is fixed.
void PageWindow::applySizeRule()
{
    if (definition_.borderStyle == WindowBorder::sizable)
        return;
    if (maximized_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(designRectangle(definition_).size());
    }
}

// Keys the focused control leaves unhandled: Enter clicks the Default button,
// Esc the Cancel button; every other key does nothing.
void PageWindow::keyPressEvent(QKeyEvent* event)
{
    ButtonWidget* button = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = controls_.defaultButton;
        break;
    case Qt::Key_Escape:
        button = controls_.cancelButton;
        break;
    default:
        break;
    }
    if (button)
        button->click();
}

// The close box unloads the page through the registry.
void PageWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!discarded_)
        pages_.closedByWindowSystem(*this);
}

// Every click and key reaches the page's window before the control it is
// for, so the window notes its time before any action runs.
bool PageWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        inputTime_ = static_cast<QInputEvent*>(event)->timestamp();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PageWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Restored from maximized, a page takes its design rectangle. Qt may
        // not have the window manager's new geometry yet: the fixed size set
        // from its stale geometry alone would also move the window to the
        // maximized window's corner. Only a page that was maximized, not
        // minimized, and is now in normal state was restored by the user; on
        // its way back from minimized it keeps the rectangle it had.
        const Qt::WindowStates placement = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState() & placement;
        const Qt::WindowStates now = windowState() & placement;
        if (before == Qt::WindowMaximized && now == Qt::WindowNoState) {
            maximized_ = false;
            setGeometry(designRectangle(definition_));
        } else if (now == Qt::WindowMaximized) {
            maximized_ = true;
        }
        applySizeRule();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !discarded_)
        pages_.activated(*this);
    QWidget::changeEvent(event);
}

} // namespace orvanta
