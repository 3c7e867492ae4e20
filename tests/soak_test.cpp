// A long run of random user actions on the running program: clicks and
// double clicks anywhere on any open page, the keys a reader presses, close
// boxes, minimizing and restoring pages, bringing a lower page forward, Show
// of a page that is open already, and clicks and keys given while Back
// pauses. After every action the program must hold together: at most one
// window per page, the program running exactly while a page is open, every
// page opened fresh in its design state. When the program ends it is started
// again, as a user would, and the run goes on.
//
// The run is reproducible from its seed. ORVANTA_SOAK_SEED sets the seed (a
// new one is drawn otherwise) and ORVANTA_SOAK_ACTIONS the number of actions;
// a failing run prints both, with the actions that led to the failure.

#include "pages/ShellPages.h"
#include "runtime/controls/ArticleBox.h"
#include "runtime/controls/LabelWidget.h"
#include "support/PageTesting.h"
#include "support/PageTree.h"

#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScrollBar>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// Enough actions to open and close every page several times in a few seconds.
constexpr int defaultActions = 5000;
// How many of the last actions a failure report lists.
constexpr std::size_t reportedActions = 25;

// Where a page is in its design state as it opens: its back label without a
// border, its article at the top with nothing selected.
struct DesignState {
    const char* backLabel = nullptr;
    const char* article = nullptr;
};

DesignState designStateControls(const PageDefinition& page)
{
    DesignState controls;
    for (const Control& control : page.controls) {
        if (const auto* label = std::get_if<Label>(&control); label && std::holds_alternative<Back>(label->click))
            controls.backLabel = label->name;
        if (const auto* text = std::get_if<TextBox>(&control))
            controls.article = text->name;
    }
    return controls;
}

bool hasTitleBar(const PageDefinition& page)
{
    return page.borderStyle != WindowBorder::none;
}

bool canMinimize(const PageDefinition& page)
{
    return page.minButton && page.borderStyle != WindowBorder::none && page.borderStyle != WindowBorder::fixedDialog;
}

// The windows of the program's controls, without the parts Qt builds inside
// them (an article's viewport and scroll bar are clicked through the article).
QList<QWidget*> controlsOf(PageWindow& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            controls.append(child);
    return controls;
}

class Soak {
public:
    Soak(quint32 seed, int actions) : random_(seed), actions_(actions), reached_(pagesReachedFrom(pages::main)) {}

    // Runs the actions and returns what went wrong first, or nothing.
    QString run()
    {
        startProgram();
        for (action_ = 0; action_ < actions_; ++action_) {
            act();
            // Input waiting in the queue is delivered before the pages that
            // went are destroyed, as the event loop would.
            QCoreApplication::processEvents();
            settle();
            if (QString failure = check(); !failure.isEmpty())
                return failure;
            if (ended_ > 0)
                startProgram();
        }
        return {};
    }

    QString recentActions() const
    {
        QStringList lines;
        for (const QString& action : log_)
            lines << action;
        return lines.join(QLatin1Char('\n'));
    }

    int action() const { return action_; }

    // How often the program was started and each page opened.
    QString summary() const
    {
        QStringList counts;
        for (const auto& [page, times] : opened_)
            counts << QStringLiteral("%1 %2").arg(page).arg(times);
        return QStringLiteral("%1 starts, at most %2 pages open at once; opened: %3")
            .arg(starts_)
            .arg(mostOpen_)
            .arg(counts.join(QStringLiteral(", ")));
    }

private:
    void startProgram()
    {
        pages_.reset();
        settle();
        pages_ = std::make_unique<Pages>();
        ended_ = 0;
        QObject::connect(pages_.get(), &Pages::programEnded, [this] { ++ended_; });
        QObject::connect(pages_.get(), &Pages::backPaused, [this](const QString& page) { queueInputDuringPause(page); });
        pages_->show(pages::main);
        settle();
        ++starts_;
        note(QStringLiteral("start the program"));
    }

    std::vector<PageWindow*> openPages() const
    {
        std::vector<PageWindow*> open;
        for (const ReachedPage& reached : reached_)
            if (PageWindow* window = pages_->window(*reached.page))
                open.push_back(window);
        return open;
    }

    template <class Container>
    auto pick(const Container& from)
    {
        return from[random_.bounded(static_cast<quint32>(from.size()))];
    }

