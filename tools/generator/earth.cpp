#include "drawing.h"
#include "earth_globe.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

// A photograph of the whole Earth from space: the globe almost as tall as
// the picture, on black, seen over Africa and Arabia, under bands of cloud,
// with the southern ice along its bottom edge. Each pixel is sampled three
// by three over NASA's surface map and the clouds, lit nearly from the front.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 408;
constexpr int pictureHeight = 336;
constexpr double centreX = 204.0;
constexpr double centreY = 168.0;
constexpr double globeRadius = 161.0;
constexpr int samplesPerSide = 3;
constexpr std::uint32_t cloudSeed = 41U;

const globe::Place viewCentre{-14.0, 30.0};
const Vec3 towardsSun = drawing::normalized({-0.28, -0.22, 0.93});

// The light that leaves the globe at a point of its disc.
Light globeLight(const globe::SurfaceMap &map, const globe::View &view, Vec3 normal)
{
    const Vec3 body = view.bodyPoint(normal);
    const Light ground = map.at(globe::placeOf(body));
    const double cloud = globe::cloudCover(body, cloudSeed);
    const double sea = drawing::clamp01((ground.b - 1.4 * std::max(ground.r, ground.g)) * 20.0);
    const double sunlight = drawing::lambert(normal, towardsSun);
    Light light = drawing::mix(ground, drawing::fromRgb(236, 238, 242), 0.95 * cloud) * (0.03 + 1.05 * sunlight);
    // The sea mirrors the Sun in a soft glint.
    const Vec3 halfway = drawing::normalized({towardsSun.x, towardsSun.y, towardsSun.z + 1.0});
    light = light + Light{0.5, 0.5, 0.45} * (0.12 * sea * (1 - cloud) * std::pow(drawing::lambert(normal, halfway), 80));
    // Towards the limb the light crosses more air, which veils the ground
    // in blue.
    const double air = std::pow(1.0 - normal.z, 2.2);
    return drawing::mix(light, drawing::fromRgb(120, 160, 230) * (0.15 + 0.7 * sunlight), 0.55 * air);
}

// The thin blue shell of the air, glowing just outside the rim.
Light airGlow(double distance)
{
    const double outside = (distance - 1.0) * globeRadius;
    return drawing::fromRgb(90, 140, 230) * (0.35 * std::exp(-outside / 1.6));
}

} // namespace

QImage earthPicture()
{
    const globe::SurfaceMap map;
    const globe::View view(viewCentre);
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    const double step = 1.0 / samplesPerSide;
    canvas.shade([&](int x, int y, Light) {
        Light sum;
        for (int sy = 0; sy < samplesPerSide; ++sy) {
            for (int sx = 0; sx < samplesPerSide; ++sx) {
                const double u = (x + (sx + 0.5) * step - centreX) / globeRadius;
                const double v = (y + (sy + 0.5) * step - centreY) / globeRadius;
                const double squared = u * u + v * v;
                if (squared >= 1.0)
                    sum = sum + airGlow(std::sqrt(squared));
                else
                    sum = sum + globeLight(map, view, {u, v, std::sqrt(1.0 - squared)});
            }
        }
        return sum * (step * step);
    });
    return canvas.toImage();
}
