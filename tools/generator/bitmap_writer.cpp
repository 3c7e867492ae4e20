/*
 * Builds the whole bitmap in one byte array by appending every field in file order, so the
 * sequence of appends is the layout and no step can move. Sizes and offsets are computed first
 * because the headers state them ahead of the data.
 */
#include "bitmap_writer.h"

#include "little_endian.h"

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t paletteEntries = 256;
constexpr std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + paletteEntries * 4;

} // namespace

QByteArray encodeBitmap(const QImage &indexed, const BitmapHeader &header)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    const auto width = std::uint32_t(indexed.width());
    const auto height = std::uint32_t(indexed.height());
    // Rounds the width up to a multiple of 4: 615 gives 618 / 4 = 154, then 616, so one padding
    // byte per row.
    const std::uint32_t rowSize = (width + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * height;

    QByteArray bytes;
    bytes.reserve(int(pixelOffset + pixelBytes));
    bytes.append("BM", 2);
    appendDword(bytes, pixelOffset + pixelBytes);
    appendWord(bytes, 0);
    appendWord(bytes, 0);
    appendDword(bytes, pixelOffset);

    appendDword(bytes, infoHeaderSize);
    appendDword(bytes, width);
    appendDword(bytes, height);
    appendWord(bytes, 1);
    appendWord(bytes, 8);
    appendDword(bytes, 0);
    appendDword(bytes, pixelBytes);
    appendDword(bytes, header.horizontalResolution);
    appendDword(bytes, header.verticalResolution);
    appendDword(bytes, header.paletteColours);
    appendDword(bytes, header.paletteColours);

    const QList<QRgb> table = indexed.colorTable();
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        // A shorter colour table is filled up with black, keeping the pixels at pixelOffset, 14 +
        // 40 + 1024 = 1078.
        const QRgb colour = i < std::uint32_t(table.size()) ? table[qsizetype(i)] : qRgb(0, 0, 0);
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append('\0');
    }

    for (int y = indexed.height() - 1; y >= 0; --y) {
        // Copies just the width, since the image's own row padding may hold arbitrary bytes.
        bytes.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), int(width));
        bytes.append(qsizetype(rowSize - width), '\0');
    }
    return bytes;
}
