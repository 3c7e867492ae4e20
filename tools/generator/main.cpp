// content-generator OUTPUT_DIR
//
// Draws every picture and icon of the program and writes them into
// OUTPUT_DIR under the names the pages use. The output depends on nothing but
// this code, so running it again gives the same bytes.

#include "bitmap_writer.h"
#include "colour_quantiser.h"
#include "icon_writer.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

struct PictureItem {
    const char *fileName;
    QImage (*draw)();
    BitmapHeader header = plainBitmapHeader;
};

struct IconItem {
    const char *fileName;
    IconDrawing (*draw)();
};

const PictureItem pictures[] = {
    {"main.bmp", mainPicture},
    {"start.bmp", startPicture},
    {"sunintro.bmp", sunintroPicture},
    {"structure.bmp", structurePicture},
    {"sunspots.bmp", sunspotsPicture},
    {"chs.bmp", chsPicture},
    {"earth.bmp", earthPicture, resolutionBitmapHeader},
    {"estruct.bmp", estructPicture, resolutionBitmapHeader},
    {"echs.bmp", echsPicture},
    {"vm.bmp", vmPicture},
    {"volcano.bmp", volcanoPicture},
    {"mountain.bmp", mountainPicture},
    {"rl.bmp", rlPicture},
    {"river.bmp", riverPicture},
    {"lake.bmp", lakePicture},
    {"moon.bmp", moonPicture},
    {"mexplr.bmp", mexplrPicture},
    {"mchs.bmp", mchsPicture},
    {"mercury.bmp", mercuryPicture},
    {"venus.bmp", venusPicture},
    {"mars.bmp", marsPicture},
    {"jupiter.bmp", jupiterPicture},
    {"saturn.bmp", saturnPicture},
};

const IconItem icons[] = {
    {"sun.ico", sunIcon},
    {"earth.ico", earthIcon},
    {"full-moon.ico", fullMoonIcon},
    {"half-moon.ico", halfMoonIcon},
    {"new-moon.ico", newMoonIcon},
    {"left-crescent.ico", leftCrescentIcon},
    {"right-crescent.ico", rightCrescentIcon},
    {"left-dark-gibbous.ico", leftDarkGibbousIcon},
    {"right-dark-gibbous.ico", rightDarkGibbousIcon},
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "content-generator: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs the fonts of a GUI application. No window is ever
    // opened, so the offscreen platform serves everywhere, with or without a
    // display, and the output does not depend on one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: content-generator OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    try {
        for (const PictureItem &item : pictures)
            ok = writeFile(output.filePath(item.fileName), encodeBitmap(quantise(item.draw()), item.header)) && ok;
        for (const IconItem &item : icons)
            ok = writeFile(output.filePath(item.fileName), encodeIcon(item.draw())) && ok;
    } catch (const std::runtime_error &error) {
        // Raw material that a drawing needs is missing.
        std::fprintf(stderr, "content-generator: %s\n", error.what());
        return 1;
    }
    return ok ? 0 : 1;
}
