#pragma once

#include "drawing.h"

#include <QImage>

#include <cstdint>
#include <functional>

// What the planet pictures share: each is traced point by point as parallel
// rays from the viewer, several rays to a pixel, and its bodies are lit by
// the Sun as real planets are, darker towards the limb.
//
// Places on the picture are in pixels (x to the right, y downwards); a
// direction in space has z towards the viewer, as drawing::drawSphere has it.

namespace planets {

// Averages `light` over a grid of samplesPerSide x samplesPerSide points in
// each pixel and returns the picture in 8-bit sRGB.
QImage tracePicture(int width, int height, int samplesPerSide,
                    const std::function<drawing::Light(double x, double y)> &light);

// Minnaert's law of a lit planet's brightness: cos(i)^k * cos(e)^(k - 1),
// with i the angle between the surface normal and the Sun, e between the
// normal and the viewer. k = 1 is a matte Lambert surface; the larger k, the
// more the disc darkens towards its limb.
double minnaert(double cosIncidence, double cosEmission, double k);
// The same for a smooth sphere's normal, seen from the viewer's side.
double minnaert(drawing::Vec3 normal, drawing::Vec3 towardsSun, double k);

// A sphere's orientation: the unit vectors of its own axes in view space,
// x through the prime meridian at the equator, y through the north pole and
// z through longitude 90 degrees east.
struct Globe {
    drawing::Vec3 outward;
    drawing::Vec3 north;
    drawing::Vec3 east;

    // The globe with its north pole towards `north` and its prime meridian
    // `spin` radians east of the meridian that faces the viewer.
    static Globe withNorthPole(drawing::Vec3 north, double spin);

    // A view direction in the globe's own axes.
    drawing::Vec3 bodyPoint(drawing::Vec3 view) const;
};

// The tilt that a rough ground of noise gives a sphere's surface at a point
// of the unit sphere: the slope of a height field of volume noise of the
// given frequency and amplitude (in sphere radii), along the surface.
// Subtracted from the smooth normal, it roughens the light on the ground.
drawing::Vec3 roughSlope(std::uint32_t seed, drawing::Vec3 point, double frequency, double amplitude);

// Latitude and longitude, in radians, of a point of the unit sphere given in
// the globe's own axes.
double latitudeOf(drawing::Vec3 body);
double longitudeOf(drawing::Vec3 body);

} // namespace planets
