// The main menu's picture: a purple-black sky full of stars, one bright star
// at the upper left, and low in the middle a large dark globe of which only
// a thin crescent along its upper edge is lit by a sun behind it.

#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace drawing;

namespace {

constexpr int width = 342;
constexpr int height = 336;

const QPointF globeCentre(171, 266);
constexpr double globeRadius = 122;
const QPointF brightStar(64, 60);

// The sun stands behind the globe and a little above it.
const Vec3 towardsSun = normalized({0.0, -0.42, -0.91});

Light skyColour(int x, int y)
{
    const double v = y / double(height);
    const Light top{0.0070, 0.0022, 0.0120};
    const Light bottom{0.0026, 0.0010, 0.0048};
    const double haze = std::pow(fractalNoise(61, x / 90.0, y / 90.0, 5), 2.5);
    const Light nebula = Light{0.010, 0.0022, 0.013} * haze;
    return mix(top, bottom, v) + nebula;
}

void addBrightStar(Canvas &canvas)
{
    const Light blueWhite{0.85, 0.92, 1.0};
    addStar(canvas, brightStar, 8, blueWhite);
    addGlow(canvas, brightStar, 2.5, blueWhite * 0.9);
    addGlow(canvas, brightStar, 8, blueWhite * 0.07);
    addGlow(canvas, brightStar, 26, Light{0.55, 0.5, 1.0} * 0.012);
    addDiffractionSpikes(canvas, brightStar, 34, std::numbers::pi / 4, blueWhite * 0.35);
}

// The thin bright line of air or dust along the lit rim, seen against the sky.
void addRimGlow(Canvas &canvas)
{
    canvas.shade([](int x, int y, Light under) {
        const double dx = x + 0.5 - globeCentre.x();
        const double dy = y + 0.5 - globeCentre.y();
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < globeRadius)
            return under;
        const double facing = std::max(0.0, -dy / distance);
        const double strength = std::exp(-(distance - globeRadius) / 2.2) * std::pow(facing, 2.5);
        return under + Light{0.55, 0.62, 0.80} * (0.35 * strength);
    });
}

// Greyish-brown ground with darker plains and brighter highlands, mapped
// over the globe by longitude and latitude.
double albedo(Vec3 normal)
{
    const double longitude = std::atan2(normal.x, normal.z);
    const double latitude = std::asin(std::clamp(normal.y, -1.0, 1.0));
    const double plains = fractalNoise(71, longitude * 2.2 + 4, latitude * 2.2 + 4, 6);
    const double detail = fractalNoise(72, longitude * 14, latitude * 14, 4);
    return 0.16 + 0.12 * smoothstep(0.4, 0.62, plains) + 0.06 * detail;
}

Light globeSurface(Vec3 normal)
{
    const double a = albedo(normal);
    const Light sunlight{1.0, 0.95, 0.88};
    const Light earthshine{0.0125, 0.0145, 0.0215};
    const double lit = lambert(normal, towardsSun);
    const double frontLight = 0.35 + 0.65 * std::max(0.0, normal.z);
    return sunlight * (a * 7.0 * lit) + earthshine * (a * frontLight);
}

} // namespace

QImage startPicture()
{
    Canvas canvas(width, height);
    Random random(0x5374617274536B79ull);
    canvas.shade([](int x, int y, Light) { return skyColour(x, y); });
    addStarField(canvas, random, 2600, 0.012, 3.0, [](QPointF) { return 1.0; });
    addBrightStar(canvas);
    addRimGlow(canvas);
    drawSphere(canvas, globeCentre, globeRadius, globeSurface);
    return canvas.toImage();
}
