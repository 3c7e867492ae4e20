#include "drawing.h"
#include "pictures.h"
#include "planet_light.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <cmath>

// Mars seen close from a spacecraft: its disc fills the lower right of the
// picture and runs out of it, the Sun high on the left. Ochre deserts and
// dark grey-brown uplands, the white northern polar cap along the upper
// limb, a thin haze over the limb; in the black at the upper left one small
// blue-violet point of light.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 219;
constexpr int pictureHeight = 193;
constexpr double centreX = 186.0;
constexpr double centreY = 190.0;
constexpr double discRadius = 166.0;
constexpr int samplesPerSide = 3;
constexpr double starX = 27.5;
constexpr double starY = 25.5;

const Vec3 towardsSun = drawing::normalized({-0.42, -0.38, 0.82});
const planets::Globe globe = planets::Globe::withNorthPole({-0.1, -0.9, 0.42}, 0.9);

Light blend(Light a, Light b, double t)
{
    return drawing::mix(a, b, drawing::clamp01(t));
}

// The ground's colour at a point of the globe, in its own axes.
Light groundColour(Vec3 body)
{
    const double latitude = planets::latitudeOf(body);
    const double regions = volumeNoise(81U, body * 2.2) * 0.55 + volumeNoise(82U, body * 5.0) * 0.3 +
                           volumeNoise(86U, body * 11.0) * 0.15;
    const double detail = volumeNoise(83U, body * 16.0) * 0.5 + volumeNoise(84U, body * 34.0) * 0.3 +
                          volumeNoise(87U, body * 70.0) * 0.2;
    // The dark markings lie mostly in a broad belt south of the equator.
    const double belt = std::exp(-std::pow((latitude + 0.35) / 0.5, 2.0));
    const double darkness = drawing::smoothstep(0.47, 0.6, regions + 0.2 * belt + 0.15 * (detail - 0.5));
    const Light desert = blend(drawing::fromRgb(196, 104, 56), drawing::fromRgb(222, 142, 84), detail);
    const Light upland = blend(drawing::fromRgb(104, 58, 38), drawing::fromRgb(136, 80, 50), detail);
    Light ground = blend(desert, upland, darkness * 0.85);
    // The cap: frost down to about 80 degrees, its edge broken into patches,
    // ringed by a collar of dark dunes.
    const double ragged = latitude + 0.08 * (volumeNoise(85U, body * 20.0) - 0.5);
    const double dunes = std::exp(-std::pow((ragged - 1.3) / 0.045, 2.0)) * (0.5 + 0.5 * detail);
    ground = blend(ground, drawing::fromRgb(88, 52, 38), dunes * 0.7);
    return blend(ground, drawing::fromRgb(232, 232, 230), drawing::smoothstep(1.36, 1.42, ragged));
}

// Thin white clouds of ice, drawn out by the wind along the latitudes, most
// of them over the high north.
double cloudCover(Vec3 body)
{
    const double latitude = planets::latitudeOf(body);
    const double longitude = planets::longitudeOf(body);
    const double streaks = drawing::fractalNoise(89U, longitude * 4.0, latitude * 26.0, 4);
    const double north = drawing::smoothstep(0.5, 1.1, latitude) * (1.0 - drawing::smoothstep(1.3, 1.4, latitude));
    return drawing::smoothstep(0.6, 0.85, streaks) * 0.32 * north;
}

Light marsLight(double x, double y)
{
    const double u = (x - centreX) / discRadius;
    const double v = (y - centreY) / discRadius;
    const double squared = u * u + v * v;
    if (squared >= 1.0) {
        const double dx = x - starX;
        const double dy = y - starY;
        const double distance = dx * dx + dy * dy;
        const Light violet = drawing::fromRgb(160, 150, 255);
        return violet * (2.2 * std::exp(-distance / 1.1) + 0.25 * std::exp(-distance / 6.0) +
                         0.03 * std::exp(-std::sqrt(distance) / 5.0));
    }
    const Vec3 normal{u, v, std::sqrt(1.0 - squared)};
    const Vec3 body = globe.bodyPoint(normal);
    const Vec3 ground = drawing::normalized(normal - planets::roughSlope(88U, normal, 20.0, 0.012));
    const double lit = planets::minnaert(dot(ground, towardsSun), normal.z, 1.05);
    const Light cloudy = blend(groundColour(body), drawing::fromRgb(236, 232, 228), cloudCover(body));
    const Light surface = cloudy * lit;
    // A thin haze over the limb, bluish where the light comes through it.
    const double haze = std::pow(1.0 - normal.z, 4.0) * drawing::lambert(normal, towardsSun);
    return surface + drawing::fromRgb(170, 150, 160) * (0.5 * haze);
}

} // namespace

QImage marsPicture()
{
    return planets::tracePicture(pictureWidth, pictureHeight, samplesPerSide, marsLight);
}
