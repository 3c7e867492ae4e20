#pragma once

#include <QCursor>

namespace orvanta {

// The icon pointer: a small square inside a square, centred on the hot spot.
// Qt has no such shape, so it is drawn here.
QCursor iconPointer();

} // namespace orvanta
