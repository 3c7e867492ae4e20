#pragma once

#include <QString>

namespace orvanta::bench {

// Runs the benchmark's child programs, found in the given folder, on the
// offscreen platform and, where Xvfb and openbox are installed, on an X
// server of its own, and prints the time from process start to first paint
// and the peak resident memory of the program's start-up beside the two
// floors: a bare Qt window, and a bare Qt window drawing one line of text.
void printStartAndMemory(const QString& programFolder);

} // namespace orvanta::bench
