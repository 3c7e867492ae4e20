#include "drawing.h"
#include "pictures.h"
#include "planet_light.h"
#include "vector_math.h"

#include <algorithm>
#include <array>
#include <cmath>

// Saturn close up, seen from a little above the plane of its rings: the
// pale banded globe in the middle and the rings sweeping across the whole
// picture and out of it at both sides, the faint inner ring, the bright
// broad ring, the dark division and the outer ring, all finely grooved.
// The rings throw their shadow on the globe, and the globe throws its own
// on the rings behind it.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 219;
constexpr int pictureHeight = 194;
constexpr int samplesPerSide = 3;

// In picture pixels: x to the right, y downwards, z towards the viewer.
const Vec3 centre{108.0, 106.0, 0.0};
constexpr double planetRadius = 74.0;
const Vec3 towardsSun = drawing::normalized({-0.5, -0.45, 0.74});
// The rings lie in the equator's plane, so the pole is also their normal.
const Vec3 pole = drawing::normalized({0.3, -0.84, 0.45});
const planets::Globe globe = planets::Globe::withNorthPole(pole, 0.0);

Light blend(Light a, Light b, double t)
{
    return drawing::mix(a, b, drawing::clamp01(t));
}

// The rings at a distance from the centre, in planet radii: how much light
// they stop (0 to 1) and the colour of what they scatter.
struct RingMaterial {
    double opacity;
    Light colour;
};

RingMaterial ringAt(double distance)
{
    struct Ring {
        double inner;
        double outer;
        double opacity;
        Light colour;
    };
    static const std::array<Ring, 5> rings{{
        {1.24, 1.53, 0.12, drawing::fromRgb(150, 138, 122)}, // the faint inner ring
        {1.53, 1.95, 0.92, drawing::fromRgb(236, 220, 188)}, // the bright broad ring
        {1.95, 2.025, 0.1, drawing::fromRgb(120, 112, 100)}, // the division
        {2.025, 2.205, 0.62, drawing::fromRgb(210, 198, 174)}, // the outer ring
        {2.215, 2.27, 0.55, drawing::fromRgb(204, 192, 170)}, // beyond its narrow gap
    }};
    for (const Ring& ring : rings) {
        if (distance < ring.inner || distance >= ring.outer)
            continue;
        // Ringlets: fine grooves, and a slow swell across each ring.
        const double grooves = drawing::fractalNoise(111U, distance * 90.0, 0.5, 3);
        const double swell = drawing::valueNoise(112U, distance * 12.0, 0.5);
        const double across = (distance - ring.inner) / (ring.outer - ring.inner);
        const double density = std::clamp(ring.opacity * (0.7 + 0.45 * grooves + 0.2 * swell) *
                                              (ring.inner == 1.53 ? 0.75 + 0.3 * across : 1.0),
                                          0.0, 1.0);
        return {density, ring.colour * (0.8 + 0.35 * grooves)};
    }
    return {0.0, {}};
}

// Where the ray from `point` towards the Sun crosses the ring plane, the
// share of the sunlight that the rings let through.
double ringShadow(Vec3 point)
{
    const double rise = dot(towardsSun, pole);
    const double height = dot(point - centre, pole);
    const double travel = -height / rise;
    if (travel <= 0.0)
        return 1.0;
    const Vec3 crossing = point + towardsSun * travel - centre;
    return 1.0 - ringAt(std::sqrt(dot(crossing, crossing)) / planetRadius).opacity;
}

// Whether the ray from `point` towards the Sun passes through the globe.
bool globeShadow(Vec3 point)
{
    const Vec3 toCentre = centre - point;
    const double along = dot(toCentre, towardsSun);
    if (along <= 0.0)
        return false;
    return dot(toCentre, toCentre) - along * along < planetRadius * planetRadius;
}

Light cloudColour(double latitude)
{
    const double bands = std::sin(latitude * 11.0) * 0.5 + std::sin(latitude * 23.0 + 0.7) * 0.25;
    const Light zone = drawing::fromRgb(238, 214, 158);
    const Light belt = drawing::fromRgb(204, 160, 96);
    Light colour = blend(zone, belt, 0.5 + 0.5 * bands);
    const double away = std::abs(latitude);
    colour = blend(colour, drawing::fromRgb(246, 232, 196), std::exp(-std::pow(latitude / 0.12, 2.0)) * 0.6);
    return blend(colour, drawing::fromRgb(150, 150, 140), drawing::smoothstep(0.9, 1.35, away) * 0.75);
}

// The globe's light where the ray through (x, y) meets it; its depth too.
bool globeLight(double x, double y, Light& light, double& depth)
{
    const double u = (x - centre.x) / planetRadius;
    const double v = (y - centre.y) / planetRadius;
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return false;
    const Vec3 normal{u, v, std::sqrt(1.0 - squared)};
    const Vec3 point = centre + normal * planetRadius;
    depth = point.z;
    const double latitude = planets::latitudeOf(globe.bodyPoint(normal));
    light = cloudColour(latitude) * (planets::minnaert(normal, towardsSun, 1.2) * ringShadow(point));
    return true;
}

Light saturnLight(double x, double y)
{
    Light globeLit;
    double globeDepth = 0.0;
    const bool onGlobe = globeLight(x, y, globeLit, globeDepth);
    // The ring plane along the ray from the viewer through (x, y).
    const double ringDepth = centre.z - ((x - centre.x) * pole.x + (y - centre.y) * pole.y) / pole.z;
    const Vec3 ringPoint{x, y, ringDepth};
    const Vec3 offset = ringPoint - centre;
    const RingMaterial ring = ringAt(std::sqrt(dot(offset, offset)) / planetRadius);
    const Light behind = onGlobe ? globeLit : Light{};
    if (ring.opacity <= 0.0 || (onGlobe && ringDepth < globeDepth))
        return behind;
    const double sunlit = globeShadow(ringPoint) ? 0.03 : 1.0;
    const Light scattered = ring.colour * (ring.opacity * sunlit * (0.65 + 0.5 * dot(pole, towardsSun)));
    return scattered + behind * (1.0 - ring.opacity);
}

} // namespace

QImage saturnPicture()
{
    return planets::tracePicture(pictureWidth, pictureHeight, samplesPerSide, saturnLight);
}
