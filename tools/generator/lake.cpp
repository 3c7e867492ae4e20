#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

// An aerial photograph of a large lake: wooded islands and a long wooded
// peninsula on the water, wooded hills along the far shore, a blue sky
// above. The ground is traced in perspective from a height, so that the
// islands shrink and crowd together towards the horizon and the air veils
// the distance. The box of the page's article covers the bottom rows.

using drawing::Light;

namespace {

constexpr int pictureWidth = 405;
constexpr int pictureHeight = 303;

constexpr double horizon = 46.0;
constexpr double focalLength = 340.0;
constexpr double centreX = pictureWidth / 2.0;
// Beyond this distance (in flying heights) lies the far shore.
constexpr double farShore = 22.0;

// How much a place on the ground (x across, z away from the viewer, in
// flying heights) stands above the water: above 0 it is land.
double landHeight(double x, double z)
{
    const double islands = drawing::fractalNoise(3U, x * 0.55 + 10.0, z * 0.55 + 4.0, 6) - 0.6;
    // A long peninsula reaching out from the left shore towards the middle
    // of the lake, its sides ragged with coves.
    const double coves = 0.12 * (drawing::fractalNoise(5U, x * 2.0, z * 2.0, 4) - 0.5);
    const double peninsula = 0.3 * std::exp(-std::pow((x + 1.7 - 0.22 * z) / 0.28, 2.0))
                             * drawing::smoothstep(8.5, 5.5, z) + coves * std::exp(-std::pow((x + 1.7 - 0.22 * z) / 0.5, 2.0));
    const double shore = 0.9 * drawing::smoothstep(farShore - 3.0, farShore + 2.0, z + 2.0 * drawing::fractalNoise(4U, x * 0.3, 1.0, 3));
    // A wooded island close below.
    const double ix = (x - 0.5 + 0.4 * (z - 1.8)) / 0.34 + 1.4 * (drawing::fractalNoise(6U, x * 6.0, z * 6.0, 4) - 0.5);
    const double iz = (z - 1.8) / 0.2 + 1.4 * (drawing::fractalNoise(7U, x * 6.0, z * 6.0, 4) - 0.5);
    const double island = 0.5 * std::exp(-(ix * ix + iz * iz)) + coves * std::exp(-(ix * ix + iz * iz) / 2.0);
    return islands + peninsula + shore + island;
}

Light skyLight(double, double y)
{
    const double t = drawing::clamp01(y / horizon);
    return drawing::mix(drawing::fromRgb(46, 98, 182), drawing::fromRgb(170, 196, 224), std::pow(t, 1.6));
}

Light haze(Light light, double distance)
{
    return drawing::mix(light, drawing::fromRgb(160, 184, 212), drawing::clamp01(1.0 - std::exp(-distance / 55.0)));
}

// The far hills against the sky, their crest above the horizon: a paler
// range behind, wooded hills in front.
double backHillCrest(double x)
{
    return horizon - 18.0 - 22.0 * landscape::ridgedNoise(9U, x / 70.0 + 3.0, 0.5, 5);
}

double hillCrest(double x)
{
    return horizon - 4.0 - 24.0 * landscape::ridgedNoise(7U, x / 60.0, 0.5, 5)
           - 8.0 * std::exp(-std::pow((x - 290.0) / 50.0, 2.0));
}

Light hillLight(double x, double y, double (*crest)(double), double distance)
{
    const double reach = 2.0 + 0.3 * (y - crest(x));
    const double slope = (crest(x + reach) - crest(x - reach)) / (2.0 * reach);
    const double lit = drawing::clamp01(0.5 - 0.9 * slope + 0.35 * (drawing::fractalNoise(8U, x / 3.0, y / 3.0, 3) - 0.5));
    const Light forest = drawing::mix(drawing::fromRgb(14, 40, 26), drawing::fromRgb(78, 112, 64), lit);
    return haze(forest, distance);
}

Light forestLight(double x, double z, double height, double footprint)
{
    // Tree crowns, finer than a pixel far away: their shading fades into an
    // even green with distance.
    const double detail = std::max(0.0, 1.0 - footprint * 25.0);
    const double crowns = drawing::fractalNoise(11U, x * 90.0, z * 90.0, 2) - 0.5;
    const double stands = drawing::fractalNoise(12U, x * 8.0, z * 8.0, 3);
    const double hills = landHeight(x - 0.02, z) - landHeight(x + 0.02, z);
    const double lit = drawing::clamp01(0.45 + 5.0 * hills + detail * 1.1 * crowns);
    const Light conifers = drawing::mix(drawing::fromRgb(8, 26, 16), drawing::fromRgb(40, 74, 40), lit);
    const Light broadleaves = drawing::mix(drawing::fromRgb(22, 46, 18), drawing::fromRgb(92, 128, 58), lit);
    Light forest = drawing::mix(conifers, broadleaves, drawing::smoothstep(0.4, 0.65, stands));
    // A thin edge of pale rock and shingle along the water.
    forest = drawing::mix(drawing::fromRgb(120, 118, 98), forest, drawing::smoothstep(0.0, 0.006, height));
    return forest;
}

Light waterLight(double x, double z, double y)
{
    // The water mirrors more of the pale sky the flatter it is seen.
    const double grazing = drawing::clamp01((y - horizon) / (pictureHeight - horizon));
    const double ripples = drawing::fractalNoise(13U, x * 6.0, z * 18.0, 3) - 0.5;
    Light water = drawing::mix(drawing::fromRgb(120, 150, 186), drawing::fromRgb(22, 58, 96), std::pow(grazing, 0.55));
    water = water * (1.0 + 0.12 * ripples);
    // Close to a shore the mirrored woods darken the water.
    const double nearLand = drawing::smoothstep(-0.06, 0.0, landHeight(x, z));
    return drawing::mix(water, drawing::fromRgb(16, 36, 40), 0.35 * nearLand);
}

Light scene(double x, double y)
{
    // Beyond the far shore the wooded hills rise at once: the ground
    // farther than that is hidden behind them.
    if (y < horizon + focalLength / (farShore + 6.0)) {
        if (y >= hillCrest(x))
            return hillLight(x, y, hillCrest, 26.0);
        if (y >= backHillCrest(x))
            return hillLight(x, y, backHillCrest, 48.0);
        return skyLight(x, y);
    }
    const double z = focalLength / (y - horizon);
    const double groundX = (x - centreX) * z / focalLength;
    const double height = landHeight(groundX, z);
    const double footprint = z / focalLength * z;
    const Light ground = height > 0 ? forestLight(groundX, z, height, footprint) : waterLight(groundX, z, y);
    return haze(ground, z);
}

} // namespace

QImage lakePicture()
{
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, scene);
    landscape::addGrainAndVignette(canvas, 13U, 0.03, 0.15);
    return canvas.toImage();
}
