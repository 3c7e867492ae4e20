#include "drawing.h"
#include "pictures.h"
#include "planet_light.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

// Jupiter from a probe on its way in: the banded giant fills the upper right,
// its cream zones and brown belts torn into eddies and festoons, the great
// red oval in its southern tropics. One moon crosses the disc in the middle
// and throws its shadow on the clouds; two more stand at the lower corners,
// cut off by the edges of the picture.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 215;
constexpr int pictureHeight = 193;
constexpr int samplesPerSide = 3;
constexpr double degree = std::numbers::pi / 180.0;

// Bodies in picture pixels: x to the right, y downwards, z towards the
// viewer.
struct Body {
    Vec3 centre;
    double radius;
};

constexpr Body planet{{148.0, 36.0, 0.0}, 128.0};
const Vec3 towardsSun = drawing::normalized({-0.45, -0.25, 0.86});
const planets::Globe globe = planets::Globe::withNorthPole({0.05, -0.99, -0.12}, 0.0);

enum class MoonKind { volcanic, icy, dusky };

struct Moon {
    Body body;
    MoonKind kind;
    std::uint32_t seed;
};

// The moon in the middle floats a little in front of the clouds; the two in
// the corners are nearer the viewer.
const std::array<Moon, 3> moons{{
    {{{100.0, 100.0, 128.0}, 16.0}, MoonKind::volcanic, 91U},
    {{{14.0, 142.0, 260.0}, 30.0}, MoonKind::dusky, 92U},
    {{{206.0, 150.0, 240.0}, 26.0}, MoonKind::icy, 93U},
}};

// The red oval's place on the globe and its half sizes.
constexpr double spotLatitude = -22.0 * degree;
constexpr double spotLongitude = 24.0 * degree;
constexpr double spotHalfLength = 13.0 * degree;
constexpr double spotHalfWidth = 6.5 * degree;

Light blend(Light a, Light b, double t)
{
    return drawing::mix(a, b, drawing::clamp01(t));
}

// The outward unit normal where a ray from the viewer through (x, y) meets a
// body, if it does.
bool hit(const Body& body, double x, double y, Vec3& normal)
{
    const double u = (x - body.centre.x) / body.radius;
    const double v = (y - body.centre.y) / body.radius;
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return false;
    normal = {u, v, std::sqrt(1.0 - squared)};
    return true;
}

// Whether the ray from `point` towards the Sun passes through a body.
bool shadowedBy(const Body& body, Vec3 point)
{
    const Vec3 toCentre = body.centre - point;
    const double along = dot(toCentre, towardsSun);
    if (along <= 0.0)
        return false;
    const double missSquared = dot(toCentre, toCentre) - along * along;
    return missSquared < body.radius * body.radius;
}

// The cloud colour by latitude alone: the zones pale, the belts brown,
// the polar regions a dull grey-brown.
Light bandColour(double latitude)
{
    struct Band {
        double from; // degrees
        double shade; // 0 the palest zone, 1 the darkest belt
    };
    static constexpr std::array<Band, 14> bands{{
        {-90.0, 0.75}, {-52.0, 0.6}, {-44.0, 0.35}, {-38.0, 0.7}, {-31.0, 0.2}, {-27.0, 0.65},
        {-24.0, 0.1},  {-18.0, 0.85}, {-8.0, 0.05}, {7.0, 0.95},  {18.0, 0.25}, {24.0, 0.7},
        {31.0, 0.3},   {40.0, 0.65},
    }};
    const double degrees = latitude / degree;
    std::size_t band = 0;
    while (band + 1 < bands.size() && bands[band + 1].from <= degrees)
        ++band;
    // Soft edges: each band takes over from the last in its first degree and
    // a half.
    double shade = bands[band].shade;
    if (band > 0) {
        const double takeOver = drawing::smoothstep(0.0, 1.5, degrees - bands[band].from);
        shade = bands[band - 1].shade + (shade - bands[band - 1].shade) * takeOver;
    }
    const Light zone = drawing::fromRgb(236, 226, 204);
    const Light belt = drawing::fromRgb(150, 96, 62);
    Light colour = blend(zone, belt, shade);
    const double polar = drawing::smoothstep(45.0, 70.0, std::abs(degrees));
    return blend(colour, drawing::fromRgb(140, 122, 108), polar * 0.8);
}

