// The Moon icons: a black disc with a grey shadow arc along its lower right
// rim, the part in sunlight a checkerboard of yellow and white pixels that
// reads as pale yellow. The seven icons differ only in how much of the disc
// is lit and from which side. Each size is drawn from its own measurements,
// pixel by pixel, in the colours of the 16-colour palette.

#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace {

const QRgb transparent = qRgba(0, 0, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb grey = qRgb(0x80, 0x80, 0x80);
const QRgb yellow = qRgb(0xFF, 0xFF, 0);
const QRgb white = qRgb(0xFF, 0xFF, 0xFF);

// How much of the disc is lit. The terminator, the line between day and
// night, crosses each row of the disc at `terminator` times the row's half
// width, measured from the centre towards the lit side: -1 lights the whole
// disc, 0 half of it, 1 none.
struct Phase {
    int litSide; // 1: the light falls from the right, -1: from the left
    double terminator;
};

constexpr double crescent = 0.55;

// The measurements of one size, in pixels.
struct MoonShape {
    int side;
    double radius;
    double rim;         // the width of the black edge all round
    double shadowShift; // how far the shadow arc's inner edge is moved up and to the left
    double shadowTrim;  // how thin the arc may become before it ends
};

bool isLit(const Phase &phase, double dx, double dy, double radius)
{
    const double halfWidth = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    return phase.litSide * dx > phase.terminator * halfWidth;
}

struct Place {
    double dx; // from the icon's centre to the pixel's centre
    double dy;
};

Place place(const MoonShape &shape, int x, int y)
{
    const double centre = shape.side / 2.0;
    return {x + 0.5 - centre, y + 0.5 - centre};
}

bool inShadowArc(const MoonShape &shape, int x, int y)
{
    // The arc is the part of the disc outside a circle of the same size
    // moved towards the upper left: thickest at the lower right rim and
    // thinning away along it.
    const Place p = place(shape, x, y);
    const double inside = shape.radius - shape.rim;
    return std::hypot(p.dx, p.dy) <= inside
           && std::hypot(p.dx + shape.shadowShift, p.dy + shape.shadowShift) > inside + shape.shadowTrim;
}

// Where the arc has thinned to single pixels standing apart, they would
// read as stray dots; the arc ends before them.
bool showsShadowArc(const MoonShape &shape, int x, int y)
{
    return inShadowArc(shape, x, y)
           && (inShadowArc(shape, x - 1, y) || inShadowArc(shape, x + 1, y) || inShadowArc(shape, x, y - 1)
               || inShadowArc(shape, x, y + 1));
}

QRgb fill(const MoonShape &shape, const Phase &phase, int x, int y)
{
    const Place p = place(shape, x, y);
    const double distance = std::hypot(p.dx, p.dy);
    const double inside = shape.radius - shape.rim;
    if (distance > shape.radius)
        return transparent;
    if (distance > inside)
        return black;
    if (showsShadowArc(shape, x, y))
        return grey;
    if (isLit(phase, p.dx, p.dy, inside))
        return (x + y) % 2 == 0 ? yellow : white;
    return black;
}

QImage drawMoon(const MoonShape &shape, const Phase &phase)
{
    QImage image(shape.side, shape.side, QImage::Format_ARGB32);
    for (int y = 0; y < shape.side; ++y)
        for (int x = 0; x < shape.side; ++x)
            image.setPixel(x, y, fill(shape, phase, x, y));
    return image;
}

IconDrawing moonIcon(const Phase &phase)
{
    return {drawMoon({32, 15.0, 1.0, 2.6, 0.7}, phase), drawMoon({16, 7.5, 0.8, 1.4, 0.4}, phase)};
}

} // namespace

IconDrawing fullMoonIcon() { return moonIcon({1, -1.0}); }
IconDrawing halfMoonIcon() { return moonIcon({1, 0.0}); }
IconDrawing newMoonIcon() { return moonIcon({1, 1.0}); }
IconDrawing rightCrescentIcon() { return moonIcon({1, crescent}); }
IconDrawing leftCrescentIcon() { return moonIcon({-1, crescent}); }
IconDrawing rightDarkGibbousIcon() { return moonIcon({-1, -crescent}); }
IconDrawing leftDarkGibbousIcon() { return moonIcon({1, -crescent}); }
