#pragma once

#include "FloorContent.h"
#include "Round.h"

#include <QSize>

namespace orvanta::bench {

// The empty floor: a top-level widget of the page's size shown, painted and
// grabbed, with the page's bitmaps decoded but not drawn; its Unload is
// destroying the widget.
Round roundOfEmptyFloor(QSize size, const FloorContent& content);

// The text floor: a window of the page's size and background colour,
// maximized where the page is, holding Qt's own read-only text box with the
// page's article, in the article's place, font, colours and scroll bars and
// with the focus, and each of the page's bitmaps decoded and drawn in a
// plain widget at its place; shown, painted and grabbed, then destroyed.
Round roundOfTextFloor(QSize size, const FloorContent& content);

} // namespace orvanta::bench
