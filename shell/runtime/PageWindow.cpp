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
    : QWidget(nullptr, windowFlagsFor(definition)), definition_(definition), pages_(pages)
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

void PageWindow::bringToTop()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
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
// state. It cannot keep a fixed size while maximized: window managers refuse
// to maximize a window whose size is fixed.
void PageWindow::applySizeRule()
{
    if (definition_.borderStyle == WindowBorder::sizable)
        return;
    if (windowState() & Qt::WindowMaximized) {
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

void PageWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Restored from maximized, a page takes its design rectangle. Qt may
        // not have the window manager's new geometry yet: the fixed size set
        // from its stale geometry alone would also move the window to the
        // maximized window's corner.
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState)
            setGeometry(designRectangle(definition_));
        applySizeRule();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !discarded_)
        pages_.activated(*this);
    QWidget::changeEvent(event);
}

} // namespace orvanta
