// The earth icon: a globe turned to show the Americas, North America above
// South America, green land on a blue sea inside a black rim. Each size is
// drawn anew: every pixel of the disc is green where most of the map under
// it is land, in the colours of the 16-colour palette.

#include "earth_globe.h"
#include "pictures.h"

#include <cmath>

namespace {

const QRgb transparent = qRgba(0, 0, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb blue = qRgb(0, 0, 0xFF);
const QRgb lime = qRgb(0, 0xFF, 0);

constexpr int samplesPerSide = 4;
const globe::Place americas{14.0, -84.0};

// A lone pixel of land in the sea, or of sea in the land, reads as a speck
// of dirt on so small a picture: it takes the colour of all four of its
// neighbours.
QImage withoutSpecks(const QImage &image)
{
    QImage cleaned = image;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            if (here != lime && here != blue)
                continue;
            const QRgb other = here == lime ? blue : lime;
            const auto isOther = [&](int nx, int ny) { return image.pixel(nx, ny) == other || image.pixel(nx, ny) == black; };
            if (isOther(x - 1, y) && isOther(x + 1, y) && isOther(x, y - 1) && isOther(x, y + 1))
                cleaned.setPixel(x, y, other);
        }
    }
    return cleaned;
}

// `rim` is the width of the black ring inside the disc's edge, in pixels.
QImage drawGlobe(const globe::SurfaceMap &map, int side, double rim)
{
    const globe::View view(americas);
    const double radius = side / 2.0;
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - radius;
            const double dy = y + 0.5 - radius;
            const double distance = std::hypot(dx, dy);
            if (distance > radius - 0.25) {
                image.setPixel(x, y, transparent);
                continue;
            }
            if (distance > radius - 0.25 - rim) {
                image.setPixel(x, y, black);
                continue;
            }
            int land = 0;
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    const double u = (x + (sx + 0.5) / samplesPerSide - radius) / (radius - rim);
                    const double v = (y + (sy + 0.5) / samplesPerSide - radius) / (radius - rim);
                    const double squared = std::min(1.0, u * u + v * v);
                    const drawing::Vec3 body = view.bodyPoint({u, v, std::sqrt(1.0 - squared)});
                    const globe::Place place = globe::placeOf(body);
                    // The sliver of Antarctic ice at the limb would be a
                    // stray pixel at these sizes.
                    land += place.latitude > -60.0 && map.isLand(place) ? 1 : 0;
                }
            }
            image.setPixel(x, y, 2 * land > samplesPerSide * samplesPerSide ? lime : blue);
        }
    }
    return withoutSpecks(image);
}

} // namespace

IconDrawing earthIcon()
{
    const globe::SurfaceMap map;
    return {drawGlobe(map, 32, 1.2), drawGlobe(map, 16, 1.0)};
}
