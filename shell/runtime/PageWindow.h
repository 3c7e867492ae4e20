#pragma once

#include "PageControls.h"
#include "model/PageDefinition.h"

#include <QWidget>

namespace orvanta {

class Pages;

// The one open window of a page definition: built in full from the
// definition when the page is shown, destroyed when it is unloaded.
class PageWindow : public QWidget {
    Q_OBJECT
public:
    PageWindow(const PageDefinition& definition, Pages& pages);

    const PageDefinition& definition() const { return definition_; }
    // When the latest click or key reached the page, as the window system
    // counts time: while an action runs, the time of the input that caused it.
    quint64 inputTime() const { return inputTime_; }

    // Shows a new page in its window state with the focus on its first
    // focus control, on top and active.
    void open();
    // Brings an open page back to the top as the user left it, for the
    // user's input of the time given (0 where there was none).
    void bringToTop(quint64 inputTime);
    // Takes the page out of service at once (no further input reaches it,
    // even input already queued) and destroys it when control returns to
    // the event loop.
    void discard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySizeRule();

    const PageDefinition& definition_;
    Pages& pages_;
    PageControls controls_;
    // Whether the page is maximized, or comes back maximized when it is
    // shown again from minimized. Only the user's restoring a maximized page
    // clears it; the states a window passes through while it is minimized
    // and brought back leave it as it was.
    bool maximized_;
    bool discarded_ = false;
    quint64 inputTime_ = 0;
};

} // namespace orvanta
