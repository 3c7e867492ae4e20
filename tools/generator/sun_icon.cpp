// The sun icon: a yellow disc, shaded olive at its lower right and dotted
// with white at its upper left, inside a white and a black ring, with eight
// pointed yellow rays outlined in black. Each size is drawn from its own
// measurements, pixel by pixel, in the colours of the 16-colour palette.

#include "pictures.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

const QRgb transparent = qRgba(0, 0, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb olive = qRgb(0x80, 0x80, 0);
const QRgb yellow = qRgb(0xFF, 0xFF, 0);
const QRgb white = qRgb(0xFF, 0xFF, 0xFF);

// The measurements of one size: its side, then radii and a half-width in
// pixels from the icon's centre.
struct SunShape {
    int side;
    double discRadius;
    double whiteRingRadius;
    double blackRingRadius;
    double rayTip;
    double diagonalRayTip;
    double rayHalfWidth;
};

// The eight rays as one star-shaped outline around the rings.
QPolygonF rays(const SunShape &shape)
{
    const double centre = shape.side / 2.0;
    QPolygonF outline;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        const double side = std::atan2(shape.rayHalfWidth, shape.blackRingRadius);
        const double tip = i % 2 == 0 ? shape.rayTip : shape.diagonalRayTip;
        for (const auto &[radius, a] : {std::pair{shape.blackRingRadius, angle - side},
                                        std::pair{tip, angle},
                                        std::pair{shape.blackRingRadius, angle + side}})
            outline << QPointF(centre + radius * std::cos(a), centre + radius * std::sin(a));
    }
    return outline;
}

QRgb fill(const SunShape &shape, const QPolygonF &rayOutline, int x, int y)
{
    const double centre = shape.side / 2.0;
    const double dx = x + 0.5 - centre;
    const double dy = y + 0.5 - centre;
    const double radius = std::sqrt(dx * dx + dy * dy);
    if (radius <= shape.discRadius) {
        // The shade is the part of the disc outside a circle of the same size
        // moved towards the upper left: a crescent along the lower right rim.
        const double shift = 0.38 * shape.discRadius;
        if (std::hypot(dx + shift, dy + shift) > shape.discRadius)
            return olive;
        if ((dx + dy) / shape.discRadius < -0.5 && (x + y) % 2 == 0 && y % 2 == 0)
            return white;
        return yellow;
    }
    if (radius <= shape.whiteRingRadius)
        return white;
    if (radius <= shape.blackRingRadius)
        return black;
    if (rayOutline.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
        return yellow;
    return transparent;
}

QImage drawSun(const SunShape &shape)
{
    const QPolygonF rayOutline = rays(shape);
    QImage image(shape.side, shape.side, QImage::Format_ARGB32);
    for (int y = 0; y < shape.side; ++y)
        for (int x = 0; x < shape.side; ++x)
            image.setPixel(x, y, fill(shape, rayOutline, x, y));

    // Every transparent pixel beside a ray (left, right, above or below)
    // becomes its black outline.
    QImage outlined = image;
    const auto isRay = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shape.side && y < shape.side && image.pixel(x, y) == yellow;
    };
    for (int y = 0; y < shape.side; ++y)
        for (int x = 0; x < shape.side; ++x)
            if (image.pixel(x, y) == transparent
                && (isRay(x - 1, y) || isRay(x + 1, y) || isRay(x, y - 1) || isRay(x, y + 1)))
                outlined.setPixel(x, y, black);
    return outlined;
}

} // namespace

IconDrawing sunIcon()
{
    return {drawSun({32, 7.0, 8.6, 10.4, 15.4, 18.5, 2.8}), drawSun({16, 3.2, 4.1, 5.1, 7.6, 7.6, 1.5})};
}
