#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace orvanta::bench {

// Runs an action once, when the window it watches gets its first paint, after
// that paint has run to its end.
class OnFirstPaint : public QObject {
public:
    OnFirstPaint(QWidget& window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action_;
};

// Prints the process's peak resident memory in KiB on its own line and ends
// the event loop: what the benchmark's child processes report when they have
// painted.
void reportPeakResidentAndEnd();

} // namespace orvanta::bench
