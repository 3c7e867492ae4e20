#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

// A photograph of a high snow-covered peak rising above a range of snowy
// ridges, under a blue sky with white clouds. The sunlight comes from the
// left: the flanks that face it shine, the others lie in blue shade, and
// the air veils the farther ranges.

using drawing::Light;
using landscape::ridgedNoise;

namespace {

constexpr int pictureWidth = 406;
constexpr int pictureHeight = 214;

// A range of mountains seen from the front: its crest line, and the field
// whose slopes across the picture decide where its faces turn to the light.
struct Range {
    std::uint32_t seed;
    double baseline;   // where its crests stand on average
    double roughness;  // how high its crests rise and fall, in pixels
    double haze;       // how much air lies between it and the viewer
    double snowLine;   // above this row the range is white but for its steepest rock
};

constexpr Range farRange{11U, 118.0, 26.0, 0.55, 150.0};
constexpr Range nearRidges{13U, 160.0, 22.0, 0.14, 205.0};
constexpr Range foreground{17U, 196.0, 14.0, 0.04, 200.0};

constexpr double peakX = 214.0;
constexpr double peakTop = 26.0;

double crest(const Range &range, double x)
{
    return range.baseline - range.roughness * (ridgedNoise(range.seed, x / 70.0, 0.5, 5) - 0.35) * 1.6;
}

// The great peak: steep flanks below a sharp summit, its shoulders
// stepping down into the range.
double peakCrest(double x)
{
    const double d = std::abs(x - peakX);
    const double flank = x < peakX ? 0.95 : 0.78;
    return peakTop + flank * std::pow(d, 1.08) - 10.0 * (ridgedNoise(19U, x / 22.0, 0.5, 4) - 0.4);
}

using Crest = double (*)(double x);

// The light of a mountain face at (x, y), below the crest line `crest`. The
// face turns the way its crest runs nearby, so each summit has a sunlit
// flank on its left and a shaded one on its right; gullies run down the fall
// line, snow lies on the gentler slopes and bare rock shows on the steep.
Light faceLight(std::uint32_t seed, Crest crest, double x, double y, double snowLine, double haze)
{
    const double below = std::max(0.0, y - crest(x));
    // The spurs and valleys below each summit do not fall straight down:
    // the crest is read at a place that drifts sideways with depth.
    const double drift = 1.1 * (drawing::fractalNoise(seed + 9U, x / 45.0, y / 45.0, 3) - 0.5);
    const double from = x + below * drift;
    const double reach = 1.5 + 0.03 * below;
    const double slope = (crest(from + reach) - crest(from - reach)) / (2.0 * reach);
    const double gully = ridgedNoise(seed + 5U, from / 6.0 - y * slope * 0.15, y / 10.0, 4);
    const double grain = drawing::fractalNoise(seed + 6U, x / 4.0, y / 4.0, 3);
    const double lit = drawing::clamp01(0.55 - 0.38 * std::tanh(2.5 * slope) + 0.45 * (gully - 0.45) + 0.15 * (grain - 0.5));
    const double rock = std::abs(slope) * 0.2 + 0.6 * drawing::fractalNoise(seed + 8U, x / 9.0, y / 7.0, 4)
                        + 0.3 * (1.0 - gully) + drawing::smoothstep(snowLine - 40.0, snowLine + 20.0, y) * 0.5;
    const double snow = 1.0 - drawing::smoothstep(0.66, 0.76, rock);
    const Light snowLit = drawing::fromRgb(252, 252, 255);
    const Light snowShade = drawing::fromRgb(92, 112, 160);
    const Light rockLit = drawing::fromRgb(124, 112, 100);
    const Light rockShade = drawing::fromRgb(38, 42, 56);
    const double light = lit * lit;
    const Light surface = drawing::mix(drawing::mix(rockShade, rockLit, light), drawing::mix(snowShade, snowLit, light), snow);
    return drawing::mix(surface, drawing::fromRgb(178, 202, 232), haze);
}

double farCrest(double x) { return crest(farRange, x); }
double ridgeCrest(double x) { return crest(nearRidges, x); }
double foregroundCrest(double x) { return crest(foreground, x); }

Light skyLight(double x, double y)
{
    const double t = drawing::clamp01(y / 150.0);
    const Light sky = drawing::mix(drawing::fromRgb(38, 92, 184), drawing::fromRgb(160, 196, 234), std::pow(t, 1.4));
    // Heaps of fair-weather cloud, their tops lit and their bases grey.
    const auto density = [](double cx, double cy) {
        const double n = drawing::fractalNoise(23U, cx / 70.0, cy / 26.0, 6);
        const double band = std::exp(-std::pow((cy - 70.0) / 45.0, 2.0));
        return drawing::smoothstep(0.62 - 0.18 * band, 0.75 - 0.12 * band, n);
    };
    const double cloud = density(x, y);
    if (cloud <= 0.0)
        return sky;
    const double below = density(x + 2.0, y + 5.0);
    const double shade = drawing::clamp01(0.35 + 0.9 * (cloud - below) + 0.5 * (1.0 - cloud));
    const Light white = drawing::mix(drawing::fromRgb(175, 185, 205), drawing::fromRgb(255, 255, 255), shade);
    return drawing::mix(sky, white, cloud);
}

Light scene(double x, double y)
{
    if (y > foregroundCrest(x))
        return faceLight(foreground.seed, foregroundCrest, x, y, foreground.snowLine, foreground.haze) * 0.85;
    if (y > ridgeCrest(x))
        return faceLight(nearRidges.seed, ridgeCrest, x, y, nearRidges.snowLine, nearRidges.haze);
    if (y > peakCrest(x))
        return faceLight(31U, peakCrest, x, y, 190.0, 0.08 + 0.1 * drawing::clamp01((y - 60.0) / 80.0));
    if (y > farCrest(x))
        return faceLight(farRange.seed, farCrest, x, y, farRange.snowLine, farRange.haze);
    return skyLight(x, y);
}

} // namespace

QImage mountainPicture()
{
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, scene);
    landscape::addGrainAndVignette(canvas, 7U, 0.03, 0.18);
    return canvas.toImage();
}
