// Checks every file in content/ against the exact format of its kind: the
// 256-colour bitmaps, the 16-colour icons and the Latin-1 articles. One data
// row per file, so a broken or missing file fails under its own name.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSize>
#include <QTest>

#include <array>
#include <cstdint>

namespace {

// Every picture of the program: its size in pixels, the palette colours its
// header states as used and important (0 standing for all 256), and its
// stated resolution in pixels per metre.
struct PictureFormat {
    QSize size;
    std::uint32_t paletteColours;
    std::uint32_t horizontalResolution;
    std::uint32_t verticalResolution;
};

// A bitmap that has no entry here fails its check, so a new picture needs its format added.
const QMap<QString, PictureFormat> pictureFormats{
    {"main.bmp", {{480, 318}, 256, 0, 0}},      {"start.bmp", {{342, 336}, 256, 0, 0}},
    {"sunintro.bmp", {{216, 212}, 256, 0, 0}},  {"structure.bmp", {{217, 194}, 256, 0, 0}},
    {"sunspots.bmp", {{219, 193}, 256, 0, 0}},  {"chs.bmp", {{615, 341}, 256, 0, 0}},
    {"earth.bmp", {{408, 336}, 0, 3790, 3800}}, {"estruct.bmp", {{323, 334}, 0, 3790, 3800}},
    {"vm.bmp", {{496, 320}, 256, 0, 0}},        {"volcano.bmp", {{466, 247}, 256, 0, 0}},
    {"mountain.bmp", {{406, 214}, 256, 0, 0}},  {"rl.bmp", {{280, 320}, 256, 0, 0}},
    {"river.bmp", {{520, 276}, 256, 0, 0}},     {"lake.bmp", {{405, 303}, 256, 0, 0}},
    {"echs.bmp", {{618, 335}, 256, 0, 0}},      {"moon.bmp", {{336, 287}, 256, 0, 0}},
    {"mexplr.bmp", {{216, 192}, 256, 0, 0}},    {"mchs.bmp", {{616, 335}, 256, 0, 0}},
    {"jupiter.bmp", {{215, 193}, 256, 0, 0}},   {"mercury.bmp", {{217, 192}, 256, 0, 0}},
    {"venus.bmp", {{216, 190}, 256, 0, 0}},     {"mars.bmp", {{219, 193}, 256, 0, 0}},
    {"saturn.bmp", {{219, 194}, 256, 0, 0}},
};

// The items the content generator writes; each must be present.
const QStringList generatedItems{
    "main.bmp", "start.bmp", "sun.ico", "sunintro.bmp", "structure.bmp", "sunspots.bmp", "chs.bmp",
    "earth.ico", "earth.bmp", "estruct.bmp", "echs.bmp", "vm.bmp", "volcano.bmp",
    "mountain.bmp", "rl.bmp", "river.bmp", "lake.bmp",
    "full-moon.ico", "half-moon.ico", "new-moon.ico", "left-crescent.ico", "right-crescent.ico",
    "left-dark-gibbous.ico", "right-dark-gibbous.ico", "moon.bmp", "mexplr.bmp", "mchs.bmp",
    "mercury.bmp", "venus.bmp", "mars.bmp", "jupiter.bmp", "saturn.bmp",
};

// The standard 16-colour palette in its usual order, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> standardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The cast to an unsigned byte keeps values from 0x80 up positive where char is signed: 0xB0 reads
// as 176. The offset must lie inside the array, so the callers compare the file's length first.
std::uint32_t byteAt(const QByteArray &bytes, qsizetype offset)
{
    return std::uint8_t(bytes[offset]);
}

// Low byte first, whatever the host's byte order: the bytes 28 00 read as 40.
std::uint32_t wordAt(const QByteArray &bytes, qsizetype offset)
{
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

std::uint32_t dwordAt(const QByteArray &bytes, qsizetype offset)
{
    return wordAt(bytes, offset) | wordAt(bytes, offset + 2) << 16;
}

// Bytes in a stored row, rounded up to a multiple of four. A row of 217 eight-bit pixels has 1736
// bits and takes 220 bytes.
qsizetype paddedRow(qsizetype bits) { return (bits + 31) / 32 * 4; }

QString contentPath(const QString &name) { return QDir(CONTENT_DIR).filePath(name); }

// Compares the header fields with the picture's entry, then the filler bytes, then lets Qt decode
// the file. The first failed check returns from this function, so later steps can rely on the
// earlier ones.
void checkBitmap(const QString &name, const QByteArray &bytes)
{
    QVERIFY2(pictureFormats.contains(name), "not one of the program's pictures");
    const PictureFormat format = pictureFormats.value(name);
    const QSize size = format.size;
    // The 14-byte file header, the 40-byte info header and 256 palette entries of four bytes make
    // 1078. Past this check every header field can be read.
    QVERIFY2(bytes.size() >= 1078, "shorter than the headers and palette");
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(dwordAt(bytes, 2), std::uint32_t(bytes.size()));
    QCOMPARE(dwordAt(bytes, 6), 0u);
    QCOMPARE(dwordAt(bytes, 10), 1078u);
    QCOMPARE(dwordAt(bytes, 14), 40u);
    QCOMPARE(dwordAt(bytes, 18), std::uint32_t(size.width()));
    QCOMPARE(dwordAt(bytes, 22), std::uint32_t(size.height()));
    QCOMPARE(wordAt(bytes, 26), 1u);
    QCOMPARE(wordAt(bytes, 28), 8u);
    // Zero means no compression, which is why the size of the pixel data can be computed exactly.
    QCOMPARE(dwordAt(bytes, 30), 0u);
    const qsizetype rowSize = paddedRow(size.width() * 8);
    const qsizetype pixelBytes = rowSize * size.height();
    QCOMPARE(dwordAt(bytes, 34), std::uint32_t(pixelBytes));
    QCOMPARE(dwordAt(bytes, 38), format.horizontalResolution);
    QCOMPARE(dwordAt(bytes, 42), format.verticalResolution);
    QCOMPARE(dwordAt(bytes, 46), format.paletteColours);
    QCOMPARE(dwordAt(bytes, 50), format.paletteColours);
    // With the exact length known, the loop below cannot read past the end.
    QCOMPARE(bytes.size(), 1078 + pixelBytes);
    // A positive height means that rows are stored bottom up, so row 0 in a message is the lowest
    // row of the picture.
    for (int row = 0; row < size.height(); ++row)
        for (qsizetype pad = size.width(); pad < rowSize; ++pad)
            QVERIFY2(bytes[1078 + row * rowSize + pad] == 0,
                     qPrintable(QString("non-zero filler byte in stored row %1").arg(row)));

    // Qt reads the file again from disk, as a check independent of the offsets used above.
    const QImage decoded(contentPath(name));
    QVERIFY2(!decoded.isNull(), "Qt cannot decode the bitmap");
    QCOMPARE(decoded.size(), size);
}

// Checks one image of an icon: its directory entry, its info header, its palette, then its pixels
// against its mask. The caller must have checked the file's length, since the offsets are used
// without a test of their own.
void checkIconImage(const QByteArray &bytes, int entry, int side, std::uint32_t imageSize,
                    std::uint32_t offset)
{
    // The directory has a 6-byte header and 16 bytes for each entry, so entry 1 starts at 22.
    const qsizetype at = 6 + 16 * entry;
    QCOMPARE(byteAt(bytes, at), std::uint32_t(side));
    QCOMPARE(byteAt(bytes, at + 1), std::uint32_t(side));
    QCOMPARE(byteAt(bytes, at + 2), 16u);
    QCOMPARE(byteAt(bytes, at + 3), 0u);
    QCOMPARE(wordAt(bytes, at + 4), 1u);
    QCOMPARE(wordAt(bytes, at + 6), 4u);
    QCOMPARE(dwordAt(bytes, at + 8), imageSize);
    QCOMPARE(dwordAt(bytes, at + 12), offset);

    const qsizetype colourRow = paddedRow(side * 4);
    const qsizetype maskRow = paddedRow(side);
    QCOMPARE(dwordAt(bytes, offset), 40u);
    QCOMPARE(dwordAt(bytes, offset + 4), std::uint32_t(side));
    // An icon states twice its height, because the mask rows are counted along with the colour
    // rows.
    QCOMPARE(dwordAt(bytes, offset + 8), std::uint32_t(2 * side));
    QCOMPARE(wordAt(bytes, offset + 12), 1u);
    QCOMPARE(wordAt(bytes, offset + 14), 4u);
    QCOMPARE(dwordAt(bytes, offset + 16), 0u);
    QCOMPARE(dwordAt(bytes, offset + 20), std::uint32_t((colourRow + maskRow) * side));
    for (std::size_t i = 0; i < standardPalette.size(); ++i) {
        const qsizetype entryAt = offset + 40 + 4 * qsizetype(i);
        // Palette entries are stored blue, green, red; the fourth byte is not compared.
        const std::uint32_t rgb = byteAt(bytes, entryAt + 2) << 16 | byteAt(bytes, entryAt + 1) << 8
                                  | byteAt(bytes, entryAt);
        QVERIFY2(rgb == standardPalette[i],
                 qPrintable(QString("palette entry %1 is not the standard colour").arg(i)));
    }

    // A transparent pixel has colour index 0; no filler bit is set.
    const qsizetype colours = offset + 40 + 64;
    // The mask follows the colour rows directly: 16 bytes times 32 rows, or 512 bytes on, for the
    // large image.
    const qsizetype mask = colours + colourRow * side;
    for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x) {
            // Two pixels share a byte, the left one in the high half: pixel 5 is the low half of
            // byte 2.
            const std::uint32_t index = byteAt(bytes, colours + row * colourRow + x / 2) >> (x % 2 == 0 ? 4 : 0) & 0xF;
            // Mask bits run from the highest down: pixel 10 is bit 0x20 of byte 1. A set bit means
            // transparent.
            const bool masked = byteAt(bytes, mask + row * maskRow + x / 8) & (0x80u >> (x % 8));
            QVERIFY2(!masked || index == 0,
                     qPrintable(QString("transparent pixel %1 of stored row %2 has a colour").arg(x).arg(row)));
        }
        // At side 16 this covers bits 16 to 31 of the four-byte row; at side 32 the row is full
        // and the loop does not run. Colour rows need no such check, as both sizes fill theirs.
        for (qsizetype bit = side; bit < maskRow * 8; ++bit)
            QVERIFY2(!(byteAt(bytes, mask + row * maskRow + bit / 8) & (0x80u >> (bit % 8))),
                     qPrintable(QString("filler bit set in mask row %1").arg(row)));
    }
}

