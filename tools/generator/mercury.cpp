#include "drawing.h"
#include "pictures.h"
#include "planet_light.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// Mercury as a passing probe saw it: the Sun to the right, so that the right
// half of the disc is lit and the left half lost in the black of space. The
// surface is crater on crater; near the terminator the low light throws the
// rims and walls into relief, and a few young craters lie in bright rays.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 217;
constexpr int pictureHeight = 192;
constexpr double centreX = 108.5;
constexpr double centreY = 96.0;
constexpr double discRadius = 85.0;
constexpr int samplesPerSide = 2;

const Vec3 towardsSun = drawing::normalized({1.0, -0.05, 0.03});

struct Crater {
    Vec3 centre;
    Vec3 across;     // two tangent directions at the centre, for the angle
    Vec3 alongside;  // around it that the rays are laid out by
    double radius;   // angular radius, in radians
    double cosReach; // beyond this angle the crater changes nothing
    double depth;    // in planet radii
    bool fresh;      // young: bright floor and rays
    std::uint32_t seed;
};

Crater makeCrater(Vec3 centre, double radius, double wear, bool fresh, std::uint32_t seed)
{
    const Vec3 across = drawing::normalized(cross(centre, {0.3, 0.9, 0.1}));
    // Fresh craters throw their rays far; old ones only reach past their rims.
    const double reach = fresh ? 9.0 : 2.6;
    return {centre, across, cross(centre, across), radius, std::cos(std::min(radius * reach, 3.0)),
            radius * 0.34 * wear, fresh, seed};
}

// Crater sizes follow a steep power law: many small craters to each large one.
std::vector<Crater> makeCraters()
{
    std::vector<Crater> craters;
    drawing::Random random(4242U);
    std::uint32_t seed = 500U;
    // Two old basins, one of them cut by the terminator.
    craters.push_back(makeCrater(drawing::normalized({0.04, -0.40, 0.91}), 0.34, 0.25, false, seed++));
    craters.push_back(makeCrater(drawing::normalized({0.62, 0.35, 0.70}), 0.2, 0.35, false, seed++));
    // A young crater in bright rays, well out in the sunlight.
    craters.push_back(makeCrater(drawing::normalized({0.55, -0.12, 0.83}), 0.035, 1.0, true, seed++));
    const double smallest = 0.009;
    const double largest = 0.15;
    const double exponent = 1.7;
    const double ceiling = std::pow(largest / smallest, -exponent);
    for (int i = 0; i < 1600; ++i) {
        const double z = random.uniform(-0.15, 1.0);
        const double around = random.uniform(0.0, 2.0 * std::numbers::pi);
        const double ring = std::sqrt(1.0 - z * z);
        const Vec3 centre{ring * std::cos(around), ring * std::sin(around), z};
        const double radius = smallest * std::pow(1.0 - random.uniform() * (1.0 - ceiling), -1.0 / exponent);
        // Old craters are worn shallow by the impacts that came after them.
        const double wear = random.uniform(0.25, 1.0);
        const bool fresh = random.uniform() < 0.03 && radius > 0.015;
        craters.push_back(makeCrater(centre, radius, fresh ? 1.0 : wear, fresh, seed++));
    }
    return craters;
}

// The height of a crater's ground at `s` crater radii from its centre, in
// units of its depth: a bowl (flat-floored in large craters, with a central
// peak) inside a raised rim, the rim's ejecta falling away outside.
double profile(double s, double radius)
{
    constexpr double rim = 0.3;
    if (s >= 1.0)
        return rim / std::pow(s, 4.0);
    double ground = s * s - 1.0 + rim;
    if (radius > 0.05) {
        ground = std::max(ground, -0.65);
        ground += 0.35 * std::exp(-std::pow(s / 0.16, 2.0));
    }
    return ground;
}

struct Surface {
    Vec3 normal;
    double albedo;
};

// The ground at a point of the unit sphere: its normal, tilted by the
// slopes of every crater about it, and its brightness.
Surface surfaceAt(Vec3 point, const std::vector<Crater>& craters)
{
    // Fine rubble and hummocks too small to draw as craters of their own.
    Vec3 slope = planets::roughSlope(33U, point, 45.0, 0.006);
    double albedo = 0.62 + 0.42 * volumeNoise(31U, point * 3.0) + 0.16 * (volumeNoise(32U, point * 14.0) - 0.5);
    constexpr double step = 0.02;
    for (const Crater& crater : craters) {
        const double cosine = dot(point, crater.centre);
        if (cosine < crater.cosReach)
            continue;
        const double angle = std::acos(std::min(1.0, cosine));
        const double s = angle / crater.radius;
        if (s < 2.6 && angle > 1e-9) {
            const double rise = (profile(s + step, crater.radius) - profile(std::max(0.0, s - step), crater.radius))
                                / (s + step - std::max(0.0, s - step));
            const Vec3 away = (point * cosine - crater.centre) * (1.0 / std::sin(angle));
            slope = slope + away * (rise * crater.depth / crater.radius);
        }
        if (crater.fresh) {
            const double around = std::atan2(dot(point, crater.alongside), dot(point, crater.across));
            const double rays =
                drawing::smoothstep(0.45, 0.8, drawing::fractalNoise(crater.seed, around * 9.0, s * 0.12, 2));
            if (s < 1.0)
                albedo += 0.55;
            else
                albedo += 1.5 * rays * std::exp(-(s - 1.0) / 3.0) + 0.5 * std::exp(-(s - 1.0) * 2.0);
        }
    }
    return {drawing::normalized(point - slope), albedo};
}

Light mercuryLight(double x, double y, const std::vector<Crater>& craters)
{
    const double u = (x - centreX) / discRadius;
    const double v = (y - centreY) / discRadius;
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return {};
    const Vec3 point{u, v, std::sqrt(1.0 - squared)};
    if (dot(point, towardsSun) < -0.15)
        return {};
    const Surface ground = surfaceAt(point, craters);
    const double brightness = planets::minnaert(dot(ground.normal, towardsSun), point.z, 1.1);
    return drawing::fromRgb(214, 204, 192) * (ground.albedo * brightness);
}

} // namespace

QImage mercuryPicture()
{
    const std::vector<Crater> craters = makeCraters();
    return planets::tracePicture(pictureWidth, pictureHeight, samplesPerSide,
                                 [&](double x, double y) { return mercuryLight(x, y, craters); });
}
