#pragma once

#include <QStringList>

namespace orvanta::bench {

// Prints every page's Show and Unload beside its two floors, with the target
// for Show met or missed, on the platform the application runs on; given
// page names, those pages' alone.
void printPageTimes(const QStringList& only = {});

// Prints the time of one step of Back's pause and the lengths of both pauses.
void printBackStep();

} // namespace orvanta::bench
