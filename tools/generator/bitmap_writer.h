#pragma once

#include <QByteArray>
#include <QImage>

// Encodes an Indexed8 image as an uncompressed 256-colour Windows bitmap:
// a 14-byte file header, a 40-byte information header (positive height, so
// rows are stored bottom-up; 256 colours used and important; no resolution),
// a palette of 256 blue-green-red-zero entries, then the rows of palette
// indexes from the bottom up, each padded with zero bytes to a multiple of 4.
QByteArray encodeBitmap(const QImage &indexed);
