#include "earth_globe.h"

#include "vector_math.h"
#include "volume_noise.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace globe {

namespace {

const char *const mapPath = "/usr/share/xplanet/images/earth.jpg";

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

// The 256 sRGB levels in linear light.
std::array<double, 256> linearLevels()
{
    std::array<double, 256> levels{};
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = drawing::fromRgb(i, 0, 0).r;
    return levels;
}

// Rodrigues' rotation of v about the unit axis k by the given angle.
drawing::Vec3 rotated(drawing::Vec3 v, drawing::Vec3 k, double angle)
{
    return v * std::cos(angle) + cross(k, v) * std::sin(angle) + k * (dot(k, v) * (1.0 - std::cos(angle)));
}

// A storm: the cloud about its centre is wound into a spiral.
struct Storm {
    Place centre;
    double radius; // degrees
    double twist;  // radians at the centre
};

// Storms of the southern ocean, where they wind clockwise, and a few in the
// north, where they wind the other way.
constexpr Storm storms[] = {
    {{-50, -2}, 8, 1.9},   {{-53, 42}, 9, 2.2},  {{-46, 75}, 8, 1.8},  {{-55, 100}, 9, 2.0},
    {{-46, -40}, 8, 1.8},  {{-50, -80}, 9, 2.0}, {{-41, 18}, 6, 1.4},  {{55, -20}, 9, -2.0},
    {{50, -45}, 8, -1.7},  {{58, 20}, 7, -1.5},  {{48, -150}, 9, -2.0}, {{45, 160}, 9, -1.9},
};

// The share of the sky that cloud covers, by latitude.
double coverAt(double latitude)
{
    const auto bump = [latitude](double middle, double width) {
        const double d = (latitude - middle) / width;
        return std::exp(-d * d);
    };
    return 0.12 + 0.55 * bump(6, 8) + 0.65 * bump(-49, 9) + 0.5 * bump(55, 13) - 0.3 * bump(-82, 8)
           - 0.1 * bump(24, 7) - 0.1 * bump(-25, 7);
}

// The map paints Lake Victoria in the bright turquoise that it gives shallow
// coastal seas, where photographs from space show the lake as dark as
// Tanganyika and Malawi beside it. Within these bounds each pixel is drawn
// towards the dark water of those two lakes as far as it is turquoise.
constexpr Place lakeVictoriaSouthWest{-3.2, 31.4};
constexpr Place lakeVictoriaNorthEast{0.7, 35.0};

bool inLakeVictoria(Place place)
{
    return place.latitude >= lakeVictoriaSouthWest.latitude && place.latitude <= lakeVictoriaNorthEast.latitude
           && place.longitude >= lakeVictoriaSouthWest.longitude && place.longitude <= lakeVictoriaNorthEast.longitude;
}

// How turquoise a pixel of the map is, 0 to 1: the water of the lake and its
// shallows is green and blue well above red; its green and brown shores are
// not.
double turquoise(QRgb pixel)
{
    return drawing::smoothstep(15.0, 70.0, std::min(qGreen(pixel), qBlue(pixel)) - qRed(pixel));
}

// The mean colour of Lakes Tanganyika and Malawi on the map.
drawing::Light darkLakeWater()
{
    return drawing::fromRgb(4, 11, 68);
}

} // namespace

SurfaceMap::SurfaceMap()
{
    QImageReader reader(QString::fromLatin1(mapPath));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        throw std::runtime_error(std::string("cannot read NASA's surface map of the Earth, ") + mapPath + " ("
                                 + reader.errorString().toStdString()
                                 + "); install Debian's package xplanet-images");
    const std::array<double, 256> levels = linearLevels();
    w = image.width();
    h = image.height();
    texels.reserve(std::size_t(w) * std::size_t(h));
    const drawing::Light lakeWater = darkLakeWater();
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const double latitude = 90.0 - (y + 0.5) / h * 180.0;
        for (int x = 0; x < w; ++x) {
            const drawing::Light texel{levels[std::size_t(qRed(line[x]))], levels[std::size_t(qGreen(line[x]))],
                                       levels[std::size_t(qBlue(line[x]))]};
            const Place place{latitude, (x + 0.5) / w * 360.0 - 180.0};
            texels.push_back(inLakeVictoria(place) ? drawing::mix(texel, lakeWater, turquoise(line[x])) : texel);
        }
    }
}

