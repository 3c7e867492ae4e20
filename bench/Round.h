#pragma once

#include <QElapsedTimer>

namespace orvanta::bench {

// One round of Show and Unload, in milliseconds from the call: to the
// window painted by the toolkit when the window system exposes it, to the
// window grabbed after that, and for Unload to the window destroyed.
struct Round {
    double painted;
    double grabbed;
    double unload;
};

inline double millisecondsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace orvanta::bench
