#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// A photograph of a volcano in eruption: a tall grey-white column of ash
// billows up from the crater of a snow-streaked cone, which rises out of a
// layer of cloud under a blue sky. The sunlight comes from the upper left.

using drawing::Light;
using drawing::Vec3;
using landscape::Billow;
using landscape::Puff;

namespace {

constexpr int pictureWidth = 496;
constexpr int pictureHeight = 320;

constexpr double craterX = 292.0;
constexpr double craterY = 150.0;
constexpr double craterHalfWidth = 24.0;

const Vec3 towardsSun = drawing::normalized({-0.62, -0.48, 0.62});

// The cone's crest: a flat crater rim between steep, slightly hollow
// flanks, the left one a little longer.
double coneCrest(double x)
{
    const double d = std::abs(x - craterX) - craterHalfWidth;
    const double rim = 3.0 * (drawing::fractalNoise(3U, x / 9.0, 0.5, 3) - 0.5);
    if (d <= 0)
        return craterY + rim;
    const double flank = x < craterX ? 0.42 : 0.47;
    return craterY + flank * d + 0.0006 * d * d + rim
           + 6.0 * (landscape::ridgedNoise(4U, x / 30.0, 0.5, 3) - 0.35);
}

// The column: puffs climbing from the crater, growing as the ash spreads
// and leaning with the wind to the right.
Billow ashColumn()
{
    drawing::Random random(77U);
    std::vector<Puff> puffs;
    for (int i = 0; i < 46; ++i) {
        const double rise = i / 45.0;
        const double y = craterY - 8.0 - rise * 230.0;
        const double radius = 18.0 + 100.0 * std::pow(rise, 1.1) * random.uniform(0.75, 1.1);
        const double x = craterX + 40.0 * rise * rise + random.uniform(-0.5, 0.5) * radius;
        puffs.push_back({x, y, radius, random.uniform(-0.3, 0.3) * radius});
    }
    Billow column(std::move(puffs), 71U, 1.2);
    column.addBillows(random, 6, 0.45);
    column.addBillows(random, 4, 0.4);
    return column;
}

// A layer of cloud filling the valleys, its billowing top lit by the Sun.
Billow cloudLayer()
{
    drawing::Random random(91U);
    std::vector<Puff> puffs;
    for (double x = -30.0; x < pictureWidth + 30.0; x += random.uniform(14.0, 26.0)) {
        const double radius = random.uniform(14.0, 26.0);
        puffs.push_back({x, 270.0 + random.uniform(-6.0, 6.0) + 0.6 * radius, radius, 0.0});
        puffs.push_back({x + random.uniform(-6, 6), 310.0 + random.uniform(-6, 6), radius * 1.6, -8.0});
    }
    Billow layer(std::move(puffs), 73U, 2.0);
    layer.addBillows(random, 5, 0.42);
    return layer;
}

Light skyLight(double, double y)
{
    const double t = drawing::clamp01(y / 260.0);
    return drawing::mix(drawing::fromRgb(34, 82, 168), drawing::fromRgb(146, 184, 226), std::pow(t, 1.3));
}

// Cloud and ash alike take the sunlight on their fronts and the blue of the
// sky in their shade; the ash is greyer and, low down, brown.
Light billowLight(const landscape::BillowHit &hit, double x, double y, Light lit, Light shade)
{
    const double texture = drawing::fractalNoise(95U, x / 5.0, y / 5.0, 3) - 0.5;
    const double sunlight = drawing::lambert(hit.normal, towardsSun);
    return drawing::mix(shade, lit, drawing::clamp01(1.25 * sunlight - 0.15 + 0.15 * texture));
}

Light coneLight(double x, double y)
{
    const double below = y - coneCrest(x);
    // The flanks turn smoothly from the light on the left to the shade on
    // the right.
    const double slope = 0.5 * std::tanh((x - craterX) / 40.0);
    // Gullies and ridges run straight down from the crater.
    const double wander = 0.08 * drawing::fractalNoise(10U, x / 40.0, y / 40.0, 3);
    const double angle = std::atan2(x - craterX, y - craterY + 30.0) + wander;
    const double gully = landscape::ridgedNoise(8U, angle * 14.0, below / 50.0, 5);
    const double snow = drawing::smoothstep(0.2, 0.42, gully + 0.3 * drawing::fractalNoise(9U, x / 5.0, y / 5.0, 4)
                                                          - 0.002 * std::max(0.0, below - 30.0));
    const double lit = drawing::clamp01(0.55 - 0.4 * std::tanh(2.2 * slope) + 0.3 * (gully - 0.4));
    const Light snowLight = drawing::mix(drawing::fromRgb(96, 116, 160), drawing::fromRgb(250, 250, 252), lit * lit);
    const Light rockLight = drawing::mix(drawing::fromRgb(30, 30, 36), drawing::fromRgb(104, 96, 90), lit * lit);
    const Light surface = drawing::mix(rockLight, snowLight, snow);
    return drawing::mix(surface, drawing::fromRgb(150, 176, 214), 0.12);
}

} // namespace

QImage vmPicture()
{
    const Billow column = ashColumn();
    const Billow clouds = cloudLayer();
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, [&](double x, double y) {
        const landscape::BillowHit cloud = clouds.at(x, y);
        if (cloud.hit)
            return billowLight(cloud, x, y, drawing::fromRgb(252, 252, 250), drawing::fromRgb(150, 162, 186));
        if (y > coneCrest(x))
            return coneLight(x, y);
        const landscape::BillowHit ash = column.at(x, y);
        if (ash.hit) {
            const double low = drawing::smoothstep(craterY - 40.0, craterY - 180.0, y);
            const Light lit = drawing::mix(drawing::fromRgb(168, 156, 142), drawing::fromRgb(250, 248, 244), low);
            const Light shade = drawing::mix(drawing::fromRgb(52, 48, 46), drawing::fromRgb(112, 116, 132), low);
            return billowLight(ash, x, y, lit, shade);
        }
        return skyLight(x, y);
    });
    landscape::addGrainAndVignette(canvas, 5U, 0.03, 0.15);
    return canvas.toImage();
}
