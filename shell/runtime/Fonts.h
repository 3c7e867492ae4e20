#pragma once

#include "model/Font.h"

#include <QFont>
#include <QString>

namespace orvanta {

// The Qt font for a page's font, in the face that draws its family. Sizes
// become pixels at 96 dots per inch, so text keeps its size relative to the
// twip layout on every screen.
QFont toQFont(const Font& font);

// The face that draws a family the pages name: the family itself where the
// system has it, else the free face that stands in for it.
QString faceFor(const char* family);

} // namespace orvanta
