/*
 * Encodes two drawings as a Windows icon file with 4-bit colour: a header, a directory of two
 * entries, then the 32 and 16 pixel images. The directory comes before the images and states their
 * sizes and offsets, so these are computed beforehand. imageBytes must therefore match what
 * appendImage writes, byte for byte.
 */
#include "icon_writer.h"

#include "little_endian.h"

#include <array>

namespace {

// The standard 16-colour palette in its usual order.
constexpr std::array<QRgb, 16> standardPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

constexpr std::uint32_t headerSize = 6;
constexpr std::uint32_t directoryEntrySize = 16;
constexpr std::uint32_t infoHeaderSize = 40;

// Bitmap rows are padded to whole groups of 32 bits: 16 mask pixels need 2 bytes but take 4.
std::uint32_t rowBytes(int bitsPerRow) { return std::uint32_t((bitsPerRow + 31) / 32 * 4); }

std::uint32_t colourBytes(int side) { return rowBytes(side * 4) * std::uint32_t(side); }
std::uint32_t maskBytes(int side) { return rowBytes(side) * std::uint32_t(side); }
std::uint32_t imageBytes(int side)
{
    return infoHeaderSize + 4 * standardPalette.size() + colourBytes(side) + maskBytes(side);
}

bool transparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// Compares squared RGB distances and ignores alpha. On a tie the lower index wins, since only a
// smaller distance replaces the best.
int nearestIndex(QRgb pixel)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < standardPalette.size(); ++i) {
        const int dr = qRed(pixel) - qRed(standardPalette[i]);
        const int dg = qGreen(pixel) - qGreen(standardPalette[i]);
        const int db = qBlue(pixel) - qBlue(standardPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return best;
}

void appendDirectoryEntry(QByteArray &bytes, int side, std::uint32_t offset)
{
    // Width and height have one byte each in the directory.
    bytes.append(char(side));
    bytes.append(char(side));
    bytes.append(char(standardPalette.size()));
    bytes.append('\0');
    appendWord(bytes, 1);
    appendWord(bytes, 4);
    appendDword(bytes, imageBytes(side));
    appendDword(bytes, offset);
}

void appendImage(QByteArray &bytes, const QImage &drawn, int side)
{
    // The loops below read side by side pixels, whatever the drawing's real size.
    Q_ASSERT(drawn.width() == side && drawn.height() == side);
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);

    appendDword(bytes, infoHeaderSize);
    appendDword(bytes, std::uint32_t(side));
    // The height counts the colour rows and the mask rows together, as the icon format requires.
    appendDword(bytes, std::uint32_t(2 * side));
    appendWord(bytes, 1);
    appendWord(bytes, 4);
    appendDword(bytes, 0);
    appendDword(bytes, colourBytes(side) + maskBytes(side));
    appendDword(bytes, 0);
    appendDword(bytes, 0);
    appendDword(bytes, 0);
    appendDword(bytes, 0);

    for (QRgb colour : standardPalette) {
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append('\0');
    }

    // Rows are stored bottom up, the left pixel of each pair in the high half of the byte: indices
    // 10 and 12 give 0xAC.
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(qsizetype(rowBytes(side * 4)), '\0');
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Masked pixels must be black, index 0, because their colour is combined with the
            // background by XOR.
            const int index = transparent(pixel) ? 0 : nearestIndex(pixel);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }

    // A set bit lets the background through, the leftmost pixel in the highest bit: x = 10 sets
    // 0x20 in byte 1.
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(qsizetype(rowBytes(side)), '\0');
        for (int x = 0; x < side; ++x)
            if (transparent(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bytes.append(row);
    }
}

} // namespace

QByteArray encodeIcon(const IconDrawing &drawing)
{
    const std::uint32_t largeOffset = headerSize + 2 * directoryEntrySize;
    // The large image takes 40 + 64 + 512 + 128 = 744 bytes from offset 38, so the small one
    // starts at 782.
    const std::uint32_t smallOffset = largeOffset + imageBytes(32);

    QByteArray bytes;
    appendWord(bytes, 0);
    appendWord(bytes, 1);
    appendWord(bytes, 2);
    appendDirectoryEntry(bytes, 32, largeOffset);
    appendDirectoryEntry(bytes, 16, smallOffset);
    appendImage(bytes, drawing.large, 32);
    appendImage(bytes, drawing.small, 16);
    return bytes;
}
