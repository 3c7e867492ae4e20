#include "fact_sheet.h"
#include "pictures.h"
#include "planet_orbits.h"

#include <QFont>
#include <QPainter>

// The fact sheet on the Earth: under a heading on the planets and the
// Earth's name, its figures in two columns on the left, the drawing of the
// planets' orbits with the Earth's name framed on the right.
//
// The sizes are those of the reference ellipsoid WGS 84 (equatorial radius
// 6,378.137 km, polar radius 6,356.752 km); miles are statute miles of
// 1.609344 km, pounds of 0.45359237 kg. Each difference is that of the two
// rounded figures above it, so that a reader who subtracts them finds it.

namespace {

constexpr int pictureWidth = 618;
constexpr int pictureHeight = 335;
constexpr int sheetWidth = 345;
// The columns start at x 8 and 178, so they cover 8 to 169 and 178 to 339: 8 pixels lie between
// them and 5 before the sheet's edge.
constexpr int columnWidth = 162;

const QColor differenceBlue(20, 60, 190);

std::vector<FigureGroup> leftColumn()
{
    return {
        {QStringLiteral("CIRCUMFERENCE"),
         {{QStringLiteral("Equatorial"), QStringLiteral("40,075 km"), QStringLiteral("24,901 mi")},
          {QStringLiteral("Polar"), QStringLiteral("40,008 km"), QStringLiteral("24,860 mi")},
          {QStringLiteral("Difference"), QStringLiteral("67 km"), QStringLiteral("41 mi"), differenceBlue}}},
        {QStringLiteral("DIAMETER"),
         {{QStringLiteral("Equatorial"), QStringLiteral("12,756 km"), QStringLiteral("7,926 mi")},
          {QStringLiteral("Polar"), QStringLiteral("12,714 km"), QStringLiteral("7,900 mi")},
          {QStringLiteral("Difference"), QStringLiteral("42 km"), QStringLiteral("26 mi"), differenceBlue}}},
        {QStringLiteral("SURFACE AREA"),
         {{QStringLiteral("Total"), QStringLiteral("510.1 million km^2"),
           QStringLiteral("196.9 million mi^2")}}},
    };
}

// A row without a label gives the place and year of the record above it; nothing but the order
// ties the two together.
std::vector<FigureGroup> rightColumn()
{
    return {
        {QStringLiteral("VOLUME AND DENSITY"),
         {{QStringLiteral("Volume"), QStringLiteral("1.083 \u00d7 10^12 km^3"),
           QStringLiteral("2.599 \u00d7 10^11 mi^3")},
          {QStringLiteral("Average density"), QStringLiteral("5.51 \u00d7 water"), QString()}}},
        {QStringLiteral("MASS"),
         {{QStringLiteral("Approximately"), QStringLiteral("5.97 \u00d7 10^24 kg"),
           QStringLiteral("1.32 \u00d7 10^25 lb")}}},
        {QStringLiteral("TEMPERATURES"),
         {{QStringLiteral("Highest"), QStringLiteral("56.7 \u00b0C"), QStringLiteral("134 \u00b0F")},
          {QString(), QStringLiteral("Death Valley, California, 1913"), QString()},
          {QStringLiteral("Lowest"), QStringLiteral("\u221289.2 \u00b0C"), QStringLiteral("\u2212128.6 \u00b0F")},
          {QString(), QStringLiteral("Vostok Station, Antarctica, 1983"), QString()},
          {QStringLiteral("Average at the surface"), QStringLiteral("15 \u00b0C"), QStringLiteral("59 \u00b0F")}}},
    };
}

// The astronomers' sign for the Earth: a circle with a cross inside.
void paintEarthSign(QPainter& painter, QPointF centre)
{
    const double radius = 8.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(112, 108, 100), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre - QPointF(radius, 0.0), centre + QPointF(radius, 0.0));
    painter.drawLine(centre - QPointF(0.0, radius), centre + QPointF(0.0, radius));
}

void paintPlaceInTheSystem(QPainter& painter, QPoint baselineStart)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setItalic(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(QColor(24, 24, 24));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(baselineStart, QStringLiteral("The Earth is the third planet from the Sun."));
}

}

QImage echsPicture()
{
    // The image starts with undefined pixels, so the ground and the orbit panel must cover it
    // between them: 345 + 273 = 618 across.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintSheetGround(painter, QRect(0, 0, sheetWidth, pictureHeight));
    paintSheetTitle(painter, QPoint(10, 27), QStringLiteral("THE PLANETS"));
    const QRect title = paintSheetTitle(painter, QPoint(10, 54), QStringLiteral("EARTH"));
    // The title's rectangle fits the letters tightly, so its centre is the middle of the capitals.
    // The ring reaches 9 pixels out, its radius of 8 plus half the pen, so 18 leaves about 9
    // clear.
    paintEarthSign(painter, QPointF(title.right() + 18.0, title.center().y()));
    paintPlaceInTheSystem(painter, QPoint(10, 72));
    // The taller left column takes 239 pixels from y 80 and so ends by 319 of the 335 available.
    paintFigureColumn(painter, QPoint(8, 80), columnWidth, leftColumn());
    paintFigureColumn(painter, QPoint(178, 80), columnWidth, rightColumn());
    painter.drawImage(sheetWidth, 0,
                      planetOrbitPanel(QSize(pictureWidth - sheetWidth, pictureHeight), FramedBody::Earth));
    return picture;
}
