#include "drawing.h"
#include "pictures.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// A photograph of the Sun through a filter: the orange disc, darker towards
// its limb, finely granulated, with bright faculae near the limb and groups
// of sunspots, each spot a dark umbra inside a filamented penumbra.

using drawing::Vec3;

namespace {

constexpr int pictureWidth = 219;
constexpr int pictureHeight = 193;
constexpr double centreX = 109.5;
constexpr double centreY = 102.0;
constexpr double discRadius = 86.0;
constexpr int samplesPerSide = 3;
constexpr double degree = std::numbers::pi / 180.0;
constexpr double imageTilt = 12.0 * degree; // the solar axis, turned from the vertical

// A point of the visible hemisphere from solar latitude and longitude from
// the central meridian, in view space (x right, y up, z towards the viewer).
Vec3 surfacePoint(double latitude, double longitude)
{
    const Vec3 upright{std::cos(latitude * degree) * std::sin(longitude * degree), std::sin(latitude * degree),
                       std::cos(latitude * degree) * std::cos(longitude * degree)};
    return {upright.x * std::cos(imageTilt) - upright.y * std::sin(imageTilt),
            upright.x * std::sin(imageTilt) + upright.y * std::cos(imageTilt), upright.z};
}

struct Sunspot {
    Vec3 centre;
    Vec3 east;  // tangent directions at the centre, for the spot's own polar angle
    Vec3 north;
    double umbraRadius; // in solar radii
    std::uint32_t seed;
};

Sunspot makeSunspot(double latitude, double longitude, double umbraRadius, std::uint32_t seed)
{
    const Vec3 centre = surfacePoint(latitude, longitude);
    const Vec3 east = drawing::normalized(cross({0.0, 1.0, 0.0}, centre));
    return {centre, east, cross(centre, east), umbraRadius, seed};
}

struct SpotGroup {
    double latitude;
    double longitude;
    double size;
};

// Groups lie in the two belts of activity either side of the equator.
constexpr SpotGroup spotGroups[] = {
    {17.0, -38.0, 1.0}, {11.0, 18.0, 0.75}, {-15.0, -6.0, 0.95}, {-22.0, 42.0, 0.6},
    {24.0, 58.0, 0.5},  {-9.0, -62.0, 0.55}, {6.0, -14.0, 0.35}, {-28.0, -30.0, 0.3},
};

// Each group is a bipolar pair, the leading spot larger and a little nearer
// the equator, with small spots and pores scattered between and behind.
std::vector<Sunspot> makeSunspots()
{
    std::vector<Sunspot> spots;
    drawing::Random random(77U);
    std::uint32_t seed = 100U;
    for (const SpotGroup& group : spotGroups) {
        const double spread = 9.0 * group.size + 3.0;
        const double towardsEquator = group.latitude > 0.0 ? -1.0 : 1.0;
        spots.push_back(makeSunspot(group.latitude + towardsEquator * 1.5, group.longitude + spread / 2.0,
                                    0.027 * group.size, seed++));
        spots.push_back(makeSunspot(group.latitude - towardsEquator * 1.0, group.longitude - spread / 2.0,
                                    0.019 * group.size, seed++));
        const int followers = static_cast<int>(2 + 7 * group.size);
        for (int i = 0; i < followers; ++i) {
            const double along = random.uniform(-0.7, 0.6) * spread;
            const double across = random.uniform(-2.5, 2.5);
            spots.push_back(makeSunspot(group.latitude + across, group.longitude + along,
                                        random.uniform(0.003, 0.008) * (0.6 + group.size), seed++));
        }
    }
    return spots;
}

// How much of the light a spot lets through at a surface point: the umbra
// nearly black, the penumbra half dark and streaked along its radius, both
// edges ragged.
double spotTransmission(const Sunspot& spot, Vec3 point)
{
    const Vec3 offset = point - spot.centre;
    const double east = dot(offset, spot.east);
    const double north = dot(offset, spot.north);
    const double distance = std::hypot(east, north);
    const double penumbraRadius = spot.umbraRadius * 2.4;
    if (distance > penumbraRadius * 1.4)
        return 1.0;
    const double angle = std::atan2(north, east) / (2.0 * std::numbers::pi) + 0.5;
    const double ragged = 0.8 + 0.4 * drawing::fractalNoise(spot.seed, angle * 7.0, 0.5, 3);
    const double edge = 0.35 / discRadius;
    const double inPenumbra = std::clamp((penumbraRadius * ragged - distance) / edge, 0.0, 1.0);
    const double inUmbra = std::clamp((spot.umbraRadius * ragged - distance) / edge, 0.0, 1.0);
    const double filaments = drawing::valueNoise(spot.seed + 1U, angle * 60.0, distance / spot.umbraRadius * 1.5);
    const double penumbraLight = 0.5 + 0.25 * filaments;
    return 1.0 - inPenumbra * (1.0 - penumbraLight) - inUmbra * (penumbraLight - 0.1);
}

// Brightness falls from the centre of the disc to its limb.
double limbDarkening(double cosine)
{
    const double fromCentre = 1.0 - cosine;
    return 1.0 - 0.6 * fromCentre - 0.22 * fromCentre * fromCentre;
}

double granulation(Vec3 point)
{
    const double scale = discRadius / 1.6;
    return 0.6 * volumeNoise(11U, point * scale) + 0.4 * volumeNoise(12U, point * (scale * 2.0));
}

// Faculae: bright veins about the active regions, seen only near the limb.
double faculae(Vec3 point, const std::vector<Sunspot>& spots)
{
    double nearSpots = 0.0;
    for (const Sunspot& spot : spots) {
        const Vec3 offset = point - spot.centre;
        nearSpots = std::max(nearSpots, std::exp(-dot(offset, offset) / 0.012));
    }
    const double veins = drawing::fractalNoise(13U, point.x * 40.0, point.y * 40.0, 2);
    return nearSpots * std::clamp((veins - 0.45) * 3.0, 0.0, 1.0) * std::pow(1.0 - point.z, 1.5);
}

struct ColourStop {
    double brightness;
    double r;
    double g;
    double b;
};

// Filtered sunlight: black off the disc, dark brown in the umbrae, orange on
// the disc, paler at the brightest.
constexpr std::array<ColourStop, 5> sunlight{{
    {0.0, 0.0, 0.0, 0.0},
    {0.3, 105.0, 28.0, 0.0},
    {0.6, 200.0, 78.0, 4.0},
    {0.85, 245.0, 132.0, 22.0},
    {1.05, 255.0, 178.0, 62.0},
}};

QRgb sunlightColour(double brightness)
{
    brightness = std::clamp(brightness, sunlight.front().brightness, sunlight.back().brightness);
    std::size_t upper = 1;
    while (sunlight[upper].brightness < brightness)
        ++upper;
    const ColourStop& low = sunlight[upper - 1];
    const ColourStop& high = sunlight[upper];
    const double t = (brightness - low.brightness) / (high.brightness - low.brightness);
    const auto channel = [t](double a, double b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(channel(low.r, high.r), channel(low.g, high.g), channel(low.b, high.b));
}

// The brightness of the disc at (u, v) in solar radii, zero off the disc.
double discBrightness(double u, double v, const std::vector<Sunspot>& spots)
{
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return 0.0;
    const Vec3 point{u, v, std::sqrt(1.0 - squared)};
    double brightness = limbDarkening(point.z) * (0.95 + 0.1 * granulation(point)) + 0.18 * faculae(point, spots);
    for (const Sunspot& spot : spots)
        brightness *= spotTransmission(spot, point);
    return brightness;
}

}

QImage sunspotsPicture()
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    const std::vector<Sunspot> spots = makeSunspots();
    const double step = 1.0 / samplesPerSide;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            double sum = 0.0;
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    const double u = (x + (sx + 0.5) * step - centreX) / discRadius;
                    const double v = (centreY - (y + (sy + 0.5) * step)) / discRadius;
                    sum += discBrightness(u, v, spots);
                }
            }
            image.setPixel(x, y, sunlightColour(sum * step * step));
        }
    }
    return image;
}
