#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

// A photograph taken on the Moon: large boulders in the foreground, a flat
// plain behind them and a mountain slope in full sunlight under the black
// sky. The Sun stands low at the left, a little behind the camera, so the
// boulders are lit on their left and front faces and throw long black
// shadows to the right. Each pixel is traced as a grid of sub-samples.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 216;
constexpr int pictureHeight = 192;
constexpr int samplesPerSide = 2;

// About where the mountains rise from the plain, and the line far beyond
// them where the plain would meet the sky.
constexpr double mountainFoot = 101.0;
constexpr double vanishingLine = 92.0;

const Vec3 towardsSun = drawing::normalized({-0.75, -0.42, 0.52});

// The tops of the two mountains against the sky: a broad massif in front
// at the left, and a lower, farther ridge showing above it at the right.
double roughness(std::uint32_t seed, double x) { return 3.0 * (drawing::fractalNoise(seed, x / 16.0, 0.5, 4) - 0.5); }

double massifTop(double x)
{
    const double dome = 30.0 + 0.0050 * (x - 60.0) * (x - 60.0);
    const double shoulder = 52.0 + 0.0016 * (x - 128.0) * (x - 128.0);
    return std::min(dome, shoulder) + roughness(5U, x);
}

double ridgeTop(double x) { return 58.0 + 0.0032 * (x - 186.0) * (x - 186.0) + roughness(6U, x); }

// The line along which the mountains rise from the plain, a little uneven.
double footOfMountains(double x) { return mountainFoot + 2.5 * (drawing::fractalNoise(7U, x / 10.0, 0.5, 3) - 0.5); }

// The sunlit slopes: the massif brightest on its upper left face, which
// turns towards the Sun, with faint streaks running down it where loose
// soil has slid; the ridge beyond a little dimmer.
Light mountainLight(double x, double y)
{
    const bool onMassif = y >= massifTop(x);
    const double top = onMassif ? massifTop(x) : ridgeTop(x);
    const double foot = footOfMountains(x);
    const double height = drawing::clamp01((foot - y) / (foot - top));
    const double streaks = drawing::fractalNoise(11U, x / 3.5 + y / 40.0, y / 22.0, 3);
    const double mottling = drawing::fractalNoise(12U, x / 10.0, y / 7.0, 4);
    const double facing = onMassif ? 1.0 - 0.35 * drawing::smoothstep(40.0, 170.0, x) : 0.72;
    double brightness = facing * (0.62 + 0.28 * height) + 0.12 * (streaks - 0.5) + 0.16 * (mottling - 0.5);
    // The soil darkens a little along the foot of the slope.
    brightness *= 1.0 - 0.22 * drawing::smoothstep(0.3, 0.0, height);
    return drawing::fromRgb(200, 190, 174) * brightness;
}

// A shallow crater on the plain, in ground coordinates (metres).
struct Crater {
    double across; // sideways from the camera's line of sight
    double ahead;  // forwards
    double radius;
};

// A pebble or a small rock, in the picture: where it touches the plain
// and how big it looks.
struct Pebble {
    double x;
    double foot;
    double radius;
    std::uint32_t seed;
};

// The plain in perspective: a pixel at height y shows the ground this far
// ahead, in metres, and a metre across there takes this many pixels.
double groundDistance(double y) { return 300.0 / (y - vanishingLine); }
double pixelsPerMetre(double ahead) { return 300.0 / ahead; }

std::vector<Crater> makeCraters()
{
    std::vector<Crater> craters;
    drawing::Random random(808U);
    for (int i = 0; i < 120; ++i) {
        const double ahead = 8.0 + 300.0 * std::pow(random.uniform(), 2.0);
        craters.push_back({random.uniform(-0.6, 0.6) * ahead, ahead, random.uniform(0.4, 3.0) * (0.6 + ahead / 80.0)});
    }
    return craters;
}

std::vector<Pebble> makePebbles()
{
    std::vector<Pebble> pebbles;
    drawing::Random random(809U);
    for (int i = 0; i < 260; ++i) {
        const double ahead = 3.0 + 120.0 * std::pow(random.uniform(), 2.5);
        const double foot = vanishingLine + 300.0 / ahead;
        if (foot <= mountainFoot + 1.0)
            continue;
        const double size = 0.01 + 0.06 * std::pow(random.uniform(), 3.0);
        pebbles.push_back({random.uniform(0.0, pictureWidth), foot, size * pixelsPerMetre(ahead), std::uint32_t(900 + i)});
    }
    return pebbles;
}