// The red oval: its body, swirled like a wheel, and the pale hollow that the
// belt beside it keeps around it.
Light spotColour(Light clouds, double latitude, double longitude)
{
    const double along = (longitude - spotLongitude) / spotHalfLength;
    const double across = (latitude - spotLatitude) / spotHalfWidth;
    const double edge = std::sqrt(along * along + across * across);
    if (edge > 1.6)
        return clouds;
    const double angle = std::atan2(across, along);
    const double swirl = drawing::fractalNoise(95U, (angle + 2.2 * edge) * 2.0, edge * 3.0, 3);
    const Light red = blend(drawing::fromRgb(190, 84, 52), drawing::fromRgb(222, 128, 86), swirl);
    const Light core = blend(red, drawing::fromRgb(200, 110, 80), drawing::smoothstep(0.4, 0.0, edge));
    const Light hollow = blend(clouds, drawing::fromRgb(240, 232, 214), 0.7);
    const Light outside = blend(hollow, clouds, drawing::smoothstep(1.05, 1.6, edge));
    return blend(core, outside, drawing::smoothstep(0.9, 1.05, edge));
}

Light cloudColour(double latitude, double longitude)
{
    // Eddies: the band edges wave, and the clouds are streaked along the
    // latitudes.
    const double warp = drawing::fractalNoise(96U, longitude * 6.0, latitude * 16.0, 5) - 0.5;
    const double curl = drawing::fractalNoise(99U, longitude * 14.0 + 3.0 * warp, latitude * 30.0, 4) - 0.5;
    const double wavedLatitude = latitude + 3.0 * degree * warp + 1.2 * degree * curl;
    const double streaks = drawing::fractalNoise(97U, longitude * 9.0 + 4.0 * warp, latitude * 60.0, 4) - 0.5;
    Light clouds = bandColour(wavedLatitude) * (1.0 + 0.45 * streaks);
    // Small white ovals in the southern temperate belt.
    const double ovals = drawing::smoothstep(0.75, 0.85, drawing::valueNoise(98U, longitude * 12.0, latitude * 30.0)) *
                         std::exp(-std::pow((latitude / degree + 34.0) / 2.0, 2.0));
    clouds = blend(clouds, drawing::fromRgb(242, 236, 222), ovals * 0.8);
    return spotColour(clouds, latitude, longitude);
}

Light moonColour(const Moon& moon, Vec3 normal)
{
    const Vec3 ground = normal * 2.0;
    const double patches = volumeNoise(moon.seed, ground) * 0.6 + volumeNoise(moon.seed + 10U, ground * 2.5) * 0.4;
    const double specks = volumeNoise(moon.seed + 20U, ground * 4.0) * 0.5 +
                          volumeNoise(moon.seed + 21U, ground * 9.0) * 0.3 +
                          volumeNoise(moon.seed + 22U, ground * 20.0) * 0.2;
    switch (moon.kind) {
    case MoonKind::volcanic: {
        const Light sulphur = blend(drawing::fromRgb(226, 200, 110), drawing::fromRgb(236, 226, 190), patches);
        const Light lava = drawing::fromRgb(110, 60, 36);
        return blend(sulphur, lava, drawing::smoothstep(0.63, 0.75, specks) * 0.8);
    }
    case MoonKind::icy: {
        const double lines = std::abs(drawing::fractalNoise(moon.seed + 30U, normal.x * 6.0, normal.y * 6.0, 3) - 0.5);
        const Light ice = blend(drawing::fromRgb(226, 220, 206), drawing::fromRgb(200, 186, 160), patches);
        return blend(ice, drawing::fromRgb(150, 110, 80), drawing::smoothstep(0.03, 0.0, lines) * 0.7);
    }
    case MoonKind::dusky:
        break;
    }
    const Light dark = blend(drawing::fromRgb(92, 82, 72), drawing::fromRgb(132, 120, 104), patches);
    return blend(dark, drawing::fromRgb(190, 184, 172), drawing::smoothstep(0.62, 0.76, specks) * 0.8);
}

Light jupiterLight(double x, double y)
{
    Vec3 normal;
    for (const Moon& moon : moons)
        if (hit(moon.body, x, y, normal))
            return moonColour(moon, normal) * (1.1 * planets::minnaert(normal, towardsSun, 1.0));
    if (!hit(planet, x, y, normal))
        return {};
    const Vec3 body = globe.bodyPoint(normal);
    Light light = cloudColour(planets::latitudeOf(body), planets::longitudeOf(body)) *
                  planets::minnaert(normal, towardsSun, 1.2);
    const Vec3 point = planet.centre + normal * planet.radius;
    for (const Moon& moon : moons)
        if (shadowedBy(moon.body, point))
            light = light * 0.02;
    return light;
}

} // namespace

QImage jupiterPicture()
{
    return planets::tracePicture(pictureWidth, pictureHeight, samplesPerSide, jupiterLight);
}
