#include "drawing.h"
#include "pictures.h"
#include "planet_light.h"

#include <algorithm>
#include <cmath>

// Venus nearly full, its whole disc under cloud: broad brownish and pale
// streaks that the fast winds of the upper cloud stretch along the
// latitudes, bent back into the great sideways Y of the low latitudes, wound
// into spirals about the poles and edged by pale polar collars.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 216;
constexpr int pictureHeight = 190;
constexpr double centreX = 108.0;
constexpr double centreY = 95.0;
constexpr double discRadius = 86.0;
constexpr int samplesPerSide = 3;

const Vec3 towardsSun = drawing::normalized({-0.2, -0.12, 0.97});
const planets::Globe globe = planets::Globe::withNorthPole({0.12, -0.97, 0.2}, 0.4);

Light blend(Light a, Light b, double t)
{
    return drawing::mix(a, b, drawing::clamp01(t));
}

// How pale the cloud is at a latitude and longitude, from 0 (the darkest
// brown) to 1 (the palest cream).
double cloudPaleness(double latitude, double longitude)
{
    const double away = std::abs(latitude);
    // The winds outrun the cloud at the equator less than at mid latitudes,
    // so features trail backwards with latitude; near the poles they wind up.
    const double trailed = longitude + 1.4 * away + 3.0 * drawing::smoothstep(0.8, 1.45, away) * away;
    const double warpX = drawing::fractalNoise(71U, trailed * 1.3, latitude * 3.0, 3);
    const double warpY = drawing::fractalNoise(72U, trailed * 1.3, latitude * 3.0, 3);
    const double streaks =
        drawing::fractalNoise(73U, trailed * 1.4 + 1.8 * warpX, latitude * 4.5 + 1.2 * warpY, 4, 0.45);
    // The dark sideways Y: one broad dark arm along the equator that forks
    // backwards into the two hemispheres.
    const double arm = std::cos(trailed * 1.1 - 0.6);
    const double darkY = drawing::smoothstep(0.2, 0.9, arm) * std::exp(-std::pow(latitude / 0.75, 2.0));
    const double collar = std::exp(-std::pow((away - 1.05) / 0.14, 2.0));
    return std::clamp(0.6 + 1.1 * (streaks - 0.5) - 0.3 * darkY + 0.28 * collar, 0.0, 1.0);
}

Light cloudColour(double paleness)
{
    const Light brown = drawing::fromRgb(128, 86, 46);
    const Light tan = drawing::fromRgb(202, 158, 100);
    const Light cream = drawing::fromRgb(242, 226, 188);
    return paleness < 0.5 ? blend(brown, tan, paleness / 0.5) : blend(tan, cream, (paleness - 0.5) / 0.5);
}

Light venusLight(double x, double y)
{
    const double u = (x - centreX) / discRadius;
    const double v = (y - centreY) / discRadius;
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return {};
    const Vec3 normal{u, v, std::sqrt(1.0 - squared)};
    const Vec3 body = globe.bodyPoint(normal);
    const double paleness = cloudPaleness(planets::latitudeOf(body), planets::longitudeOf(body));
    return cloudColour(paleness) * (1.05 * planets::minnaert(normal, towardsSun, 1.15));
}

} // namespace

QImage venusPicture()
{
    return planets::tracePicture(pictureWidth, pictureHeight, samplesPerSide, venusLight);
}