    QPoint pointIn(const QRect& area)
    {
        return {area.left() + static_cast<int>(random_.bounded(static_cast<quint32>(std::max(1, area.width())))),
                area.top() + static_cast<int>(random_.bounded(static_cast<quint32>(std::max(1, area.height()))))};
    }

    // A point on a random control of the page, or anywhere on it, inside
    // the window.
    QPoint pointOn(PageWindow& window)
    {
        const QList<QWidget*> controls = controlsOf(window);
        if (controls.isEmpty() || random_.bounded(8u) == 0)
            return pointIn(window.rect());
        QWidget* control = pick(controls);
        const QRect area = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).intersected(window.rect());
        return area.isEmpty() ? pointIn(window.rect()) : pointIn(area);
    }

    QString describe(const PageWindow& window, QPoint point) const
    {
        const QWidget* under = window.childAt(point);
        return QStringLiteral("%1 at %2,%3 (%4)")
            .arg(window.objectName())
            .arg(point.x())
            .arg(point.y())
            .arg(under ? under->objectName() : QStringLiteral("page"));
    }

    void act()
    {
        const std::vector<PageWindow*> open = openPages();
        if (open.empty())
            return;
        PageWindow& window = *pick(open);
        const PageDefinition& page = window.definition();
        const quint32 roll = random_.bounded(40u);
        if (roll < 16) {
            const QPoint point = pointOn(window);
            note(QStringLiteral("click ") + describe(window, point));
            clickAt(window, point);
        } else if (roll < 19) {
            const QPoint point = pointOn(window);
            note(QStringLiteral("double click ") + describe(window, point));
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        } else if (roll < 29) {
            pressRandomKey();
        } else if (roll < 30) {
            if (hasTitleBar(page)) {
                note(QStringLiteral("close box of ") + window.objectName());
                window.close();
            }
        } else if (roll < 32) {
            if (canMinimize(page) && !window.isMinimized()) {
                note(QStringLiteral("minimize ") + window.objectName());
                window.showMinimized();
            }
        } else if (roll < 34) {
            restoreMinimizedPage(open);
        } else if (roll < 37) {
            note(QStringLiteral("bring forward ") + window.objectName());
            window.raise();
            window.activateWindow();
        } else {
            showOpenPage(page);
        }
    }

    // Restored from the task bar, a page comes back as it was minimized,
    // maximized or not.
    void restoreMinimizedPage(const std::vector<PageWindow*>& open)
    {
        std::vector<PageWindow*> minimized;
        std::ranges::copy_if(open, std::back_inserter(minimized), [](const PageWindow* window) { return window->isMinimized(); });
        if (minimized.empty())
            return;
        PageWindow& window = *pick(minimized);
        note(QStringLiteral("restore ") + window.objectName());
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.activateWindow();
    }

    void pressRandomKey()
    {
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static constexpr Press keys[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},        {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"},   {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},     {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},      {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},    {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
            {Qt::Key_PageDown, Qt::NoModifier, "Page Down"}, {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
        };
        const Press& press = keys[random_.bounded(static_cast<quint32>(std::size(keys)))];
        QWidget* active = activePage();
        if (!active)
            return;
        note(QStringLiteral("%1 on %2 (focus %3)")
                 .arg(QString::fromLatin1(press.name), active->objectName(), focusedControl()));
        QTest::keyClick(active->windowHandle(), press.key, press.modifiers);
    }

    // Show of a page that is open already: through the control of its menu
    // where the menu is open too, else as an action of the program would.
    void showOpenPage(const PageDefinition& page)
    {
        for (const ReachedPage& reached : reached_) {
            if (reached.page != &page)
                continue;
            if (reached.menu && pages_->window(*reached.menu)) {
                note(QStringLiteral("show %1 again from %2 %3")
                         .arg(QString::fromLatin1(page.name), QString::fromLatin1(reached.menu->name),
                              QString::fromLatin1(reached.opener)));
                QTest::mouseClick(control(*pages_, *reached.menu, reached.opener), Qt::LeftButton);
            } else {
                note(QStringLiteral("show %1 again").arg(QString::fromLatin1(page.name)));
                pages_->show(page);
            }
        }
    }

    // Clicks and keys given while Back counts wait in the window system's
    // queue for the page; they reach it only after it is gone.
    void queueInputDuringPause(const QString& name)
    {
        if (random_.bounded(2u) == 0)
            return;
        PageWindow* window = nullptr;
        for (PageWindow* open : openPages())
            if (open->objectName() == name)
                window = open;
        if (!window)
            return;
        const QPoint point = pointOn(*window);
        note(QStringLiteral("  queued during the pause: click ") + describe(*window, point) +
             QStringLiteral(", Enter, Space"));
        QWindow* handle = window->windowHandle();
        const QPointF global = window->mapToGlobal(QPointF(point));
        QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonRelease, point, point, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
        pausedWith_ = openPages();
        std::erase(*pausedWith_, window);
    }

    QString check()
    {
        const std::vector<PageWindow*> open = openPages();
        mostOpen_ = std::max(mostOpen_, open.size());

        // The input queued during a pause reached no page: the pages open
        // are those that were open beneath the page that went.
        if (pausedWith_ && open != *std::exchange(pausedWith_, std::nullopt))
            return QStringLiteral("input queued during Back's pause was handled");

        std::map<const PageDefinition*, int> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<PageWindow*>(widget);
            if (!window)
                continue;
            if (++windows[&window->definition()] > 1)
                return QStringLiteral("two windows of %1").arg(window->objectName());
            if (pages_->window(window->definition()) != window)
                return QStringLiteral("a window of %1 outlived its page").arg(window->objectName());
        }

        if (ended_ > 1)
            return QStringLiteral("the program ended %1 times").arg(ended_);
        if (!open.empty() && ended_ > 0)
            return QStringLiteral("the program ended with %1 open").arg(open.front()->objectName());
        if (open.empty() && ended_ == 0)
            return QStringLiteral("no page is open and the program runs on");

        for (PageWindow* window : open) {
            if (window->property("checkedOpen").toBool())
                continue;
            window->setProperty("checkedOpen", true);
            ++opened_[window->objectName()];
            if (QString failure = checkDesignState(*window); !failure.isEmpty())
                return failure;
        }
        return {};
    }

    QString checkDesignState(PageWindow& window) const
    {
        const DesignState state = designStateControls(window.definition());
        if (state.backLabel) {
            auto* label = window.findChild<LabelWidget*>(QString::fromLatin1(state.backLabel));
            if (!label || label->borderStyle() != ControlBorder::none)
                return QStringLiteral("%1 opened with its back label bordered").arg(window.objectName());
        }
        if (state.article) {
            auto* article = window.findChild<ArticleBox*>(QString::fromLatin1(state.article));
            if (!article)
                return QStringLiteral("%1 opened without its article").arg(window.objectName());
            if (article->verticalScrollBar()->value() != 0)
                return QStringLiteral("%1 opened with its article scrolled").arg(window.objectName());
            if (article->textCursor().hasSelection())
                return QStringLiteral("%1 opened with text selected").arg(window.objectName());
        }
        return {};
    }

    void note(const QString& action)
    {
        log_.push_back(QStringLiteral("%1: %2").arg(action_).arg(action));
        if (log_.size() > reportedActions)
            log_.pop_front();
    }

    QRandomGenerator random_;
    const int actions_;
    const std::vector<ReachedPage> reached_;
    std::unique_ptr<Pages> pages_;
    int ended_ = 0;
    int action_ = 0;
    int starts_ = 0;
    std::size_t mostOpen_ = 0;
    std::map<QString, int> opened_;
    // The pages open beneath a page whose pause had input queued.
    std::optional<std::vector<PageWindow*>> pausedWith_;
    std::deque<QString> log_;
};

quint32 seedFromEnvironment()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("ORVANTA_SOAK_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

int actionsFromEnvironment()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("ORVANTA_SOAK_ACTIONS", &given);
    return given ? actions : defaultActions;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void randomUserActionsKeepTheProgramWhole()
    {
        const quint32 seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("seed %u, %d actions", seed, actions);
        Soak soak(seed, actions);
        const QString failure = soak.run();
        // The report goes in the failure itself: a long run has used up the
        // test's allowance of printed messages long before.
        if (!failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 after action %2; run again with ORVANTA_SOAK_SEED=%3 "
                                            "ORVANTA_SOAK_ACTIONS=%4\nthe last actions:\n%5")
                                 .arg(failure)
                                 .arg(soak.action())
                                 .arg(seed)
                                 .arg(soak.action() + 1)
                                 .arg(soak.recentActions())));
        qInfo().noquote() << soak.summary();
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
