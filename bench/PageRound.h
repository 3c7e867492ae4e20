#pragma once

#include "Round.h"
#include "model/PageDefinition.h"

#include <QSize>

namespace orvanta::bench {

// One round of a page: shown through the program's Show, painted and
// grabbed, then unloaded; the size of its window is given back for its
// floors.
Round roundOfPage(const PageDefinition& page, QSize& size);

} // namespace orvanta::bench
