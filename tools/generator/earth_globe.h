#pragma once

#include "drawing.h"

#include <QImage>

#include <cstdint>
#include <vector>

// What the pictures of the Earth share: NASA's public-domain map of the
// Earth's surface (Debian's package xplanet-images), read when the generator
// runs, the turning of a view of the globe into places on that map, and the
// clouds that lie over it.

namespace globe {

// A place on the Earth in degrees: latitude north positive, longitude east
// positive.
struct Place {
    double latitude = 0;
    double longitude = 0;
};

// The map in linear light, looked up by place with bilinear filtering.
class SurfaceMap {
public:
    // Reads the map; throws std::runtime_error, saying which package to
    // install, when it is missing or cannot be decoded.
    SurfaceMap();

    drawing::Light at(Place place) const;
    // Whether the map shows land (or ice) rather than sea at a place.
    bool isLand(Place place) const;

private:
    drawing::Light texel(int x, int y) const;

    int w = 0;
    int h = 0;
    std::vector<drawing::Light> texels;
};

// A unit vector from the Earth's centre in its own frame: z to the north
// pole, x to latitude 0 longitude 0, y to longitude 90 degrees east.
drawing::Vec3 bodyPoint(Place place);
Place placeOf(drawing::Vec3 body);

// The globe seen from straight above `centre`, north up: the body point
// under the view normal `normal` (x right, y down, z towards the viewer).
class View {
public:
    explicit View(Place centre);
    drawing::Vec3 bodyPoint(drawing::Vec3 normal) const;

private:
    drawing::Vec3 east;
    drawing::Vec3 north;
    drawing::Vec3 out;
};

// How much cloud covers a body point, 0 to 1: bands of cloud along the
// equator and over the storm belts of middle latitudes, clear skies over the
// subtropical deserts, with swirling storms in the southern ocean.
double cloudCover(drawing::Vec3 body, std::uint32_t seed);

} // namespace globe
