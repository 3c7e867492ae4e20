/*
 * Builds a Qt font from a page's font, rounding to whole pixels: 8 points is 10.67, so 11.
 */
#include "Fonts.h"

#include <cmath>

namespace orvanta {

QFont toQFont(const Font& font)
{
    QFont result(QString::fromLatin1(font.family));
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    return result;
}

} // namespace orvanta
