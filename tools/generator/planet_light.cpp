/*
 * Averages a caller's light function over each pixel, and supplies the shading and orientation
 * maths for lit spheres. A Globe built by withNorthPole turns view directions into its own axes
 * through bodyPoint, and latitudeOf and longitudeOf read the result. Nothing here keeps state
 * between calls.
 */
#include "planet_light.h"

#include "vector_math.h"
#include "volume_noise.h"

#include <algorithm>
#include <cmath>

using drawing::Light;
using drawing::Vec3;

namespace planets {

QImage tracePicture(int width, int height, int samplesPerSide,
                    const std::function<Light(double x, double y)> &light)
{
    drawing::Canvas canvas(width, height);
    const double step = 1.0 / samplesPerSide;
    const double share = step * step;
    canvas.shade([&](int x, int y, Light) {
        Light sum;
        for (int sy = 0; sy < samplesPerSide; ++sy)
            for (int sx = 0; sx < samplesPerSide; ++sx)
                sum = sum + light(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
        return sum * share;
    });
    return canvas.toImage();
}

double minnaert(double cosIncidence, double cosEmission, double k)
{
    // A negative cosine under a fractional power would give NaN, and a zero cosEmission with k
    // below 1 infinity.
    if (cosIncidence <= 0 || cosEmission <= 0)
        return 0;
    return std::pow(cosIncidence, k) * std::pow(cosEmission, k - 1);
}

double minnaert(Vec3 normal, Vec3 towardsSun, double k)
{
    return minnaert(dot(normal, towardsSun), normal.z, k);
}

Globe Globe::withNorthPole(Vec3 north, double spin)
{
    const Vec3 pole = drawing::normalized(north);
    // The meridian that faces the viewer: the viewer's direction with its
    // part along the pole taken away.
    const Vec3 viewer{0, 0, 1};
    const Vec3 facing = drawing::normalized(viewer - pole * dot(viewer, pole));
    // With the pole at (0, -1, 0), up the picture, this is (1, 0, 0), so a spin of pi/2 puts the
    // prime meridian on the right limb.
    const Vec3 facingEast = cross(facing, pole);
    const Vec3 outward = facing * std::cos(spin) + facingEast * std::sin(spin);
    return {outward, pole, cross(outward, pole)};
}

Vec3 Globe::bodyPoint(Vec3 view) const
{
    return {dot(view, outward), dot(view, north), dot(view, east)};
}

Vec3 roughSlope(std::uint32_t seed, Vec3 point, double frequency, double amplitude)
{
    constexpr double step = 0.004;
    const double here = volumeNoise(seed, point * frequency);
    const auto rise = [&](Vec3 offset) { return (volumeNoise(seed, (point + offset) * frequency) - here) / step; };
    const Vec3 gradient{rise({step, 0, 0}), rise({0, step, 0}), rise({0, 0, step})};
    // Taking away the part along point leaves the slope within the surface, provided point has
    // unit length.
    return (gradient - point * dot(gradient, point)) * amplitude;
}

double latitudeOf(Vec3 body)
{
    // Rounding can lift y just past 1, where asin gives NaN.
    return std::asin(std::clamp(body.y, -1.0, 1.0));
}

double longitudeOf(Vec3 body)
{
    return std::atan2(body.z, body.x);
}

} // namespace planets
