#include "fact_sheet.h"
#include "pictures.h"
#include "planet_orbits.h"

#include <QPainter>

// The fact sheet on the Sun: its figures on the left, the drawing of the
// planets' orbits with the Sun's name framed on the right.

namespace {

constexpr int pictureWidth = 615;
constexpr int pictureHeight = 341;
// The two columns start at x = 8 and 178 and are 162 wide, ending at 170 and 340, which leaves 8
// pixels between them and 8 before the sheet's edge at 348.
constexpr int sheetWidth = 348;
constexpr int columnWidth = 162;

std::vector<FigureGroup> leftColumn()
{
    return {
        {QStringLiteral("DISTANCE FROM THE EARTH"),
         {{QStringLiteral("Mean"), QStringLiteral("149.6 million km"), QStringLiteral("93.0 million mi")},
          {QStringLiteral("Least"), QStringLiteral("147.1 million km"), QStringLiteral("91.4 million mi")},
          {QStringLiteral("Greatest"), QStringLiteral("152.1 million km"), QStringLiteral("94.5 million mi")},
          {QStringLiteral("Light takes"), QStringLiteral("8 min 19 s"), QString()}}},
        {QStringLiteral("TYPICAL SIZES"),
         {{QStringLiteral("Granules"), QStringLiteral("1,000 km"), QStringLiteral("620 mi")},
          {QStringLiteral("Supergranules"), QStringLiteral("30,000 km"), QStringLiteral("18,600 mi")},
          {QStringLiteral("Sunspots"), QStringLiteral("1,500\u201350,000 km"), QStringLiteral("930\u201331,000 mi")},
          {.label = QStringLiteral("Prominences"),
           .value = QStringLiteral("often 100,000 km"),
           .imperial = QStringLiteral("62,000 mi"),
           .note = QStringLiteral("eruptive: far higher")}}},
        {QStringLiteral("AGE"), {{QString(), QStringLiteral("About 4.6 billion years"), QString()}}},
        {QStringLiteral("SPECTRAL TYPE"), {{QString(), QStringLiteral("G2 V, a yellow dwarf star"), QString()}}},
    };
}

std::vector<FigureGroup> rightColumn()
{
    return {
        {QStringLiteral("TEMPERATURES"),
         {{QStringLiteral("Centre"), QStringLiteral("15 million K"), QStringLiteral("27 million \u00b0F")},
          {QStringLiteral("Photosphere"), QStringLiteral("5,800 K"), QStringLiteral("9,980 \u00b0F")},
          {QStringLiteral("Chromosphere"), QStringLiteral("4,000\u201320,000 K"), QStringLiteral("6,740\u201335,500 \u00b0F")},
          {QStringLiteral("Corona"), QStringLiteral("1\u20132 million K"), QStringLiteral("1.8\u20133.6 million \u00b0F")}}},
        {QStringLiteral("SIZE AND ENERGY"),
         {{QStringLiteral("Radius"), QStringLiteral("696,000 km"), QStringLiteral("432,000 mi")},
          {QStringLiteral("Energy output"), QStringLiteral("3.83 \u00d7 10^26 W"), QStringLiteral("5.14 \u00d7 10^23 hp")},
          {QStringLiteral("Mass"), QStringLiteral("1.989 \u00d7 10^30 kg"), QStringLiteral("4.385 \u00d7 10^30 lb")}}},
        {QStringLiteral("CHEMICAL COMPOSITION"),
         {{QString(), QStringLiteral("By mass (by number of atoms)"), QString()},
          {QStringLiteral("Hydrogen"), QStringLiteral("73.5 % (92.1 %)"), QString()},
          {QStringLiteral("Helium"), QStringLiteral("24.8 % (7.8 %)"), QString()},
          {QStringLiteral("Heavier elements"), QStringLiteral("1.7 % (0.1 %)"), QString()}}},
    };
}

// The astronomers' sign for the Sun: a circle with a dot at its centre.
void paintSunSign(QPainter& painter, QPointF centre)
{
    // The hint, pen and brush set here stay on the painter after the return.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(112, 108, 100), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 8.0, 8.0);
    // Without a pen the dot keeps its radius of 2; the ring's 2-pixel pen straddles its radius,
    // reaching from 7 to 9.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(112, 108, 100));
    painter.drawEllipse(centre, 2.0, 2.0);
}

}

QImage chsPicture()
{
    // The new image's pixels are uninitialised, so the sheet and the panel must cover it all
    // between them.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintSheetGround(painter, QRect(0, 0, sheetWidth, pictureHeight));
    const QRect title = paintSheetTitle(painter, QPoint(10, 27), QStringLiteral("SUN"));
    // The title comes first because its returned rectangle places the sign, which therefore
    // follows the title's width.
    paintSunSign(painter, QPointF(title.right() + 18.0, title.center().y()));
    paintFigureColumn(painter, QPoint(8, 34), columnWidth, leftColumn());
    paintFigureColumn(painter, QPoint(178, 34), columnWidth, rightColumn());
    painter.drawImage(sheetWidth, 0,
                      planetOrbitPanel(QSize(pictureWidth - sheetWidth, pictureHeight), FramedBody::Sun));
    return picture;
}
