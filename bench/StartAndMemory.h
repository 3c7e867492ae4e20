#pragma once

#include <QString>

namespace orvanta::bench {

// The benchmark's own child processes. Each is started as a whole process,
// ends on its first paint and prints its peak resident memory in KiB:
// "splash" starts as the program does and shows the splash; "all-pages" goes
// on to show every other page before it ends; "bare" is a bare Qt program
// showing one empty window of the splash's size.
bool isRole(const QString& argument);
int runRole(const QString& role, int argc, char* argv[]);

// Runs the child processes, on the offscreen platform and, where Xvfb and
// openbox are installed, on an X server of its own, and prints the time from
// process start to first paint and the peak resident memory beside the bare
// program's.
void printStartAndMemory(const QString& benchmark);

} // namespace orvanta::bench
