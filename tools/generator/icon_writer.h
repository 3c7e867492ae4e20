#pragma once

#include "pictures.h"

#include <QByteArray>

// Encodes an icon drawing as a Windows icon file of 1078 bytes: a header, two
// directory entries (32 x 32 first, then 16 x 16) and the two images, each an
// information header, the standard 16-colour palette, the 4-bit colour
// pixels and the 1-bit transparency mask, both bottom-up in rows padded to 4
// bytes. Every drawn pixel becomes the nearest palette colour; a pixel with
// alpha below 128 becomes transparent (mask bit set, colour index 0).
QByteArray encodeIcon(const IconDrawing &drawing);