Light groundLight(double x, double y, const std::vector<Crater>& craters)
{
    const double ahead = groundDistance(y);
    const double across = (x - pictureWidth / 2.0) / pixelsPerMetre(ahead);
    const double fine = drawing::fractalNoise(21U, across * 1.5, ahead * 1.5, 3);
    const double coarse = drawing::fractalNoise(22U, across / 12.0, ahead / 12.0, 3);
    double brightness = 0.46 + 0.08 * (fine - 0.5) + 0.14 * (coarse - 0.5);
    // Far away the plain is seen at a grazing angle and looks paler.
    brightness += 0.10 * drawing::smoothstep(30.0, 300.0, ahead);
    for (const Crater& crater : craters) {
        const double dx = (across - crater.across) / crater.radius;
        const double dz = (ahead - crater.ahead) / crater.radius;
        const double squared = dx * dx + dz * dz;
        if (squared < 1.0) {
            // The inner wall facing the Sun is bright, the one turned away
            // in shade; a low bright rim rings the crater.
            brightness *= 1.0 + 0.45 * dx - 0.2 * dz;
        } else if (squared < 1.5) {
            brightness *= 1.08;
        }
    }
    return drawing::fromRgb(172, 164, 150) * brightness;
}

// A pebble lit like a lumpy, flattened ball, where the point is on it.
std::optional<Light> pebbleLight(const Pebble& pebble, double x, double y)
{
    const double centreY = pebble.foot - 0.5 * pebble.radius;
    const double dx = (x - pebble.x) / pebble.radius;
    const double dy = (y - centreY) / (0.75 * pebble.radius);
    if (dx * dx + dy * dy > 1.6 || y >= pebble.foot)
        return {};
    const double lump = 0.75 + 0.5 * drawing::valueNoise(pebble.seed, std::atan2(dy, dx) * 1.3 + 4.0, 0.5);
    const double squared = (dx * dx + dy * dy) / (lump * lump);
    if (squared >= 1.0)
        return {};
    const Vec3 normal = drawing::normalized({dx, dy, std::sqrt(1.0 - squared) * 0.8});
    return drawing::fromRgb(160, 156, 148) * (0.06 + 0.9 * drawing::lambert(normal, towardsSun));
}

bool inPebbleShadow(const Pebble& pebble, double x, double y)
{
    const double dx = (x - pebble.x - 1.6 * pebble.radius) / (1.9 * pebble.radius);
    const double dy = (y - pebble.foot + 0.15 * pebble.radius) / (0.35 * pebble.radius + 0.3);
    return dx * dx + dy * dy < 1.0;
}

// A boulder: a faceted lump, its visible surface the lowest of a set of
// planes, standing on the plain at `foot`.
struct Boulder {
    double centreX;
    double centreY;
    double halfWidth;
    double halfHeight;
    double foot;
    std::uint32_t seed;
    std::vector<Vec3> facets; // each plane: depth = z - slopeX * u - slopeY * v
};

Boulder makeBoulder(double centreX, double centreY, double halfWidth, double halfHeight, double foot,
                    std::uint32_t seed)
{
    Boulder boulder{centreX, centreY, halfWidth, halfHeight, foot, seed, {}};
    drawing::Random random(seed);
    for (int i = 0; i < 9; ++i) {
        const double angle = (i + random.uniform(-0.3, 0.3)) * 2.0 * std::numbers::pi / 9.0;
        const double tilt = random.uniform(1.0, 1.8);
        boulder.facets.push_back({tilt * std::cos(angle), tilt * std::sin(angle), random.uniform(0.9, 1.2)});
    }
    for (int i = 0; i < 6; ++i) {
        const double angle = random.uniform(0.0, 2.0 * std::numbers::pi);
        const double tilt = random.uniform(0.3, 0.8);
        boulder.facets.push_back({tilt * std::cos(angle), tilt * std::sin(angle), random.uniform(0.55, 0.8)});
    }
    return boulder;
}