// Expects exactly two images, 32 pixels square and then 16, packed without gaps.
void checkIcon(const QString &name, const QByteArray &bytes)
{
    QCOMPARE(bytes.size(), 1078);
    QCOMPARE(wordAt(bytes, 0), 0u);
    QCOMPARE(wordAt(bytes, 2), 1u);
    QCOMPARE(wordAt(bytes, 4), 2u);
    // The large image takes 40 + 64 + (16 + 4) * 32 = 744 bytes from offset 38, right after the
    // directory. The small one takes 40 + 64 + (8 + 4) * 16 = 296 from 782, which ends at 1078.
    checkIconImage(bytes, 0, 32, 744, 38);
    // A failed check returns only from the helper it stands in, so the failure has to be asked for
    // here to stop the rest.
    if (QTest::currentTestFailed())
        return;
    checkIconImage(bytes, 1, 16, 296, 782);
    if (QTest::currentTestFailed())
        return;

    QImageReader reader(contentPath(name), "ico");
    QCOMPARE(reader.imageCount(), 2);
    QList<int> sides;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sides << image.width();
    }
    QCOMPARE(sides, (QList<int>{32, 16}));
}

// An empty article fails at the first check. After that, each CR must stand before an LF and each
// LF after a CR, and other control characters fail, tabs and the range 0x80 to 0x9F included.
void checkArticle(const QByteArray &bytes)
{
    QVERIFY2(bytes.endsWith("\r\n"), "does not end in CR LF");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = std::uint8_t(bytes[i]);
        const QString where = QString("byte %1 at offset %2").arg(byte, 2, 16, QChar('0')).arg(i);
        if (byte == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', qPrintable("lone CR: " + where));
        else if (byte == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable("lone LF: " + where));
        else
            QVERIFY2(byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte <= 0x9F),
                     qPrintable("control or non-Latin-1 character: " + where));
    }
}

} // namespace

class ContentFormatTest : public QObject {
    Q_OBJECT

private slots:
    // Rows come from the files found on disk, hidden ones too, plus each generated item that is
    // absent. A stray file thus gets a row and fails, and an absent item fails on its existence
    // check.
    void contentFile_data()
    {
        QTest::addColumn<QString>("name");
        QStringList names = QDir(CONTENT_DIR).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &item : generatedItems)
            if (!names.contains(item))
                names << item;
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void contentFile()
    {
        QFETCH(QString, name);
        QFile file(contentPath(name));
        QVERIFY2(file.exists(), "missing from content/");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray bytes = file.readAll();
        // The ending alone picks the check, and its case counts: a name in .BMP is rejected as
        // unknown.
        if (name.endsWith(".bmp"))
            checkBitmap(name, bytes);
        else if (name.endsWith(".ico"))
            checkIcon(name, bytes);
        else if (name.endsWith(".txt"))
            checkArticle(bytes);
        else
            QFAIL("not a bitmap, an icon or an article");
    }
};

QTEST_MAIN(ContentFormatTest)
#include "content_format_test.moc"
