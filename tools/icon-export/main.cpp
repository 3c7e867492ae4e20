// Writes each image of an icon file as a PNG named after its size, for the
// desktop's icon theme: icon-export ICON OUTPUT_DIR NAME writes
// OUTPUT_DIR/32x32/NAME.png and OUTPUT_DIR/16x16/NAME.png.

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon-export ICON OUTPUT_DIR NAME\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        const QString folder = QStringLiteral("%1/%2x%3").arg(QString::fromLocal8Bit(argv[2])).arg(image.width()).arg(image.height());
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "icon-export: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
        ++written;
        if (!reader.jumpToNextImage())
            break;
    }
    if (written == 0) {
        std::fprintf(stderr, "icon-export: no image in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