// The light from the boulder, where the point is on it.
std::optional<Light> boulderLight(const Boulder& boulder, double x, double y)
{
    if (y > boulder.foot + 1.0)
        return {};
    const double u = (x - boulder.centreX) / boulder.halfWidth;
    const double v = (y - boulder.centreY) / boulder.halfHeight;
    if (std::abs(u) > 1.5 || std::abs(v) > 1.5)
        return {};
    // The lowest plane is the face in view; the facets are blended where
    // they meet, so that the edges are worn round.
    double lowest = 1e9;
    for (const Vec3& facet : boulder.facets)
        lowest = std::min(lowest, facet.z - facet.x * u - facet.y * v);
    double depth = 0.0;
    double slopeX = 0.0;
    double slopeY = 0.0;
    double weights = 0.0;
    for (const Vec3& facet : boulder.facets) {
        const double d = facet.z - facet.x * u - facet.y * v;
        const double weight = std::exp(-(d - lowest) / 0.05);
        weights += weight;
        slopeX += weight * facet.x;
        slopeY += weight * facet.y;
        depth += weight * d;
    }
    depth /= weights;
    const double jag = 0.12 * (drawing::fractalNoise(boulder.seed + 1U, x / 6.0, y / 6.0, 3) - 0.5);
    if (depth + jag <= 0.0 || y > boulder.foot + 4.0 * jag)
        return {};
    // The facet's normal in the picture's space, roughened by small bumps
    // and cracks in the rock.
    const double bumpX = drawing::fractalNoise(boulder.seed + 2U, x / 3.0, y / 3.0, 4) - 0.5;
    const double bumpY = drawing::fractalNoise(boulder.seed + 3U, x / 3.0, y / 3.0, 4) - 0.5;
    const Vec3 normal = drawing::normalized(
        {slopeX / weights + 0.9 * bumpX, slopeY / weights * boulder.halfWidth / boulder.halfHeight + 0.9 * bumpY, 1.0});
    const double crack = drawing::smoothstep(0.47, 0.5, drawing::fractalNoise(boulder.seed + 4U, x / 7.0, y / 5.0, 2))
                         * drawing::smoothstep(0.53, 0.5, drawing::fractalNoise(boulder.seed + 4U, x / 7.0, y / 5.0, 2));
    const double albedo = (0.85 + 0.3 * (drawing::fractalNoise(boulder.seed + 5U, x / 3.0, y / 3.0, 3) - 0.5))
                          * (1.0 - 0.6 * crack);
    // Light thrown up from the sunlit ground keeps the shaded faces from
    // going quite black.
    const double bounce = 0.05 + 0.05 * std::max(0.0, normal.y);
    const double lit = drawing::lambert(normal, towardsSun);
    return drawing::fromRgb(170, 166, 158) * (albedo * (bounce + 0.95 * lit));
}

// Whether a point lies within the boulder's outline, its rough edge left
// out.
bool withinOutline(const Boulder& boulder, double x, double y)
{
    if (y > boulder.foot)
        return false;
    const double u = (x - boulder.centreX) / boulder.halfWidth;
    const double v = (y - boulder.centreY) / boulder.halfHeight;
    for (const Vec3& facet : boulder.facets)
        if (facet.z - facet.x * u - facet.y * v <= 0.0)
            return false;
    return true;
}

// The long shadow that a boulder throws across the plain, away from the
// Sun: its outline laid flat on the ground behind it and to the right.
bool inShadowOf(const Boulder& boulder, double x, double y)
{
    constexpr double flattening = 3.5;
    const double length = boulder.halfWidth * 0.9;
    if (y > boulder.foot || y < boulder.foot - 2.0 * boulder.halfHeight / flattening)
        return false;
    const double up = boulder.foot - (boulder.foot - y) * flattening;
    for (int i = 0; i <= 8; ++i)
        if (withinOutline(boulder, x - length * i / 8.0, up))
            return true;
    return false;
}

struct Scene {
    std::vector<Crater> craters = makeCraters();
    std::vector<Pebble> pebbles = makePebbles();
    // The nearest boulders last: each hides what stands behind it.
    std::vector<Boulder> boulders = {
        makeBoulder(172.0, 128.0, 24.0, 20.0, 146.0, 31U),
        makeBoulder(118.0, 112.0, 9.0, 7.0, 117.0, 32U),
        makeBoulder(66.0, 136.0, 56.0, 44.0, 176.0, 33U),
        makeBoulder(198.0, 174.0, 22.0, 18.0, 194.0, 34U),
    };
};

Light sceneLight(const Scene& scene, double x, double y)
{
    Light light;
    if (y >= std::min(massifTop(x), ridgeTop(x)) && y < footOfMountains(x)) {
        light = mountainLight(x, y);
    } else if (y >= footOfMountains(x)) {
        light = groundLight(x, y, scene.craters);
        for (const Pebble& pebble : scene.pebbles)
            if (inPebbleShadow(pebble, x, y))
                light = light * 0.1;
        for (const Boulder& boulder : scene.boulders)
            if (inShadowOf(boulder, x, y))
                light = light * 0.08;
        for (const Pebble& pebble : scene.pebbles)
            if (const std::optional<Light> onPebble = pebbleLight(pebble, x, y))
                light = *onPebble;
    }
    for (const Boulder& boulder : scene.boulders)
        if (const std::optional<Light> onBoulder = boulderLight(boulder, x, y))
            light = *onBoulder;
    return light;
}

}

QImage mexplrPicture()
{
    const Scene scene;
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    const double step = 1.0 / samplesPerSide;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            Light sum;
            for (int sy = 0; sy < samplesPerSide; ++sy)
                for (int sx = 0; sx < samplesPerSide; ++sx)
                    sum = sum + sceneLight(scene, x + (sx + 0.5) * step, y + (sy + 0.5) * step);
            canvas.at(x, y) = sum * (step * step);
        }
    }
    return canvas.toImage();
}
