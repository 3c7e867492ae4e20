#include "FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>

namespace orvanta::bench {

namespace {

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak(QStringLiteral(R"(^VmHWM:\s+(\d+) kB$)"), QRegularExpression::MultilineOption);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

OnFirstPaint::OnFirstPaint(QWidget& window, std::function<void()> action) : action_(std::move(action))
{
    window.installEventFilter(this);
}

bool OnFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
    }
    return false;
}

void reportPeakResidentAndEnd()
{
    std::printf("%lld\n", peakResidentKiB());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace orvanta::bench
