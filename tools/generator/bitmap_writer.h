#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

// What a bitmap's information header states beside its pixels: the number
// of palette colours used and important (0 meaning all of them) and the
// resolution in pixels per metre (0 by 0 stating none).
struct BitmapHeader {
    std::uint32_t paletteColours;
    std::uint32_t horizontalResolution;
    std::uint32_t verticalResolution;
};

// The header of most pictures: 256 colours and no resolution.
inline constexpr BitmapHeader plainBitmapHeader{256, 0, 0};
// The header of the pictures saved with a resolution: 0 colours (all 256)
// and 3790 by 3800 pixels per metre, about 96 dots per inch.
inline constexpr BitmapHeader resolutionBitmapHeader{0, 3790, 3800};

// Encodes an Indexed8 image as an uncompressed 256-colour Windows bitmap:
// a 14-byte file header, a 40-byte information header (positive height, so
// rows are stored bottom-up; colours and resolution as `header` states), a
// palette of 256 blue-green-red-zero entries, then the rows of palette
// indexes from the bottom up, each padded with zero bytes to a multiple of 4.
QByteArray encodeBitmap(const QImage &indexed, const BitmapHeader &header);
