#pragma once

#include "model/PageDefinition.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

namespace orvanta::bench {

// A bitmap of a page, by its resource path, with the place on the page where
// the page draws it.
struct PlacedBitmap {
    QString resource;
    QPoint topLeft;
};

// What of a page the floors do with Qt alone: its article, if it has one,
// and its bitmaps, in a window of the page's background colour that opens
// maximized where the page's does.
struct FloorContent {
    bool maximized = false;
    QColor background;
    const TextBox* article = nullptr;
    std::vector<PlacedBitmap> bitmaps;
};

FloorContent floorContentOf(const PageDefinition& page);

} // namespace orvanta::bench