drawing::Light SurfaceMap::texel(int x, int y) const
{
    x = ((x % w) + w) % w;
    y = std::clamp(y, 0, h - 1);
    return texels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
}

drawing::Light SurfaceMap::at(Place place) const
{
    const double u = (place.longitude + 180.0) / 360.0 * w - 0.5;
    const double v = (90.0 - place.latitude) / 180.0 * h - 0.5;
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const int x = int(fu);
    const int y = int(fv);
    const double tx = u - fu;
    const double ty = v - fv;
    const drawing::Light top = drawing::mix(texel(x, y), texel(x + 1, y), tx);
    const drawing::Light bottom = drawing::mix(texel(x, y + 1), texel(x + 1, y + 1), tx);
    return drawing::mix(top, bottom, ty);
}

bool SurfaceMap::isLand(Place place) const
{
    // The map's sea is deep blue; land is green, brown or the white of ice.
    const drawing::Light light = at(place);
    return light.b < 1.6 * std::max(light.r, light.g) || light.r > 0.3;
}

drawing::Vec3 bodyPoint(Place place)
{
    const double latitude = place.latitude * radiansPerDegree;
    const double longitude = place.longitude * radiansPerDegree;
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
            std::sin(latitude)};
}

Place placeOf(drawing::Vec3 body)
{
    return {std::asin(std::clamp(body.z, -1.0, 1.0)) / radiansPerDegree, std::atan2(body.y, body.x) / radiansPerDegree};
}

View::View(Place centre)
{
    const double latitude = centre.latitude * radiansPerDegree;
    const double longitude = centre.longitude * radiansPerDegree;
    east = {-std::sin(longitude), std::cos(longitude), 0};
    north = {-std::sin(latitude) * std::cos(longitude), -std::sin(latitude) * std::sin(longitude),
             std::cos(latitude)};
    out = globe::bodyPoint(centre);
}

drawing::Vec3 View::bodyPoint(drawing::Vec3 normal) const
{
    return east * normal.x - north * normal.y + out * normal.z;
}

double cloudCover(drawing::Vec3 body, std::uint32_t seed)
{
    drawing::Vec3 p = body;
    for (const Storm &storm : storms) {
        const drawing::Vec3 axis = globe::bodyPoint(storm.centre);
        const double distance = std::acos(std::clamp(dot(axis, p), -1.0, 1.0)) / radiansPerDegree / storm.radius;
        if (distance < 3)
            p = rotated(p, axis, storm.twist * std::exp(-distance * distance));
    }
    const double latitude = placeOf(p).latitude;
    // The winds shear the cloud into wisps: the place is pushed about by
    // coarse noise before the cloud's own noise is read.
    const auto warp = [&](std::uint32_t s) {
        return volumeNoise(seed + s, {p.x * 6.0 + 11.0, p.y * 6.0 + 5.0, p.z * 14.0 + 2.0}) - 0.5;
    };
    const drawing::Vec3 q = p + drawing::Vec3{warp(10), warp(11), 0.4 * warp(12)} * 0.09;
    // Stretched along the polar axis, the noise draws streaks that run
    // east and west, as the winds carry the cloud.
    const auto sample = [&](std::uint32_t s, double across, double along) {
        return volumeNoise(seed + s, {q.x * across + 3.1, q.y * across + 7.7, q.z * along + 1.3});
    };
    const double fine = sample(4, 90, 160);
    const double noise = 0.44 * sample(0, 3.5, 9) + 0.25 * sample(1, 8, 20) + 0.15 * sample(2, 18, 40)
                         + 0.1 * sample(3, 40, 80) + 0.06 * fine;
    const double threshold = 0.66 - 0.32 * coverAt(latitude);
    // Thin cloud at the edges lets the ground show through; the thick
    // middles are white.
    const double edge = drawing::smoothstep(threshold - 0.04, threshold + 0.05, noise);
    const double core = drawing::smoothstep(threshold, threshold + 0.16, noise);
    return edge * (0.45 + 0.55 * core) * (0.8 + 0.2 * fine);
}

} // namespace globe
