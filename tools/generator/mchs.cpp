/*
 * Paints the sheet in layers through one painter: ground, title, sign, two columns of figures,
 * footnote, then the orbit panel as a separate image beside them. The two column functions hold
 * only text, and the shared paintSheet and paintFigureColumn helpers receive it along with fixed
 * pixel positions. Those positions depend on one another, so a change of width or origin has to be
 * carried through the others.
 */
#include "fact_sheet.h"
#include "pictures.h"
#include "planet_orbits.h"

#include <QPainter>
#include <QPainterPath>

// The fact sheet on the Moon: its figures on the left, the drawing of the
// planets' orbits with the Moon's name framed on the right.

namespace {

constexpr int pictureWidth = 616;
constexpr int pictureHeight = 335;
constexpr int sheetWidth = 349;
// Columns start at x = 8 and x = 178, so they span 8 to 170 and 178 to 340: a gap of 8 between
// them and 9 left before the sheet ends at 349.
constexpr int columnWidth = 162;

std::vector<FigureGroup> leftColumn()
{
    // Each row is a label, a metric value and an imperial one, told apart by position alone;
    // QString() holds the place of an absent entry.
    return {
        {QStringLiteral("DISTANCE FROM THE EARTH"),
         {{QStringLiteral("Least"), QStringLiteral("356,400 km"), QStringLiteral("221,500 mi")},
          {QStringLiteral("Greatest"), QStringLiteral("406,700 km"), QStringLiteral("252,700 mi")},
          {QStringLiteral("Mean"), QStringLiteral("384,400 km"), QStringLiteral("238,900 mi")}}},
        {QStringLiteral("DIAMETER"), {{QStringLiteral("Mean"), QStringLiteral("3,475 km"), QStringLiteral("2,159 mi")}}},
        {QStringLiteral("AGE"), {{QString(), QStringLiteral("About 4.5 billion years"), QString()}}},
        {QStringLiteral("TEMPERATURE AT EQUATOR"),
         {{QStringLiteral("Seas by day*"), QStringLiteral("117 \u00b0C"), QStringLiteral("243 \u00b0F")},
          {QStringLiteral("Seas by night\u2020"), QStringLiteral("\u2212178 \u00b0C"), QStringLiteral("\u2212288 \u00b0F")}}},
        {QStringLiteral("CIRCUMFERENCE"),
         {{QStringLiteral("At the equator"), QStringLiteral("10,921 km"), QStringLiteral("6,786 mi")}}},
    };
}

std::vector<FigureGroup> rightColumn()
{
    // 14.77 days is half the 29.53-day cycle of phases, not half the 27.32-day turn.
    return {
        {QStringLiteral("PERIOD OF ROTATION"), {{QStringLiteral("On its axis"), QStringLiteral("27.32 days"), QString()}}},
        {QStringLiteral("PERIOD OF REVOLUTION"),
         {{QStringLiteral("Around the Earth"), QStringLiteral("27.32 days"), QString()}}},
        {QStringLiteral("LENGTH OF DAY AND NIGHT"), {{QStringLiteral("Each"), QStringLiteral("14.77 Earth days"), QString()}}},
        {QStringLiteral("SURFACE GRAVITY"),
         {{QStringLiteral("1/6 of Earth's"), QStringLiteral("1.62 m/s^2"), QStringLiteral("5.31 ft/s^2")}}},
        {QStringLiteral("ESCAPE VELOCITY"),
         {{QStringLiteral("At the surface"), QStringLiteral("2.38 km/s"), QStringLiteral("1.48 mi/s")}}},
        {QStringLiteral("MASS"),
         {{QStringLiteral("1/81 of Earth's"), QStringLiteral("7.35 \u00d7 10^22 kg"), QStringLiteral("1.62 \u00d7 10^23 lb")}}},
        {QStringLiteral("VOLUME"),
         {{QStringLiteral("1/49 of Earth's"), QStringLiteral("2.20 \u00d7 10^10 km^3"),
           QStringLiteral("5.28 \u00d7 10^9 mi^3")}}},
        {QStringLiteral("ATMOSPHERE"), {{QString(), QStringLiteral("Almost none: a near vacuum"), QString()}}},
    };
}

// The astronomers' sign for the Moon: the outline of a crescent.
void paintMoonSign(QPainter& painter, QPointF centre)
{
    QPainterPath disc;
    disc.addEllipse(centre, 8.0, 8.0);
    // The bite's centre lies about 4.7 from the disc's, so its radius of 7 breaks through the edge
    // at the upper right and leaves a crescent about 5.7 thick at the lower left.
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(4.5, -1.5), 7.0, 7.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(112, 108, 100), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(disc.subtracted(bite));
}

}

QImage mchsPicture()
{
    // A new QImage has undefined pixels; the sheet's 349 columns and the panel's 267 together span
    // all 616.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintSheetGround(painter, QRect(0, 0, sheetWidth, pictureHeight));
    const QRect title = paintSheetTitle(painter, QPoint(10, 27), QStringLiteral("MOON"));
    // The title's returned rectangle places the sign, so the title must be painted first.
    paintMoonSign(painter, QPointF(title.right() + 16.0, title.center().y()));
    paintFigureColumn(painter, QPoint(8, 34), columnWidth, leftColumn());
    paintFigureColumn(painter, QPoint(178, 6), columnWidth, rightColumn());
    // These marks explain the asterisk and dagger in the left column's temperature rows.
    paintSheetFootnote(painter, QRect(178, 0, columnWidth, pictureHeight - 3),
                       QStringLiteral("* at noon   \u2020 just before sunrise"));
    painter.drawImage(sheetWidth, 0,
                      planetOrbitPanel(QSize(pictureWidth - sheetWidth, pictureHeight), FramedBody::Moon));
    return picture;
}
