// Checks that each Moon icon shows its phase at both of its sizes: which
// parts of the disc are lit (pale yellow: yellow and white pixels), which are
// dark (opaque black, not transparent, so that a dark part hides what lies
// beneath), the grey shadow arc along the lower right rim, the transparency
// around the disc and the few colours of the 16-colour palette that the icons
// use.

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb olive = 0xFF808000;
constexpr QRgb grey = 0xFF808080;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb yellow = 0xFFFFFF00;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb lime = 0xFF00FF00;

bool isLit(QRgb pixel) { return pixel == yellow || pixel == white; }

// The two images of an icon file, 32 x 32 first, in ARGB.
QList<QImage> iconImages(const QString &name)
{
    QImageReader reader(QDir(CONTENT_DIR).filePath(name), "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images << reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

} // namespace

class MoonIconTest : public QObject {
    Q_OBJECT

private slots:
    void phase_data()
    {
        // Four places across the disc, a little above its middle, from left
        // to right: 'L' lit, '.' dark.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("across");
        QTest::newRow("full moon") << "full-moon.ico" << "LLLL";
        QTest::newRow("half moon") << "half-moon.ico" << "..LL";
        QTest::newRow("new moon") << "new-moon.ico" << "....";
        QTest::newRow("right crescent") << "right-crescent.ico" << "...L";
        QTest::newRow("left crescent") << "left-crescent.ico" << "L...";
        QTest::newRow("right-dark gibbous") << "right-dark-gibbous.ico" << "LLL.";
        QTest::newRow("left-dark gibbous") << "left-dark-gibbous.ico" << ".LLL";
    }

    void phase()
    {
        QFETCH(QString, name);
        QFETCH(QString, across);
        const QList<QImage> images = iconImages(name);
        QCOMPARE(images.size(), 2);
        for (const QImage &image : images) {
            const int side = image.width();
            const QString size = QString("at %1 x %1: ").arg(side);
            const int row = side * 2 / 5;
            const int places[] = {side / 5, side * 7 / 20, side * 13 / 20, side * 4 / 5};
            for (int i = 0; i < 4; ++i) {
                const QRgb pixel = image.pixel(places[i], row);
                if (across[i] == QLatin1Char('L'))
                    QVERIFY2(isLit(pixel), qPrintable(size + QString("place %1 is not lit").arg(i + 1)));
                else
                    QVERIFY2(pixel == black, qPrintable(size + QString("place %1 is not opaque black").arg(i + 1)));
            }

            int greyLowerRight = 0;
            int greyElsewhere = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    const bool outsideDisc = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) > side / 2.0;
                    if (outsideDisc)
                        QVERIFY2(qAlpha(pixel) == 0, qPrintable(size + "a pixel outside the disc is not transparent"));
                    if (qAlpha(pixel) == 0)
                        continue;
                    QVERIFY2(pixel == black || pixel == olive || pixel == grey || pixel == white || pixel == yellow
                                 || pixel == blue || pixel == lime,
                             qPrintable(size + QString("colour %1 is not one of the icons' colours")
                                                   .arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
                    if (pixel == grey)
                        ++(x + y > side ? greyLowerRight : greyElsewhere);
                }
            }
            QVERIFY2(greyLowerRight >= side / 2, qPrintable(size + "no grey arc along the lower right rim"));
            QCOMPARE(greyElsewhere, 0);
        }
    }
};

QTEST_MAIN(MoonIconTest)
#include "moon_icon_test.moc"
